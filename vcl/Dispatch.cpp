/*
 * Runs event handlers under one catch-all and passes what they throw to a replaceable handler,
 * held in a function-local static that SetExceptionHandler writes and Show reads.
 */
#include "vcl/Dispatch.h"

#include <cstdio>
#include <utility>

#include "canvas/SysUtils.h"
#include "platform/Texts.h"

namespace {

// Built on first use, so the constructor of a global in another source file can set the handler,
// whatever the order of initialisation.
std::function<void(const std::exception &)> &ExceptionHandler() {
  static std::function<void(const std::exception &)> show;
  return show;
}

void Show(const std::exception &e) {
  if (ExceptionHandler()) {
    ExceptionHandler()(e);
  } else {
    // Not through iostreams: setting them up at start-up costs memory and time.
    std::fprintf(stderr, "%s\n", e.what());
  }
}

} // namespace

void SetExceptionHandler(std::function<void(const std::exception &)> show) {
  ExceptionHandler() = std::move(show);
}

void DispatchEvent(const std::function<void()> &handler) {
  try {
    handler();
  } catch (const std::exception &e) {
    Show(e);
  } catch (...) {
    Show(Exception(Translated(FILLORA_TEXT("Dispatch", "An unknown error stopped the last action."))
                       .toStdString()));
  }
}
