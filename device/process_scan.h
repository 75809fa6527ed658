// The processes running, read from a /proc-like folder (tests build one of their own), and the
// names a process answers to when a games.conf rule looks for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/games_rules.h"

struct ProcessInfo {
  int pid = 0;
  uint64_t start_ticks = 0;               // field 22 of stat: when it started, in clock ticks since boot
  std::string comm;                       // its own name (at most 15 bytes)
  std::string exe_name;                   // base name of its executable; empty when not readable
  std::vector<std::string> command_exes;  // base names of the ".exe" arguments of its command line
};

// Scans one after another, reading each process in full only when it is new, while it is young
// (less than kFreshSeconds old, by the root's uptime, or in its first kFreshScans scans without
// one: Wine renames a Windows program's process as it starts) and when its executable changes
// (exec). An older process costs one readlink every kExecCheckScans scans.
class ProcessScanner {
 public:
  static constexpr int kFreshSeconds = 5;
  static constexpr int kFreshScans = 5;
  static constexpr int kExecCheckScans = 3;

  explicit ProcessScanner(std::string proc_root);
  // Every process whose stat can be read; those that end while they are read are left out.
  const std::vector<ProcessInfo>& Scan();

 private:
  struct Known {
    ProcessInfo info;
    std::string exe_target;
    int scans = 0;
  };
  // A process seen before, read again when it is young or has run another program since.
  std::optional<Known> Follow(int pid, Known known, uint64_t young_after) const;
  // Reads the process in full; nothing when it ended.
  std::optional<Known> Read(int pid, int scans) const;
  std::string Folder(int pid) const;

  std::string root_;
  uint64_t ticks_per_second_;
  std::unordered_map<int, Known> known_;
  std::vector<ProcessInfo> running_;
};

// One scan of its own.
std::vector<ProcessInfo> ScanProcesses(const std::string& proc_root);

// True when the process answers to the name: its comm, its executable's base name, or the base
// name of an ".exe" in its command line (Windows games run through Wine or Proton), any case.
bool ProcessAnswersTo(const ProcessInfo& process, std::string_view name);

// The base name of a path that names a Windows program ("C:\\Games\\SF6.exe" gives "SF6.exe", any case
// of ".exe"); empty for any other path.
std::string ExeBaseName(std::string_view path);

// The game in force: of the running processes a rule matches, the one started last (the higher
// pid when two started in the same tick). Null when none runs.
struct RunningGame {
  const GameRule* rule = nullptr;
  uint64_t start_ticks = 0;
  int pid = 0;
};
RunningGame LatestGame(const std::vector<ProcessInfo>& processes, const std::vector<GameRule>& rules);
