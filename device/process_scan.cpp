#include "device/process_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <tuple>

#include "config/names.h"

namespace {

// argv[0] is read this far: a Windows game's path under Wine, or a program's.
constexpr size_t kProgramPathLimit = 4096;
// The Uid line comes early in status, after the name (at most 64 bytes, escaped) and a few numbers.
constexpr size_t kStatusLimit = 1024;
constexpr int kStartTimeField = 22;  // stat's fields are counted from 1, comm being field 2
constexpr int kParentField = 4;
constexpr size_t kStatLimit = 1024;

std::string ReadSmallFile(const std::string& path, size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string bytes(limit, '\0');
  size_t filled = 0;
  while (filled < limit) {
    const ssize_t n = ::read(fd, bytes.data() + filled, limit - filled);
    if (n <= 0) break;
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(filled);
  return bytes;
}

// The base name under both separators: Wine command lines carry Windows paths.
std::string_view BaseName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool EndsWithExe(std::string_view name) {
  constexpr std::string_view kExe = ".exe";
  return name.size() > kExe.size() && SameText(name.substr(name.size() - kExe.size()), kExe);
}

std::optional<int> PidOf(std::string_view entry) {
  int pid = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
  if (error != std::errc() || end != entry.data() + entry.size() || pid <= 0) return std::nullopt;
  return pid;
}

// "pid (comm) state ppid ...": comm may hold blanks and parentheses, so it ends at the last ')'.
bool ParseStat(std::string_view stat, ProcessInfo& process) {
  const size_t open = stat.find('(');
  const size_t close = stat.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
  process.comm = std::string(stat.substr(open + 1, close - open - 1));
  std::string_view rest = stat.substr(close + 1);
  for (int field = 3; field <= kStartTimeField; ++field) {
    const size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    rest = rest.substr(start);
    const size_t end = std::min(rest.find(' '), rest.size());
    if (field == kParentField) {
      const auto [ptr, error] = std::from_chars(rest.data(), rest.data() + end, process.ppid);
      if (error != std::errc() || ptr != rest.data() + end) return false;
    }
    if (field == kStartTimeField) {
      const auto [ptr, error] = std::from_chars(rest.data(), rest.data() + end, process.start_ticks);
      return error == std::errc() && ptr == rest.data() + end;
    }
    rest = rest.substr(end);
  }
  return false;
}

std::string LinkTarget(const std::string& link) {
  char target[4096];
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

std::string ExecutableName(std::string_view target) {
  constexpr std::string_view kDeleted = " (deleted)";  // an executable replaced while it runs
  if (target.ends_with(kDeleted)) target.remove_suffix(kDeleted.size());
  return std::string(BaseName(target));
}

// The base name of argv[0], the command line's first word. A program that sets its own title
// may put blanks and paths there ("cp /mnt/D/backup/SF6.exe"): a blank before the first separator
// says argv[0] is no path, and it is kept whole.
std::string ProgramName(std::string_view command_line) {
  const std::string_view argv0 = command_line.substr(0, std::min(command_line.find('\0'), command_line.size()));
  const size_t separator = argv0.find_first_of("/\\");
  if (separator != std::string_view::npos && argv0.substr(0, separator).find(' ') != std::string_view::npos) {
    return std::string(argv0);
  }
  return std::string(BaseName(argv0));
}

// The real uid of status's "Uid:" line (real, effective, saved, file system); nothing when unreadable.
std::optional<unsigned> RealUid(std::string_view status) {
  constexpr std::string_view kUidLine = "\nUid:";
  const size_t line = status.find(kUidLine);
  if (line == std::string_view::npos) return std::nullopt;
  std::string_view rest = status.substr(line + kUidLine.size());
  const size_t start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  rest = rest.substr(start);
  unsigned uid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), uid);
  if (error != std::errc() || end == rest.data()) return std::nullopt;
  return uid;
}

// The first number of the root's uptime file: seconds since boot.
std::optional<double> UptimeSeconds(const std::string& proc_root) {
  const std::string text = ReadSmallFile(proc_root + "/uptime", 64);
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return seconds;
}

}  // namespace

std::string ExeBaseName(std::string_view path) {
  const std::string_view name = BaseName(path);
  return EndsWithExe(name) ? std::string(name) : std::string();
}

ProcessScanner::ProcessScanner(std::string proc_root, unsigned owner_uid)
    : root_(std::move(proc_root)),
      owner_uid_(owner_uid),
      ticks_per_second_(static_cast<uint64_t>(std::max(1L, ::sysconf(_SC_CLK_TCK)))) {}

const std::vector<ProcessInfo>& ProcessScanner::Scan() {
  // Processes started after this tick are young; 0 when the uptime is not known.
  const std::optional<double> uptime = UptimeSeconds(root_);
  const uint64_t young_after =
      uptime && *uptime > kFreshSeconds ? static_cast<uint64_t>((*uptime - kFreshSeconds) * ticks_per_second_) : 0;
  std::unordered_map<int, Known> now;
  now.reserve(known_.size() + 16);
  running_.clear();
  DIR* folder = ::opendir(root_.c_str());
  if (folder == nullptr) return running_;
  while (const dirent* entry = ::readdir(folder)) {
    const std::optional<int> pid = PidOf(entry->d_name);
    if (!pid) continue;
    const uint64_t folder_id = entry->d_ino;
    const auto seen = known_.find(*pid);
    std::optional<Known> current = seen == known_.end() ? Read(*pid, folder_id, 0)
                                                        : Follow(*pid, folder_id, std::move(seen->second), young_after);
    if (!current) continue;
    ++current->scans;
    if (current->owned) running_.push_back(current->info);
    now.emplace(*pid, std::move(*current));
  }
  ::closedir(folder);
  known_ = std::move(now);
  return running_;
}

std::optional<ProcessScanner::Known> ProcessScanner::Follow(int pid, uint64_t folder_id, Known known,
                                                            uint64_t young_after) const {
  if (folder_id != known.folder_id) {
    // A new folder: another process under the pid when its start time changed (or the same one
    // whose folder the kernel made anew).
    std::optional<Known> now = Read(pid, folder_id, 0);
    if (now && now->info.start_ticks == known.info.start_ticks) now->scans = known.scans;
    return now;
  }
  const bool young = young_after > 0 ? known.info.start_ticks > young_after : known.scans < kFreshScans;
  // An old process's executable is looked at in turn, a third of them each scan.
  if (!young && (known.scans + pid) % kExecCheckScans != 0) return known;
  if (!young && LinkTarget(Folder(pid) + "/exe") == known.exe_target) return known;
  return Read(pid, folder_id, known.scans);
}

std::optional<ProcessScanner::Known> ProcessScanner::Read(int pid, uint64_t folder_id, int scans) const {
  const std::string folder = Folder(pid);
  Known known;
  known.scans = scans;
  known.folder_id = folder_id;
  known.info.pid = pid;
  if (!ParseStat(ReadSmallFile(folder + "/stat", kStatLimit), known.info)) return std::nullopt;
  known.owned = RealUid(ReadSmallFile(folder + "/status", kStatusLimit)) == owner_uid_;
  if (!known.owned) return known;  // another user's: never read further
  known.exe_target = LinkTarget(folder + "/exe");
  known.info.exe_name = ExecutableName(known.exe_target);
  known.info.program_name = ProgramName(ReadSmallFile(folder + "/cmdline", kProgramPathLimit));
  return known;
}

std::string ProcessScanner::Folder(int pid) const { return root_ + "/" + std::to_string(pid); }

std::optional<uint64_t> ProcessStartTicks(const std::string& proc_root, int pid) {
  if (pid <= 0) return std::nullopt;
  ProcessInfo process;
  if (!ParseStat(ReadSmallFile(proc_root + "/" + std::to_string(pid) + "/stat", kStatLimit), process)) return std::nullopt;
  return process.start_ticks;
}

bool DescendsFrom(const std::vector<ProcessInfo>& processes, int pid, int ancestor) {
  // Each step goes one parent up; a chain longer than the list has a loop (a pid reused meanwhile).
  for (size_t steps = 0; pid > 0 && steps <= processes.size(); ++steps) {
    if (pid == ancestor) return true;
    const auto process =
        std::find_if(processes.begin(), processes.end(), [pid](const ProcessInfo& p) { return p.pid == pid; });
    if (process == processes.end()) return false;
    pid = process->ppid;
  }
  return false;
}

std::vector<ProcessInfo> ScanProcesses(const std::string& proc_root, unsigned owner_uid) {
  ProcessScanner scanner(proc_root, owner_uid);
  return scanner.Scan();
}

int FindProgram(const std::string& proc_root, unsigned owner_uid, std::string_view program) {
  DIR* folder = ::opendir(proc_root.c_str());
  if (folder == nullptr) return 0;
  int found = 0;
  while (const dirent* entry = ::readdir(folder)) {
    const std::optional<int> pid = PidOf(entry->d_name);
    if (!pid) continue;
    const std::string process = proc_root + "/" + entry->d_name;
    if (ExecutableName(LinkTarget(process + "/exe")) != program) continue;
    if (RealUid(ReadSmallFile(process + "/status", kStatusLimit)) != owner_uid) continue;
    found = *pid;
    break;
  }
  ::closedir(folder);
  return found;
}

bool ProcessAnswersTo(const ProcessInfo& process, std::string_view name) {
  // A comm of kCommBytes may be the start of a longer name: only the executable or argv[0] tell.
  if (process.comm.size() < kCommBytes && SameText(process.comm, name)) return true;
  return SameText(process.exe_name, name) || SameText(process.program_name, name);
}

RunningGame LatestGame(const std::vector<ProcessInfo>& processes, const std::vector<GameRule>& rules) {
  RunningGame latest;
  for (const ProcessInfo& process : processes) {
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&process](const GameRule& r) { return ProcessAnswersTo(process, r.name); });
    if (rule == rules.end()) continue;
    if (latest.rule && std::tie(process.start_ticks, process.pid) < std::tie(latest.start_ticks, latest.pid)) continue;
    latest = {&*rule, process.start_ticks, process.pid};
  }
  return latest;
}
