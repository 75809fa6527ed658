// run: a game with a profile of its own. Starts the command with this program's environment and
// terminal, adds the game to the record of running games (device/game_record.h) and applies its
// rule while the game loads; once the command and everything it left running have ended, the
// game leaves the record and the rule is applied again: the slot of another game still running,
// else the user's choice. A switch that fails, or a slot mistyped, never keeps the game from
// starting. When the command ended but left processes running, run says so, and Ctrl+C,
// SIGTERM or SIGHUP then go back at once; any other signal that would end run goes back first.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>

#include "cli/game_switch.h"
#include "cli/messages.h"
#include "cli/users_choice.h"
#include "config/names.h"
#include "config/file_io.h"
#include "config/user_folder.h"
#include "device/game_record.h"
#include "device/process_scan.h"

namespace {

struct RunOptions {
  std::string profile;  // --profile: the library profile put onto the slot first
  std::string slot;
  std::string back;
  std::vector<std::string> command;
};

// The signals run passes on to the command while it runs; once it ended, they make run go back.
constexpr int kForwardedSignals[] = {SIGINT, SIGTERM, SIGHUP};
// The other signals whose default action ends run: run goes back first, then ends with 128 + the
// signal's number, leaving the game running. The faults a program makes itself (SIGSEGV, ...)
// are not among them.
constexpr int kEndingSignals[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                                  SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT};
// While the game's helpers run, run looks at the signals this often.
constexpr int kHelperWaitMs = 100;
// The helpers named in run's line, at most.
constexpr size_t kHelpersNamed = 4;
// The shell's exit codes for a command that could not be run.
constexpr int kNotFoundStatus = 127;
constexpr int kNotExecutableStatus = 126;
constexpr int kSignalStatusBase = 128;

volatile std::sig_atomic_t running_child = 0;
volatile std::sig_atomic_t go_back = 0;        // Ctrl+C, SIGTERM or SIGHUP once the command ended
volatile std::sig_atomic_t ending_signal = 0;  // one of kEndingSignals came

void ForwardSignal(int signal, siginfo_t* info, void*) {
  if (running_child <= 0) {
    go_back = signal;  // the command ended: what it left running keeps running
    return;
  }
  // A signal from the terminal went to the whole foreground group, the command included.
  if (info != nullptr && info->si_code == SI_KERNEL) return;
  ::kill(static_cast<pid_t>(running_child), signal);
}

void NoteEndingSignal(int signal) { ending_signal = signal; }

// Blocks the signals run catches while the command is started; then passes Ctrl+C, SIGTERM and
// SIGHUP on to the command while it runs, and notes them once it ended, and notes the other
// signals that would end run. The command starts with the dispositions and mask this program had.
class SignalForwarding {
 public:
  SignalForwarding() {
    sigset_t caught;
    sigemptyset(&caught);
    for (int signal : kForwardedSignals) sigaddset(&caught, signal);
    for (int signal : kEndingSignals) sigaddset(&caught, signal);
    sigprocmask(SIG_BLOCK, &caught, &old_mask_);
  }
  // In the child before exec: the mask as it was.
  void RestoreMaskInChild() const { sigprocmask(SIG_SETMASK, &old_mask_, nullptr); }
  // In this process once the command started.
  void Start(pid_t child) {
    running_child = child;
    go_back = 0;
    ending_signal = 0;
    struct sigaction action {};
    action.sa_sigaction = ForwardSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kForwardedSignals); ++i) sigaction(kForwardedSignals[i], &action, &old_actions_[i]);
    struct sigaction ending {};
    ending.sa_handler = NoteEndingSignal;
    sigemptyset(&ending.sa_mask);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &ending, &old_ending_[i]);
    started_ = true;
    sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  // The command ended: its pid may be used again, so signals go to what it left running.
  void CommandEnded() { running_child = 0; }
  ~SignalForwarding() {
    if (started_) {
      sigset_t caught;
      sigemptyset(&caught);
      for (int signal : kForwardedSignals) sigaddset(&caught, signal);
      for (int signal : kEndingSignals) sigaddset(&caught, signal);
      sigprocmask(SIG_BLOCK, &caught, nullptr);
      for (size_t i = 0; i < std::size(kForwardedSignals); ++i) sigaction(kForwardedSignals[i], &old_actions_[i], nullptr);
      for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &old_ending_[i], nullptr);
    }
    running_child = 0;
    sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  SignalForwarding(const SignalForwarding&) = delete;
  SignalForwarding& operator=(const SignalForwarding&) = delete;

 private:
  sigset_t old_mask_{};
  struct sigaction old_actions_[std::size(kForwardedSignals)] {};
  struct sigaction old_ending_[std::size(kEndingSignals)] {};
  bool started_ = false;
};

// While it lives, this process is the child subreaper: what the command leaves running when it
// ends (a launcher that starts the game and exits) stays this process's to wait for.
class Subreaper {
 public:
  Subreaper() {
    ::prctl(PR_GET_CHILD_SUBREAPER, &was_);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  }
  ~Subreaper() { ::prctl(PR_SET_CHILD_SUBREAPER, was_); }
  Subreaper(const Subreaper&) = delete;
  Subreaper& operator=(const Subreaper&) = delete;

 private:
  int was_ = 0;
};

// While run lives, SIGPIPE is ignored: a message to a closed pipe fails instead of ending run.
// The command gets the default disposition.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() { old_ = std::signal(SIGPIPE, SIG_IGN); }
  ~PipeSignalIgnored() { std::signal(SIGPIPE, old_); }
  PipeSignalIgnored(const PipeSignalIgnored&) = delete;
  PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;

 private:
  void (*old_)(int) = SIG_DFL;
};

struct Helper {
  int pid = 0;
  std::string name;
};

// The processes this program waits for: its children, the command's helpers it adopted among them.
std::vector<Helper> Children() {
  std::vector<Helper> children;
  DIR* tasks = ::opendir("/proc/self/task");
  if (tasks == nullptr) return children;
  while (const dirent* task = ::readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    std::string list;
    if (ReadBoundedFile(std::string("/proc/self/task/") + task->d_name + "/children", list, 64 * 1024) != ReadStatus::Ok) {
      continue;
    }
    size_t at = 0;
    while (at < list.size()) {
      const size_t end = std::min(list.find(' ', at), list.size());
      Helper helper;
      helper.pid = std::atoi(list.substr(at, end - at).c_str());
      at = end + 1;
      if (helper.pid <= 0) continue;
      std::string comm;
      if (ReadBoundedFile("/proc/" + std::to_string(helper.pid) + "/comm", comm, 64) == ReadStatus::Ok) {
        helper.name = comm.substr(0, comm.find('\n'));
      }
      children.push_back(std::move(helper));
    }
  }
  ::closedir(tasks);
  return children;
}

// How the wait for the game ended.
struct GameEnd {
  int status = 0;          // run's exit status: the command's, or 128 + the signal that ended it
  bool told_helpers = false;
};

// Waits until the command and every process it left behind have ended, or until a signal tells
// run to go back: Ctrl+C, SIGTERM or SIGHUP once the command ended (the command's status), or
// another signal that would end run (128 + its number). `helpers_left` runs once, as soon as the
// command ended with processes left running.
GameEnd WaitForTheGame(pid_t command, SignalForwarding& forwarding, const std::function<void()>& helpers_left) {
  int command_status = 0;
  bool command_ended = false;
  GameEnd end;
  for (;;) {
    if (ending_signal != 0) {
      end.status = kSignalStatusBase + ending_signal;
      return end;
    }
    if (command_ended && go_back != 0) break;
    int status = 0;
    const pid_t ended = ::waitpid(-1, &status, WNOHANG);
    if (ended < 0 && errno == EINTR) continue;
    if (ended < 0) break;  // no child left
    if (ended == command) {
      forwarding.CommandEnded();
      command_status = status;
      command_ended = true;
      continue;
    }
    if (ended > 0) continue;
    if (command_ended && !end.told_helpers) {
      end.told_helpers = true;
      helpers_left();
    }
    ::poll(nullptr, 0, kHelperWaitMs);  // a signal cuts it short
  }
  end.status = WIFSIGNALED(command_status) ? kSignalStatusBase + WTERMSIG(command_status) : WEXITSTATUS(command_status);
  return end;
}

void CannotStart(Cli& cli, const std::string& program, int error) {
  cli.Fail(CliResult::FileFailed, Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot start %1: %2."),
                                      {program, std::strerror(error)}));
}

// Runs the command and, once it started, `started` (the switch, made while the game loads);
// then waits for the command and all it left running (WaitForTheGame). Run's exit status: the
// command's, or 128 + the signal that ended it; 127 or 126 when it could not be run (and
// `started` did not run).
int RunCommand(Cli& cli, const std::vector<std::string>& command, const std::function<void()>& started,
               const std::function<void()>& helpers_left) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int exec_failure[2];
  if (::pipe2(exec_failure, O_CLOEXEC) != 0) {
    CannotStart(cli, command.front(), errno);
    return kNotExecutableStatus;
  }
  cli.out().flush();
  cli.err().flush();
  std::cout.flush();
  std::cerr.flush();
  Subreaper subreaper;
  SignalForwarding forwarding;
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    forwarding.RestoreMaskInChild();
    ::execvp(argv[0], argv.data());
    const int error = errno;
    (void)!::write(exec_failure[1], &error, sizeof error);
    ::_exit(kNotFoundStatus);
  }
  ::close(exec_failure[1]);
  if (child < 0) {
    const int why = errno;
    ::close(exec_failure[0]);
    CannotStart(cli, command.front(), why);
    return kNotExecutableStatus;
  }
  forwarding.Start(child);
  int error = 0;
  ssize_t got;
  while ((got = ::read(exec_failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(exec_failure[0]);
  if (got == sizeof error) {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    cli.Fail(CliResult::FileFailed, Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot run %1: %2."),
                                        {command.front(), std::strerror(error)}));
    return error == ENOENT ? kNotFoundStatus : kNotExecutableStatus;
  }
  started();
  return WaitForTheGame(child, forwarding, helpers_left).status;
}

// The game's name as the window shows it: the Windows program a Wine or Proton command line
// runs, otherwise the command's own base name.
std::string GameName(const std::vector<std::string>& command) {
  for (auto arg = command.rbegin(); arg != command.rend(); ++arg) {
    if (std::string exe = ExeBaseName(*arg); !exe.empty()) return exe;
  }
  const size_t slash = command.front().find_last_of('/');
  return slash == std::string::npos ? command.front() : command.front().substr(slash + 1);
}

// The switches run makes: the game's slot while it runs, then back.
struct GameSwitch {
  int slot = 0;
  int back = -1;  // --back, or -1: the user's choice
  std::string game;
  std::string profile;  // --profile, or empty
  int users_slot = 0;  // the user's choice as it was when the game started, for the board itself
  SwitchOutcome start;
  GameEntry entry;     // this game in the record: run's own process stands for it
  bool recorded = false;
};

// The slot a SLOT or --back names; one that is not a slot is told in one line.
std::optional<int> SlotOrTell(Cli& cli, const std::string& text) {
  const std::optional<int> slot = ParseSlot(text);
  if (!slot) {
    cli.Tell(Say(cli.ui_language(),
                 QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a slot (%2); the game runs without a switch."),
                 {text, SlotChoices(CliTranslate(cli.ui_language()))}));
  }
  return slot;
}

// The switches of the command line; nothing when a slot is mistyped, and the game then runs
// without a switch.
std::optional<GameSwitch> PlanSwitch(Cli& cli, const RunOptions& options) {
  GameSwitch plan;
  const std::optional<int> slot = SlotOrTell(cli, options.slot);
  if (!slot) return std::nullopt;
  plan.slot = *slot;
  if (!options.back.empty()) {
    const std::optional<int> back = SlotOrTell(cli, options.back);
    if (!back) return std::nullopt;
    plan.back = *back;
  }
  plan.game = GameName(options.command);
  plan.profile = options.profile;
  return plan;
}

// Adds the game to the record and applies the rule; without a record, the game stands alone.
SwitchOutcome StartInRecord(Cli& cli, GameSwitch& plan) {
  const std::string& path = GameRecordPath(cli);
  const std::optional<uint64_t> started = ProcessStartTicks(cli.context().proc_root, ::getpid());
  const WindowRequest alone{WindowRequestKind::Game, plan.slot, plan.game, plan.profile};
  if (path.empty() || !started) return SwitchSlot(cli, alone, plan.users_slot);
  plan.entry = {::getpid(), *started, plan.slot, kAddedByRun, plan.profile, plan.game};
  GameRecordLock record(path, cli.context().proc_root);
  plan.recorded = record.Add(plan.entry) && record.Save();
  if (!plan.recorded) return SwitchSlot(cli, alone, plan.users_slot);
  return ApplyGameRule(cli, record.entries(), plan.game, plan.back, plan.users_slot);
}

// Takes the game out of the record and applies the rule: another game's slot, or back.
SwitchOutcome EndInRecord(Cli& cli, const GameSwitch& plan) {
  if (!plan.recorded) return SwitchSlot(cli, {WindowRequestKind::End, plan.back, plan.game}, plan.users_slot);
  GameRecordLock record(GameRecordPath(cli), cli.context().proc_root);
  record.Remove(plan.entry.pid, plan.entry.start_ticks);
  record.Save();
  return ApplyGameRule(cli, record.entries(), plan.game, plan.back, plan.users_slot);
}

// While the game loads: its slot becomes active, unless a game started later holds the board.
void SwitchToGame(Cli& cli, GameSwitch& plan) {
  plan.users_slot = plan.back >= 0 ? plan.back : UsersChoice(cli);
  plan.start = StartInRecord(cli, plan);
  if (plan.start.status == SwitchOutcome::Failed && plan.start.no_board) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "no board; the game runs without %1"),
                 {SlotName(plan.slot)}));
  } else if (plan.start.status == SwitchOutcome::Failed) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the game runs without %1: %2"),
                 {SlotName(plan.slot), plan.start.why}));
  } else if (plan.start.status == SwitchOutcome::Held) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the switch to %1 waits %2"),
                 {SlotName(plan.slot), plan.start.why}));
  }
}

// Once the game and all it left running ended: back to the user's choice (or --back). Sent even
// when the start was held or failed, so that the window never keeps the game's slot; a failure is
// told only when the start was not.
void SwitchBack(Cli& cli, const GameSwitch& plan) {
  const SwitchOutcome end = EndInRecord(cli, plan);
  if (end.status == SwitchOutcome::Failed && plan.start.status != SwitchOutcome::Failed) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 was not made active again: %2"),
                 {SlotName(end.slot >= 0 ? end.slot : plan.users_slot), end.why}));
  }
}

// The command ended but left processes running: one line that names them and the way out.
void TellHelpers(Cli& cli, const GameSwitch& plan, const std::string& command) {
  const std::vector<Helper> helpers = Children();
  if (helpers.empty()) return;
  std::string named;
  for (size_t i = 0; i < helpers.size() && i < kHelpersNamed; ++i) {
    if (i > 0) named += ", ";
    named += helpers[i].name + " (pid " + std::to_string(helpers[i].pid) + ")";
  }
  if (helpers.size() > kHelpersNamed) named += ", ...";
  const std::string slot = SlotName(plan.slot);
  if (helpers.size() == 1) {
    cli.Tell(Say(cli.ui_language(),
                 QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 stays while 1 process started by %2 runs: %3; Ctrl+C goes back now"),
                 {slot, command, named}));
  } else {
    cli.Tell(Say(cli.ui_language(),
                 QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 stays while %2 processes started by %3 run: %4; Ctrl+C goes back now"),
                 {slot, std::to_string(helpers.size()), command, named}));
  }
}

CliResult RunGame(Cli& cli, const RunOptions& options) {
  PipeSignalIgnored pipe_signal;
  std::optional<GameSwitch> plan = PlanSwitch(cli, options);
  bool switched = false;
  const size_t slash = options.command.front().find_last_of('/');
  const std::string command = slash == std::string::npos ? options.command.front() : options.command.front().substr(slash + 1);
  cli.exit_status = RunCommand(
      cli, options.command,
      [&] {
        if (!plan) return;
        SwitchToGame(cli, *plan);
        switched = true;
      },
      [&] {
        if (switched) TellHelpers(cli, *plan, command);
      });
  if (switched) SwitchBack(cli, *plan);
  return CliResult::Done;
}

}  // namespace

void AddRun(CLI::App& app, Cli& cli) {
  auto options = std::make_shared<RunOptions>();
  CLI::App* run = app.add_subcommand(
      "run", cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                        "run a game with a slot of its own, then go back to the chosen profile")));
  run->add_option("SLOT", options->slot,
                  cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot active while the command runs")))
      ->required();
  run->add_option("--profile", options->profile,
                  cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                             "the profile library's profile put onto SLOT first (only what differs)")))
      ->type_name("NAME");
  run->add_option("--back", options->back,
                  cli.Text(QT_TRANSLATE_NOOP(
                      "korvo-tavrel-cli",
                      "the slot made active when the command ends (default: the profile chosen in the window)")))
      ->type_name("SLOT");
  run->add_option("COMMAND", options->command,
                  cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the command and its arguments, after \"--\"")))
      ->required()
      ->expected(-1);
  run->footer(
      "The command starts at once, with this program's environment and terminal; SLOT becomes active\n"
      "while it loads. The profile chosen in the window is made active again once the command and\n"
      "everything it left running have ended (a launcher that starts the game and exits is waited\n"
      "through). Its exit status is run's (128 + the signal's number when a signal ended it). Ctrl+C,\n"
      "SIGTERM and SIGHUP are passed on to it while it runs.\n"
      "When the command ended but left processes running, run names them at once in one line; Ctrl+C,\n"
      "SIGTERM or SIGHUP then make the chosen profile active again at once, and run exits with the\n"
      "command's status, leaving them running. Any other signal that would end run switches back\n"
      "first. SIGPIPE never ends run; the command gets the default disposition.\n"
      "Two games at once: run, autoswitch and the window keep one record of the games that run, in\n"
      "$XDG_RUNTIME_DIR/korvo-arcade (or /tmp/korvo-arcade-UID, mode 0700, only the user's). The board\n"
      "shows the slot of the game started last that still runs; when a game ends while another runs,\n"
      "the other's slot stays; with none, the chosen profile.\n"
      "With --profile NAME, the profile library's NAME is put onto SLOT before it becomes active (only\n"
      "what differs is written; what SLOT held that the library lacks is kept in the library first). The\n"
      "record keeps the profile with the game: when a game ends and an earlier one's slot is in force\n"
      "again, that game's profile is put back onto its slot if another was loaded there since.\n"
      "The profile chosen in the window is the one in setting.ini in the folder the open window was\n"
      "started in, or in $XDG_CONFIG_HOME/korvo-arcade (~/.config/korvo-arcade) when none runs; without\n"
      "setting.ini, the slot last chosen with select or --back. The game's slot never becomes that\n"
      "choice. With the window open, the window makes the switch and puts the --profile onto SLOT;\n"
      "when it cannot, SLOT becomes active all the same and the window says why. Without a board, when\n"
      "the switch fails, or with a SLOT or --back that is not a slot, the command runs anyway.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli run og/2 -- %command%          (Steam: the game's launch options)\n"
      "  korvo-tavrel-cli run one/1 -- wine SF6.exe\n"
      "  korvo-tavrel-cli run --profile \"SF6 ranked\" og/2 -- %command%\n"
      "  korvo-tavrel-cli run 360/1 --back og/1 -- ./tekken8");
  run->callback([&cli, options] { cli.action = [&cli, options] { return RunGame(cli, *options); }; });
}
