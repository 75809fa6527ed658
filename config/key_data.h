// The in-memory configuration model: the chosen console family, profile and
// direction layout, the twelve profiles of the board, the key-picture positions
// of both layouts, and the working copies the editing screens change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using ConsoleType = int32_t;       // 0..2
using ProfileIndex = int32_t;      // 0..3
using ButtonLayoutType = int32_t;  // 0 direction buttons, 1 stick
using ButtonCode = int32_t;        // 0..23, 22 = no function

constexpr int kConsoleCount = 3;
constexpr int kProfileCount = 4;
constexpr int kSlotCount = kConsoleCount * kProfileCount;  // slot = console * 4 + profile
constexpr int kKeyCount = 24;
constexpr int kLayoutCount = 2;
constexpr ButtonCode kNoFunction = 22;
constexpr ButtonCode kOwnFunction = 23;  // remap choice: back to the key's own code
constexpr ButtonCode kTurboFlagFunction = 23;  // its bit in a key record is the turbo flag's
constexpr int kNameBytes = 32;           // profile name field on the board

struct KeySetting {
  int32_t key_code = 0;
  int32_t mapped_code = 0;
  int32_t turbo_speed = 0;
  bool turbo_on = false;
  bool pressed = false;
  bool operator==(const KeySetting&) const = default;
};

struct ProfileStatus {
  std::string profile_name;  // bytes of the narrow code page, at most 32 from the board
  int32_t turbo_speed = 0;
  std::array<KeySetting, kKeyCount> keys{};
  bool operator==(const ProfileStatus&) const = default;
};

// The name a profile shows while the board holds none for it: "Config 1" .. "Config 4".
std::string DefaultProfileName(int profile);

// The turbo speed of a profile's keys as one value: the speed every shown key (the fourteen with
// a picture of their own) with turbo on holds, or key 23's when none has turbo on; nothing when
// those turbo keys hold different speeds.
std::optional<int32_t> TurboKeysSpeed(const std::array<KeySetting, kKeyCount>& keys);
// Whether key k is one the turbo screen shows, with turbo on; whether any key is.
bool IsTurboKey(const std::array<KeySetting, kKeyCount>& keys, int k);
bool AnyTurboKey(const std::array<KeySetting, kKeyCount>& keys);

// Turbo as a tournament judge would see it, over all 24 keys. The board keeps the turbo flag in the
// bit of function 23, so a key that sends function 23 (key 23 at its own function, as every
// board's default profile holds it) reads back as turbo on whether or not it was switched on:
// the record cannot tell them apart, and that bit is taken as the function, not as turbo.
bool TurboCounts(const KeySetting& key);
// The keys with turbo on by that rule, in code order.
std::vector<int> TurboOnKeys(const std::array<KeySetting, kKeyCount>& keys);
// A function sent by two or more keys, and those keys in code order.
struct DoubledFunction {
  ButtonCode function;
  std::vector<int> keys;
  bool operator==(const DoubledFunction&) const = default;
};
// Every function two or more keys send, in code order; no function (22) is never doubled.
std::vector<DoubledFunction> DoubledFunctions(const std::array<KeySetting, kKeyCount>& keys);
// The keys with every turbo that counts switched off; speeds and functions stay.
std::array<KeySetting, kKeyCount> WithoutTurbo(std::array<KeySetting, kKeyCount> keys);

// The model's turbo_speed when a save keeps each key's own speed instead of stamping one.
constexpr int32_t kEachKeysOwnSpeed = -1;

struct ConsoleStatus {
  std::array<ProfileStatus, kProfileCount> profile_status{};
};

struct Position {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Position&) const = default;
};
using LayoutPositions = std::array<Position, kKeyCount>;

enum class ProfileFileResult {
  Written,
  CannotWrite,   // could not create, write or replace the file
  Accepted,
  CannotOpen,
  TooShort,      // fewer than 109 bytes
  TooLarge,      // more than a profile file could be (kProfileFileCap)
  WholeBackup,   // a backup of the whole board, which restore writes
  WrongMagic,    // does not start with "Korvo"
  BadContent,    // a mapped code above 23
};

class Tavrel_Key_Data {
 public:
  Tavrel_Key_Data();

  ConsoleType console_type = 0;
  ProfileIndex profile_index = 0;
  ButtonLayoutType button_layout_type = 0;
  int32_t turbo_speed = 0;  // what the next key save stamps on every key, or kEachKeysOwnSpeed
  std::string setting_path;
  std::array<LayoutPositions, kLayoutCount> layout_positions{};
  std::array<LayoutPositions, kLayoutCount> layout_draft{};
  std::array<ConsoleStatus, kConsoleCount> console_status{};
  std::array<KeySetting, kKeyCount> edit_keys{};
  std::string edit_name;  // the name a rename or an import is about to write
  // Which slots the last load read completely; the others hold defaults or stale values and
  // must not be written from the model.
  std::array<bool, kSlotCount> slot_read{};
  std::array<KeySetting, kKeyCount> output_keys{};

  ProfileStatus& CurrentProfile();
  const ProfileStatus& CurrentProfile() const;
  bool CurrentProfileRead() const;
  // The profile of slot 0..11 (console * 4 + profile). Looking a profile up by slot keeps an
  // out-of-range profile number (console 0, profile 4 is slot 4) inside the twelve profiles.
  ProfileStatus& SlotProfile(int slot);
  const ProfileStatus& SlotProfile(int slot) const;

  // Settings file (setting.ini). Reads clamp every value into its range. A write that fails
  // leaves the file as it was and the system's reason in settings_error.
  void ReadSettings(const std::string& path);
  bool WriteProfileIndex();
  bool WriteConsoleSelect();
  bool WriteLayoutPositions();
  std::string settings_error;

  // Profile export file (109 bytes, "Korvo"). Both act on the current profile. The name is cut
  // and read in whole characters of the code page of ui_language (1 Traditional Chinese).
  ProfileFileResult WriteProfileFile(const std::string& path, int ui_language = 2) const;
  ProfileFileResult ReadProfileFile(const std::string& path, int ui_language = 2);
  // The same file read for a write to the board: only edit_keys and edit_name change.
  ProfileFileResult ReadProfileFileForWrite(const std::string& path, int ui_language = 2);
  // The file's bytes, and the read of bytes already in memory (standard input).
  std::string ProfileFileBytes(int ui_language = 2) const;
  ProfileFileResult ReadProfileBytesForWrite(const std::string& bytes, int ui_language = 2);
};
