// setting.ini: the chosen console, layout and profile, and the key-picture
// positions of both layouts. Names match without regard to letter case; an
// existing key keeps its place and spelling, a new key goes to the end of its
// section and a new section to the end of the file.

// Debian's SimpleIni.h keeps the template bodies behind SI_IMPLEMENTATION; this is
// the only file that uses it, so the bodies are compiled here.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "file_io.h"
#include "key_data.h"
#include "tables.h"

namespace {

constexpr const char* kConsoleSection = "ConsoleSelect";
constexpr const char* kConsoleTypeKey = "console_type";
constexpr const char* kLayoutTypeKey = "button_layout_type";
constexpr const char* kProfileIndexKey = "profile_Index";  // read as "profile_index": one key, case-blind

// Section of each layout, by ButtonLayoutType.
constexpr const char* kLayoutSections[kLayoutCount] = {"Button_Layout", "Stick_Layout"};

// Only this many characters of a value count, as the fixed 10-byte read buffer allowed.
constexpr size_t kValueChars = 9;

// The page the key pictures are placed on, and the size of a key picture.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 768;
constexpr int kPictureWidth = 76;
constexpr int kPictureHeight = 78;

std::string PositionKey(ButtonCode code, char axis) {
  return std::string(SettingsKeyStems[code]) + "_POS_" + axis;
}

// Loads the file into `ini`. A missing file is an empty one; an unreadable or refused one fails.
bool Load(const std::string& path, CSimpleIniA& ini) {
  std::string text;
  const ReadStatus status = ReadBoundedFile(path, text, kSettingsFileCap);
  if (status != ReadStatus::Ok && status != ReadStatus::Missing) return false;
  return ini.LoadData(text) >= 0;
}

// The value's first nine characters read as a decimal integer the way strtol takes
// them: leading blanks, an optional sign, then digits, anything after them ignored
// ("12ab" is 12). Text with no leading digits, or a missing key, gives `fallback`.
int32_t ReadInt(const CSimpleIniA& ini, const char* section, const char* key, int32_t fallback) {
  const char* value = ini.GetValue(section, key, nullptr);
  if (value == nullptr) return fallback;
  const std::string head = std::string(value).substr(0, kValueChars);
  char* end = nullptr;
  const long number = std::strtol(head.c_str(), &end, 10);
  return end == head.c_str() ? fallback : static_cast<int32_t>(number);
}

int32_t InRangeOr0(int32_t value, int32_t count) { return value >= 0 && value < count ? value : 0; }

// A picture placed with no pixel on the page could never be seen or dragged back.
bool OnPage(const Position& p) {
  return p.x > -kPictureWidth && p.y > -kPictureHeight && p.x < kPageWidth && p.y < kPageHeight;
}

void ReadLayout(const CSimpleIniA& ini, int layout, LayoutPositions& positions) {
  const char* section = kLayoutSections[layout];
  for (ButtonCode code : SettingsKeyOrder) {
    const Position fallback = DefaultLayoutPositions[layout][code];
    const Position read{ReadInt(ini, section, PositionKey(code, 'X').c_str(), fallback.x),
                        ReadInt(ini, section, PositionKey(code, 'Y').c_str(), fallback.y)};
    positions[code] = OnPage(read) ? read : fallback;
  }
}

struct Entry {
  const char* section;
  std::string key;
  int32_t value;
};

void AddLayoutEntries(const LayoutPositions& positions, int layout, std::vector<Entry>& entries) {
  for (ButtonCode code : SettingsKeyOrder) {
    entries.push_back({kLayoutSections[layout], PositionKey(code, 'X'), positions[code].x});
    entries.push_back({kLayoutSections[layout], PositionKey(code, 'Y'), positions[code].y});
  }
}

// One load-modify-save: stores the entries in order and replaces the file atomically.
// An existing file that cannot be read is left alone rather than replaced by a fresh one.
bool Store(const std::string& path, const std::vector<Entry>& entries) {
  CSimpleIniA ini;
  ini.SetSpaces(false);
  if (!Load(path, ini)) return false;
  for (const Entry& e : entries) {
    if (ini.SetValue(e.section, e.key.c_str(), std::to_string(e.value).c_str()) < 0) return false;
  }
  std::string text;
  if (ini.Save(text) < 0) return false;
  return ReplaceFileAtomically(path, text);
}

// Store, keeping the system's words for a failure in `error` (empty after a success).
bool StoreTelling(const std::string& path, const std::vector<Entry>& entries, std::string& error) {
  errno = 0;
  const bool stored = Store(path, entries);
  error = stored ? "" : std::strerror(errno != 0 ? errno : EIO);
  return stored;
}

}  // namespace

void Tavrel_Key_Data::ReadSettings(const std::string& path) {
  setting_path = path;
  CSimpleIniA ini;
  Load(path, ini);  // an unreadable file reads as empty: every value takes its default
  console_type = InRangeOr0(ReadInt(ini, kConsoleSection, kConsoleTypeKey, 0), kConsoleCount);
  button_layout_type = InRangeOr0(ReadInt(ini, kConsoleSection, kLayoutTypeKey, 0), kLayoutCount);
  profile_index = InRangeOr0(ReadInt(ini, kConsoleSection, kProfileIndexKey, 0), kProfileCount);
  ReadLayout(ini, 1, layout_positions[1]);
  ReadLayout(ini, 0, layout_positions[0]);
}

bool Tavrel_Key_Data::WriteProfileIndex() {
  return StoreTelling(setting_path, {{kConsoleSection, kProfileIndexKey, profile_index}}, settings_error);
}

bool Tavrel_Key_Data::WriteConsoleSelect() {
  return StoreTelling(setting_path,
                      {{kConsoleSection, kConsoleTypeKey, console_type},
                       {kConsoleSection, kLayoutTypeKey, button_layout_type}},
                      settings_error);
}

bool Tavrel_Key_Data::WriteLayoutPositions() {
  std::vector<Entry> entries;
  AddLayoutEntries(layout_positions[0], 0, entries);
  AddLayoutEntries(layout_positions[1], 1, entries);
  return StoreTelling(setting_path, entries, settings_error);
}
