// Where the window keeps the user's files: the packaged launcher starts it in
// $XDG_CONFIG_HOME/korvo-arcade (by default ~/.config/korvo-arcade), and the window keeps
// setting.ini in the folder it is started in.
#pragma once

#include <string>

inline constexpr char kSettingsFileName[] = "setting.ini";
inline constexpr char kGameRulesFileName[] = "games.conf";

// $XDG_CONFIG_HOME/korvo-arcade when XDG_CONFIG_HOME is an absolute path, else
// $HOME/.config/korvo-arcade; empty when neither is known.
std::string UserConfigFolder();

// The slot (console * 4 + profile) the user chose in the window, as its setting.ini records it;
// the window's defaults when the file is missing or unreadable.
int ChosenSlot(const std::string& settings_path);
