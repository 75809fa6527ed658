// The slot switches of per-game profiles and of select: through the configuration window when it
// is open (it holds the board, and its highlight follows), otherwise on the board itself, holding
// the board only for the moment of the switch.
#pragma once

#include <string>

#include "cli/session.h"
#include "device/window_link.h"

struct SwitchOutcome {
  enum Status { Made, Held, Failed } status = Failed;
  int slot = -1;    // the slot made active (or to be made), -1 when the window picks the user's choice
  std::string why;  // Failed: the sentence that says why
};

// Carries out the request. On the board itself an End request with no slot of its own returns to
// `users_slot`.
SwitchOutcome SwitchSlot(Cli& cli, const WindowRequest& request, int users_slot);

// The settings file of the window, whose profile is the user's choice.
std::string SettingsFilePath(const Cli& cli);
