/*
 * Builds the command line's parser, runs the chosen command and turns its outcome into the exit
 * status. Each Add function registers a command whose callback stores a function in the shared Cli
 * object, so parsing decides what to do and the work starts only afterwards. The first command
 * word is checked before parsing, to answer a mistyped command with the nearest name. After the
 * action, the output is flushed, the demo board is kept, and the results of all three are weighed
 * into one status.
 */
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>

#include "cli/cli.h"
#include "cli/messages.h"
#include "cli/session.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#ifndef KORVO_VERSION
#define KORVO_VERSION "0"
#endif

namespace {

constexpr const char* kDescription =
    QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                      "korvo-tavrel-cli: back up, restore, show and edit the twelve profiles of a Korvo arcade board "
                      "(0c12:0bf7), and watch its keys. The configuration window and this program never use the board "
                      "at the same time.");

constexpr const char* kFooter =
    "Slots: one/1..one/4, 360/1..360/4, og/1..og/4 (console family / profile) or 1..12.\n"
    "Keys and functions: the names the remap screen shows (A, B, X, Y, LB, RB, LT, RT, LSB, RSB,\n"
    "D-UP, D-DOWN, D-LEFT, D-RIGHT, NONE); keys no screen shows are KEY0, KEY3, KEY16..KEY23.\n"
    "Case does not matter. \"korvo-tavrel-cli COMMAND --help\" shows a command's examples.\n"
    "\n"
    "Turbo speeds are in hits a second (5, 10, 15, 20, 25), as the turbo screen shows them; the backup\n"
    "file keeps the board's own values (100, 50, 33, 25, 20).\n"
    "\n"
    "--demo keeps its board between commands for your session, in $XDG_RUNTIME_DIR/korvo-arcade-demo.board:\n"
    "\"set\" and then \"show\" show the change. --demo-reset starts it afresh from the demo's own profiles.\n"
    "\n"
    "Exit status: 0 done; 1 the board or a file failed; 2 bad usage or a rejected file; run exits\n"
    "with its command's status, and check with 1 when a slot has turbo on.\n"
    "\n"
    "Examples:\n"
    "  korvo-tavrel-cli backup board.json\n"
    "  korvo-tavrel-cli restore --dry-run board.json\n"
    "  korvo-tavrel-cli set og/1 A LB --turbo on\n"
    "  korvo-tavrel-cli library save \"SF6 ranked\" og/1\n"
    "  korvo-tavrel-cli --demo show og/1";

// Output that did not reach its file (a full disk, a pipe closed by its reader when SIGPIPE is
// ignored) is a failure, never a success. With SIGPIPE at its default, as the shell leaves it,
// a closed pipe ends the program silently, as it ends cat or ls.
CliResult Finish(Cli& cli, CliResult result) {
  // Noted before the flush, because errno explains the failure only when it is the flush that
  // fails. If the stream had already failed, the cause is long past and the message goes without a
  // reason.
  const bool written_so_far = cli.out().good();
  // Cleared so that an error left by some earlier call is not printed as the reason.
  errno = 0;
  cli.out().flush();
  // A command that has already failed keeps its own result, even when its output is lost as well.
  if (cli.out().good() || result != CliResult::Done) return result;
  const std::string why = written_so_far && errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "";
  return cli.Fail(CliResult::FileFailed,
                  Say(cli.ui_language(),
                      QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the output could not be written%1; the command's result is lost."),
                      {why}));
}

// The command the user typed: the first argument that is neither an option nor the value of
// --device; empty when there is none (or only after "--").
std::string CommandWord(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") return {};
    // The value is a separate word and would be taken for the command: in "--device /dev/hidraw3
    // show" the path is skipped and "show" returned. "--device=PATH" is one word and falls under
    // the dash test below. Another program option that takes a value needs the same step here.
    if (arg == "--device") {
      ++i;
      continue;
    }
    if (!arg.starts_with("-")) return std::string(arg);
  }
  return {};
}

std::vector<std::string> CommandNames(const CLI::App& app) {
  std::vector<std::string> names;
  // The empty function means no filter, which gives every registered command. Called without an
  // argument, get_subcommands gives those that were parsed, and at this point there are none.
  for (const CLI::App* command : app.get_subcommands(std::function<bool(const CLI::App*)>())) {
    names.push_back(command->get_name());
  }
  return names;
}

CliResult UnknownCommand(Cli& cli, const std::vector<std::string>& commands, const std::string& word) {
  const std::string nearest = NearestName(word, commands);
  const int language = cli.ui_language();
  const std::string listed = ItemList(CliTranslate(language), commands);
  // An empty "nearest" means no command name is close enough to suggest, so the sentence without a
  // guess is used.
  return cli.Fail(
      CliResult::BadUsage,
      nearest.empty()
          ? Say(language,
                QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a command. The commands are %2 (see --help)."),
                {word, listed})
          : Say(language,
                QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                  "\"%1\" is not a command; did you mean \"%2\"? The commands are %3 (see --help)."),
                {word, nearest, listed}));
}

// The parser's own errors as the program's sentences, in the reader's language: a missing
// argument, arguments left over, and any other with the parser's words kept as the detail.
std::string UsageSentence(const CLI::ParseError& error, const std::string& command, int language) {
  const std::string what = error.what();
  // For the command "set" this is "korvo-tavrel-cli set --help"; with no command the word and its
  // space drop out.
  const std::string help = "\"korvo-tavrel-cli " + (command.empty() ? "" : command + " ") + "--help\"";
  // Relies on the parser's English wording: from "SLOT is required" the part before " is required"
  // is kept, giving "SLOT is missing". If the wording does not match, the general sentence at the
  // end still carries the parser's text.
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && what.find(" is required") != std::string::npos) {
    return Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is missing; %2 shows what the command takes."),
               {what.substr(0, what.find(" is required")), help});
  }
  // What follows the first ": " is the list of leftover arguments; the 2 steps over the colon and
  // the space.
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && what.find(": ") != std::string::npos) {
    return Say(language,
               QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the command does not take %1; %2 shows what it takes."),
               {what.substr(what.find(": ") + 2), help});
  }
  return Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the command line is not right (%1); %2 shows what it takes."),
             {what, help});
}

}  // namespace

int RunCli(int argc, const char* const* argv, CliContext& context) {
  Cli cli(context);
  CLI::App app(cli.Text(kDescription), "korvo-tavrel-cli");
  // Set before the commands are added: each command takes its help flag from the program's.
  app.set_help_flag("-h,--help", cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "Print this help message and exit")));
  app.set_version_flag("--version", std::string("korvo-tavrel-cli ") + KORVO_VERSION,
                       cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "Display program version information and exit")));
  app.add_option("--device", cli.device_path,
                 cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "use the board at this device path (see \"list\")")))
      ->type_name("PATH");
  CLI::Option* demo = app.add_flag(
      "--demo", cli.demo,
      cli.Text(QT_TRANSLATE_NOOP(
          "korvo-tavrel-cli",
          "use a simulated board with demo profiles instead of hardware; it keeps changes between commands")));
  app.add_flag("--demo-reset", cli.demo_reset,
               cli.Text(QT_TRANSLATE_NOOP(
                   "korvo-tavrel-cli", "with --demo: start the simulated board afresh, from the demo's own profiles")))
      ->needs(demo);
  // Exactly one command must be given. Fallthrough lets the program's options stand after it too,
  // as in "show og/1 --demo". A command copies this setting when it is created, so it has to come
  // before the Add calls.
  app.require_subcommand(1);
  app.fallthrough();

  AddList(app, cli);
  AddShow(app, cli);
  AddCheck(app, cli);
  AddBackup(app, cli);
  AddRestore(app, cli);
  AddProfileFile(app, cli);
  AddEdits(app, cli);
  AddWatch(app, cli);
  AddRun(app, cli);
  AddAutoswitch(app, cli);
  AddLibrary(app, cli);
  app.footer(kFooter);

  // Without this check the parser would report a mistyped command as a missing or unexpected
  // argument. An empty word, as with "--help" alone, is left to the parser.
  if (const std::string word = CommandWord(argc, argv); !word.empty()) {
    const std::vector<std::string> commands = CommandNames(app);
    if (std::find(commands.begin(), commands.end(), word) == commands.end()) {
      return ExitCode(UnknownCommand(cli, commands, word));
    }
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // The parser reports --help and --version by throwing as well, with exit code 0; app.exit then
    // prints the text to the context's streams.
    if (e.get_exit_code() == 0) return app.exit(e, *context.out, *context.err);  // --help, --version
    return ExitCode(cli.Fail(CliResult::BadUsage, UsageSentence(e, CommandWord(argc, argv), cli.ui_language())));
  }
  const CliResult result = Finish(cli, cli.action ? cli.action() : CliResult::BadUsage);
  // Called even when the command failed, but a failure to keep the demo board changes the status
  // only of a command that was otherwise done; an earlier failure keeps its own.
  const bool demo_kept = cli.KeepDemoBoard();
  // A status set by the command itself goes before everything else, including a failed output or
  // demo board.
  if (cli.exit_status) return *cli.exit_status;
  if (!demo_kept && result == CliResult::Done) return ExitCode(CliResult::FileFailed);
  return ExitCode(result);
}
