// The text the commands print about slots: one slot as a table, and what changed in one.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "config/key_data.h"

// The name as text in quotes, or "(no name)" when the board holds none.
std::string QuotedName(const std::string& bytes, int ui_language);

// "og/1  "Street"" and then one line per key: key, function, turbo, speed. The keys no screen shows
// (KEY0, KEY3, KEY16..KEY23) only with all_keys.
void PrintSlot(std::ostream& out, int slot, const ProfileStatus& profile, int ui_language, bool all_keys);

// One line per change from `before` to `after`: the name, then each key that changed
// ("key D-UP: function D-UP -> A, turbo off -> on").
std::vector<std::string> Changes(const ProfileStatus& before, const ProfileStatus& after, int ui_language);
