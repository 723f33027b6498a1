// Every event handler runs through one place, so that an exception it throws is shown and the
// program goes on: the controls and windows fire their events through DispatchEvent, and the
// application says how exceptions are shown (its exception box).
#pragma once

#include <exception>
#include <functional>

// Runs one event handler; what it throws goes to the exception handler.
void DispatchEvent(const std::function<void()> &handler);

// Shows an exception a handler threw. Until one is set (or with none), the message goes to the
// standard error stream.
void SetExceptionHandler(std::function<void(const std::exception &)> show);
