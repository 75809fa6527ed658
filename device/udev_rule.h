// The udev rule that lets the logged-in user open the board: where it is looked for, and the
// command that applies it to a board already plugged in.
#pragma once

#include <string>
#include <vector>

constexpr char kUdevRuleFileName[] = "70-korvo-arcade.rules";
constexpr char kUdevApplyCommand[] =
    "sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=hidraw";

// The folders udev reads rules from, the one that wins first: the administrator's, then the
// packages'.
const std::vector<std::string>& UdevRuleFolders();

// The rule file udev uses: the first folder with an entry of that name decides. Its path when
// that entry is a regular file (or a link to one); empty when no folder has one, or when the
// entry masks the rule (a link to /dev/null, say).
std::string FindUdevRule(const std::vector<std::string>& folders);
