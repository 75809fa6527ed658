// backup: all twelve slots into one JSON file.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>

#include "cli/describe.h"
#include "cli/messages.h"
#include "cli/session.h"
#include "config/file_io.h"

#ifndef KORVO_VERSION
#define KORVO_VERSION "0"
#endif

namespace {

// The board is read in full before the output is touched, so a board that cannot be opened or read
// leaves an earlier backup file as it was.
CliResult RunBackup(Cli& cli, const std::string& path) {
  Backup backup;
  if (!cli.OpenBoard() || !cli.ReadSlots(AllSlots(), backup.profiles)) return CliResult::BoardFailed;
  backup.tool_version = KORVO_VERSION;
  // A date given in the context replaces the current time, which lets the same slots give the same
  // text on every run.
  backup.date = cli.context().backup_date.empty() ? BackupDateNow() : cli.context().backup_date;
  const std::string text = WriteBackupText(backup, cli.ui_language());
  // Standard output gets the JSON alone: this branch returns before the closing "Backed up" line,
  // which would break the JSON for a program reading it.
  if (path == "-") {
    cli.out() << text << std::flush;
    return CliResult::Done;
  }
  if (!ReplaceFileAtomically(path, text)) {
    return cli.Fail(CliResult::FileFailed,
                    Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot write the backup file %1: %2."),
                        {path, std::strerror(errno)}));
  }
  cli.out() << "Backed up 12 slots to " << TerminalText(path) << ".\n";
  return CliResult::Done;
}

}  // namespace

void AddBackup(CLI::App& app, Cli& cli) {
  // Parsing fills the string after this function has returned, so the callbacks share its
  // ownership instead of referring to a local.
  auto path = std::make_shared<std::string>();
  CLI::App* backup = app.add_subcommand(
      "backup", cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "write all twelve slots into one JSON file")));
  backup
      ->add_option("FILE", *path,
                   cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the backup file; - for standard output")))
      ->required();
  backup->footer(
      "The file is pretty-printed with a stable order, so two backups compare with diff.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli backup board.json\n"
      "  korvo-tavrel-cli backup - | less\n"
      "  korvo-tavrel-cli --demo backup -");
  backup->callback([&cli, path] { cli.action = [&cli, path] { return RunBackup(cli, *path); }; });
}
