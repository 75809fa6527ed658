// The profile library: listing a library of 1,000 profiles (under 100 ms), and what loading a
// profile onto the simulated board sends: no write frame for a profile the slot holds already,
// one page for a profile that differs in one key.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench.h"
#include "config/profile_library.h"
#include "device/profile_load.h"
#include "device/sim_board.h"

namespace {

// Times repeated reads of a temporary library folder, then counts write frames in a simulated
// board's request log; one pass/fail value joins both results. The board part reads slot 0 first,
// then loads that same content and a one-key variant through LoadWrites. Both loads go to the same
// board over separate channels, so the second starts from whatever the first left there.
constexpr int kLibraryProfiles = 1000;
constexpr int kListRuns = 11;
constexpr double kListLimitMs = 100;

// The key data depends on n, so neighbouring profiles differ: n = 3 shifts each mapping by 3 and
// gives speed 20 + 20 * 3 = 80, and n = 5 is back at 20.
LibraryProfile BenchProfile(int n) {
  LibraryProfile profile;
  profile.name = "Game " + std::to_string(n) + " ranked";
  profile.saved = "2026-12-14T23:56:00Z";
  profile.tool_version = "1.0.0";
  for (int k = 0; k < kKeyCount; ++k) {
    profile.keys[k] = {k, (k + n) % (kKeyCount - 1), 20 + 20 * (n % 5), k % 4 == 0, false};
    // The shifted mapping can land on kNoFunction for a key that k % 4 gave turbo; such a key goes
    // without it.
    if (profile.keys[k].mapped_code == kNoFunction) profile.keys[k].turbo_on = false;
  }
  return profile;
}

// The board's log keeps growing across channels, so `from` leaves out requests made before the
// part being counted.
int WriteFrames(const SimulatedBoard& board, size_t from) {
  return static_cast<int>(std::count_if(board.requests.begin() + static_cast<long>(from), board.requests.end(),
                                        [](const Frame& f) { return f[1] == ConfigCommand && f[2] == kDirWrite; }));
}

// Loads `wanted` onto slot 0 of the board and returns the write frames it sent.
int LoadWrites(SimulatedBoard& board, const ProfileStatus& wanted) {
  std::unique_ptr<Transport> transport = board.MakeTransport();
  DeviceChannel ch;
  ch.board_handle = transport->OpenBoard(kBoardVendorId, kBoardProductId).link;
  CountingClock clock;
  // LoadOntoSlot is handed the slot's current content along with the wanted one, so this read has
  // to come first.
  BoardReadResult read = ReadBoardSlots(ch, clock, {0});
  const size_t from = board.requests.size();
  (void)LoadOntoSlot(ch, clock, 0, wanted, read.profiles[0]);
  return WriteFrames(board, from);
}

}  // namespace

bool RunLibraryBenchmarks() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvo-bench-library-" + std::to_string(::getpid()));
  MakeLibraryFolder(folder.string());
  for (int n = 0; n < kLibraryProfiles; ++n) AddLibraryFile(folder.string(), BenchProfile(n));
  std::vector<double> runs, cpu_runs;
  size_t usable = 0;
  for (int i = 0; i < kListRuns; ++i) {
    const auto start = bench::Steady::now();
    const double cpu_start = bench::ProcessCpuMs();
    const Library library = ReadLibrary(folder.string());
    runs.push_back(bench::MsSince(start));
    cpu_runs.push_back(bench::ProcessCpuMs() - cpu_start);
    usable = library.Names().size();
  }
  std::filesystem::remove_all(folder);
  const double median = bench::Median(runs);
  // The median of 11 runs is the sixth fastest, so up to five slow runs don't fail the limit. A
  // list short of any profile fails however fast it was.
  const bool fast = median < kListLimitMs && usable == static_cast<size_t>(kLibraryProfiles);
  // The CPU time shows the work itself when other programs share the processors.
  std::printf("%-28s median %9.3f ms  limit %5.0f ms  %zu profiles  %s  (runs %d, min %.3f, max %.3f; CPU median %.3f ms)\n",
              "library list of 1000", median, kListLimitMs, usable, fast ? "ok" : "TOO SLOW", kListRuns,
              bench::Min(runs), bench::Max(runs), bench::Median(cpu_runs));

  SimulatedBoard board;
  ProfileStatus held;
  {
    std::unique_ptr<Transport> transport = board.MakeTransport();
    DeviceChannel ch;
    ch.board_handle = transport->OpenBoard(kBoardVendorId, kBoardProductId).link;
    CountingClock clock;
    held = ReadBoardSlots(ch, clock, {0}).profiles[0];
  }
  const int equal_writes = LoadWrites(board, held);
  ProfileStatus one_key = held;
  // Slot 0 must not map key 14 to 10 already, or this load would equal the first and the expected
  // single write would not come.
  one_key.keys[14].mapped_code = 10;
  const int one_key_writes = LoadWrites(board, one_key);
  std::printf("%-28s %d write frames (equal profile), %d (one key differs)  %s\n", "library load", equal_writes,
              one_key_writes, equal_writes == 0 && one_key_writes == 1 ? "ok" : "WRONG");
  return fast && equal_writes == 0 && one_key_writes == 1;
}
