// list: the boards found, and whether each can be opened.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/describe.h"
#include "cli/messages.h"
#include "cli/session.h"

namespace {

std::string VendorProduct(const BoardEntry& board) {
  // A four-digit vendor, a colon, a four-digit product and the ending null take 10 of the 16
  // bytes, as in "0c12:0bf7"; snprintf would cut longer text instead of running past the array.
  char text[16];
  std::snprintf(text, sizeof text, "%04x:%04x", board.vendor_id, board.product_id);
  return text;
}

CliResult RunList(Cli& cli) {
  const std::vector<BoardEntry> boards = cli.transport().ListBoards(kBoardVendorId, kBoardProductId);
  if (boards.empty()) {
    return cli.Fail(CliResult::BoardFailed,
                    Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "no Korvo board (0c12:0bf7) was found.")));
  }
  // A board that cannot be opened still gets its line, with the reason in place of the access
  // text, and the command still ends with Done; only an empty list is a failure.
  for (const BoardEntry& board : boards) {
    cli.out() << TerminalText(board.path) << "  " << VendorProduct(board) << "  ";
    if (board.status == OpenStatus::Opened) {
      cli.out() << "can be opened\n";
    } else {
      cli.out() << TerminalText(OpenFailureSentence(cli.ui_language(), board.path, board.refusal, board.error)) << "\n";
    }
  }
  return CliResult::Done;
}

}  // namespace

void AddList(CLI::App& app, Cli& cli) {
  CLI::App* list = app.add_subcommand(
      "list",
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "list the boards found: device path, vendor:product, access")));
  list->footer(
      "Examples:\n"
      "  korvo-tavrel-cli list\n"
      "  korvo-tavrel-cli --device /dev/hidraw3 show");
  // Parsing only stores the action; RunCli calls it once the whole command line has been accepted.
  list->callback([&cli] { cli.action = [&cli] { return RunList(cli); }; });
}
