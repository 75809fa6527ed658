#include "cli/game_switch.h"

#include "cli/edit_slot.h"
#include "cli/users_choice.h"
#include "config/user_folder.h"

namespace {

// The window answers once its switch is done; a board that does not answer takes about a second.
constexpr int kWindowAnswerMs = 3000;

SwitchOutcome SwitchOnBoard(Cli& cli, int slot) {
  std::string why;
  cli.failure_sink = &why;
  bool made = cli.OpenBoard();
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

}  // namespace

std::string SettingsFilePath(const Cli& cli) { return cli.context().config_folder + "/" + kSettingsFileName; }

SwitchOutcome SwitchSlot(Cli& cli, const WindowRequest& request, int users_slot) {
  if (!cli.demo && !cli.context().window_socket.empty()) {
    const WindowReply reply = AskWindow(cli.context().window_socket, request, kWindowAnswerMs);
    switch (reply.status) {
      case WindowReply::NoWindow:
        break;
      case WindowReply::Done:
        return {SwitchOutcome::Made, request.slot, {}};
      case WindowReply::Held:
        return {SwitchOutcome::Held, request.slot, {}};
      case WindowReply::Failed:
      case WindowReply::NoAnswer:
        return {SwitchOutcome::Failed, request.slot, reply.sentence};
    }
  }
  const int slot = request.slot >= 0 ? request.slot : users_slot;
  const SwitchOutcome outcome = SwitchOnBoard(cli, slot);
  if (outcome.status == SwitchOutcome::Made && request.kind != WindowRequestKind::Game) RememberChoice(cli, slot);
  return outcome;
}
