// run: a game with a profile of its own. Makes the slot active, runs the command with this
// program's environment and terminal, and makes the user's choice active again when it ends.
// A switch that fails never keeps the game from starting.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "cli/game_switch.h"
#include "cli/messages.h"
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

void ForwardSignal(int signal, siginfo_t* info, void*) {
  // A signal from the terminal went to the whole foreground group, the command included.
  if (info != nullptr && info->si_code == SI_KERNEL) return;
  if (running_child > 0) ::kill(static_cast<pid_t>(running_child), signal);
}

// Blocks the forwarded signals while the command is started, and passes them on while it runs;
// the command starts with the dispositions and mask this program had.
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

// Runs the command and waits for it: its exit status, or 128 + the signal that ended it.
int RunCommand(Cli& cli, const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int exec_failure[2];
  if (::pipe2(exec_failure, O_CLOEXEC) != 0) {
    cli.Fail(CliResult::FileFailed, Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot start %1: %2."),
                                        {command.front(), std::strerror(errno)}));
    return kNotExecutableStatus;
  }
  cli.out().flush();
  cli.err().flush();
  std::cout.flush();
  std::cerr.flush();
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
    ::close(exec_failure[0]);
    cli.Fail(CliResult::FileFailed, Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot start %1: %2."),
                                        {command.front(), std::strerror(errno)}));
    return kNotExecutableStatus;
  }
  forwarding.Start(child);
  int error = 0;
  ssize_t got;
  while ((got = ::read(exec_failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(exec_failure[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (got == sizeof error) {
    cli.Fail(CliResult::FileFailed, Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot run %1: %2."),
                                        {command.front(), std::strerror(error)}));
    return error == ENOENT ? kNotFoundStatus : kNotExecutableStatus;
  }
  if (WIFSIGNALED(status)) return kSignalStatusBase + WTERMSIG(status);
  return WEXITSTATUS(status);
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

CliResult RunGame(Cli& cli, const RunOptions& options) {
  const std::optional<std::vector<int>> slots = ParseSlots(cli, {options.slot});
  if (!slots) return CliResult::BadUsage;
  const int slot = slots->front();
  // The slot to return to: --back, or the user's choice as it is now.
  int back = -1;
  if (!options.back.empty()) {
    const std::optional<std::vector<int>> back_slots = ParseSlots(cli, {options.back});
    if (!back_slots) return CliResult::BadUsage;
    back = back_slots->front();
  }
  const int users_slot = back >= 0 ? back : ChosenSlot(SettingsFilePath(cli));
  const std::string game = GameName(options.command);

  const SwitchOutcome start = SwitchSlot(cli, {WindowRequestKind::Game, slot, game}, users_slot);
  if (start.status == SwitchOutcome::Failed && start.no_board) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "no board; the game runs without %1"),
                 {SlotName(slot)}));
  } else if (start.status == SwitchOutcome::Failed) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the game runs without %1: %2"),
                 {SlotName(slot), start.why}));
  } else if (start.status == SwitchOutcome::Held) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the switch to %1 waits %2"),
                 {SlotName(slot), start.why}));
  }

  cli.exit_status = RunCommand(cli, options.command);

  if (start.status == SwitchOutcome::Failed) return CliResult::Done;
  const SwitchOutcome end = SwitchSlot(cli, {WindowRequestKind::End, back, game}, users_slot);
  if (end.status == SwitchOutcome::Failed) {
    cli.Tell(Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 was not made active again: %2"),
                 {SlotName(end.slot >= 0 ? end.slot : users_slot), end.why}));
  }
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
      "The command runs with this program's environment and terminal, and its exit status is run's\n"
      "(128 + the signal's number when a signal ended it). Ctrl+C, SIGTERM and SIGHUP are passed on to it.\n"
      "The profile chosen in the window is the one in setting.ini in $XDG_CONFIG_HOME/korvo-arcade\n"
      "(~/.config/korvo-arcade); the game's slot never becomes that choice. With the window open, the\n"
      "window makes the switch. Without a board, or when the switch fails, the command runs anyway.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli run og/2 -- %command%          (Steam: the game's launch options)\n"
      "  korvo-tavrel-cli run one/1 -- wine SF6.exe\n"
      "  korvo-tavrel-cli run 360/1 --back og/1 -- ./tekken8");
  run->callback([&cli, options] { cli.action = [&cli, options] { return RunGame(cli, *options); }; });
}
