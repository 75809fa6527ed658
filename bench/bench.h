// Small timing helpers shared by the benchmark's parts.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

using Steady = std::chrono::steady_clock;

inline double MsSince(Steady::time_point start) {
  return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// CPU time of the whole process, in milliseconds.
inline double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double Min(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
inline double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// One figure measured against a floor: median, spread and the ratio of the median to the floor.
// Returns the ratio.
inline double ReportAgainstFloor(const char* name, const std::vector<double>& runs_ms, double floor_ms) {
  const double median = Median(runs_ms);
  const double ratio = median / floor_ms;
  std::printf("%-28s median %9.3f ms  floor %7.1f ms  ratio %.4f  (runs %zu, min %.3f, max %.3f)\n", name,
              median, floor_ms, ratio, runs_ms.size(), Min(runs_ms), Max(runs_ms));
  return ratio;
}

struct Options {
  int runs = 7;             // repetitions of each paced figure
  bool window = true;       // the window figures (needs the window library and a Qt platform)
  double poll_seconds = 3;  // wall time of each real-timer polling run
  double games_seconds = 10;  // how long autoswitch's idle CPU is measured
};

}  // namespace bench

// Process scan, autoswitch idle CPU and run's delay before the game starts (games_bench.cpp);
// false when autoswitch or run failed.
bool RunGamesBenchmarks(const bench::Options& options);
// run's delay alone (--run-delay).
bool RunGameStartBenchmark();

// Reading and checking a backup at the size cap against a real one (backup_bench.cpp).
void RunBackupBenchmarks();

// Listing a library of 1,000 profiles, and the write frames of loading an equal profile
// (library_bench.cpp); false when the list is too slow or an equal profile sends a write.
bool RunLibraryBenchmarks();

// The window figures; defined only when the window library is built.
int RunWindowBenchmarks(const bench::Options& options, int argc, char** argv);
