// export / import: one slot as the window's 109-byte profile file, with the window's checks.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>

#include "cli/describe.h"
#include "cli/messages.h"
#include "cli/edit_slot.h"
#include "cli/session.h"
#include "config/file_io.h"
#include "config/names.h"

namespace {

struct FileOptions {
  std::string slot;
  std::string path;
};

// One refusal and the reason that Rejected puts at the end of its shared "is not a profile file"
// sentence.
struct RejectionRow {
  ProfileFileResult result;
  const char* text;
};
constexpr RejectionRow kRejections[] = {
    {ProfileFileResult::TooShort, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "it is shorter than a profile file (109 bytes)")},
    {ProfileFileResult::WrongMagic, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "it does not start with \"Korvo\"")},
    {ProfileFileResult::BadContent, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "a key has a function code above 23")},
};

// Turns a refused read into its message and exit result. Three results have sentences of their
// own, and the others take their reason from kRejections. A new refusal needs a branch or a table
// row here, because a result found in neither reaches the last line and returns Done without a
// message.
CliResult Rejected(Cli& cli, const std::string& path, ProfileFileResult result) {
  const std::string shown = path == "-" ? cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "standard input")) : path;
  if (result == ProfileFileResult::TooLarge) {
    return cli.Fail(CliResult::FileRejected,
                    FileRefusal(CliTranslate(cli.ui_language()), ReadStatus::TooLarge, shown, kProfileFileCap));
  }
  if (result == ProfileFileResult::WholeBackup) {
    return cli.Fail(CliResult::FileRejected,
                    Say(cli.ui_language(),
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                          "%1 is a backup of the whole board, not a profile file, so nothing was written; "
                                          "\"korvo-tavrel-cli restore FILE\" writes a backup to the board."),
                        {shown}));
  }
  // The only branch that returns FileFailed: the file could not be read at all, while the other
  // refusals concern what was read. The two lead to different exit statuses.
  if (result == ProfileFileResult::CannotOpen) {
    return cli.Fail(CliResult::FileFailed,
                    Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot read the profile file %1."), {path}));
  }
  for (const RejectionRow& row : kRejections) {
    if (row.result == result) {
      const int language = cli.ui_language();
      return cli.Fail(CliResult::FileRejected,
                      Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is not a profile file, nothing was written: %2."),
                          {path, Say(language, row.text)}));
    }
  }
  return CliResult::Done;
}

// Reads the slot into a model and writes that model out as a profile file. The slot word is parsed
// before the board is opened, so a mistyped slot ends the command without touching the hardware.
CliResult RunExport(Cli& cli, const FileOptions& options) {
  // ParseSlots works on lists, so the single word goes in as a list of one and front() takes it
  // out again. No value means the word was refused.
  const std::optional<std::vector<int>> slot = ParseSlots(cli, {options.slot});
  if (!slot) return CliResult::BadUsage;
  // The window's model: a slot whose board name is empty exports as "Config N", as the window does.
  Tavrel_Key_Data model;
  SelectSlotOf(model, slot->front());
  if (!cli.OpenBoard()) return CliResult::BoardFailed;
  if (const Outcome read = ReadSlot(cli.channel(), cli.clock(), model, slot->front()); read != Outcome::Answered) {
    return cli.BoardFailure(read, BoardWork::Reading, slot->front());
  }
  // This path prints the profile's bytes and nothing else. The "Exported" sentence further down
  // belongs to named files only; on standard output it would be mixed into the data that an import
  // at the other end of a pipe reads.
  if (options.path == "-") {
    if (cli.context().out_is_terminal) {
      return cli.Fail(CliResult::BadUsage,
                      Say(cli.ui_language(),
                          QT_TRANSLATE_NOOP("korvo-tavrel-cli", "a profile file is binary, so it is not written to a "
                                                                "terminal; give a file name, or send the output to a "
                                                                "file or a program (\"> street.bin\", \"| korvo-tavrel-cli "
                                                                "import 360/1 -\").")));
    }
    cli.out() << model.ProfileFileBytes(cli.ui_language());
    return CliResult::Done;
  }
  // The reason in the message comes from errno, so it is right only while nothing between the
  // failed write and strerror changes errno. Keep other calls that may set it out of this stretch.
  if (model.WriteProfileFile(options.path, cli.ui_language()) != ProfileFileResult::Written) {
    return cli.Fail(CliResult::FileFailed, Say(cli.ui_language(),
                                               QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot write the profile file %1: %2."),
                                               {options.path, std::strerror(errno)}));
  }
  cli.out() << "Exported " << SlotName(slot->front()) << " "
            << QuotedName(model.CurrentProfile().profile_name, cli.ui_language()) << " to "
            << TerminalText(options.path) << ".\n";
  return CliResult::Done;
}

// Works in two stages with two models: "check" takes the file and validates it, then EditSlot
// supplies a second model for the slot, into which the accepted keys and name are copied.
CliResult RunImport(Cli& cli, const FileOptions& options) {
  const std::optional<std::vector<int>> slot = ParseSlots(cli, {options.slot});
  if (!slot) return CliResult::BadUsage;
  std::string bytes;
  // Read up to a backup's size, so that a backup given by mistake is told as one.
  if (const CliResult read = ReadInputFile(cli, options.path, kBackupFileCap, bytes); read != CliResult::Done) return read;
  Tavrel_Key_Data check;  // the whole file is checked before the board is touched
  const ProfileFileResult read = check.ReadProfileBytesForWrite(bytes, cli.ui_language());
  // Anything but Accepted leaves here, before EditSlot is called, which is what lets the messages
  // in Rejected say that nothing was written.
  if (read != ProfileFileResult::Accepted) return Rejected(cli, options.path, read);
  // The function holds "check" by reference, and "check" lives only until RunImport returns.
  // EditSlot must therefore call it before returning and not keep it for later.
  return EditSlot(cli, slot->front(), [&check](DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model) {
    // Only the keys and the name come from the file; whatever else the model holds stays as
    // EditSlot supplied it.
    model.edit_keys = check.edit_keys;
    model.edit_name = check.edit_name;
    return WriteKeysAndName(ch, clock, model);
  });
}

}  // namespace

void AddProfileFile(CLI::App& app, Cli& cli) {
  // The parser writes into these strings long after this function has returned, and the action
  // reads them later still. The callback's copy of the shared pointer keeps them alive for both.
  auto export_options = std::make_shared<FileOptions>();
  CLI::App* exporter = app.add_subcommand(
      "export", cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                           "write one slot into a 109-byte profile file (the window's format)")));
  exporter->add_option("SLOT", export_options->slot, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot")))
      ->required();
  exporter
      ->add_option("FILE", export_options->path,
                   cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the profile file; - for standard output")))
      ->required();
  exporter->footer(
      "Examples:\n"
      "  korvo-tavrel-cli export og/1 street.bin\n"
      "  korvo-tavrel-cli export 9 street.bin\n"
      "  korvo-tavrel-cli export og/1 - | korvo-tavrel-cli import 360/1 -");
  exporter->callback([&cli, export_options] {
    cli.action = [&cli, export_options] { return RunExport(cli, *export_options); };
  });

  // Import gets its own options object, so the two commands, both registered on every run, never
  // write to the same strings.
  auto import_options = std::make_shared<FileOptions>();
  CLI::App* importer = app.add_subcommand(
      "import",
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "write a profile file (the window's format) into one slot")));
  importer->add_option("SLOT", import_options->slot, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot")))
      ->required();
  importer
      ->add_option("FILE", import_options->path,
                   cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the profile file; - for standard input")))
      ->required();
  importer->footer(
      "Examples:\n"
      "  korvo-tavrel-cli import 360/2 street.bin\n"
      "  korvo-tavrel-cli import 360/2 - < street.bin");
  // Two steps: the outer function runs during parsing and only sets cli.action; the inner one does
  // the import when RunCli calls it.
  importer->callback([&cli, import_options] {
    cli.action = [&cli, import_options] { return RunImport(cli, *import_options); };
  });
}
