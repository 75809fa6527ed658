// autoswitch: the games that games.conf names join the record of running games
// (device/game_record.h) while they run, and the record's rule is applied as it changes: the slot
// of the game started last, and when the last one ends, the user's chosen profile again. A game
// that run started (a process under a run in the record) is run's, not autoswitch's. Runs in the
// foreground until SIGTERM or Ctrl+C.
#include <poll.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <tuple>

#include "cli/game_switch.h"
#include "cli/messages.h"
#include "cli/users_choice.h"
#include "config/games_rules.h"
#include "config/names.h"
#include "config/user_folder.h"
#include "device/game_record.h"
#include "device/hotplug.h"
#include "device/process_scan.h"

namespace {

// Processes are looked at once a second, so a game's start and end take effect within about 2 s.
constexpr int kScanPeriodMs = 1000;

std::string RulesFault(int ui_language, const std::string& path, const GameRules& rules) {
  if (rules.error_line == 0) return rules.error;  // the file itself was refused: the sentence names it
  return Say(ui_language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1, line %2: %3"),
             {path, std::to_string(rules.error_line), rules.error});
}

// The file's change time, to read it again only when it changed; 0 when it does not exist.
int64_t ChangeStamp(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec + info.st_size;
}

class Autoswitch {
 public:
  explicit Autoswitch(Cli& cli)
      : cli_(cli),
        rules_path_(cli.context().config_folder + "/" + kGameRulesFileName),
        hotplug_(cli.context().make_hotplug ? cli.context().make_hotplug() : nullptr),
        scanner_(cli.context().proc_root, ProcessOwner(cli.context())) {}  // only the user's own games

  // False after saying what is wrong with the rules file.
  bool Start() {
    stamp_ = ChangeStamp(rules_path_);
    GameRules read = ReadGameRules(rules_path_, CliTranslate(cli_.ui_language()));
    if (!read.ok()) {
      cli_.Fail(CliResult::FileRejected, RulesFault(cli_.ui_language(), rules_path_, read));
      return false;
    }
    rules_ = std::move(read.rules);
    TellLongNames();
    cli_.out() << "Watching for " << rules_.size() << (rules_.size() == 1 ? " game" : " games") << " of "
               << rules_path_ << ".\n" << std::flush;
    return true;
  }

  void Step() {
    ReloadRules();
    const bool arrived = BoardArrived();
    const std::optional<GameEntry> in_force = GameInForce(Record(Seen(scanner_.Scan())));
    std::optional<WindowRequest> now = wanted_;
    if (in_force) {
      now = WindowRequest{WindowRequestKind::Game, in_force->slot, in_force->game, in_force->profile};
    } else if (wanted_ && wanted_->kind == WindowRequestKind::Game) {
      now = WindowRequest{WindowRequestKind::End, -1, wanted_->game};
    }
    if (now != wanted_) {
      wanted_ = now;
      made_ = false;
      told_ = false;
    } else if (arrived && wanted_ && wanted_->kind == WindowRequestKind::Game) {
      made_ = false;  // a board plugged in during a game gets the game's slot
    }
    if (wanted_ && !made_) Apply();
  }

  // Waits for the next scan; false when autoswitch is to end.
  bool Wait() {
    const CliContext& context = cli_.context();
    if (context.autoswitch_wait) return context.autoswitch_wait() && !Stopped();
    pollfd arrival{hotplug_ ? hotplug_->fd() : -1, POLLIN, 0};
    ::poll(&arrival, 1, kScanPeriodMs);  // a signal cuts it short
    return !Stopped();
  }

  bool Stopped() const { return cli_.context().stop != nullptr && *cli_.context().stop != 0; }

 private:
  void ReloadRules() {
    const int64_t stamp = ChangeStamp(rules_path_);
    if (stamp == stamp_) return;
    stamp_ = stamp;
    GameRules read = ReadGameRules(rules_path_, CliTranslate(cli_.ui_language()));
    if (!read.ok()) {
      cli_.Tell(RulesFault(cli_.ui_language(), rules_path_, read) + " " +
                cli_.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "The rules read before stay.")));
      return;
    }
    rules_ = std::move(read.rules);
    cli_.out() << "Read " << rules_path_ << " again: " << rules_.size() << (rules_.size() == 1 ? " game" : " games")
               << ".\n" << std::flush;
  }

  // Says once, when the rules are read, which names can match only a program file: the kernel
  // cuts a process's own name (a script's) to 15 bytes.
  void TellLongNames() {
    std::string names;
    for (const GameRule& rule : rules_) {
      if (rule.name.size() < kCommBytes) continue;
      names += (names.empty() ? "" : ", ") + rule.name;
    }
    if (names.empty()) return;
    cli_.Tell(Say(cli_.ui_language(),
                  QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1: names of 15 bytes or more match only a program file or "
                                                        "the first word of a command line, never a script's name: %2"),
                  {rules_path_, names}));
  }

  // The games a rule names among the processes, leaving out those a run of the record started.
  std::vector<GameEntry> Seen(const std::vector<ProcessInfo>& processes) const {
    std::vector<int> runs;
    for (const GameEntry& entry : ReadGameRecord(GameRecordPath(cli_), cli_.context().proc_root)) {
      if (entry.added_by == kAddedByRun) runs.push_back(entry.pid);
    }
    std::vector<GameEntry> seen;
    for (const ProcessInfo& process : processes) {
      const auto rule = std::find_if(rules_.begin(), rules_.end(),
                                     [&process](const GameRule& r) { return ProcessAnswersTo(process, r.name); });
      if (rule == rules_.end()) continue;
      if (std::any_of(runs.begin(), runs.end(), [&](int run) { return DescendsFrom(processes, process.pid, run); })) continue;
      seen.push_back({process.pid, process.start_ticks, rule->slot, kAddedByAutoswitch, rule->profile, rule->name});
    }
    // In start order, as the record keeps them (of two in one tick, the higher pid later).
    std::sort(seen.begin(), seen.end(), [](const GameEntry& a, const GameEntry& b) {
      return std::tie(a.start_ticks, a.pid) < std::tie(b.start_ticks, b.pid);
    });
    return seen;
  }

  // Puts the games seen in the record in place of those autoswitch saw before; the record as it
  // is now. Without a record, the games seen.
  std::vector<GameEntry> Record(const std::vector<GameEntry>& seen) {
    const std::string& path = GameRecordPath(cli_);
    if (path.empty()) return seen;
    GameRecordLock record(path, cli_.context().proc_root);
    std::vector<GameEntry>& entries = record.entries();
    const size_t before = entries.size();
    bool changed = std::erase_if(entries, [&seen](const GameEntry& e) {
                     return e.added_by == kAddedByAutoswitch && std::find(seen.begin(), seen.end(), e) == seen.end();
                   }) > 0;
    for (const GameEntry& game : seen) {
      if (std::find(entries.begin(), entries.end(), game) == entries.end()) changed = record.Add(game) || changed;
    }
    if (changed || entries.size() != before) record.Save();
    return entries;
  }

  bool BoardArrived() {
    if (!hotplug_) return false;
    bool arrived = false;
    for (const HotplugEvent& event : hotplug_->Drain()) arrived = arrived || event.event == kDeviceArrival;
    return arrived;
  }

  void Apply() {
    const int users_slot = UsersChoice(cli_);
    const SwitchOutcome outcome = SwitchSlot(cli_, *wanted_, users_slot);
    made_ = outcome.status != SwitchOutcome::Failed;
    const bool game = wanted_->kind == WindowRequestKind::Game;
    const std::string slot = outcome.slot >= 0 ? SlotName(outcome.slot) : "the chosen profile";
    if (made_) {
      cli_.out() << wanted_->game << (game ? " runs: " : " ended: ") << slot
                 << (outcome.status == SwitchOutcome::Held ? " becomes active when the window is back on its main screen"
                                                           : game ? " is active" : " is active again")
                 << ".\n" << std::flush;
    } else if (!told_) {
      const char* pattern =
          game ? QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 runs, but %2 was not made active: %3 It is tried again.")
               : QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 ended, but %2 was not made active: %3 It is tried again.");
      cli_.Tell(Say(cli_.ui_language(), pattern, {wanted_->game, slot, outcome.why}));
      told_ = true;
    }
  }

  Cli& cli_;
  std::string rules_path_;
  std::unique_ptr<HotplugSource> hotplug_;
  ProcessScanner scanner_;
  int64_t stamp_ = 0;
  std::vector<GameRule> rules_;
  std::optional<WindowRequest> wanted_;  // the switch the running games call for
  bool made_ = true;
  bool told_ = false;  // its failure was told
};

CliResult RunAutoswitch(Cli& cli) {
  Autoswitch autoswitch(cli);
  if (!autoswitch.Start()) return CliResult::FileRejected;
  if (cli.context().catch_interrupt) cli.context().catch_interrupt();
  do {
    autoswitch.Step();
  } while (autoswitch.Wait());
  return CliResult::Done;
}

}  // namespace

void AddAutoswitch(CLI::App& app, Cli& cli) {
  CLI::App* autoswitch = app.add_subcommand(
      "autoswitch",
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "make a game's slot active while the game runs (games.conf)")));
  autoswitch->footer(
      "Rules are read from games.conf in $XDG_CONFIG_HOME/korvo-arcade (~/.config/korvo-arcade), one a\n"
      "line, \"process name = slot\"; lines starting with # are comments. Only processes of the user\n"
      "running autoswitch count. A name matches a process's program file name, the first word of its\n"
      "command line (the .exe of a game under Wine or Proton), or its own name when that is shorter\n"
      "than 15 bytes (the kernel cuts longer ones), in any case; later arguments never count. A first\n"
      "word with a blank before its first / or \\ is a title, not a path.\n"
      "While a game runs its slot is active (the game started last wins, with the games run started:\n"
      "one record of running games); when the last one ends, the profile chosen in the window is\n"
      "active again. A game that run started is left to run. The file is read again when it changes. Runs until\n"
      "SIGTERM or Ctrl+C (exit 0); the user service korvo-arcade-autoswitch.service runs it.\n"
      "\n"
      "Example games.conf:\n"
      "  SF6.exe = og/2\n"
      "  tekken8 = one/1\n"
      "\n"
      "Example:\n"
      "  systemctl --user enable --now korvo-arcade-autoswitch.service");
  autoswitch->callback([&cli] { cli.action = [&cli] { return RunAutoswitch(cli); }; });
}
