/*
 * Plays random episodes one after another until the requested number of steps is reached or an
 * invariant breaks. RunSoak derives a seed for an episode, has Draw play it and adds its figures
 * to the total. A violation goes through Shrink and then Replay on that same seed, and the
 * resulting Failure ends the run. The print functions turn the results into text, including a
 * command line that repeats the failure.
 */
#include "soak_run.h"

#include <algorithm>
#include <ostream>

namespace soak {

uint64_t EpisodeSeed(uint64_t run_seed, long long index) {
  // splitmix64 of the pair: neighbouring runs and episodes get unrelated worlds.
  uint64_t z = run_seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(index) + 1;
  // Both multipliers are odd and the shifts can be undone, so two indexes of one run never share a
  // seed.
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

SoakResult RunSoak(const SoakOptions& options) {
  SoakResult result;
  long long next_report = options.steps / 10;
  for (long long episode = 0; result.figures.steps < options.steps; ++episode) {
    // The last episode takes the remainder: 500 steps in episodes of 200 run as 200, 200 and 100.
    const int length = static_cast<int>(std::min<long long>(options.episode_steps, options.steps - result.figures.steps));
    const uint64_t seed = EpisodeSeed(options.seed, episode);
    const RunResult run = Draw({seed, length});
    result.figures += run.figures;
    if (run.violation) {
      Failure failure{seed, run.violation->step, run.violation->what, {}, {}};
      failure.replay = Shrink(seed, run.steps);
      // The shorter list may break a different invariant than the drawn episode did, so its own
      // text is recorded.
      const RunResult again = Replay(seed, failure.replay);
      failure.replay_what = again.violation ? again.violation->what : "(no longer fails)";
      result.failure = std::move(failure);
      return result;
    }
    // Below 10 steps the tenth rounds down to 0, which turns progress lines off.
    if (options.progress && next_report > 0 && result.figures.steps >= next_report) {
      *options.progress << "  " << result.figures.steps << " steps, " << result.figures.faults << " faults, "
                        << result.figures.checks << " checks" << std::endl;
      next_report += options.steps / 10;
    }
  }
  return result;
}

void PrintFailure(std::ostream& out, const Failure& failure) {
  out << "INVARIANT BROKEN in the episode of seed " << failure.episode_seed << " at step " << failure.step << ":\n  "
      << failure.what << "\n"
      << "Shortest sequence that still breaks an invariant (" << failure.replay.size() << " steps):\n  "
      << failure.replay_what << "\n";
  for (size_t i = 0; i < failure.replay.size(); ++i)
    out << "  " << i << ". " << Describe(failure.replay[i]) << "\n";
  // The quotes keep the steps together as the single argument that --replay reads.
  out << "Replay: ./scripts/soak --replay " << failure.episode_seed << " '";
  for (size_t i = 0; i < failure.replay.size(); ++i) out << (i ? " " : "") << Encode(failure.replay[i]);
  out << "'\n";
}

void PrintFigures(std::ostream& out, const Figures& f) {
  out << "steps " << f.steps << ", faults injected " << f.faults << ", invariants checked " << f.checks
      << ", violations " << f.violations << " (board writes " << f.writes << ", messages " << f.messages
      << ")\n  read slots differing from the board after a lost acknowledgement, where the window cannot know: "
      << f.lost_acknowledgements << " (checks; violations only with KORVO_SOAK_STRICT=1)\n";
}

}  // namespace soak
