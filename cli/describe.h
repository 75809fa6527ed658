// The text the commands print about slots: one slot as a table, and what changed in one.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "config/key_data.h"

// Text from outside (names, paths, values from files) as it may reach a terminal: control
// characters (C0, DEL, C1) written as escapes ("\x1b", "\u009b"), so none can move the cursor or
// recolour the terminal. Applying it twice changes nothing more.
std::string TerminalText(const std::string& text);

// The name as text in quotes (TerminalText), or "(no name)" when the board holds none.
std::string QuotedName(const std::string& bytes, int ui_language);

// "og/1  "Street"" and then one line per key: key, function, turbo, speed (the keys no screen
// shows, KEY0, KEY3, KEY16..KEY23, only with all_keys), then the turbo speed line.
void PrintSlot(std::ostream& out, int slot, const ProfileStatus& profile, int ui_language, bool all_keys);
// The key lines and the turbo speed line of PrintSlot, without the slot's line.
void PrintKeyTable(std::ostream& out, const ProfileStatus& profile, bool all_keys);

// The profile's turbo speed as the turbo screen shows it: the turbo keys' one speed ("10 hits/s"),
// key 23's with "(no key has turbo on)", or "mixed (…)" when the turbo keys differ.
std::string TurboSpeedLine(const std::array<KeySetting, kKeyCount>& keys);

// A turbo speed as the turbo screen shows it: "15 hits/s"; a board value off that scale as
// "board value 40".
std::string SpeedText(int32_t speed);

// The turbo keys' speed as the turbo screen shows it ("10 hits/s", key 23's when no key has turbo
// on), or each turbo key's own when they differ: "X 10 hits/s, B 20 hits/s".
std::string TurboSpeedsText(const std::array<KeySetting, kKeyCount>& keys);

// Whose turbo speeds a change lists: each key's (a restore writes every key's own), or the
// slot's once (the window's saves stamp the slot's speed on every key).
enum class SpeedChanges { PerKey, SlotOnce };

// One line per change from `before` to `after`: the name, then each key that changed
// ("key D-UP: function D-UP -> A, turbo off -> on"), and with SlotOnce the speed a key switched on
// got ("turbo off -> on at 10 hits/s") and the turbo keys' speeds (TurboSpeedsText) last.
std::vector<std::string> Changes(const ProfileStatus& before, const ProfileStatus& after, int ui_language,
                                 SpeedChanges speeds);

// After a write that failed: what the slot holds now against `before`, as read again ("read
// again, it now holds: key A: function A -> LB"), or that it could not be read again (`now` null).
std::string SlotNowHolds(const ProfileStatus& before, const ProfileStatus* now, int ui_language);
