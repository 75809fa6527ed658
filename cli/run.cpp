#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>

#include "cli/cli.h"
#include "cli/session.h"

#ifndef KORVO_VERSION
#define KORVO_VERSION "0"
#endif

namespace {

constexpr const char* kDescription =
    "korvo-tavrel-cli: back up, restore, show and edit the twelve profiles of a Korvo arcade board "
    "(0c12:0bf7), and watch its keys. The configuration window and this program never use the board "
    "at the same time.";

constexpr const char* kFooter =
    "Slots: one/1..one/4, 360/1..360/4, og/1..og/4 (console family / profile) or 1..12.\n"
    "Keys and functions: the names the remap screen shows (A, B, X, Y, LB, RB, LT, RT, LSB, RSB,\n"
    "D-UP, D-DOWN, D-LEFT, D-RIGHT, NONE); keys no screen shows are KEY0, KEY3, KEY16..KEY23.\n"
    "Case does not matter. \"korvo-tavrel-cli COMMAND --help\" shows a command's examples.\n"
    "\n"
    "Exit status: 0 done; 1 the board or a file failed; 2 bad usage or a rejected file.\n"
    "\n"
    "Examples:\n"
    "  korvo-tavrel-cli backup board.json\n"
    "  korvo-tavrel-cli restore --dry-run board.json\n"
    "  korvo-tavrel-cli set og/1 A LB --turbo on\n"
    "  korvo-tavrel-cli --demo show og/1";

// Output that did not reach its file (a full disk, a pipe closed by its reader when SIGPIPE is
// ignored) is a failure, never a success. With SIGPIPE at its default, as the shell leaves it,
// a closed pipe ends the program silently, as it ends cat or ls.
CliResult Finish(Cli& cli, CliResult result) {
  const bool written_so_far = cli.out().good();
  errno = 0;
  cli.out().flush();
  if (cli.out().good() || result != CliResult::Done) return result;
  const std::string why = written_so_far && errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "";
  return cli.Fail(CliResult::FileFailed, "the output could not be written" + why + "; the command's result is lost.");
}

}  // namespace

int RunCli(int argc, const char* const* argv, CliContext& context) {
  Cli cli(context);
  CLI::App app(kDescription, "korvo-tavrel-cli");
  app.set_version_flag("--version", std::string("korvo-tavrel-cli ") + KORVO_VERSION);
  app.add_option("--device", cli.device_path, "use the board at this device path (see \"list\")")
      ->type_name("PATH");
  app.add_flag("--demo", cli.demo, "use a simulated board with demo profiles instead of hardware");
  app.require_subcommand(1);
  app.fallthrough();

  AddList(app, cli);
  AddShow(app, cli);
  AddBackup(app, cli);
  AddRestore(app, cli);
  AddProfileFile(app, cli);
  AddEdits(app, cli);
  AddWatch(app, cli);
  app.footer(kFooter);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, *context.out, *context.err);
    return code == 0 ? 0 : ExitCode(CliResult::BadUsage);
  }
  return ExitCode(Finish(cli, cli.action ? cli.action() : CliResult::BadUsage));
}
