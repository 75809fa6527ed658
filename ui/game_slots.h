// Which slot the window shows and keeps active: by the rule of the record of running games, the
// slot of the game started last, else the user's choice (the one setting.ini stores). A game's
// slot is never the user's choice.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <vector>

#include "device/game_record.h"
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
    std::string profile;  // the library profile put onto the slot while it runs; empty when none
    // The entry's process and start time: a later run of the same game is another game.
    int pid = 0;
    uint64_t start_ticks = 0;
    bool operator==(const Game&) const = default;
  };

  // The record of running games (device/game_record.h) the window follows, and where processes
  // are looked up. Without one, the window keeps its own record from the requests it takes.
  void SetRecord(std::string path, std::string proc_root);
  bool has_record() const { return !record_path_.empty(); }

  // The user's choice as the window shows and stores it (a load, a selection), leaving a game's
  // hold as it is.
  void SetUsersSlot(int slot) { users_slot_ = slot; }
  // A choice the user made in the window: it ends the hold of the game in force on the shown slot.
  void UserChose(int slot);
  int users_slot() const { return users_slot_; }

  // A request from the command line: select is the user's choice; end with a slot makes it the
  // user's choice. Without a record file, game adds the game and end takes out the games of its
  // name; with one, korvo-tavrel-cli changed the record before it asked.
  void Take(const WindowRequest& request);
  // Reads the record again; true when the game in force changed.
  bool Refresh();

  // The game whose slot is in force, if any.
  const std::optional<Game>& game() const { return game_; }
  // The slot the window is to show and make active: the rule of device/game_record.h.
  int wanted() const { return game_ ? game_->slot : users_slot_; }

 private:
  // The game in force by the rule, unless the user chose another profile while it ran.
  std::optional<GameEntry> InForce() const;

  int users_slot_ = 0;
  std::string record_path_;
  std::string proc_root_;
  std::vector<GameEntry> own_record_;  // without a record file: the games the requests told of
  uint64_t own_serial_ = 0;            // their start order
  std::vector<GameEntry> entries_;     // as last read
  std::optional<GameEntry> overridden_;  // the game whose slot the user replaced with a choice of their own
  std::optional<Game> game_;
};
