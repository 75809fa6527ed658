// Constant tables indexed by ButtonCode, ConsoleType and turbo speed level.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "key_data.h"

// The window's client area. The screens are laid out on its first 1024 x 768 pixels (the page);
// their backgrounds fill all of it.
constexpr int kWindowWidth = 1031;
constexpr int kWindowHeight = 779;

extern const std::array<std::string_view, kConsoleCount> ConsoleNames;
extern const std::array<std::string_view, kKeyCount> ButtonPictureNames;
extern const std::array<std::string_view, kKeyCount> ButtonMarkPictureNames;
extern const std::array<std::string_view, kKeyCount> RemapSetPictureNames;
extern const std::array<std::string_view, kKeyCount> RemapSetMarkPictureNames;
// The turbo screen's scale: each board speed and the hits a second the screen shows for it.
extern const std::array<int32_t, 5> TurboSpeedValues;
extern const std::array<std::string_view, 5> TurboSpeedLabels;
// The hits a second ("5".."25") of a board speed on the scale; nothing for a speed off it.
std::optional<std::string_view> TurboHitsOf(int32_t speed);
// The board speed of a hits-a-second label ("5".."25"); nothing for any other text.
std::optional<int32_t> TurboSpeedOfHits(std::string_view hits);
extern const std::array<LayoutPositions, kLayoutCount> DefaultLayoutPositions;

// Settings key stem of each code with a picture ("PAD_UP", "A", ...); empty for the others.
extern const std::array<std::string_view, kKeyCount> SettingsKeyStems;

// The fourteen codes with a key picture, in the order the settings file stores them.
extern const std::array<ButtonCode, 14> SettingsKeyOrder;

// True for 1, 2 and 4..15: the codes that have a key picture and a remap choice of their own.
constexpr bool HasOwnPicture(int code) { return code == 1 || code == 2 || (code >= 4 && code <= 15); }
constexpr bool IsValidCode(int code) { return code >= 0 && code < kKeyCount; }
// The code whose pictures a key shows: a mapped code outside 0..23 shows as no function.
constexpr ButtonCode ShownCode(int code) { return IsValidCode(code) ? code : kNoFunction; }
constexpr int SlotNumber(int console, int profile) { return console * 4 + profile; }
