#include "cli/session.h"

#include <algorithm>
#include <array>
#include <istream>
#include <iterator>

#include "cli/describe.h"
#include "config/names.h"
#include "config/tables.h"
#include "device/demo_board.h"
#include "device/udev_rule.h"

namespace {

struct ExitRow {
  CliResult result;
  int code;
};
// Clear of 100..127, which CLI11 uses for its own errors.
constexpr ExitRow kExitCodes[] = {
    {CliResult::Done, 0},     {CliResult::BoardFailed, 1},  {CliResult::FileFailed, 1},
    {CliResult::BadUsage, 2}, {CliResult::FileRejected, 2},
};


}  // namespace

std::string PermissionAdvice() {
  const std::string rule = FindUdevRule(UdevRuleFolders());
  const std::string apply = std::string("\"") + kUdevApplyCommand + "\"";
  if (!rule.empty()) return "the udev rule " + rule + " is installed; apply it with " + apply + ", or unplug and replug the board";
  return std::string("the udev rule ") + kUdevRuleFileName +
         " is not installed; install the korvo-arcade package (or copy the rule file to /etc/udev/rules.d, see "
         "\"Permissions\" in the README), then run " + apply + ", or unplug and replug the board";
}

int ExitCode(CliResult result) {
  for (const ExitRow& row : kExitCodes) {
    if (row.result == result) return row.code;
  }
  return 1;
}

CliResult Cli::Fail(CliResult result, const std::string& sentence) {
  ProgressDone();
  err() << "korvo-tavrel-cli: " << TerminalText(sentence) << "\n";
  return result;
}

Transport& Cli::transport() {
  if (demo && !demo_transport_) {
    demo_board_ = std::make_unique<SimulatedBoard>();
    FillDemoBoard(*demo_board_, ui_language());
    demo_board_->record_requests = false;
    demo_transport_ = demo_board_->MakeTransport();
  }
  return demo ? *demo_transport_ : *context_.transport;
}

bool Cli::OpenBoard() {
  if (channel_.board_handle) return true;
  OpenResult opened = device_path.empty() ? transport().OpenBoard(kBoardVendorId, kBoardProductId)
                                          : transport().OpenBoardAt(device_path);
  switch (opened.status) {
    case OpenStatus::Opened:
      if (!LockBoard(opened.path)) return false;
      channel_.board_handle = std::move(opened.link);
      return true;
    case OpenStatus::NoAccess:
      Fail(CliResult::BoardFailed, "the board at " + opened.path + " cannot be opened (" + opened.error +
                                       "): no permission; " + PermissionAdvice() + ".");
      return false;
    case OpenStatus::NotFound:
      break;
  }
  Fail(CliResult::BoardFailed, device_path.empty()
                                   ? "no Korvo board (0c12:0bf7) was found; plug it in and try again."
                                   : "there is no Korvo board at " + device_path +
                                         "; \"korvo-tavrel-cli list\" shows the boards found.");
  return false;
}

bool Cli::LockBoard(const std::string& node) {
  if (demo || !context_.lock_board) return true;
  if (lock_.TryAcquire(node)) return true;
  if (!lock_.error().empty()) {
    Fail(CliResult::BoardFailed, "the board at " + node + " cannot be locked (" + lock_.error() +
                                     "), so it is not used; try again.");
  } else {
    const std::string holder = lock_.holder().empty() ? "another program" : lock_.holder();
    Fail(CliResult::BoardFailed, "the board at " + node + " is in use by " + holder +
                                     "; close the configuration window or wait for that command to end, then try again.");
  }
  return false;
}

std::string SlotTitle(int slot) {
  const std::string_view family = ConsoleNames[slot / kProfileCount];
  return "profile " + std::to_string(slot % kProfileCount + 1) + " of " + std::string(family) + " (" +
         SlotName(slot) + ")";
}

CliResult Cli::BoardFailure(Outcome outcome, BoardWork work, int slot, const std::string& detail) {
  const std::string gone = outcome == Outcome::BoardGone ? " (the board was disconnected)" : "";
  const std::string title = SlotTitle(slot);
  std::string sentence;
  switch (work) {
    case BoardWork::Reading:
      sentence = title + " could not be read from the board" + gone +
                 "; check that the board is in configuration mode, then unplug it and plug it in again.";
      break;
    case BoardWork::Writing:
      sentence = "the board did not take the change to " + title + gone + "; " + detail +
                 "; check the connection, then try again.";
      break;
    case BoardWork::Selecting:
      sentence = "the board did not switch to " + title + gone + "; check the connection, then try again.";
      break;
  }
  return Fail(CliResult::BoardFailed, sentence);
}

CliResult Cli::WriteFailure(Outcome outcome, int slot, const ProfileStatus& before) {
  BoardReadResult again;
  again.outcome = outcome;
  if (outcome == Outcome::NotAnswered) again = ReadBoardSlots(channel_, clock(), {slot});
  const ProfileStatus* now = again.outcome == Outcome::Answered ? &again.profiles[slot] : nullptr;
  return BoardFailure(outcome, BoardWork::Writing, slot, SlotNowHolds(before, now, ui_language()));
}

void Cli::DemoTick(int poll) {
  constexpr int kPollsPerStep = 5;  // 150 ms at the 30 ms poll
  if (demo_board_) demo_board_->held_keys = DemoHeldKeys(static_cast<size_t>(poll / kPollsPerStep));
}

bool Cli::ReadSlots(const std::vector<int>& slots, BoardProfiles& profiles) {
  BoardReadResult read = ReadBoardSlots(channel_, clock(), slots, Progress());
  ProgressDone();
  if (read.outcome != Outcome::Answered) {
    BoardFailure(read.outcome, BoardWork::Reading, read.failed_slot);
    return false;
  }
  profiles = read.profiles;
  return true;
}

BoardProgress Cli::Progress() {
  if (!context_.progress) return {};
  return [this](BoardStep step, int index, int count) {
    err() << "\r" << (step == BoardStep::Reading ? "Reading" : "Writing") << " slot " << index << " of " << count
          << "\033[K" << std::flush;
    progress_shown_ = true;
  };
}

void Cli::ProgressDone() {
  if (!progress_shown_) return;
  err() << "\r\033[K" << std::flush;
  progress_shown_ = false;
}

std::string StandardInput(Cli& cli) {
  return std::string(std::istreambuf_iterator<char>(*cli.context().in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<int>> ParseSlots(Cli& cli, const std::vector<std::string>& names) {
  std::vector<int> slots;
  for (const std::string& name : names) {
    const std::optional<int> slot = ParseSlot(name);
    if (!slot) {
      cli.Fail(CliResult::BadUsage, "\"" + name + "\" is not a slot; slots are one/1..one/4, 360/1..360/4, "
                                                  "og/1..og/4 or 1..12.");
      return std::nullopt;
    }
    if (std::find(slots.begin(), slots.end(), *slot) == slots.end()) slots.push_back(*slot);
  }
  return slots;
}
