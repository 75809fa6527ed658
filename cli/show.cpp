// show: slots with their names and keys, as text or JSON.
#include <CLI/CLI.hpp>

#include "cli/describe.h"
#include "cli/messages.h"
#include "cli/session.h"

namespace {

struct ShowOptions {
  std::vector<std::string> slots;
  bool json = false;
  bool all = false;
};

// Arguments are parsed before the board is opened, so a mistyped slot fails without needing a
// board. ParseSlots(), OpenBoard() and ReadSlots() have already told their failures, so only the
// result is returned here.
CliResult RunShow(Cli& cli, const ShowOptions& options) {
  std::optional<std::vector<int>> slots = ParseSlots(cli, options.slots);
  if (!slots) return CliResult::BadUsage;
  if (slots->empty()) slots = AllSlots();
  BoardProfiles profiles;
  if (!cli.OpenBoard() || !cli.ReadSlots(*slots, profiles)) return CliResult::BoardFailed;
  if (options.json) {
    cli.out() << SlotsJsonText(profiles, *slots, cli.ui_language());
    return CliResult::Done;
  }
  // `profiles` is indexed by slot number, not by position in the list, so the slots print in the
  // order they were asked for.
  for (size_t i = 0; i < slots->size(); ++i) {
    if (i > 0) cli.out() << "\n";
    PrintSlot(cli.out(), (*slots)[i], profiles[(*slots)[i]], cli.ui_language(), options.all);
  }
  return CliResult::Done;
}

}  // namespace

void AddShow(CLI::App& app, Cli& cli) {
  // CLI11 writes into these fields while parsing, after this function has returned, so the lambdas
  // share ownership to keep them alive.
  auto options = std::make_shared<ShowOptions>();
  CLI::App* show = app.add_subcommand(
      "show",
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "show slots: name, and each key's function, turbo and speed")));
  show->add_option("SLOT", options->slots,
                   cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "slots to show (all twelve when none is given)")));
  show->add_flag(
      "--json", options->json,
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                 "print JSON (the backup file's slot entries, all 24 keys) on standard output")));
  show->add_flag(
      "--all", options->all,
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "also list the keys no screen shows (KEY0, KEY3, KEY16..KEY23)")));
  show->footer(
      "The text lists the 14 keys the window's screens show; --all adds the other ten.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli show\n"
      "  korvo-tavrel-cli show og/1 360/2\n"
      "  korvo-tavrel-cli show 9 --json");
  // The callback only stores the action. The board is not opened until the whole line is accepted
  // and global options such as --demo are set.
  show->callback([&cli, options] { cli.action = [&cli, options] { return RunShow(cli, *options); }; });
}
