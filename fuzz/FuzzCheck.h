// The fuzz targets' checks: a check that fails prints what went wrong, prefixed with the target's
// name, and aborts, so that libFuzzer keeps the input. The message is made only on a failure.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// Set by each target to its own name.
extern const char *const FuzzTarget;

[[noreturn, gnu::format(printf, 1, 2)]] inline void Fault(const char *format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fprintf(stderr, "%s: ", FuzzTarget);
  std::vfprintf(stderr, format, args);
  std::fprintf(stderr, "\n");
  va_end(args);
  std::abort();
}

#define EXPECT(holds, ...)                                                                         \
  do {                                                                                             \
    if (!(holds)) {                                                                                \
      Fault(__VA_ARGS__);                                                                          \
    }                                                                                              \
  } while (false)
