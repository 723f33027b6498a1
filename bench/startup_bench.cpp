// Start-up and peak memory: starts our program and the yardsticks in turn on Qt's offscreen
// platform, each built to report its first painted frame and quit, and compares the medians of
// the time from process start to that frame and of the peak resident memory.
//
//   startup_bench ours=PROGRAM NAME=YARDSTICK... [--runs N]
//
// The first yardstick is the one the targets are set against; any further one is reported beside
// it. bench/run sets them against a plain Qt window with the main window's widgets, captions and
// fonts (qt-form), which does what our start does short of reading the layout and setting up the
// drawing and its history. Beside it are a window with one image and one captioned button
// (qt-caption) and one with the image alone (qt), which loads no font before its first frame: they
// show what the widgets and the text cost.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench/Report.h"

extern char **environ;

namespace {

struct TStart {
  double milliseconds; // from just before the process is spawned to its first frame
  double peakMiB;      // the most resident memory it ever held
};

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string &what) {
  std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
  std::exit(1);
}

TStart Start(const char *program) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    Fail("no pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // Qt's warnings about the offscreen platform are of no interest here.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
  for (char **e = environ; *e; ++e) {
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) {
      env.emplace_back(*e);
    }
  }
  std::vector<char *> envp;
  for (std::string &e : env) {
    envp.push_back(e.data());
  }
  envp.push_back(nullptr);
  char *argv[] = {const_cast<char *>(program), nullptr};

  const long long spawned = Now();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (error != 0) {
    close(out[0]);
    Fail(std::string("cannot start ") + program + ": " + std::strerror(error));
  }

  // Read everything it prints; give up on a program that paints nothing within 30 s.
  std::string printed;
  const long long deadline = spawned + 30 * 1000000000LL;
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    const int left = static_cast<int>((deadline - Now()) / 1000000);
    if (left <= 0 || poll(&p, 1, left) <= 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      close(out[0]);
      Fail(std::string(program) + " showed no first frame within 30 s");
    }
    char buffer[256];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) {
      break;
    }
    printed.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);

  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Fail(std::string(program) + " did not exit cleanly");
  }
  const std::size_t at = printed.find("first-frame ");
  if (at == std::string::npos) {
    Fail(std::string(program) + " reported no first frame");
  }
  const long long frame = std::atoll(printed.c_str() + at + 12);
  return {static_cast<double>(frame - spawned) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024};
}

} // namespace

int main(int argc, char **argv) {
  struct TProgram {
    std::string name;
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
  };
  int runs = 20;
  std::vector<TProgram> programs;
  for (int i = 1; i < argc; ++i) {
    const char *eq = std::strchr(argv[i], '=');
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (eq && eq != argv[i]) {
      programs.push_back(
          {std::string(argv[i], static_cast<std::size_t>(eq - argv[i])), eq + 1, {}, {}});
    } else {
      programs.clear();
      break;
    }
  }
  if (programs.size() < 2) {
    std::fprintf(stderr, "usage: startup_bench ours=PROGRAM NAME=YARDSTICK... [--runs N]\n");
    return 2;
  }

  for (int run = 0; run < runs; ++run) {
    // Each run starts them one after another, in an order that turns from run to run, so that
    // none always starts first or always follows the same one.
    for (std::size_t k = 0; k < programs.size(); ++k) {
      TProgram &p = programs[(run + k) % programs.size()];
      const TStart s = Start(p.path.c_str());
      p.milliseconds.push_back(s.milliseconds);
      p.peakMiB.push_back(s.peakMiB);
    }
  }

  using namespace bench;
  const TProgram &ours = programs[0];
  for (const TProgram &p : programs) {
    PrintFigure(("startup/" + p.name).c_str(), Median(p.milliseconds), "ms",
                ("process start to first painted frame (" + p.name + ")").c_str());
  }
  for (const TProgram &p : programs) {
    PrintFigure(("peak-rss/" + p.name).c_str(), Median(p.peakMiB), "MiB",
                ("peak resident memory (" + p.name + ")").c_str());
  }
  for (std::size_t i = 1; i < programs.size(); ++i) {
    const TProgram &p = programs[i];
    const std::string time = "startup/" + p.name;
    const std::string memory = "peak-rss/" + p.name;
    PrintRatio(time.c_str(), Median(ours.milliseconds) / Median(p.milliseconds));
    PrintRatio(memory.c_str(), Median(ours.peakMiB) / Median(p.peakMiB));
    if (i == 1) {
      PrintTarget(time.c_str(), "<= 1.02");
      PrintTarget(memory.c_str(), "<= 1.02");
    }
  }
  return 0;
}
