// Per-game profiles: the cost of one process scan against a ps-style listing of the same
// processes, the CPU autoswitch takes while it waits for games, and how much later a game starts
// through run than by itself.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench.h"
#include "device/process_scan.h"

namespace {

// Processes kept alive during the figures, so the scan sees a few hundred.
constexpr int kExtraProcesses = 300;
constexpr int kScanRuns = 41;

// Children that only wait to be ended.
class Sleepers {
 public:
  explicit Sleepers(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::pause();
        ::_exit(0);
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~Sleepers() {
    for (pid_t pid : pids_) ::kill(pid, SIGKILL);
    for (pid_t pid : pids_) ::waitpid(pid, nullptr, 0);
  }

 private:
  std::vector<pid_t> pids_;
};

size_t ReadFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char buffer[4096];
  size_t total = 0;
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) total += static_cast<size_t>(n);
  ::close(fd);
  return total;
}

// What "ps -e -o pid,comm,args" reads of each process: stat, status and cmdline.
size_t PsStyleListing() {
  size_t bytes = 0;
  DIR* folder = ::opendir("/proc");
  if (folder == nullptr) return 0;
  while (const dirent* entry = ::readdir(folder)) {
    int pid = 0;
    const char* end = entry->d_name + std::strlen(entry->d_name);
    if (std::from_chars(entry->d_name, end, pid).ptr != end || pid <= 0) continue;
    const std::string base = std::string("/proc/") + entry->d_name;
    bytes += ReadFileBytes(base + "/stat") + ReadFileBytes(base + "/status") + ReadFileBytes(base + "/cmdline");
  }
  ::closedir(folder);
  return bytes;
}

std::string CliPath() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvo-tavrel-cli").string();
}

// CPU time of a process in nanoseconds (the first field of its schedstat); negative when unknown.
double CpuNs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = -1;
  in >> ns;
  return ns;
}

struct IdleCpu {
  double percent = -1;         // share of a core once it settled (its start-up scans done)
  double with_start = -1;      // share of a core over the whole run, start-up included
};

// Runs autoswitch with a few rules and no matching game: settles for a few seconds, is measured for
// `seconds`, then ends with SIGTERM. Negative figures when it did not run or did not end with 0.
IdleCpu AutoswitchIdleCpu(double seconds) {
  constexpr double kSettleSeconds = 3;
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("korvo-bench-games-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home / "korvo-arcade");
  std::ofstream(home / "korvo-arcade" / "games.conf") << "SF6.exe = og/2\ntekken8 = one/1\nGGST.exe = 360/1\n";
  const std::string cli = CliPath();
  const auto start = bench::Steady::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::execl(cli.c_str(), cli.c_str(), "autoswitch", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
  const double settled_ns = CpuNs(child);
  const auto settled = bench::Steady::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double end_ns = CpuNs(child);
  const double measured_ms = bench::MsSince(settled);
  ::kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  const double wall_ms = bench::MsSince(start);
  std::filesystem::remove_all(home);
  IdleCpu idle;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || settled_ns < 0) return idle;
  const double cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  idle.percent = 100 * (end_ns - settled_ns) / 1e6 / measured_ms;
  idle.with_start = 100 * cpu_ms / wall_ms;
  return idle;
}

// What CommandStartMs starts: "echo" by itself or through run, or the command line's own
// --version (what starting the command line costs at all).
enum class Start { Bare, ThroughRun, CliAlone };

// How long after the fork the command writes its first byte: "echo" started bare, or through
// `korvo-tavrel-cli --demo run og/2 --` on the simulated board (a folder of its own for the
// settings and the demo board), or `korvo-tavrel-cli --version`. Negative when it did not run.
double CommandStartMs(const std::string& cli, const std::filesystem::path& home, Start what) {
  int started[2];
  if (::pipe2(started, O_CLOEXEC) != 0) return -1;
  const auto start = bench::Steady::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(started[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    if (what == Start::ThroughRun) {
      ::execl(cli.c_str(), cli.c_str(), "--demo", "run", "og/2", "--", "echo", "started", static_cast<char*>(nullptr));
    } else if (what == Start::CliAlone) {
      ::execl(cli.c_str(), cli.c_str(), "--version", static_cast<char*>(nullptr));
    } else {
      ::execlp("echo", "echo", "started", static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }
  ::close(started[1]);
  char byte = 0;
  const bool got = ::read(started[0], &byte, 1) == 1;
  const double ms = bench::MsSince(start);
  ::close(started[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return got && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// run's delay before the game starts, against the bare command; false when a run failed.
bool RunDelay() {
  constexpr int kRuns = 20;
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("korvo-bench-run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home / "korvo-arcade");
  std::ofstream(home / "korvo-arcade" / "setting.ini")
      << "[ConsoleSelect]\nconsole_type=1\nbutton_layout_type=0\nprofile_Index=2\n";
  const std::string cli = CliPath();
  std::vector<double> bare, run, cli_alone;
  bool ok = CommandStartMs(cli, home, Start::ThroughRun) >= 0;  // the demo board is made once
  for (int i = 0; i < kRuns && ok; ++i) {
    bare.push_back(CommandStartMs(cli, home, Start::Bare));
    run.push_back(CommandStartMs(cli, home, Start::ThroughRun));
    cli_alone.push_back(CommandStartMs(cli, home, Start::CliAlone));
    ok = bare.back() >= 0 && run.back() >= 0 && cli_alone.back() >= 0;
  }
  std::filesystem::remove_all(home);
  if (!ok) {
    std::printf("FAIL: korvo-tavrel-cli --demo run did not start its command\n");
    return false;
  }
  const double bare_ms = bench::Median(bare);
  const double run_ms = bench::Median(run);
  const double cli_ms = bench::Median(cli_alone);
  std::printf("%-28s median %9.3f ms  bare command %7.3f ms  ratio %.3f  run's delay %.3f ms  (runs %d)\n",
              "run: the game starts after", run_ms, bare_ms, run_ms / bare_ms, run_ms - bare_ms, kRuns);
  std::printf("%-28s median %9.3f ms  (the command line's own start: the bulk of run's delay)\n",
              "  korvo-tavrel-cli --version", cli_ms);
  return true;
}

}  // namespace

bool RunGameStartBenchmark() { return RunDelay(); }

bool RunGamesBenchmarks(const bench::Options& options) {
  Sleepers sleepers(kExtraProcesses);
  // Young processes are read in full on every scan; the figures are of a machine whose processes settled.
  std::this_thread::sleep_for(std::chrono::seconds(ProcessScanner::kFreshSeconds + 1));
  const size_t processes = ScanProcesses("/proc", ::getuid()).size();
  std::printf("# per-game profiles: %zu processes\n", processes);
  // autoswitch's scanner once its processes are known, the first scan of a new scanner (every
  // process read in full), and a ps-style listing, interleaved so they share the machine's load.
  ProcessScanner scanner("/proc", ::getuid());
  for (int i = 0; i <= ProcessScanner::kFreshScans; ++i) scanner.Scan();
  std::vector<double> scan, first_scan, listing;
  for (int run = 0; run < kScanRuns; ++run) {
    auto start = bench::Steady::now();
    const size_t found = scanner.Scan().size();
    scan.push_back(bench::MsSince(start));
    start = bench::Steady::now();
    const size_t first_found = ScanProcesses("/proc", ::getuid()).size();
    first_scan.push_back(bench::MsSince(start));
    start = bench::Steady::now();
    const size_t bytes = PsStyleListing();
    listing.push_back(bench::MsSince(start));
    if (found == 0 || first_found == 0 || bytes == 0) return false;
  }
  const double scan_ms = bench::Median(scan);
  const double listing_ms = bench::Median(listing);
  std::printf("%-28s median %9.3f ms  ps-style listing %7.3f ms  ratio %.3f  (runs %d)\n", "process scan", scan_ms,
              listing_ms, scan_ms / listing_ms, kScanRuns);
  std::printf("%-28s median %9.3f ms  ps-style listing %7.3f ms  ratio %.3f\n", "  first scan (all read)",
              bench::Median(first_scan), listing_ms, bench::Median(first_scan) / listing_ms);
  const IdleCpu idle = AutoswitchIdleCpu(options.games_seconds);
  if (idle.percent < 0) {
    std::printf("FAIL: autoswitch did not run, or did not end with 0 on SIGTERM\n");
    return false;
  }
  std::printf("%-28s %9.3f %% of a core over %.0f s (%.3f %% with its start; one scan a second: %.3f %%)\n",
              "autoswitch idle CPU", idle.percent, options.games_seconds, idle.with_start, scan_ms / 10);
  return RunDelay();
}
