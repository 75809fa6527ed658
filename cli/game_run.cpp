// run: a game with a profile of its own. Starts the command with this program's environment and
// terminal, makes the slot active while the game loads, and makes the user's choice active again
// once the command and everything it left running have ended. A switch that fails, or a slot
// mistyped, never keeps the game from starting.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>

#include "cli/game_switch.h"
#include "cli/messages.h"
#include "cli/users_choice.h"
#include "config/names.h"
#include "config/user_folder.h"
#include "device/process_scan.h"

namespace {

struct RunOptions {
  std::string slot;
  std::string back;
  std::vector<std::string> command;
};

// The signals run passes on to the command.
constexpr int kForwardedSignals[] = {SIGINT, SIGTERM, SIGHUP};
// The shell's exit codes for a command that could not be run.
constexpr int kNotFoundStatus = 127;
constexpr int kNotExecutableStatus = 126;
constexpr int kSignalStatusBase = 128;

volatile std::sig_atomic_t running_child = 0;

// Passes a signal on to this process's children, as the kernel lists them: once the command
// ended, what it left running (the subreaper's adopted processes). Async-signal-safe.
void SignalChildren(int signal) {
  char path[64] = "/proc/self/task/";
  size_t length = std::strlen(path);
  char digits[16];
  size_t count = 0;
  for (pid_t self = ::getpid(); self > 0 && count < sizeof digits; self /= 10) {
    digits[count++] = static_cast<char>('0' + self % 10);
  }
  while (count > 0) path[length++] = digits[--count];
  std::memcpy(path + length, "/children", sizeof "/children");
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  char list[4096];
  const ssize_t n = ::read(fd, list, sizeof list);
  ::close(fd);
  pid_t child = 0;
  for (ssize_t i = 0; i < n; ++i) {
    if (list[i] >= '0' && list[i] <= '9') {
      child = child * 10 + (list[i] - '0');
    } else if (child > 0) {
      ::kill(child, signal);
      child = 0;
    }
  }
}

void ForwardSignal(int signal, siginfo_t* info, void*) {
  // A signal from the terminal went to the whole foreground group, the command included.
  if (info != nullptr && info->si_code == SI_KERNEL) return;
  if (running_child > 0) {
    ::kill(static_cast<pid_t>(running_child), signal);
  } else {
    SignalChildren(signal);
  }
}

// Blocks the forwarded signals while the command is started, and passes them on while it runs
// (to the command, then to what it left running); the command starts with the dispositions and
// mask this program had.
class SignalForwarding {
 public:
  SignalForwarding() {
    sigset_t forwarded;
    sigemptyset(&forwarded);
    for (int signal : kForwardedSignals) sigaddset(&forwarded, signal);
    sigprocmask(SIG_BLOCK, &forwarded, &old_mask_);
  }
  // In the child before exec: the mask as it was.
  void RestoreMaskInChild() const { sigprocmask(SIG_SETMASK, &old_mask_, nullptr); }
  // In this process once the command started.
  void Start(pid_t child) {
    running_child = child;
    struct sigaction action {};
    action.sa_sigaction = ForwardSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kForwardedSignals); ++i) sigaction(kForwardedSignals[i], &action, &old_actions_[i]);
    started_ = true;
    sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  // The command ended: its pid may be used again, so signals go to what it left running.
  void CommandEnded() { running_child = 0; }
  ~SignalForwarding() {
    if (started_) {
      sigset_t forwarded;
      sigemptyset(&forwarded);
      for (int signal : kForwardedSignals) sigaddset(&forwarded, signal);
      sigprocmask(SIG_BLOCK, &forwarded, nullptr);
      for (size_t i = 0; i < std::size(kForwardedSignals); ++i) sigaction(kForwardedSignals[i], &old_actions_[i], nullptr);
    }
    running_child = 0;
    sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  SignalForwarding(const SignalForwarding&) = delete;
  SignalForwarding& operator=(const SignalForwarding&) = delete;

 private:
  sigset_t old_mask_{};
  struct sigaction old_actions_[std::size(kForwardedSignals)] {};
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

// Waits until the command and every process it left behind have ended; the command's exit
// status, or 128 + the signal that ended it.
int WaitForTheGame(pid_t command, SignalForwarding& forwarding) {
  int command_status = 0;
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(-1, &status, 0);
    if (ended < 0 && errno == EINTR) continue;
    if (ended < 0) break;  // no child left
    if (ended == command) {
      forwarding.CommandEnded();
      command_status = status;
    }
  }
  if (WIFSIGNALED(command_status)) return kSignalStatusBase + WTERMSIG(command_status);
  return WEXITSTATUS(command_status);
}

void CannotStart(Cli& cli, const std::string& program, int error) {
  cli.Fail(CliResult::FileFailed, Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot start %1: %2."),
                                      {program, std::strerror(error)}));
}

// Runs the command and, once it started, `started` (the switch, made while the game loads);
// then waits for the command and all it left running. Run's exit status: the command's, or 128
// + the signal that ended it; 127 or 126 when it could not be run (and `started` did not run).
int RunCommand(Cli& cli, const std::vector<std::string>& command, const std::function<void()>& started) {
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
  return WaitForTheGame(child, forwarding);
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
  int users_slot = 0;  // the user's choice as it was when the game started, for the board itself
  SwitchOutcome start;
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
  return plan;
}

// While the game loads: its slot becomes active.
void SwitchToGame(Cli& cli, GameSwitch& plan) {
  plan.users_slot = plan.back >= 0 ? plan.back : UsersChoice(cli);
  plan.start = SwitchSlot(cli, {WindowRequestKind::Game, plan.slot, plan.game}, plan.users_slot);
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
  const SwitchOutcome end = SwitchSlot(cli, {WindowRequestKind::End, plan.back, plan.game}, plan.users_slot);
  if (end.status == SwitchOutcome::Failed && plan.start.status != SwitchOutcome::Failed) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 was not made active again: %2"),
                 {SlotName(end.slot >= 0 ? end.slot : plan.users_slot), end.why}));
  }
}

CliResult RunGame(Cli& cli, const RunOptions& options) {
  std::optional<GameSwitch> plan = PlanSwitch(cli, options);
  bool switched = false;
  cli.exit_status = RunCommand(cli, options.command, [&] {
    if (!plan) return;
    SwitchToGame(cli, *plan);
    switched = true;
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
      "SIGTERM and SIGHUP are passed on to it, and to what it left running once it ended.\n"
      "The profile chosen in the window is the one in setting.ini in the folder the open window was\n"
      "started in, or in $XDG_CONFIG_HOME/korvo-arcade (~/.config/korvo-arcade) when none runs; without\n"
      "setting.ini, the slot last chosen with select or --back. The game's slot never becomes that\n"
      "choice. With the window open, the window makes the switch. Without a board, when the switch\n"
      "fails, or with a SLOT or --back that is not a slot, the command runs anyway.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli run og/2 -- %command%          (Steam: the game's launch options)\n"
      "  korvo-tavrel-cli run one/1 -- wine SF6.exe\n"
      "  korvo-tavrel-cli run 360/1 --back og/1 -- ./tekken8");
  run->callback([&cli, options] { cli.action = [&cli, options] { return RunGame(cli, *options); }; });
}
