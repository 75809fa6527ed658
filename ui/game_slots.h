// Which slot the window shows and keeps active: the user's choice (the one setting.ini stores),
// or a game's while korvo-tavrel-cli says the game runs. A game's slot is never the user's choice.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/window_link.h"

// Whoever asked the window for a switch, as the window answers it: `answer` sends one answer line
// (device/window_link.h) and, with `last`, closes the asker's connection; false when the asker
// has gone. `still_asks` is false once the asker closed its connection (none: always asks).
struct WindowAsker {
  int id = 0;
  std::function<bool(const std::string& line, bool last)> answer;
  std::function<bool()> still_asks;
};

class GameSlots {
 public:
  struct Game {
    int slot = 0;
    std::string name;
  };

  // The user's choice as the window shows and stores it (a load, a selection), leaving a game's
  // hold as it is.
  void SetUsersSlot(int slot) { users_slot_ = slot; }
  // A choice the user made in the window: it ends a game's hold on the shown slot.
  void UserChose(int slot);
  int users_slot() const { return users_slot_; }

  // A request from the command line: select is the user's choice; game puts the game's slot in
  // force; end returns to the user's choice (or makes the given slot the user's choice) when the
  // game named is the one in force, and changes nothing otherwise.
  void Take(const WindowRequest& request);

  // The game whose slot is in force, if any.
  const std::optional<Game>& game() const { return game_; }
  // The slot the window is to show and make active.
  int wanted() const { return game_ ? game_->slot : users_slot_; }

 private:
  int users_slot_ = 0;
  std::optional<Game> game_;
};
