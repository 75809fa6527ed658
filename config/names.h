// The names a person types and reads for slots, keys and functions: the command line, the
// backup file and any screen that lists them. Matching ignores case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "key_data.h"

// True when both texts are the same but for letter case (ASCII).
bool SameText(std::string_view a, std::string_view b);

// Short console family names in slot names, by ConsoleType: "one", "360", "og".
extern const std::array<std::string_view, kConsoleCount> ConsoleShortNames;

// "one/1" .. "og/4" for slots 0..11.
std::string SlotName(int slot);
// A slot from "360/2" (family/profile 1..4) or "1".."12"; nothing for anything else.
std::optional<int> ParseSlot(std::string_view text);

// The function a code stands for, as the remap screen labels it ("A", "LB", "D-UP", "NONE");
// codes no screen shows are named by their number ("KEY0", "KEY16").
std::string FunctionName(ButtonCode code);
// The names of all codes in code order, joined by ", ": every key and function a person can type.
std::string AllFunctionNames();
// A key is named by its own (default) function, except key 22, whose own function is none: it
// is "KEY22", as the help names it.
std::string KeyName(ButtonCode key);

// The remap screen's choice of the key's own function.
inline constexpr std::string_view kDefaultChoiceName = "DEFAULT";

// The code of a function name. With allow_default, "DEFAULT" (the remap screen's choice of the
// key's own function) gives kOwnFunction.
std::optional<ButtonCode> ParseFunction(std::string_view text, bool allow_default = false);
// The key of a name: KeyName's, or "KEY<n>" for any key; "NONE" is still key 22, as backups
// written before it was named KEY22 hold it.
std::optional<ButtonCode> ParseKey(std::string_view text);
