// check: whether slots are ready for tournaments, which ban turbo (rapid fire). Turbo on any key
// keeps a slot from being ready; keys that send the same button are a warning, as rule sets differ.
#include <CLI/CLI.hpp>

#include "cli/describe.h"
#include "cli/messages.h"
#include "cli/session.h"
#include "config/backup_file.h"
#include "config/names.h"

namespace {

// Filled by the parser. An empty slots list is valid and stands for all twelve, which RunCheck
// puts in.
struct CheckOptions {
  std::vector<std::string> slots;
  bool json = false;
};

// Keeps the order of the key numbers given, so a message lists the keys as the finding function
// returned them.
std::vector<std::string> KeyNames(const std::vector<int>& keys) {
  std::vector<std::string> names;
  for (const int k : keys) names.push_back(KeyName(k));
  return names;
}

// The lines under a slot's name: ready or what stands in the way, then the warnings.
void PrintCheck(Cli& cli, int slot, const ProfileStatus& profile) {
  const int language = cli.ui_language();
  const Translate translate = CliTranslate(language);
  cli.out() << SlotName(slot) << "  " << QuotedName(profile.profile_name, language) << "\n";
  // An empty list is what makes a slot ready. RunCheck asks the same function for the exit status,
  // so the printed verdict and the status agree.
  const std::vector<int> turbo = TurboOnKeys(profile.keys);
  cli.out() << "  "
            << (turbo.empty()
                    ? Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "ready: no key has turbo on"))
                    : Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "not ready: turbo is on for %1"),
                          {ItemList(translate, KeyNames(turbo))}))
            << "\n";
  // Doubled buttons are printed after the verdict and never alter it: a slot can be called ready
  // and still carry warnings here.
  for (const DoubledFunction& doubled : DoubledFunctions(profile.keys)) {
    cli.out() << "  "
              << Say(language,
                     QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                       "warning: keys %1 all send %2; some rule sets allow each button only once"),
                     {ItemList(translate, KeyNames(doubled.keys)), FunctionName(doubled.function)})
              << "\n";
  }
}

CliResult RunCheck(Cli& cli, const CheckOptions& options) {
  // No value means a slot argument was not accepted, while an empty list means none was given. The
  // two must stay apart: the first ends as bad usage before the board is opened, the second widens
  // to all slots.
  std::optional<std::vector<int>> slots = ParseSlots(cli, options.slots);
  if (!slots) return CliResult::BadUsage;
  if (slots->empty()) slots = AllSlots();
  BoardProfiles profiles;
  if (!cli.OpenBoard() || !cli.ReadSlots(*slots, profiles)) return CliResult::BoardFailed;
  std::vector<std::string> with_turbo;
  // Gathered before the output form is chosen, because the exit status needs it with --json too.
  for (const int slot : *slots)
    if (!TurboOnKeys(profiles[slot].keys).empty()) with_turbo.push_back(SlotName(slot));
  // With --json nothing else is written to standard output here, neither the lines for each slot
  // nor the summary, so the output can be parsed as it is.
  if (options.json) {
    cli.out() << CheckJsonText(profiles, *slots, cli.ui_language());
  } else {
    for (const int slot : *slots) PrintCheck(cli, slot, profiles[slot]);
    const int language = cli.ui_language();
    cli.out() << (with_turbo.empty()
                      ? Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "No slot checked has turbo on."))
                      : Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "Turbo is on in %1."),
                            {ItemList(CliTranslate(language), with_turbo)}))
              << "\n";
  }
  // Only turbo decides the status. Of two slots checked, one with turbo on a single key and one
  // with only doubled buttons, the first is named in the summary and the command returns TurboOn;
  // with the second alone it returns Done.
  return with_turbo.empty() ? CliResult::Done : CliResult::TurboOn;
}

}  // namespace

void AddCheck(CLI::App& app, Cli& cli) {
  // Shared with the stored action, which reads the options after this function has returned.
  auto options = std::make_shared<CheckOptions>();
  CLI::App* check = app.add_subcommand(
      "check", cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                          "check slots for tournaments: turbo on any key, and keys sending the same button")));
  check->add_option("SLOT", options->slots,
                    cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "slots to check (all twelve when none is given)")));
  check->add_flag("--json", options->json,
                  cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "print the result as JSON on standard output")));
  check->footer(
      "Tournaments ban turbo (rapid fire): a slot with turbo on any of its 24 keys is not ready.\n"
      "Two or more keys sending the same button are a warning only, since rule sets differ.\n"
      "The organiser's own rules decide; see \"Tournaments\" in the README.\n"
      "\n"
      "Key 23: the board keeps the turbo flag in the bit of function KEY23, so a key sending KEY23\n"
      "(key 23 at its own function, as in every default profile) reads as turbo on. check takes\n"
      "that bit as the function and does not count it as turbo.\n"
      "\n"
      "Exit status: 0 no slot checked has turbo on; 1 a slot has turbo on, or the board could not\n"
      "be read (a message on standard error says so); 2 bad usage.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli check\n"
      "  korvo-tavrel-cli check og/1 360/2\n"
      "  korvo-tavrel-cli check --json && echo ready");
  // The callback only stores the check in cli.action, so the board is not opened while arguments
  // are still being handled. The pointer is copied into both lambdas to keep the options alive
  // until then.
  check->callback([&cli, options] { cli.action = [&cli, options] { return RunCheck(cli, *options); }; });
}
