// What every command shares: the context, the global options, the board session (lock, then
// board) and the one table from results to exit codes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "config/key_data.h"
#include "device/board_backup.h"
#include "device/board_lock.h"
#include "device/commands.h"
#include "device/sim_board.h"
#include "device/window_link.h"

namespace CLI {
class App;
}

// How a command ended; kExitCodes turns it into the exit code.
enum class CliResult {
  Done,
  BoardFailed,   // no board, no permission, lock held, or the board failed an exchange
  FileFailed,    // a file could not be read or written
  BadUsage,      // an argument the program does not accept
  FileRejected,  // a backup or profile file that fails its checks
  TurboOn,       // check: a slot has turbo on
};
int ExitCode(CliResult result);

// Why the board at `path` cannot be opened (`error`, the system's reason), and what to do: for a
// refusal, whether the udev rule is installed and the command that applies it; for a node that
// has gone or an open that failed otherwise, no word of permissions.
std::string OpenFailureSentence(int ui_language, const std::string& path, OpenRefusal refusal,
                                const std::string& error);

enum class BoardWork { Reading, Writing, Selecting };

// "profile 1 of Xbox Original (og/1)", as the window names a profile in its messages.
std::string SlotTitle(int slot, int ui_language);

class Cli {
 public:
  explicit Cli(CliContext& context) : context_(context) {}

  std::ostream& out() { return *context_.out; }
  std::ostream& err() { return *context_.err; }
  const CliContext& context() const { return context_; }
  int ui_language() const { return context_.ui_language; }
  // A text of the help in the interface language: cli/messages.h's Say() without arguments.
  std::string Text(const char* english) const;
  Clock& clock() { return *context_.clock; }

  // Global options.
  std::string device_path;
  bool demo = false;
  bool demo_reset = false;  // the demo board starts from the demo's own profiles again

  // With --demo, keeps what the simulated board holds for the next command when it changed (or
  // after --demo-reset); false after saying why not.
  bool KeepDemoBoard();

  // The command the parse chose; runs after the whole command line was accepted.
  std::function<CliResult()> action;
  // The exit code when a command gives one of its own (run: the game's), instead of its result's.
  std::optional<int> exit_status;

  // One plain sentence on stderr, after "korvo-tavrel-cli: ", outside text shown as TerminalText.
  void Tell(const std::string& sentence);
  // Tells the sentence (or keeps it in failure_sink); returns `result` so a command can
  // `return Fail(...)`.
  CliResult Fail(CliResult result, const std::string& sentence);

  // Opens the board (--device, --demo) and takes the lock on its device node. False after saying why.
  bool OpenBoard();
  // Closes the board and lets go of the lock (per-game switches hold the board only for a moment).
  void CloseBoard();

  // While set, Fail keeps its sentence here instead of printing it: run and autoswitch go on
  // after a failed switch and tell it in a line of their own.
  std::string* failure_sink = nullptr;
  // The connection of a game's request that the window holds until it is ready: open until the
  // next switch or the end of this program, which withdraws the request if it is still held.
  WindowConnection held_request;
  // Why the user's private folder was refused has been told (once per command).
  bool private_folder_told = false;
  DeviceChannel& channel() { return channel_; }
  Transport& transport();

  // The sentence for a board command that did not end Answered, naming the slot, as the window
  // tells it; `detail` follows the failure (what a slot holds after a failed write).
  CliResult BoardFailure(Outcome outcome, BoardWork work, int slot, const std::string& detail = {});
  // A write the board did not take whole: pages acknowledged before the failure stay written,
  // so the slot is read again (unless the board is gone) and what it holds now is told.
  CliResult WriteFailure(Outcome outcome, int slot, const ProfileStatus& before);

  // With --demo, moves the simulated board's held keys on as the demo window does.
  void DemoTick(int poll);

  // Reads the slots (names empty where the board holds none); false after saying which failed.
  bool ReadSlots(const std::vector<int>& slots, BoardProfiles& profiles);

  // Progress "Reading slot 3 of 12" on stderr when it is a terminal; Done() clears the line.
  BoardProgress Progress();
  void ProgressDone();

 private:
  CliContext& context_;
  std::unique_ptr<SimulatedBoard> demo_board_;
  std::unique_ptr<Transport> demo_transport_;
  bool LockBoard(const std::string& node);
  std::string demo_start_;  // what the demo board held when the command began
  BoardLock lock_;
  DeviceChannel channel_;
  bool progress_shown_ = false;
};

// A file to read, or standard input for "-", of at most `cap` bytes: Done, or the failure after
// saying why not (a file refused for its kind or size is FileRejected).
CliResult ReadInputFile(Cli& cli, const std::string& path, size_t cap, std::string& bytes);

// Of `names`, the one nearest to `word` (fewest letters typed wrong, left out, added or swapped),
// when it is near enough to be the one meant; else empty.
std::string NearestName(const std::string& word, const std::vector<std::string>& names);

// Parses the slot arguments; on a bad one says so and returns nothing.
std::optional<std::vector<int>> ParseSlots(Cli& cli, const std::vector<std::string>& names);

// Registration of each command (one file each).
void AddList(CLI::App& app, Cli& cli);
void AddShow(CLI::App& app, Cli& cli);
void AddBackup(CLI::App& app, Cli& cli);
void AddRestore(CLI::App& app, Cli& cli);
void AddProfileFile(CLI::App& app, Cli& cli);  // export, import
void AddEdits(CLI::App& app, Cli& cli);        // set, speed, rename, copy, select
void AddWatch(CLI::App& app, Cli& cli);
void AddRun(CLI::App& app, Cli& cli);         // run (cli/game_run.cpp)
void AddAutoswitch(CLI::App& app, Cli& cli);  // autoswitch
void AddCheck(CLI::App& app, Cli& cli);       // check (tournament rules)
void AddLibrary(CLI::App& app, Cli& cli);     // library (cli/library.cpp)
