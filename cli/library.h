// The profile library from the command line: the "library" command, and the load that other
// commands (a game's own profile) reuse.
#pragma once

#include <string>

#include "cli/session.h"
#include "config/profile_library.h"

// Puts the library profile `name` onto `slot`, writing only the pages that differ and checking
// each. Before the slot is overwritten, a profile it holds that no library entry holds is saved
// into the library (under its own name, with " (2)" and so on when that is taken), and the
// command says so; when that save fails, nothing is written. A name the reader's code page
// cannot hold is refused before the board is opened. Prints what happened on standard output.
CliResult LoadLibraryProfile(Cli& cli, const std::string& name, int slot);
