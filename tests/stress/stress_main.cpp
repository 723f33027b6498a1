// Long random sessions against the real main window, checked after every action.
//
//   fillora_stress [--actions N] [--seed S] [--check-every K] [--out FILE]
//   fillora_stress --replay FILE
//   fillora_stress --help
//
// Each session is played in a child process, so that a crash or a sanitizer's report is a
// finding like a broken invariant. A failing session is shortened until no single action can be
// dropped without the failure going away (each candidate replayed in a fresh window), and the
// shortened list is printed and written to FILE (default stress-failure-SEED.txt), ready for
// --replay. Exit status: 0 when every invariant held, 1 on a finding, 2 on a usage error (or a
// generated action that would not read back from that file).
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "Action.h"
#include "Session.h"

namespace {

using namespace stress;
using Clock = std::chrono::steady_clock;

// Shared with the child that plays a session.
struct Shared {
  volatile std::size_t progress; // the action being played
  volatile int failed;           // an invariant failed at `failedAt`
  volatile std::size_t failedAt;
  // Fixed arrays, because a std::string would keep its text in the child's own heap, which the
  // parent cannot read. Longer text is cut to fit, here at 63 characters.
  char check[64];
  char message[2048];
};

struct Outcome {
  enum Kind { Passed, Broke, Crashed, Hung } kind = Passed;
  std::size_t at = 0; // the failing action (for a crash or hang: the one being played)
  std::string check;  // the invariant, "crash" or "hang"
  std::string message;
  // Shortening compares only this name, not the message or the action's number, so two crashes at
  // different places count as the same failure.
  std::string Signature() const { return check; }
};

struct Options {
  std::size_t actions = 10000;
  std::uint64_t seed = 0;
  // Tells --seed 0 apart from no --seed at all, where main draws a random one.
  bool seeded = false;
  std::size_t checkEvery = 1000;
  std::string replay;
  std::string out;
};

// Seconds without progress after which a session counts as hung.
constexpr int kHangSeconds = 120;

// Null until main maps the memory. Run uses it without a check, so the mapping must come first; a
// forked child sees it at the same address.
Shared *shared = nullptr;

// The offscreen platform's notes on what it cannot do are no findings.
void QuietQt(QtMsgType type, const QMessageLogContext &, const QString &message) {
  if (type == QtDebugMsg || type == QtInfoMsg ||
      message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths:")) {
    return;
  }
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Forks a child that plays the actions, while the parent polls it for an exit or a stall and turns
// what it left behind into an Outcome. With quiet the child's output is discarded; with report the
// child prints its coverage and the parent its progress every 15 seconds.
Outcome Run(const std::vector<Action> &actions, std::size_t checkEvery, bool quiet, bool report) {
  // The memory is reused by each run, so what the last one left must be cleared before the fork,
  // or an old failure or position could be taken for this child's.
  std::memset(const_cast<Shared *>(shared), 0, sizeof(Shared));
  // Text still buffered here would be copied into the child by the fork and printed a second time
  // when the child flushes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("stress: fork");
    std::exit(2);
  }
  if (child == 0) {
    if (quiet) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    // The last argument, 0, keeps a platform already set in the environment, so a session can also
    // be watched on a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(QuietQt);
    Failure failure;
    Coverage coverage;
    const std::size_t at =
        PlaySession(actions, checkEvery, failure, &shared->progress, report ? &coverage : nullptr);
    if (report) {
      std::printf("%s\n", coverage.Text().c_str());
    }
    // Both tests are needed: a check may fail once all actions are played, and then the position
    // equals the list's size and only the check's name tells of it.
    if (at < actions.size() || !failure.check.empty()) {
      shared->failedAt = at;
      std::snprintf(shared->check, sizeof shared->check, "%s", failure.check.c_str());
      std::snprintf(shared->message, sizeof shared->message, "%s", failure.message.c_str());
      // Set after the texts are filled in. The parent believes status 3 only together with this
      // flag.
      shared->failed = 1;
      std::fflush(nullptr);
      // _exit skips the exit handlers and static destructors inherited from the parent. It does
      // not flush stdio either, hence the flush before it.
      _exit(3);
    }
    std::fflush(nullptr);
    _exit(0);
  }

  Outcome outcome;
  int status = 0;
  std::size_t seen = 0;
  auto lastMove = Clock::now();
  auto lastReport = Clock::now();
  const auto started = Clock::now();
  for (;;) {
    // WNOHANG makes this return 0 at once while the child still runs, so the loop can watch
    // progress between polls.
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::size_t now = shared->progress;
    // Any change of position restarts the clock, so the limit applies to a stretch without
    // progress and not to the whole session.
    if (now != seen) {
      seen = now;
      lastMove = Clock::now();
    } else if (Clock::now() - lastMove > std::chrono::seconds(kHangSeconds)) {
      kill(child, SIGKILL);
      // Waits for the killed child so that it does not stay behind as a zombie, which would add up
      // over many replays.
      waitpid(child, &status, 0);
      outcome.kind = Outcome::Hung;
      outcome.at = now;
      outcome.check = "hang";
      outcome.message = "no progress for " + std::to_string(kHangSeconds) + " s";
      return outcome;
    }
    if (report && Clock::now() - lastReport > std::chrono::seconds(15)) {
      lastReport = Clock::now();
      const double s = std::chrono::duration<double>(Clock::now() - started).count();
      std::fprintf(stderr, "stress: %zu of %zu actions, %.0f s\n", now, actions.size(), s);
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    return outcome;
  }
  // Status 3 without the flag did not come from the branch above, so it falls through and counts
  // as a crash.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3 && shared->failed) {
    outcome.kind = Outcome::Broke;
    outcome.at = shared->failedAt;
    outcome.check = const_cast<const char *>(shared->check);
    outcome.message = const_cast<const char *>(shared->message);
    return outcome;
  }
  outcome.kind = Outcome::Crashed;
  // The last position the child stored outlives it, since it lies in the shared mapping.
  outcome.at = shared->progress;
  outcome.check = "crash";
  outcome.message = WIFSIGNALED(status)
                        ? std::string("killed by signal ") + strsignal(WTERMSIG(status))
                        : "exit status " + std::to_string(WEXITSTATUS(status));
  return outcome;
}

// Positions count from 0 in the code and from 1 in the text. A failure found after the last action
// has no action to quote, so only its number is given.
std::string Describe(const std::vector<Action> &actions, const Outcome &o) {
  std::string where = "action " + std::to_string(o.at + 1);
  if (o.at < actions.size()) {
    where += " (" + ToText(actions[o.at]) + ")";
  }
  return where + ": " + o.check + ": " + o.message;
}

// Drops actions while the session still fails the same way, until no single one can be dropped.
std::vector<Action> Shorten(std::vector<Action> actions, Outcome &outcome, std::size_t checkEvery) {
  // Copied now, because each successful replay overwrites outcome.
  const std::string signature = outcome.Signature();
  // Only the actions up to the failing one can matter.
  actions.resize(std::min(actions.size(), outcome.at + 1));
  std::size_t replays = 0;
  // True only if the candidate fails under the same name; outcome then describes that candidate. A
  // candidate that hangs costs the full time limit, so shortening a hang is slow.
  auto fails = [&](const std::vector<Action> &candidate) {
    ++replays;
    Outcome o = Run(candidate, checkEvery, true, false);
    if (o.kind == Outcome::Passed || o.Signature() != signature) {
      return false;
    }
    outcome = o;
    return true;
  };
  std::size_t parts = 2;
  while (actions.size() >= 2) {
    // Rounded up, so the pieces cover the whole list. With 10 actions and nothing droppable, parts
    // goes 2, 4, 8, 10 and the pieces are 5, 3, 2 and 1 actions long.
    const std::size_t chunk = (actions.size() + parts - 1) / parts;
    bool dropped = false;
    for (std::size_t start = 0; start < actions.size(); start += chunk) {
      std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<long>(start));
      const std::size_t end = std::min(actions.size(), start + chunk);
      candidate.insert(candidate.end(), actions.begin() + static_cast<long>(end), actions.end());
      if (fails(candidate)) {
        // The shorter list may fail earlier than its end, and what follows the failing action is
        // cut off at once.
        candidate.resize(std::min(candidate.size(), outcome.at + 1));
        actions.swap(candidate);
        // One piece is gone, so one part fewer keeps the pieces about as long as before.
        parts = std::max<std::size_t>(parts - 1, 2);
        dropped = true;
        std::fprintf(stderr, "stress: shortened to %zu actions (%zu replays)\n", actions.size(),
                     replays);
        break;
      }
    }
    if (!dropped) {
      // Every single action has just been tried without success, which is the condition for
      // stopping.
      if (chunk == 1) {
        break;
      }
      parts = std::min(actions.size(), parts * 2);
    }
  }
  // The loop never tries an empty list, so a window that fails with no actions at all is tested
  // for here.
  if (actions.size() == 1 && fails({})) {
    actions.clear();
  }
  return actions;
}

const char kUsage[] = "usage: fillora_stress [--actions N] [--seed S] [--check-every K] "
                      "[--out FILE]\n       fillora_stress --replay FILE\n";

[[noreturn]] void Usage(const std::string &why) {
  std::fprintf(stderr, "stress: %s\n%s", why.c_str(), kUsage);
  std::exit(2);
}

[[noreturn]] void Help() {
  std::printf(
      "%s\n"
      "Plays a random session against the main window and checks every invariant after each\n"
      "action. On a finding it prints the seed, shortens the session to the actions that still\n"
      "fail and writes them to a file for --replay.\n\n"
      "  --actions N      the number of actions to play (default 10000)\n"
      "  --seed S         the seed of the session (default: a random one, printed)\n"
      "  --check-every K  the bitmap and its guard bands checked every K actions (default 1000)\n"
      "  --out FILE       where a shortened session goes (default stress-failure-SEED.txt)\n"
      "  --replay FILE    plays the actions in FILE, one a line, instead of a random session\n"
      "  -h, --help       shows this text\n\n"
      "Exit status: 0 when every invariant held, 1 on a finding, 2 on a usage error.\n",
      kUsage);
  std::exit(0);
}

Options Parse(int argc, char **argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read the value as an
    // option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage(arg + " needs a value");
      }
      return argv[++i];
    };
    auto number = [&]() -> std::uint64_t {
      const std::string v = value();
      char *end = nullptr;
      const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      // strtoull would turn "-5" into a huge number, so a leading minus is refused. For "12x" it
      // stops at the x, which the test of end catches.
      if (v.empty() || *end != '\0' || v[0] == '-') {
        Usage(arg + " needs a whole number, not \"" + v + "\"");
      }
      return n;
    };
    if (arg == "--actions") {
      o.actions = number();
    } else if (arg == "--seed") {
      o.seed = number();
      o.seeded = true;
    } else if (arg == "--check-every") {
      o.checkEvery = number();
    } else if (arg == "--replay") {
      o.replay = value();
    } else if (arg == "--out") {
      o.out = value();
    } else if (arg == "--help" || arg == "-h") {
      Help();
    } else {
      Usage("unknown argument " + arg);
    }
  }
  return o;
}

} // namespace

int main(int argc, char **argv) {
  const Options options = Parse(argc, argv);
  // MAP_SHARED lets the parent see what a forked child writes; in a private mapping the child
  // would change only its own copy.
  void *memory =
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    std::perror("stress: mmap");
    return 2;
  }
  shared = static_cast<Shared *>(memory);

  std::vector<Action> actions;
  std::uint64_t seed = options.seed;
  std::string origin;
  // A replay takes its actions from the file, and --seed and --actions then have no effect.
  if (!options.replay.empty()) {
    std::ifstream in(options.replay);
    std::string error;
    if (!in) {
      Usage("cannot read " + options.replay);
    }
    if (!Read(in, actions, error)) {
      Usage(options.replay + ": " + error);
    }
    origin = options.replay;
  } else {
    if (!options.seeded) {
      seed = std::random_device{}();
    }
    actions.reserve(options.actions);
    Generator(seed).Append(actions, options.actions);
    // Named in the final messages and in the written file, so that a randomly seeded session can
    // be made again.
    origin = "seed " + std::to_string(seed);
    // A finding is handed on as text, for --replay: each action must read back as itself.
    for (std::size_t i = 0; i < actions.size(); ++i) {
      std::string why;
      const std::optional<Action> read = stress::Parse(ToText(actions[i]), why);
      if (!read || !(*read == actions[i])) {
        std::fprintf(stderr, "stress: %s made action %zu (%s), which cannot be replayed: %s\n",
                     origin.c_str(), i + 1, ToText(actions[i]).c_str(),
                     why.empty() ? "it reads back as another action" : why.c_str());
        return 2;
      }
    }
  }

  const auto started = Clock::now();
  Outcome outcome = Run(actions, options.checkEvery, false, true);
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  if (outcome.kind == Outcome::Passed) {
    std::printf("stress: %zu actions (%s) in %.1f s: every invariant held\n", actions.size(),
                origin.c_str(), seconds);
    return 0;
  }

  std::printf("stress: FAILED (%s) after %zu actions, %.1f s\nstress: %s\n", origin.c_str(),
              outcome.at + 1, seconds, Describe(actions, outcome).c_str());
  std::fflush(stdout);
  std::fprintf(stderr, "stress: shortening the session ...\n");
  // Also updates outcome, which from here on describes the shortened list and must not be paired
  // with the original actions.
  const std::vector<Action> shortest = Shorten(actions, outcome, options.checkEvery);

  // Without --out, a replay of a.txt writes a.txt.short and leaves its input alone, while a
  // session from seed 7 writes stress-failure-7.txt.
  const std::string file = !options.out.empty() ? options.out
                           : options.replay.empty()
                               ? "stress-failure-" + std::to_string(seed) + ".txt"
                               : options.replay + ".short";
  {
    std::ofstream out(file);
    out << "# " << origin << ": " << Describe(shortest, outcome) << "\n";
    out << "# replay: tools/stress --replay " << file << "\n";
    Write(out, shortest);
  }
  std::printf("stress: shortened to %zu actions, none of which can be dropped (%s):\n",
              shortest.size(), origin.c_str());
  Write(std::cout, shortest);
  std::printf("stress: %s\nstress: written to %s; replay with tools/stress --replay %s\n",
              Describe(shortest, outcome).c_str(), file.c_str(), file.c_str());
  std::fflush(stdout);
  // Once more with its output, for the sanitizer's report of a crash.
  if (outcome.kind == Outcome::Crashed) {
    // The replays made while shortening were silent. This result is ignored, as the finding is
    // already settled.
    Run(shortest, options.checkEvery, false, false);
  }
  return 1;
}
