// The slot switches of per-game profiles and of select: through the configuration window when it
// is open (it holds the board, and its highlight follows), otherwise on the board itself, holding
// the board only for the moment of the switch. With --demo, the demo window and the demo board.
#pragma once

#include <string>

#include <vector>

#include "cli/session.h"
#include "device/game_record.h"
#include "device/window_link.h"

struct SwitchOutcome {
  enum Status { Made, Held, Failed } status = Failed;
  int slot = -1;          // the slot made active (or to be made), -1 when the window picks the user's choice
  std::string why;        // Failed: the sentence that says why; Held: until what the window holds it
  bool no_board = false;  // Failed because the open window holds no board
};

// The longest the window may take to answer: a job on a slow board (a whole reload) runs first.
inline constexpr int kWindowAnswerMs = 30000;
// How long select waits for a request the window holds before it withdraws it.
inline constexpr int kSelectHeldMs = 10000;

// Carries out the request. On the board itself an End request with no slot of its own returns to
// `users_slot`, and a Game request's library profile is put onto its slot first (only what
// differs; what the slot held that the library lacks is kept in the library); the open window
// does that itself. A game's request the window holds stays in cli.held_request; select waits for its
// own, and withdraws it after kSelectHeldMs.
SwitchOutcome SwitchSlot(Cli& cli, const WindowRequest& request, int users_slot);

// The record of running games this command follows (device/game_record.h): --demo's, or the
// user's; empty when there is none (the private folder was refused), and each game then stands
// alone.
const std::string& GameRecordPath(const Cli& cli);

// Applies the record's rule: the game in force among `entries` gets its slot, or with none the
// board goes back to `back` (-1: the user's choice, `users_slot` on the board itself). `ended`
// names the game whose end this applies, for the window's end line. The window, when open,
// reads the record itself and makes the switch.
SwitchOutcome ApplyGameRule(Cli& cli, const std::vector<GameEntry>& entries, const std::string& ended, int back,
                            int users_slot);

// The settings file of the window, whose profile is the user's choice.
std::string SettingsFilePath(const Cli& cli);
