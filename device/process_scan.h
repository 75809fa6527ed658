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
  int ppid = 0;              // its parent's pid (field 4 of stat)
  uint64_t start_ticks = 0;  // field 22 of stat: when it started, in clock ticks since boot
  std::string comm;          // its own name, cut short by the kernel to kCommBytes
  std::string exe_name;      // base name of its executable; empty when not readable
  std::string program_name;  // base name of its argv[0], under '/' or '\\' (Wine puts the Windows path there);
                             // argv[0] whole when it is no path (a title with a blank before its first separator)
};

// The kernel keeps at most this many bytes of a process's own name (comm).
inline constexpr size_t kCommBytes = 15;

// Scans one after another, keeping only the processes whose real uid is `owner_uid`. A process is
// read in full only when it is new (a pid whose folder or start time changed is a new process),
// while it is young (less than kFreshSeconds old, by the root's uptime, or in its first kFreshScans
// scans without one: Wine renames a Windows program's process as it starts) and when its
// executable changes (exec). An older process costs one readlink every kExecCheckScans scans.
class ProcessScanner {
 public:
  static constexpr int kFreshSeconds = 5;
  static constexpr int kFreshScans = 5;
  static constexpr int kExecCheckScans = 3;

  ProcessScanner(std::string proc_root, unsigned owner_uid);
  // Every process of the owner whose stat can be read; those that end while they are read are
  // left out.
  const std::vector<ProcessInfo>& Scan();

 private:
  struct Known {
    ProcessInfo info;
    std::string exe_target;
    uint64_t folder_id = 0;  // the inode of its folder: a pid used again gets a new one
    bool owned = false;      // its real uid is the owner's
    int scans = 0;
  };
  // A process seen before, read again when it is young, is another process under the same pid or
  // has run another program since.
  std::optional<Known> Follow(int pid, uint64_t folder_id, Known known, uint64_t young_after) const;
  // Reads the process in full; nothing when it ended.
  std::optional<Known> Read(int pid, uint64_t folder_id, int scans) const;
  std::string Folder(int pid) const;

  std::string root_;
  unsigned owner_uid_;
  uint64_t ticks_per_second_;
  std::unordered_map<int, Known> known_;
  std::vector<ProcessInfo> running_;
};

// The start time of the process `pid` (field 22 of its stat); nothing when no such process runs.
std::optional<uint64_t> ProcessStartTicks(const std::string& proc_root, int pid);

// True when `pid` is `ancestor` or one of its descendants, as the processes' parents tell.
bool DescendsFrom(const std::vector<ProcessInfo>& processes, int pid, int ancestor);

// One scan of its own.
std::vector<ProcessInfo> ScanProcesses(const std::string& proc_root, unsigned owner_uid);

// The pid of a process of the owner whose executable's base name is `program`; 0 when none runs.
// One readlink per process, for a look now and then.
int FindProgram(const std::string& proc_root, unsigned owner_uid, std::string_view program);

// True when the process answers to the whole name, in any case: its executable's base name, its
// argv[0]'s (the .exe of a Windows game under Wine or Proton), or its comm when the kernel did not
// cut that short. Later arguments never count.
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
