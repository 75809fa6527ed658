// The whole-board backup file: all twelve slots as pretty-printed JSON with a stable key order,
// so two backups compare line by line. Reading checks the whole file before anything uses it.
//
//   { "format": "korvo-arcade-backup", "version": 1, "tool": "1.0.0", "date": "...",
//     "slots": [ { "slot": "one/1", "console": "one", "profile": 1,
//                  "name": "Street", "name_hex": "537472656574",
//                  "keys": [ { "key": "KEY0", "function": "KEY0", "turbo": false, "speed": 20 }, ...24 ] },
//                ...12 ] }
//
// Names are bytes of the interface language's code page; "name" is their text for reading,
// "name_hex" the bytes themselves, and the bytes win when the file is read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/message.h"
#include "key_data.h"

inline constexpr const char* kBackupFormat = "korvo-arcade-backup";
inline constexpr int kBackupVersion = 1;
inline constexpr int kBackupMinSpeed = 20;
inline constexpr int kBackupMaxSpeed = 100;

// One slot of a backup: profile_name holds the name bytes (empty when the board holds none);
// of each key only mapped_code, turbo_on and turbo_speed count.
using BoardProfiles = std::array<ProfileStatus, kSlotCount>;

struct Backup {
  std::string tool_version;
  std::string date;  // ISO 8601, UTC
  BoardProfiles profiles{};  // not "slots": Qt defines that word as a macro
};

// The file's text, ending in a newline.
std::string WriteBackupText(const Backup& backup, int ui_language);

// Parses and checks the whole text, in time linear in its size (a text above kBackupFileCap is
// refused unread). The JSON is read strictly: a member written twice in one object, at any
// level, and nesting deeper than a backup's are refused. On failure `error` says in the reader's
// language what is wrong and where ("slot 360/2, key 7 (D-LEFT): speed 140 is outside 20..100")
// and `backup` is left alone.
bool ReadBackupText(const std::string& text, int ui_language, Backup& backup, std::string& error,
                    const Translate& translate = Untranslated);

// Whether a file's text begins as a backup does: its "format" member, near the start, names
// kBackupFormat. Looks at the first few hundred bytes only; the file is not checked.
bool LooksLikeBackup(std::string_view text);

// The given slots alone, as the file's "slots" list in an object: { "slots": [ ... ] }.
std::string SlotsJsonText(const BoardProfiles& profiles, const std::vector<int>& slots, int ui_language);

// The tournament check of the given slots (TurboOnKeys, DoubledFunctions), as JSON:
//   { "ready": false, "slots": [ { "slot": "og/1", "name": "Street", "name_hex": "...", "ready": false,
//     "turbo_keys": ["KEY0", "LSB"], "doubled": [ { "function": "A", "keys": ["D-UP", "A"] } ] }, ... ] }
// "ready" is false where turbo is on; doubled buttons are a warning and do not change it.
std::string CheckJsonText(const BoardProfiles& profiles, const std::vector<int>& slots, int ui_language);

// The UTC time now, as the file stores it.
std::string BackupDateNow();

// The pieces of a slot's shape that the profile library's file shares with the backup.
using ProfileJson = nlohmann::ordered_json;
// The "keys" list: 24 objects of key, function, turbo and speed, in code order.
ProfileJson KeysJson(const std::array<KeySetting, kKeyCount>& keys);
// The text as the backup file is written: two-space indents, one line per key, a final newline.
std::string PrettyText(const ProfileJson& root);
// Parses as the backup is parsed (members written twice, nesting and the number of values
// refused); false with `error` saying why.
bool ParseJsonStrictly(const std::string& text, const Translate& translate, nlohmann::json& root, std::string& error);
// Reads the object's "keys" list with the backup's checks (all 24 keys, each once, every value in
// range); false with `error` naming the key ("key 7 (D-LEFT): speed 140 is outside 20..100").
bool ReadKeysJson(const nlohmann::json& object, const Translate& translate, std::array<KeySetting, kKeyCount>& keys,
                  std::string& error);
