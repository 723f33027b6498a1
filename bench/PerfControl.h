// Turns the recording of a perf started with --control on and off, so that a profile holds only
// the samples of what a benchmark times: the descriptors ("CONTROL,ACK") are named by
// FILLORA_PERF_CONTROL, as bench/profile runs it. Without them it does nothing.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

class TPerfControl {
public:
  TPerfControl() {
    const char *fds = std::getenv("FILLORA_PERF_CONTROL");
    if (fds && std::sscanf(fds, "%d,%d", &control_, &ack_) != 2) {
      Fail("FILLORA_PERF_CONTROL is not CONTROL,ACK");
    }
  }
  void Set(bool on) const {
    if (control_ < 0) {
      return;
    }
    const char *command = on ? "enable\n" : "disable\n";
    char ack[16];
    if (write(control_, command, std::strlen(command)) < 0 || read(ack_, ack, sizeof ack) <= 0) {
      Fail("perf does not answer on its control descriptors");
    }
  }

private:
  [[noreturn]] static void Fail(const char *what) {
    std::fprintf(stderr, "bench: %s\n", what);
    std::exit(1);
  }

  int control_ = -1;
  int ack_ = -1;
};

} // namespace bench
