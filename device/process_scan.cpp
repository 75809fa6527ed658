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

// A command line longer than this is read only this far; a game's own path comes early in it.
constexpr size_t kCommandLineLimit = 8192;
constexpr int kStartTimeField = 22;  // stat's fields are counted from 1, comm being field 2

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
    if (field == kStartTimeField) {
      const auto [ptr, error] = std::from_chars(rest.data(), rest.data() + end, process.start_ticks);
      return error == std::errc() && ptr == rest.data() + end;
    }
    rest = rest.substr(end);
  }
  return false;
}

std::string ExecutableName(const std::string& link) {
  char target[4096];
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
  if (n <= 0) return {};
  std::string_view path(target, static_cast<size_t>(n));
  constexpr std::string_view kDeleted = " (deleted)";  // an executable replaced while it runs
  if (path.ends_with(kDeleted)) path.remove_suffix(kDeleted.size());
  return std::string(BaseName(path));
}

std::vector<std::string> CommandExes(std::string_view command_line) {
  std::vector<std::string> exes;
  while (!command_line.empty()) {
    const size_t end = std::min(command_line.find('\0'), command_line.size());
    std::string exe = ExeBaseName(command_line.substr(0, end));
    if (!exe.empty()) exes.push_back(std::move(exe));
    command_line = command_line.substr(std::min(end + 1, command_line.size()));
  }
  return exes;
}

}  // namespace

std::string ExeBaseName(std::string_view path) {
  const std::string_view name = BaseName(path);
  return EndsWithExe(name) ? std::string(name) : std::string();
}

std::vector<ProcessInfo> ScanProcesses(const std::string& proc_root) {
  std::vector<ProcessInfo> processes;
  DIR* folder = ::opendir(proc_root.c_str());
  if (folder == nullptr) return processes;
  while (const dirent* entry = ::readdir(folder)) {
    const std::optional<int> pid = PidOf(entry->d_name);
    if (!pid) continue;
    const std::string base = proc_root + "/" + entry->d_name;
    ProcessInfo process;
    process.pid = *pid;
    if (!ParseStat(ReadSmallFile(base + "/stat", 1024), process)) continue;
    process.exe_name = ExecutableName(base + "/exe");
    process.command_exes = CommandExes(ReadSmallFile(base + "/cmdline", kCommandLineLimit));
    processes.push_back(std::move(process));
  }
  ::closedir(folder);
  return processes;
}

bool ProcessAnswersTo(const ProcessInfo& process, std::string_view name) {
  if (SameText(process.comm, name) || SameText(process.exe_name, name)) return true;
  return std::any_of(process.command_exes.begin(), process.command_exes.end(),
                     [name](const std::string& exe) { return SameText(exe, name); });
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
