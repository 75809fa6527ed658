// korvo-tavrel-cli: the board from the command line, on the window's own config and device code.
#pragma once

#include <csignal>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

class Clock;
class HotplugSource;
class Transport;

// Everything the program takes from outside; tests give a simulated board, a counting clock,
// string streams and a lock file of their own.
struct CliContext {
  Transport* transport = nullptr;  // hidapi; --demo replaces it by a simulated board
  Clock* clock = nullptr;
  std::ostream* out = nullptr;     // results; --json output goes here only
  std::ostream* err = nullptr;     // errors and progress
  std::istream* in = nullptr;      // "-" as the file of restore and import
  bool lock_board = false;         // lock the board's device node, as the window does (not --demo)
  std::string demo_board_path;     // where --demo keeps its board between commands; empty: not kept
  int ui_language = 2;             // picks the code page of profile names
  bool progress = false;           // show progress on err (when it is a terminal)
  volatile std::sig_atomic_t* stop = nullptr;  // set by Ctrl+C: watch ends
  void (*catch_interrupt)() = nullptr;          // watch calls it to make Ctrl+C set *stop
  int watch_poll_limit = -1;       // tests: watch ends after this many polls
  std::string backup_date;         // tests: the date backups record; empty: now
  std::string library_folder;      // the profile library's folder; empty: none is known
  // Per-game profiles.
  std::string config_folder;       // the window's folder: setting.ini and games.conf
  std::string window_socket;       // the open window's socket file; empty: never ask a window
  std::string demo_window_socket;  // --demo: the demo window's; empty: never ask it
  std::string game_record;         // the record of running games (device/game_record.h); empty: none
  std::string demo_game_record;    // --demo: the demo's record
  std::string private_folder_error;  // why the user's private folder was refused; empty when it was not
  std::string proc_root = "/proc";  // where autoswitch finds the processes
  long process_owner = -1;          // whose processes autoswitch follows (a real uid); -1: this program's user
  std::function<std::unique_ptr<HotplugSource>()> make_hotplug;  // autoswitch: board arrivals
  std::function<bool()> autoswitch_wait;  // tests: runs instead of each wait; false ends autoswitch
};

// Parses argv and runs the command. Exit code: 0 done; 1 the board or a file failed;
// 2 bad usage or a rejected file.
int RunCli(int argc, const char* const* argv, CliContext& context);
