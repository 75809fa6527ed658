// set, speed, rename, copy, select: single edits, each written as the window writes it.
#include <CLI/CLI.hpp>

#include "cli/describe.h"
#include "cli/edit_slot.h"
#include "cli/game_switch.h"
#include "cli/messages.h"
#include "config/codepage.h"
#include "config/names.h"
#include "config/tables.h"

namespace {

// Filled while the command line is parsed. An empty turbo means --turbo was not given, which
// RunSet takes as leaving the key's turbo as it is.
struct SetOptions {
  std::string slot, key, function, turbo;
};

struct SpeedOptions {
  std::string slot, level;
};

struct RenameOptions {
  std::string slot, name;
};

// The flag affects only the copy in memory; the source slot is not written.
struct CopyOptions {
  std::string from, to;
  bool no_turbo = false;
};

// "5, 10, 15, 20 or 25": the turbo screen's scale.
std::string SpeedScale(int ui_language) {
  return ChoiceList(CliTranslate(ui_language), {TurboSpeedLabels.begin(), TurboSpeedLabels.end()});
}

// Every function (or key) name, joined as the interface language joins a list.
std::string NameList(int ui_language, std::string (*name)(ButtonCode)) {
  // Codes 0 to kKeyCount - 1 number both the keys and the functions, so one loop serves both lists
  // and the function pointer picks the naming.
  std::vector<std::string> names;
  for (ButtonCode code = 0; code < kKeyCount; ++code) names.push_back(name(code));
  return ItemList(CliTranslate(ui_language), names);
}
std::string FunctionNames(int ui_language) { return NameList(ui_language, FunctionName); }
std::string KeyNames(int ui_language) { return NameList(ui_language, KeyName); }

// Passes the name to ParseSlots as a list of one and takes its first slot. Callers turn nullopt
// into BadUsage without a message of their own.
std::optional<int> OneSlot(Cli& cli, const std::string& name) {
  const std::optional<std::vector<int>> slots = ParseSlots(cli, {name});
  if (!slots) return std::nullopt;
  return slots->front();
}

// The remap screen's save: edit keys from the profile, the model speed from key 23 (as entering
// the screen leaves it), the change, then the save of edited keys.
CliResult RunSet(Cli& cli, const SetOptions& options) {
  // Slot, key and function are all checked before EditSlot opens the board, so a mistyped argument
  // ends the command with nothing read or written.
  const std::optional<int> slot = OneSlot(cli, options.slot);
  if (!slot) return CliResult::BadUsage;
  const std::optional<ButtonCode> key = ParseKey(options.key);
  const int language = cli.ui_language();
  if (!key) {
    return cli.Fail(CliResult::BadUsage, Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a key; keys are %2."),
                                             {options.key, KeyNames(language)}));
  }
  // DEFAULT is accepted here and comes back as kOwnFunction, a marker that has to be replaced by a
  // real code before the key is saved.
  const std::optional<ButtonCode> function = ParseFunction(options.function, true);
  if (!function) {
    return cli.Fail(CliResult::BadUsage,
                    Say(language,
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a function; functions are %2 and %3 (the key's own)."),
                        {options.function, FunctionNames(language), kDefaultChoiceName}));
  }
  // Capturing by reference works because EditSlot calls the write before it returns, while these
  // locals still exist.
  return EditSlot(cli, *slot, [&](DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model) {
    model.edit_keys = model.CurrentProfile().keys;
    model.turbo_speed = kEachKeysOwnSpeed;  // every key keeps its speed; one switched on joins the turbo keys'
    // Taken before the key is edited, so that the key being switched on does not count among the
    // turbo keys whose speed it is to join. It is empty when those keys run at different speeds.
    const std::optional<int32_t> turbo_keys_speed = TurboKeysSpeed(model.edit_keys);
    KeySetting& edited = model.edit_keys[*key];
    // A key's own function is its key_code: a key with key_code 3 given DEFAULT gets mapped_code
    // 3, whatever it was mapped to before.
    edited.mapped_code = *function == kOwnFunction ? edited.key_code : *function;
    // Without --turbo the key keeps its state. Otherwise the parser has let through only "on" or
    // "off", so anything but "on" means off.
    const bool turbo_on = options.turbo.empty() ? edited.turbo_on : options.turbo == "on";
    // Only a change from off to on takes over the shared speed. With the turbo keys at 10 hits and
    // this key at 20, switching it on gives it 10; had it been on already, or were the turbo keys
    // mixed, it would keep its 20.
    if (turbo_on && !edited.turbo_on && turbo_keys_speed) edited.turbo_speed = *turbo_keys_speed;
    edited.turbo_on = turbo_on;
    return SaveEditedKeys(ch, clock, model);
  });
}

// The turbo screen's save with the chosen speed, in the hits a second the screen shows.
CliResult RunSpeed(Cli& cli, const SpeedOptions& options) {
  const std::optional<int> slot = OneSlot(cli, options.slot);
  if (!slot) return CliResult::BadUsage;
  // Converts the text from hits a second to the board's own speed value; text off the turbo
  // screen's scale gives no value and is refused before the board is opened.
  const std::optional<int32_t> speed = TurboSpeedOfHits(options.level);
  if (!speed) {
    return cli.Fail(CliResult::BadUsage,
                    Say(cli.ui_language(),
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a turbo speed; speeds are %2 hits a second."),
                        {options.level, SpeedScale(cli.ui_language())}));
  }
  return EditSlot(cli, *slot, [speed](DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model) {
    model.edit_keys = model.CurrentProfile().keys;
    // Unlike set, which passes kEachKeysOwnSpeed, this gives the save one speed for the whole
    // slot. The keys' functions and turbo states go back as they were read.
    model.turbo_speed = *speed;
    return SaveEditedKeys(ch, clock, model);
  });
}

CliResult RunRename(Cli& cli, const RenameOptions& options) {
  const std::optional<int> slot = OneSlot(cli, options.slot);
  if (!slot) return CliResult::BadUsage;
  // The bytes depend on the interface language, whose code page is used for the conversion, so the
  // same text can be accepted in one language and refused in another.
  const NameBytes name = NameToBytes(options.name, cli.ui_language());
  const int language = cli.ui_language();
  // Refused characters are checked first, since the length and emptiness tests below mean
  // something only for a name that converted completely.
  if (!name.refused.empty()) {
    return cli.Fail(CliResult::BadUsage,
                    Say(language,
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                          "the name holds characters a board name cannot hold in code page %1: %2."),
                        {NarrowCodePageName(language), QuotedRefusals(name)}));
  }
  const std::string& bytes = name.bytes;
  if (bytes.empty()) return cli.Fail(CliResult::BadUsage, Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name is empty.")));
  // The limit counts bytes after conversion, not characters. With 32 bytes allowed, 16 two-byte
  // characters fit exactly and 17 make 34 bytes and are refused.
  if (bytes.size() > static_cast<size_t>(kNameBytes)) {
    return cli.Fail(CliResult::BadUsage,
                    Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name is %1 bytes, longer than %2."),
                        {std::to_string(bytes.size()), std::to_string(kNameBytes)}));
  }
  // Only the name is written; the slot's keys are not sent.
  return EditSlot(cli, *slot, [&bytes](DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model) {
    model.edit_name = bytes;
    return WriteProfileName(ch, clock, model, model.console_type, model.profile_index);
  });
}

CliResult RunCopy(Cli& cli, const CopyOptions& options) {
  const std::optional<int> from = OneSlot(cli, options.from);
  if (!from) return CliResult::BadUsage;
  const std::optional<int> to = OneSlot(cli, options.to);
  if (!to) return CliResult::BadUsage;
  // The source has to be read here because EditSlot reads only the slot it writes. It stays in
  // this function's local map, which the write below uses by reference.
  if (!cli.OpenBoard()) return CliResult::BoardFailed;
  BoardProfiles source;
  if (!cli.ReadSlots({*from}, source)) return CliResult::BoardFailed;
  // Done before the write is built, so the board never receives the source's turbo states on the
  // target, not even briefly.
  if (options.no_turbo) source[*from].keys = WithoutTurbo(source[*from].keys);
  return EditSlot(cli, *to, [&](DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model) {
    // As the window's import of an exported profile: every key, then the name.
    model.edit_keys = model.CurrentProfile().keys;
    // Starts from the target's own keys and replaces just these three fields, so each key_code
    // stays the target's. If key 0 of the source sends function 4 with turbo on, key 0 of the
    // target does the same afterwards. Copying a slot onto itself without --no-turbo therefore
    // changes nothing.
    for (int k = 0; k < kKeyCount; ++k) {
      model.edit_keys[k].mapped_code = source[*from].keys[k].mapped_code;
      model.edit_keys[k].turbo_on = source[*from].keys[k].turbo_on;
      model.edit_keys[k].turbo_speed = source[*from].keys[k].turbo_speed;
    }
    model.edit_name = source[*from].profile_name;
    return WriteKeysAndName(ch, clock, model);
  });
}

// Goes through SwitchSlot instead of EditSlot, as no slot's contents change. The slot is passed
// twice: as the one to switch to and as the user's choice.
CliResult RunSelect(Cli& cli, const std::string& slot_name) {
  const std::optional<int> slot = OneSlot(cli, slot_name);
  if (!slot) return CliResult::BadUsage;
  const SwitchOutcome outcome = SwitchSlot(cli, {WindowRequestKind::Select, *slot, {}}, *slot);
  switch (outcome.status) {
    case SwitchOutcome::Made:
      cli.out() << SlotName(*slot) << " is now the active slot.\n";
      return CliResult::Done;
    // A held switch counts as success, so the command ends with Done although the slot is not
    // active yet.
    case SwitchOutcome::Held:
      cli.out() << SlotName(*slot) << " becomes the active slot when the window is back on its main screen.\n";
      return CliResult::Done;
    // Leaves the switch for the shared failure return below, which passes on the reason SwitchSlot
    // gave.
    case SwitchOutcome::Failed:
      break;
  }
  return cli.Fail(CliResult::BoardFailed, outcome.why);
}

// Works in two stages: parsing the subcommand only stores an action in cli, and the command's work
// happens when that action is called. The lambdas hold the shared_ptr by value, which keeps the
// options alive after AddEdits returns; cli is held by reference and must outlive the app.
template <typename Options, typename Run>
void SetAction(CLI::App* command, Cli& cli, std::shared_ptr<Options> options, Run run) {
  command->callback([&cli, options, run] { cli.action = [&cli, options, run] { return run(cli, *options); }; });
}

}  // namespace

void AddEdits(CLI::App& app, Cli& cli) {
  // The parser writes into these fields by reference after this function has returned, so the
  // options live on the heap and are kept by the callback SetAction installs.
  auto set_options = std::make_shared<SetOptions>();
  CLI::App* set = app.add_subcommand(
      "set",
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                 "give a key a function (and turn its turbo on or off), as the remap screen's save")));
  set->add_option("SLOT", set_options->slot, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot")))->required();
  set->add_option("KEY", set_options->key,
                  cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the key, named by its own function")))
      ->required();
  set->add_option("FUNCTION", set_options->function,
                  cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the function it sends; DEFAULT for its own")))
      ->required();
  // The check is case-sensitive and runs during parsing, so "On" is rejected before RunSet is
  // reached.
  set->add_option("--turbo", set_options->turbo, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "turbo of the key")))
      ->check(CLI::IsMember({"on", "off"}));
  set->footer(
      "Every key keeps its turbo speed. A key switched on gets the speed of the slot's turbo keys (that of\n"
      "KEY23 when none has turbo on), or keeps its own when they run at different speeds; the line printed\n"
      "says the speed it got.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli set og/1 A LB\n"
      "  korvo-tavrel-cli set og/1 d-up a --turbo on\n"
      "  korvo-tavrel-cli set 9 X DEFAULT --turbo off");
  SetAction(set, cli, set_options, RunSet);

  auto speed_options = std::make_shared<SpeedOptions>();
  CLI::App* speed = app.add_subcommand(
      "speed",
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "set the turbo speed of a slot, as the turbo screen's save")));
  speed->add_option("SLOT", speed_options->slot, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot")))
      ->required();
  // HITS is kept as text with no check here, so a wrong value reaches RunSpeed, whose message
  // lists the speeds in the interface language.
  speed
      ->add_option("HITS", speed_options->level,
                   cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                              "hits a second, as the turbo screen shows them: 5, 10, 15, 20 or 25")))
      ->required();
  speed->footer(
      "Examples:\n"
      "  korvo-tavrel-cli speed og/1 25\n"
      "  korvo-tavrel-cli speed 360/2 10");
  SetAction(speed, cli, speed_options, RunSpeed);

  auto rename_options = std::make_shared<RenameOptions>();
  CLI::App* rename = app.add_subcommand(
      "rename",
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "rename a slot (at most 32 bytes in the language's code page)")));
  rename->add_option("SLOT", rename_options->slot, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot")))
      ->required();
  rename->add_option("NAME", rename_options->name, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the new name")))
      ->required();
  rename->footer(
      "Examples:\n"
      "  korvo-tavrel-cli rename og/1 Street\n"
      "  korvo-tavrel-cli rename 360/2 \"Tekken 8\"");
  SetAction(rename, cli, rename_options, RunRename);

  auto copy_options = std::make_shared<CopyOptions>();
  CLI::App* copy = app.add_subcommand(
      "copy", cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "copy one slot's keys and name onto another slot")));
  copy->add_option("FROM", copy_options->from, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot copied")))
      ->required();
  copy->add_option("TO", copy_options->to, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot written")))
      ->required();
  copy->add_flag("--no-turbo", copy_options->no_turbo,
                 cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                            "switch turbo off on every key of the copy (for tournaments; see \"check\")")));
  copy->footer(
      "Examples:\n"
      "  korvo-tavrel-cli copy og/1 360/1\n"
      "  korvo-tavrel-cli copy og/1 og/4 --no-turbo");
  SetAction(copy, cli, copy_options, RunCopy);

  // With a single argument there is no options struct; SetAction takes the plain string as its
  // Options type and RunSelect receives it directly.
  auto select_slot = std::make_shared<std::string>();
  CLI::App* select = app.add_subcommand(
      "select", cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "make a slot the board's active slot")));
  select->add_option("SLOT", *select_slot, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot")))->required();
  select->footer(
      "Examples:\n"
      "  korvo-tavrel-cli select og/1");
  SetAction(select, cli, select_slot, RunSelect);
}
