// A soak of many steps: episodes of a fixed length, each on a fresh world with its own seed
// drawn from the run's seed. The first broken invariant ends the run with its shortest replay.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "soak_engine.h"

namespace soak {

struct SoakOptions {
  long long steps = 1000;
  uint64_t seed = 1;
  int episode_steps = 200;
  std::ostream* progress = nullptr;  // a line per 10 % of the steps, when set
};

struct Failure {
  uint64_t episode_seed = 0;
  int step = -1;              // in the drawn episode
  std::string what;           // the invariants broken
  std::vector<Step> replay;   // the shortest list of steps that still breaks one
  std::string replay_what;    // what the shortest list breaks
};

struct SoakResult {
  Figures figures;
  std::optional<Failure> failure;
};

SoakResult RunSoak(const SoakOptions& options);
// The seed of episode `index` of a run.
uint64_t EpisodeSeed(uint64_t run_seed, long long index);
// The failure, its replay as --replay arguments and as steps a person reads.
void PrintFailure(std::ostream& out, const Failure& failure);
void PrintFigures(std::ostream& out, const Figures& figures);

}  // namespace soak
