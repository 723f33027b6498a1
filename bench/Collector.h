// A reporter for Google Benchmark that keeps every repetition's time per iteration, in
// microseconds, by benchmark name, so that a program can print medians and ratios of its own.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/Report.h"

namespace bench {

class TCollector : public benchmark::BenchmarkReporter {
public:
  bool ReportContext(const Context &) override { return true; }
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
      }
    }
  }
  bool Ran(const std::string &name) const {
    const auto found = times.find(name);
    return found != times.end() && Median(found->second) > 0;
  }
  double MedianOf(const std::string &name) const { return Median(times.at(name)); }
  // Prints the ratio `name` of the medians of `ours` over `base`, where both ran, and its target
  // where there is one.
  void PrintRatioOf(const char *name, const char *ours, const char *base,
                    const char *target) const {
    if (!Ran(ours) || !Ran(base)) {
      return;
    }
    PrintRatio(name, MedianOf(ours) / MedianOf(base));
    if (target) {
      PrintTarget(name, target);
    }
  }

  std::map<std::string, std::vector<double>> times;
};

// Runs the benchmarks registered into `collector` with the defaults for a measurement (15
// repetitions, interleaved); flags on the command line come later and win. False, after the
// library's message, where the command line has flags it does not know.
inline bool RunBenchmarks(int argc, char **argv, TCollector &collector) {
  std::vector<char *> args = {argv[0]};
  std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.05",
                            "--benchmark_enable_random_interleaving=true"};
  for (std::string &d : defaults) {
    args.push_back(d.data());
  }
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
    return false;
  }
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  return true;
}

} // namespace bench
