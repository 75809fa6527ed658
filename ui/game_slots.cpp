#include "ui/game_slots.h"

#include "config/names.h"

void GameSlots::SetRecord(std::string path, std::string proc_root) {
  // Read at the first Refresh: a game in force then counts as a change, so the window applies it.
  record_path_ = std::move(path);
  proc_root_ = std::move(proc_root);
}

void GameSlots::UserChose(int slot) {
  users_slot_ = slot;
  overridden_ = GameInForce(entries_);
  game_.reset();
}

void GameSlots::Take(const WindowRequest& request) {
  switch (request.kind) {
    case WindowRequestKind::Select:
      UserChose(request.slot);
      return;
    case WindowRequestKind::Game:
      if (!has_record()) {
        own_record_.push_back({0, ++own_serial_, request.slot, kAddedByRun, request.profile, request.game});
      }
      break;
    case WindowRequestKind::End:
      // --back: the slot after the game is the user's choice, when the game named was in force.
      if (request.slot >= 0 && game_ && SameText(game_->name, request.game)) users_slot_ = request.slot;
      if (!has_record()) {
        std::erase_if(own_record_, [&request](const GameEntry& e) { return SameText(e.game, request.game); });
      }
      break;
  }
  Refresh();
}

std::optional<GameEntry> GameSlots::InForce() const {
  std::optional<GameEntry> in_force = GameInForce(entries_);
  if (in_force && overridden_ && *in_force == *overridden_) return std::nullopt;
  return in_force;
}

bool GameSlots::Refresh() {
  entries_ = has_record() ? ReadGameRecord(record_path_, proc_root_) : own_record_;
  const std::optional<GameEntry> in_force = InForce();
  std::optional<Game> now;
  if (in_force) now = Game{in_force->slot, in_force->game, in_force->profile, in_force->pid, in_force->start_ticks};
  const bool changed = now != game_;
  game_ = std::move(now);
  return changed;
}
