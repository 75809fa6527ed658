#include "backup_file.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>

#include "codepage.h"
#include "names.h"
#include "tables.h"
#include "ui_language.h"

namespace {

using Json = nlohmann::ordered_json;

// A problem found in the file, already located ("slot og/1, key 14 (A): ...").
struct Rejected : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr ButtonCode kTurboBitCode = 23;
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr uint8_t kNameEnds[] = {0x00, 0xFF};  // bytes that end a name on the board

std::string ToHex(const std::string& bytes) {
  std::string hex;
  for (const unsigned char b : bytes) {
    hex.push_back(kHexDigits[b >> 4]);
    hex.push_back(kHexDigits[b & 15]);
  }
  return hex;
}

std::optional<std::string> FromHex(const std::string& hex) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

Json KeyJson(const KeySetting& key, int code) {
  Json json;
  json["key"] = KeyName(code);
  json["function"] = FunctionName(ShownCode(key.mapped_code));
  json["turbo"] = key.turbo_on;
  json["speed"] = key.turbo_speed;
  return json;
}

Json SlotJson(const ProfileStatus& profile, int slot, int ui_language) {
  Json json;
  json["console"] = ConsoleShortNames[slot / kProfileCount];
  json["profile"] = slot % kProfileCount + 1;
  json["name"] = NarrowToUtf8(profile.profile_name, ui_language);
  json["name_hex"] = ToHex(profile.profile_name);
  Json keys = Json::array();
  for (int k = 0; k < kKeyCount; ++k) keys.push_back(KeyJson(profile.keys[k], k));
  json["keys"] = std::move(keys);
  return json;
}

bool AllScalar(const Json& object) {
  return std::none_of(object.begin(), object.end(), [](const Json& v) { return v.is_structured(); });
}

// Pretty-printed with two-space indents, except that an object of plain values (a key) stays on
// one line: one line per key keeps the file short and its diffs readable.
void WritePretty(std::string& out, const Json& value, int depth) {
  const std::string inner(2 * (depth + 1), ' ');
  if (value.is_object() && !value.empty() && !AllScalar(value)) {
    out += "{\n";
    for (auto it = value.begin(); it != value.end(); ++it) {
      out += inner + Json(it.key()).dump() + ": ";
      WritePretty(out, it.value(), depth + 1);
      out += std::next(it) == value.end() ? "\n" : ",\n";
    }
    out += std::string(2 * depth, ' ') + "}";
  } else if (value.is_array() && !value.empty()) {
    out += "[\n";
    for (auto it = value.begin(); it != value.end(); ++it) {
      out += inner;
      WritePretty(out, *it, depth + 1);
      out += std::next(it) == value.end() ? "\n" : ",\n";
    }
    out += std::string(2 * depth, ' ') + "]";
  } else if (value.is_object()) {
    out += "{";
    for (auto it = value.begin(); it != value.end(); ++it) {
      out += (it == value.begin() ? "" : ", ") + Json(it.key()).dump() + ": " + it.value().dump();
    }
    out += "}";
  } else {
    out += value.dump();
  }
}

std::string PrettyText(const Json& root) {
  std::string text;
  WritePretty(text, root, 0);
  return text + "\n";
}

// --- reading -------------------------------------------------------------------------------

// A member of an object, of the wanted JSON type, or a located rejection.
const Json& Member(const Json& object, const char* name, Json::value_t type, const char* type_text,
                   const std::string& where) {
  const auto it = object.find(name);
  if (it == object.end()) throw Rejected(where + "\"" + name + "\" is missing");
  const bool integer_wanted = type == Json::value_t::number_integer;
  const bool fits = integer_wanted ? it->is_number_integer() : it->type() == type;
  if (!fits) throw Rejected(where + "\"" + name + "\" is not " + type_text);
  return *it;
}

// Whole numbers beyond the 64-bit range read as its end, which every range check rejects.
long long IntegerMember(const Json& object, const char* name, const std::string& where) {
  const Json& value = Member(object, name, Json::value_t::number_integer, "a whole number", where);
  if (value.is_number_unsigned()) {
    return static_cast<long long>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX));
  }
  return value.get<long long>();
}

std::string StringMember(const Json& object, const char* name, const std::string& where) {
  return Member(object, name, Json::value_t::string, "text", where).get<std::string>();
}

std::string KeyPlace(int slot, int code) {
  return "slot " + SlotName(slot) + ", key " + std::to_string(code) + " (" + KeyName(code) + ")";
}

void ReadHeader(const Json& root) {
  if (!root.is_object()) throw Rejected("the file is not a backup: it holds no JSON object");
  const auto format = root.find("format");
  if (format == root.end() || !format->is_string() || *format != kBackupFormat) {
    throw Rejected(std::string("the file is not a backup: \"format\" is not \"") + kBackupFormat + "\"");
  }
  const long long version = IntegerMember(root, "version", "");
  if (version > kBackupVersion) {
    throw Rejected("the file has version " + std::to_string(version) + ", newer than this tool reads (" +
                   std::to_string(kBackupVersion) + ")");
  }
  if (version < 1) throw Rejected("the file has version " + std::to_string(version) + ", which does not exist");
}

// The slot a slot object stands for, from its console family and profile number.
int SlotOf(const Json& object, size_t index) {
  const std::string where = "slots[" + std::to_string(index) + "]: ";
  if (!object.is_object()) throw Rejected(where + "is not an object");
  const std::string console = StringMember(object, "console", where);
  const long long profile = IntegerMember(object, "profile", where);
  const std::optional<int> slot = ParseSlot(console + "/" + std::to_string(profile));
  if (!slot) throw Rejected(where + "there is no slot " + console + "/" + std::to_string(profile));
  return *slot;
}

// True when `text` reads as the bytes in the code page of some interface language: a backup made
// in another language keeps its bytes.
bool NameTextMatches(const std::string& text, const std::string& bytes) {
  const std::span<const Language> languages = AllLanguages();
  return std::any_of(languages.begin(), languages.end(),
                     [&](Language language) { return text == NarrowToUtf8(bytes, language); });
}

std::string ReadName(const Json& object, int slot, int ui_language) {
  const std::string where = "slot " + SlotName(slot) + ": ";
  std::string bytes;
  if (object.contains("name_hex")) {
    const std::optional<std::string> decoded = FromHex(StringMember(object, "name_hex", where));
    if (!decoded) throw Rejected(where + "\"name_hex\" is not a string of hex byte pairs");
    bytes = *decoded;
  } else {
    const NameBytes name = NameToBytes(StringMember(object, "name", where), ui_language);
    if (!name.refused.empty()) throw Rejected(where + NameRefusal(name, ui_language));
    bytes = name.bytes;
  }
  if (bytes.size() > static_cast<size_t>(kNameBytes)) {
    throw Rejected(where + "the name is " + std::to_string(bytes.size()) + " bytes, longer than " +
                   std::to_string(kNameBytes));
  }
  for (const uint8_t end : kNameEnds) {
    if (bytes.find(static_cast<char>(end)) != std::string::npos) {
      throw Rejected(where + "the name holds the byte 0x" + ToHex(std::string(1, static_cast<char>(end))) +
                     ", which ends a name on the board");
    }
  }
  if (object.contains("name_hex") && object.contains("name") &&
      !NameTextMatches(StringMember(object, "name", where), bytes)) {
    throw Rejected(where + "\"name\" does not match \"name_hex\", which holds \"" + NarrowToUtf8(bytes, ui_language) +
                   "\"; correct one of them, or remove \"name_hex\"");
  }
  return bytes;
}

KeySetting ReadKey(const Json& object, int slot, int code) {
  const std::string place = KeyPlace(slot, code);
  const std::string where = place + ": ";
  const std::string function_text = StringMember(object, "function", where);
  const std::optional<ButtonCode> function = ParseFunction(function_text);
  if (!function) throw Rejected(where + "function \"" + function_text + "\" is unknown");
  const Json& turbo = Member(object, "turbo", Json::value_t::boolean, "true or false", where);
  const long long speed = IntegerMember(object, "speed", where);
  if (speed < kBackupMinSpeed || speed > kBackupMaxSpeed) {
    throw Rejected(where + "speed " + std::to_string(speed) + " is outside " + std::to_string(kBackupMinSpeed) +
                   ".." + std::to_string(kBackupMaxSpeed));
  }
  // Code 23's function bit is the turbo bit: the board holds it only with turbo on, and reads
  // no function with turbo on as code 23.
  if (*function == kTurboBitCode && !turbo.get<bool>()) {
    throw Rejected(where + "function " + function_text + " shares its bit with turbo, so turbo must be true");
  }
  if (*function == kNoFunction && turbo.get<bool>()) {
    throw Rejected(where + "function " + function_text + " with turbo on reads back as " + FunctionName(kTurboBitCode));
  }
  KeySetting key;
  key.key_code = code;
  key.mapped_code = *function;
  key.turbo_on = turbo.get<bool>();
  key.turbo_speed = static_cast<int32_t>(speed);
  return key;
}

void ReadKeys(const Json& object, int slot, ProfileStatus& profile) {
  const std::string where = "slot " + SlotName(slot) + ": ";
  const Json& keys = Member(object, "keys", Json::value_t::array, "a list", where);
  std::array<bool, kKeyCount> seen{};
  for (const Json& entry : keys) {
    if (!entry.is_object()) throw Rejected(where + "a key entry is not an object");
    const std::string key_text = StringMember(entry, "key", where + "a key entry: ");
    const std::optional<ButtonCode> code = ParseKey(key_text);
    if (!code) throw Rejected(where + "key \"" + key_text + "\" is unknown");
    if (seen[*code]) throw Rejected(KeyPlace(slot, *code) + " appears twice");
    seen[*code] = true;
    profile.keys[*code] = ReadKey(entry, slot, *code);
  }
  for (int code = 0; code < kKeyCount; ++code) {
    if (!seen[code]) throw Rejected(KeyPlace(slot, code) + " is missing");
  }
  profile.turbo_speed = profile.keys[kKeyCount - 1].turbo_speed;  // as a board read leaves it
}

BoardProfiles ReadSlots(const Json& root, int ui_language) {
  const std::string top_level;  // a named place: a temporary here reads as a dangling reference to GCC 14
  const Json& slots = Member(root, "slots", Json::value_t::array, "a list", top_level);
  BoardProfiles profiles{};
  std::array<bool, kSlotCount> seen{};
  for (size_t i = 0; i < slots.size(); ++i) {
    const int slot = SlotOf(slots[i], i);
    if (seen[slot]) throw Rejected("slot " + SlotName(slot) + " appears twice");
    seen[slot] = true;
    profiles[slot].profile_name = ReadName(slots[i], slot, ui_language);
    ReadKeys(slots[i], slot, profiles[slot]);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!seen[slot]) throw Rejected("slot " + SlotName(slot) + " is missing");
  }
  return profiles;
}

// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string ParseErrorText(const std::exception& e) {
  const std::string text = e.what();
  const size_t tag_end = text.find("] ");
  return tag_end == std::string::npos ? text : text.substr(tag_end + 2);
}

}  // namespace

std::string WriteBackupText(const Backup& backup, int ui_language) {
  Json root;
  root["format"] = kBackupFormat;
  root["version"] = kBackupVersion;
  root["tool"] = backup.tool_version;
  root["date"] = backup.date;
  Json slots = Json::array();
  for (int slot = 0; slot < kSlotCount; ++slot) slots.push_back(SlotJson(backup.profiles[slot], slot, ui_language));
  root["slots"] = std::move(slots);
  return PrettyText(root);
}

std::string SlotsJsonText(const BoardProfiles& profiles, const std::vector<int>& slots, int ui_language) {
  Json list = Json::array();
  for (const int slot : slots) list.push_back(SlotJson(profiles[slot], slot, ui_language));
  Json root;
  root["slots"] = std::move(list);
  return PrettyText(root);
}

bool ReadBackupText(const std::string& text, int ui_language, Backup& backup, std::string& error) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& e) {  // a syntax error, or a number too large to hold
    error = "the file is not valid JSON: " + ParseErrorText(e);
    return false;
  }
  try {
    ReadHeader(root);
    Backup read;
    read.profiles = ReadSlots(root, ui_language);
    if (const auto tool = root.find("tool"); tool != root.end() && tool->is_string()) read.tool_version = *tool;
    if (const auto date = root.find("date"); date != root.end() && date->is_string()) read.date = *date;
    backup = std::move(read);
    return true;
  } catch (const Rejected& e) {
    error = e.what();
    return false;
  }
}

std::string BackupDateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}
