#include "ui/game_slots.h"

#include "config/names.h"

void GameSlots::UserChose(int slot) {
  users_slot_ = slot;
  game_.reset();
}

void GameSlots::Take(const WindowRequest& request) {
  switch (request.kind) {
    case WindowRequestKind::Select:
      UserChose(request.slot);
      return;
    case WindowRequestKind::Game:
      game_ = Game{request.slot, request.game};
      return;
    case WindowRequestKind::End:
      if (!game_ || !SameText(game_->name, request.game)) return;  // another game holds the slot
      game_.reset();
      if (request.slot >= 0) users_slot_ = request.slot;
      return;
  }
}
