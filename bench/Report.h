// What every benchmark program prints, one fact a line, for bench/run to gather into its table:
//   figure NAME VALUE UNIT DESCRIPTION   a median of repeated runs
//   ratio NAME VALUE                     ours over a baseline measured in the same run
//   target NAME TEXT                     what a figure or ratio should reach (not checked)
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline void PrintFigure(const char *name, double value, const char *unit, const char *description) {
  std::printf("figure %s %.4g %s %s\n", name, value, unit, description);
}

inline void PrintRatio(const char *name, double value) {
  std::printf("ratio %s %.2f\n", name, value);
}

inline void PrintTarget(const char *name, const char *text) {
  std::printf("target %s %s\n", name, text);
}

// Takes "--profile NAME" off the command line, if it is there: NAME, else empty. The figure NAME
// is then the only one whose samples perf records (bench/PerfControl.h).
inline std::string TakeProfile(int &argc, char **argv) {
  std::string name;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) {
      name = argv[++i];
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return name;
}

// The N of a command line that is empty or "--rounds N", at least 1; `rounds` without it. Any
// other command line prints the usage of `program` and gives 0.
inline int RoundsFrom(int argc, char **argv, const char *program, int rounds) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: %s [--rounds N]\n", program);
      return 0;
    }
  }
  return rounds;
}

} // namespace bench
