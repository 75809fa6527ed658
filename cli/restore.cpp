// restore: checks a whole backup file, then writes the slots that differ from the board.
#include <CLI/CLI.hpp>
#include <iomanip>

#include "cli/describe.h"
#include "cli/messages.h"
#include "cli/session.h"
#include "config/file_io.h"
#include "config/names.h"

namespace {

struct RestoreOptions {
  std::string path;
  bool dry_run = false;
  std::vector<std::string> slots;
};

struct StateRow {
  SlotRestore state;
  const char* text;
};
// Fixed English words, not passed through Say, unlike the sentences of this command. A state
// without a row here prints as an empty text.
constexpr StateRow kStateTexts[] = {
    {SlotRestore::Unchanged, "unchanged"}, {SlotRestore::Written, "written"},
    {SlotRestore::WouldWrite, "would change"}, {SlotRestore::Failed, "failed"},
    {SlotRestore::NotReached, "not written"},
};

const char* StateText(SlotRestore state) {
  for (const StateRow& row : kStateTexts) {
    if (row.state == state) return row.text;
  }
  return "";
}

// The slots' names as one list for use inside a sentence. An empty list becomes the word "none",
// so that StoppedAt does not end with nothing after its colon when the first write fails.
std::string SlotList(const std::vector<int>& slots, int ui_language) {
  if (slots.empty()) return Say(ui_language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "none"));
  std::vector<std::string> names;
  for (const int slot : slots) names.push_back(SlotName(slot));
  return ItemList(CliTranslate(ui_language), names);
}

void PrintResult(Cli& cli, const RestoreResult& result, const BoardProfiles& wanted) {
  for (const SlotRestoreResult& entry : result.entries) {
    // setw holds for the slot name alone: a five-character name such as "360/1" is padded with two
    // spaces to seven columns. The left alignment would stay on the stream, so it is set back to
    // right.
    cli.out() << std::left << std::setw(7) << SlotName(entry.slot) << std::right << StateText(entry.state) << "\n";
    // The changes are listed only for a dry run. Both lookups go by the slot number, not by the
    // entry's place in the result, which differs when only some slots were chosen.
    if (entry.state != SlotRestore::WouldWrite) continue;
    for (const std::string& line : Changes(result.before[entry.slot], wanted[entry.slot], cli.ui_language(), SpeedChanges::PerKey)) {
      cli.out() << "    " << line << "\n";
    }
  }
}

// Explains a restore that stopped at one slot. There are two cases: the board accepted the write
// but reads back other content, or it did not take the write. The sentence ends with the slots
// written before, since those keep their new content.
CliResult StoppedAt(Cli& cli, const RestoreResult& result) {
  const int language = cli.ui_language();
  const std::string title = SlotTitle(result.failed_slot, language);
  std::string why;
  if (result.read_back_differs) {
    why = Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the board took the change to %1 but reads back something else"),
              {title});
  } else {
    // The "after" entry counts only when the failed slot could be read again; otherwise the null
    // pointer tells SlotNowHolds that there is no later reading to describe.
    const ProfileStatus* now = result.failed_slot_read ? &result.after[result.failed_slot] : nullptr;
    // This text brings its own leading space, because %1%2 in the sentence below has none between
    // them; when it is empty no stray space remains.
    const std::string gone = result.outcome == Outcome::BoardGone
                                 ? Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", " (the board was disconnected)"))
                                 : "";
    why = Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the board did not take the change to %1%2; %3"),
              {title, gone, SlotNowHolds(result.before[result.failed_slot], now, language)});
  }
  return cli.Fail(CliResult::BoardFailed,
                  Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "restore stopped: %1; slots written before it: %2."),
                      {why, SlotList(result.written, language)}));
}

CliResult RunRestore(Cli& cli, const RestoreOptions& options) {
  std::optional<std::vector<int>> slots = ParseSlots(cli, options.slots);
  if (!slots) return CliResult::BadUsage;
  // An empty list means that no --slot was given and stands for the whole board. It is not the
  // same as no value, which means a slot word was refused.
  if (slots->empty()) slots = AllSlots();
  std::string text;
  if (const CliResult read = ReadInputFile(cli, options.path, kBackupFileCap, text); read != CliResult::Done) return read;
  Backup backup;
  std::string error;
  // The text is read and checked in full before OpenBoard, also when only one slot was asked for,
  // so a rejected file cannot leave a board half restored.
  if (!ReadBackupText(text, cli.ui_language(), backup, error, CliTranslate(cli.ui_language()))) {
    return cli.Fail(CliResult::FileRejected,
                    Say(cli.ui_language(),
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is not restored, nothing was written: %2."),
                        {options.path, error}));
  }
  if (!cli.OpenBoard()) return CliResult::BoardFailed;
  const RestoreResult result =
      RestoreBoard(cli.channel(), cli.clock(), backup.profiles, *slots, options.dry_run, cli.Progress());
  cli.ProgressDone();
  // Must come before PrintResult: when reading the board failed, the command reports that alone. A
  // failure while writing is different: the slot lines are printed first, so the user sees what
  // became of each entry, and then StoppedAt gives the reason.
  if (result.reading_failed) return cli.BoardFailure(result.outcome, BoardWork::Reading, result.failed_slot);
  PrintResult(cli, result, backup.profiles);
  if (result.outcome != Outcome::Answered) return StoppedAt(cli, result);
  if (options.dry_run) {
    cli.out() << "Dry run: nothing was written.\n";
  } else {
    // With 12 entries of which 3 were written this prints "3 of 12 slots written, the others
    // unchanged."
    cli.out() << result.written.size() << " of " << result.entries.size() << " slots written, the others unchanged.\n";
  }
  return CliResult::Done;
}

}  // namespace

void AddRestore(CLI::App& app, Cli& cli) {
  auto options = std::make_shared<RestoreOptions>();
  CLI::App* restore = app.add_subcommand(
      "restore", cli.Text(QT_TRANSLATE_NOOP(
                     "korvo-tavrel-cli",
                     "write a backup file to the board: only the slots that differ, each read back and compared")));
  restore
      ->add_option("FILE", options->path,
                   cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the backup file; - for standard input")))
      ->required();
  restore->add_flag("--dry-run", options->dry_run,
                    cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "print what would change and write nothing")));
  // An option that fills a list would otherwise take the words after it too. With extra arguments
  // off, "--slot og/1 board.json" takes og/1 and leaves board.json to be FILE; more slots need
  // --slot again.
  restore
      ->add_option("--slot", options->slots,
                   cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "restore only this slot (repeat for more)")))
      ->type_name("SLOT")
      ->allow_extra_args(false);
  restore->footer(
      "The whole file is checked before anything is written; a rejected file exits with 2.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli restore board.json\n"
      "  korvo-tavrel-cli restore --dry-run board.json\n"
      "  korvo-tavrel-cli restore board.json --slot og/1 --slot og/2");
  restore->callback([&cli, options] { cli.action = [&cli, options] { return RunRestore(cli, *options); }; });
}
