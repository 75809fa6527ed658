/*
 * Switches the active slot through the configuration window's socket or, when no window is there,
 * directly on the board. SwitchSlot asks the window first and parks the connection in
 * cli.held_request; only an empty socket path or a NoWindow reply leads on to SwitchOnBoard, which
 * opens the board, loads a library profile if one is wanted, selects the slot and closes the board
 * again. ApplyGameRule turns the list of running games into one such request. Both routes end in a
 * SwitchOutcome, and the choice is remembered here only for direct switches that were not made for
 * a game.
 */
#include "cli/game_switch.h"

#include "cli/edit_slot.h"
#include "cli/library.h"
#include "cli/messages.h"
#include "cli/users_choice.h"
#include "config/names.h"
#include "config/user_folder.h"

namespace {

// Makes `slot` active; with `profile`, the library profile is put onto the slot first (only the
// pages that differ), and when that fails the slot is not made active.
SwitchOutcome SwitchOnBoard(Cli& cli, int slot, const std::string& profile) {
  std::string why;
  // The sink points at a local, so it must be reset before this function returns; keep early
  // returns out of the stretch up to that reset.
  cli.failure_sink = &why;
  bool made = cli.OpenBoard();
  if (made && !profile.empty()) made = LoadLibraryProfile(cli, profile, slot) == CliResult::Done;
  if (made) {
    Tavrel_Key_Data model;
    SelectSlotOf(model, slot);
    const Outcome selected = SelectActiveSlotExchange(cli.channel(), cli.clock(), model);
    made = selected == Outcome::Answered;
    if (!made) cli.BoardFailure(selected, BoardWork::Selecting, slot);
  }
  cli.CloseBoard();
  cli.failure_sink = nullptr;
  return {made ? SwitchOutcome::Made : SwitchOutcome::Failed, slot, why};
}

// Until what the window holds a request, in the reader's language: the window sends it in English.
std::string HeldUntil(const Cli& cli, const WindowReply& reply) { return Say(cli.ui_language(), reply.sentence.c_str()); }

// The window's answer as the outcome of the request.
SwitchOutcome FromReply(const Cli& cli, const WindowReply& reply, int slot) {
  switch (reply.status) {
    case WindowReply::Done:
      return {SwitchOutcome::Made, slot, {}};
    case WindowReply::Held:
      return {SwitchOutcome::Held, slot, HeldUntil(cli, reply)};
    case WindowReply::NoBoard:
      return {SwitchOutcome::Failed, slot,
              Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the configuration window holds no board.")),
              true};
    // These three share one result: a plain failure carrying the window's own sentence, with
    // no_board left false.
    case WindowReply::NoWindow:
    case WindowReply::Failed:
    case WindowReply::NoAnswer:
      break;
  }
  return {SwitchOutcome::Failed, slot, reply.sentence};
}

}  // namespace

const std::string& GameRecordPath(const Cli& cli) {
  return cli.demo ? cli.context().demo_game_record : cli.context().game_record;
}

SwitchOutcome ApplyGameRule(Cli& cli, const std::vector<GameEntry>& entries, const std::string& ended, int back,
                            int users_slot) {
  const std::optional<GameEntry> in_force = GameInForce(entries);
  if (in_force) {
    return SwitchSlot(cli, {WindowRequestKind::Game, in_force->slot, in_force->game, in_force->profile}, users_slot);
  }
  return SwitchSlot(cli, {WindowRequestKind::End, back, ended}, users_slot);
}

std::string SettingsFilePath(const Cli& cli) { return cli.context().config_folder + "/" + kSettingsFileName; }

SwitchOutcome SwitchSlot(Cli& cli, const WindowRequest& request, int users_slot) {
  const std::string& refused = cli.context().private_folder_error;
  // Told once per Cli, however many switches follow; the switch itself still goes on below.
  if (!refused.empty() && !cli.private_folder_told) {
    cli.private_folder_told = true;
    cli.Tell(Say(cli.ui_language(),
                 QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                   "%1 The configuration window is not asked, and running games are not recorded."),
                 {refused}));
  }
  const std::string& socket = cli.demo ? cli.context().demo_window_socket : cli.context().window_socket;
  if (!socket.empty()) {
    WindowConnection held;
    const WindowReply reply = AskWindow(socket, request, kWindowAnswerMs, &held);
    // Any other reply, even Failed or NoAnswer, is final here: falling through to the board would
    // compete with a window that holds it.
    if (reply.status != WindowReply::NoWindow) {
      // The request the window held before is withdrawn, unless carried out already.
      cli.held_request = std::move(held);
      // A held Game or End request returns at once as Held, and its connection stays open in
      // cli.held_request.
      if (reply.status != WindowReply::Held || request.kind != WindowRequestKind::Select) {
        return FromReply(cli, reply, request.slot);
      }
      // The user waits for select: its result, or nothing changed.
      const WindowReply last = cli.held_request.Await(kSelectHeldMs);
      cli.held_request.Close();
      if (last.status != WindowReply::NoAnswer) return FromReply(cli, last, request.slot);
      return {SwitchOutcome::Failed, request.slot,
              Say(cli.ui_language(),
                  QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the configuration window is busy and would make the switch only "
                                                        "%1; the request was withdrawn and nothing changed."),
                  {HeldUntil(cli, reply)})};
    }
  }
  // An End request with slot -1 and users_slot 3 gives 3; a request for slot 0 or above keeps its
  // own.
  const int slot = request.slot >= 0 ? request.slot : users_slot;
  const SwitchOutcome outcome =
      SwitchOnBoard(cli, slot, request.kind == WindowRequestKind::Game ? request.profile : std::string());
  // A game's slot is left out, so that a temporary switch does not become the user's choice.
  if (outcome.status == SwitchOutcome::Made && request.kind != WindowRequestKind::Game) RememberChoice(cli, slot);
  return outcome;
}
