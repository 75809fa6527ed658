// korvo-tavrel-bench: how long the board exchanges take against the waits they prescribe,
// how much a live poll tick costs, how fast the window starts and how much memory it holds.
//
// The board is the simulated one, answering at once; the waits are real sleeps, so every
// paced figure is "prescribed waits + our own overhead". Each figure prints its median over
// several runs and the ratio to its floor.
//
//   korvo-tavrel-bench [--runs N] [--device-only] [--poll-seconds S] [--games-seconds S]
//   korvo-tavrel-bench --run-delay      (only run's delay before the game starts)
//   korvo-tavrel-bench --library-only   (only the profile library: listing 1,000 and an equal load)
//
// Exit status 1 when the full load exceeds its floor by more than 5 %.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "config/backup_file.h"
#include "device/board_backup.h"
#include "device/commands.h"
#include "device/sim_board.h"

namespace {

// Prescribed waits of the paced operations.
constexpr double kPageReadWaitMs = 20;   // 10 ms before the send, 10 ms after
constexpr double kNameReadWaitMs = 10;   // 10 ms after the send
constexpr double kSlotSelectWaitMs = 10; // 10 ms after the send
constexpr double kPageWriteWaitMs = 10;  // 10 ms before the (first, answered) read
constexpr int kSlots = 12;
constexpr int kPages = 3;
constexpr double kLoadFloorMs = kSlots * (kPages * kPageReadWaitMs + kNameReadWaitMs) + kSlotSelectWaitMs;  // 850
// A whole-board backup reads what the load reads, without the settings file and the slot selection.
constexpr double kBackupFloorMs = kSlots * (kPages * kPageReadWaitMs + kNameReadWaitMs);  // 840
constexpr double kSaveFloorMs = kPages * kPageWriteWaitMs + kSlotSelectWaitMs;  // 40
constexpr double kSwitchFloorMs = kSlotSelectWaitMs;                             // 10
constexpr int kLoadExchanges = kSlots * (kPages + 1) + 1;                        // 49
constexpr int kLoadSleeps = kSlots * (kPages * 2 + 1) + 1;                       // 85
constexpr double kMaxLoadRatio = 1.05;

// A board with some content, so the decoders see more than the defaults.
void FillBoard(SimulatedBoard& board) {
  for (int slot = 0; slot < kSlots; ++slot) {
    board.SetKey(slot, 4, 14, false, 20);
    board.SetKey(slot, 1, 1, true, 50);
    board.SetName(slot, "Profile " + std::to_string(slot));
  }
}

std::string WriteSettingsFile() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("korvo-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "setting.ini";
  std::ofstream(path) << "[ConsoleSelect]\nconsole_type=2\nbutton_layout_type=0\nprofile_Index=1\n";
  return path.string();
}

DeviceChannel OpenChannel(SimulatedBoard& board) {
  std::unique_ptr<Transport> transport = board.MakeTransport();
  DeviceChannel channel;
  channel.board_handle = transport->OpenBoard(kBoardVendorId, kBoardProductId).link;
  return channel;
}

// How far one RealClock 10 ms sleep overshoots, median over a few dozen.
double SleepOvershootUs() {
  RealClock clock;
  std::vector<double> overshoot;
  for (int i = 0; i < 40; ++i) {
    const auto start = bench::Steady::now();
    clock.Sleep(10);
    overshoot.push_back((bench::MsSince(start) - 10) * 1e3);
  }
  return bench::Median(overshoot);
}

// Returns false when the load ratio is above its limit.
bool RunDeviceBenchmarks(const bench::Options& options) {
  SimulatedBoard board;
  FillBoard(board);
  const std::string settings = WriteSettingsFile();
  RealClock clock;

  std::printf("# device: simulated board, real sleeps, %d runs each\n", options.runs);
  const double overshoot_us = SleepOvershootUs();
  std::printf("%-28s median %9.1f us\n", "sleep(10 ms) overshoot", overshoot_us);

  std::vector<double> load, save, select, backup;
  std::string load_error;
  for (int run = 0; run < options.runs; ++run) {
    DeviceChannel channel = OpenChannel(board);
    Tavrel_Key_Data model;
    board.requests.clear();
    const auto start = bench::Steady::now();
    const LoadResult loaded = LoadConfiguration(channel, clock, model, settings, load_error);
    const Outcome selected = SelectActiveSlotExchange(channel, clock, model);
    load.push_back(bench::MsSince(start));
    if (board.requests.size() != static_cast<size_t>(kLoadExchanges) || loaded.outcome != Outcome::Answered ||
        selected != Outcome::Answered) {
      std::fprintf(stderr, "full load made %zu requests (expected %d), load_error '%s'\n", board.requests.size(),
                   kLoadExchanges, load_error.c_str());
      return false;
    }
  }
  for (int run = 0; run < options.runs; ++run) {
    DeviceChannel channel = OpenChannel(board);
    Tavrel_Key_Data model;
    model.console_type = 1;
    model.profile_index = 2;
    model.turbo_speed = 50;
    model.edit_keys = model.CurrentProfile().keys;
    model.edit_keys[run % kKeyCount].mapped_code = (run * 5) % kKeyCount;
    const auto start = bench::Steady::now();
    const Outcome saved = SaveEditedKeys(channel, clock, model);
    const Outcome selected = SelectActiveSlotExchange(channel, clock, model);
    save.push_back(bench::MsSince(start));
    if (saved != Outcome::Answered || selected != Outcome::Answered) {
      std::fprintf(stderr, "save was not acknowledged\n");
      return false;
    }
  }
  for (int run = 0; run < options.runs; ++run) {
    DeviceChannel channel = OpenChannel(board);
    Tavrel_Key_Data model;
    model.console_type = run % 3;
    model.profile_index = run % 4;
    const auto start = bench::Steady::now();
    const Outcome selected = SelectActiveSlotExchange(channel, clock, model);
    select.push_back(bench::MsSince(start));
    if (selected != Outcome::Answered) {
      std::fprintf(stderr, "slot selection was not acknowledged\n");
      return false;
    }
  }

  for (int run = 0; run < options.runs; ++run) {
    DeviceChannel channel = OpenChannel(board);
    const auto start = bench::Steady::now();
    Backup file;
    const BoardReadResult read = ReadBoardSlots(channel, clock, AllSlots());
    file.profiles = read.profiles;
    const std::string text = WriteBackupText(file, 2);
    backup.push_back(bench::MsSince(start));
    if (read.outcome != Outcome::Answered || text.empty()) {
      std::fprintf(stderr, "backup read was not answered\n");
      return false;
    }
  }

  const double load_ratio = bench::ReportAgainstFloor("full load (48 + slot select)", load, kLoadFloorMs);
  const double load_overhead_ms = bench::Median(load) - kLoadFloorMs;
  std::printf("%-28s %9.1f us per exchange (%.1f us of it sleep overshoot: %d sleeps)\n", "  load overhead",
              load_overhead_ms * 1e3 / kLoadExchanges, overshoot_us * kLoadSleeps / kLoadExchanges, kLoadSleeps);
  bench::ReportAgainstFloor("save (3 page writes + select)", save, kSaveFloorMs);
  bench::ReportAgainstFloor("slot switch", select, kSwitchFloorMs);
  bench::ReportAgainstFloor("backup (48 reads + JSON)", backup, kBackupFloorMs);

  std::filesystem::remove_all(std::filesystem::path(settings).parent_path());
  if (load_ratio > kMaxLoadRatio) {
    std::printf("FAIL: full load ratio %.4f is above %.2f\n", load_ratio, kMaxLoadRatio);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options options;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--device-only")) {
      options.window = false;
    } else if (!std::strcmp(argv[i], "--poll-seconds") && i + 1 < argc) {
      options.poll_seconds = std::max(0.5, std::atof(argv[++i]));
    } else if (!std::strcmp(argv[i], "--games-seconds") && i + 1 < argc) {
      options.games_seconds = std::max(1.0, std::atof(argv[++i]));
    } else if (!std::strcmp(argv[i], "--run-delay")) {
      return RunGameStartBenchmark() ? 0 : 1;
    } else if (!std::strcmp(argv[i], "--backup-only")) {
      RunBackupBenchmarks();
      return 0;
    } else if (!std::strcmp(argv[i], "--library-only")) {
      return RunLibraryBenchmarks() ? 0 : 1;
    } else if (!std::strcmp(argv[i], "--help")) {
      std::printf("usage: %s [--runs N] [--device-only] [--backup-only] [--library-only] [--poll-seconds S] [--games-seconds S] [--run-delay]\n",
                  argv[0]);
      return 0;
    }
  }
  const bool load_ok = RunDeviceBenchmarks(options);
  RunBackupBenchmarks();
  const bool library_ok = RunLibraryBenchmarks();
  const bool games_ok = RunGamesBenchmarks(options);
  int window_status = 0;
  if (options.window) window_status = RunWindowBenchmarks(options, argc, argv);
  return load_ok && library_ok && games_ok && window_status == 0 ? 0 : 1;
}
