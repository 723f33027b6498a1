// Text helpers and the exception type that event handlers may raise.
#pragma once

#include <stdexcept>
#include <string>

// An error a handler raises; the application shows its Message in the exception box.
class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string &message) : std::runtime_error(message), Message(message) {}
  std::string Message;
};

// Decimal text of a signed integer.
std::string IntToStr(int value);
