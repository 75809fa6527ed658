// The profile that is the user's choice, which per-game switches return to when a game ends.
//
// The window keeps it in setting.ini in the folder it was started in: the packaged launcher starts
// it in the user's config folder, a shell anywhere. While a window of the user's runs, its own file
// counts, found through the window's current folder. Without a setting.ini, the slot last made
// active as the user's choice from the command line counts (the board cannot be asked which
// slot it plays), then the window's defaults.
#pragma once

#include <string>

#include "cli/session.h"

// The settings file whose profile is the user's choice.
std::string UsersSettingsFile(const Cli& cli);
// The slot (console * 4 + profile) that is the user's choice now.
int UsersChoice(const Cli& cli);
// Keeps `slot` as the user's choice made on the board from the command line (no window took it).
void RememberChoice(const Cli& cli, int slot);

// Whose processes count as the user's: the context's owner, or this program's real uid.
unsigned ProcessOwner(const CliContext& context);
