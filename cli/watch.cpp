// watch: held keys as they change, until Ctrl+C; an input test for the stick.
#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "cli/messages.h"
#include "cli/session.h"
#include "config/names.h"

namespace {

constexpr int kPollIntervalMs = 30;  // the window's live poll
// 2000 / 30 gives 66 polls, about two seconds of sleeping; time spent waiting inside the polls
// comes on top.
constexpr int kUnansweredPollLimit = 2000 / kPollIntervalMs;  // two seconds without an answer: gone

// "D-UP A" from the pressed flags, or "-" when nothing is.
std::string Pressed(const std::array<KeySetting, kKeyCount>& keys) {
  std::string text;
  for (int k = 0; k < kKeyCount; ++k) {
    if (keys[k].pressed) text += (text.empty() ? "" : " ") + FunctionName(k);
  }
  return text.empty() ? "-" : text;
}

// A negative limit means no limit, and 0 ends the watch before its first poll. `stop` may be null.
bool Stopped(const CliContext& context, int polls) {
  if (context.stop && *context.stop) return true;
  return context.watch_poll_limit >= 0 && polls >= context.watch_poll_limit;
}

CliResult RunWatch(Cli& cli) {
  if (!cli.OpenBoard()) return CliResult::BoardFailed;
  // Installed after the board is open, so the loop can see the stop flag and end with Done. The
  // prompt goes to stderr, leaving only key lines on stdout.
  if (cli.context().catch_interrupt) cli.context().catch_interrupt();
  cli.err() << Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "Press keys on the stick; Ctrl+C ends.")) << "\n";
  Tavrel_Key_Data model;
  // Empty at first, and no line is ever empty, so the first answer is printed even when no key is
  // held.
  std::string shown;
  int unanswered = 0;
  for (int polls = 0; !Stopped(cli.context(), polls); ++polls) {
    cli.DemoTick(polls);
    if (!PollInputState(cli.channel(), model)) {
      // Any answer sets the count back to 0, so only polls missed in a row end the watch.
      if (++unanswered >= kUnansweredPollLimit) {
        return cli.Fail(CliResult::BoardFailed,
                        Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                                                 "the board stopped answering; check that it is still plugged in.")));
      }
    } else {
      unanswered = 0;
      const std::string line =
          "held: " + Pressed(model.CurrentProfile().keys) + "   sends: " + Pressed(model.output_keys);
      // Prints changes only, and flushes each so that a reader on a pipe sees it at once.
      if (line != shown) {
        cli.out() << line << "\n" << std::flush;
        shown = line;
      }
    }
    // Sleeps after a missed poll too, which the two-second limit relies on.
    cli.clock().Sleep(kPollIntervalMs);
  }
  return CliResult::Done;
}

}  // namespace

void AddWatch(CLI::App& app, Cli& cli) {
  CLI::App* watch = app.add_subcommand(
      "watch",
      cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "print held keys as they change, until Ctrl+C (an input test)")));
  watch->footer(
      "Each line: the keys held on the stick, and the functions the board sends for them.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli watch\n"
      "  korvo-tavrel-cli --demo watch");
  watch->callback([&cli] { cli.action = [&cli] { return RunWatch(cli); }; });
}
