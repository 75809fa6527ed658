#include "backup_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "codepage.h"
#include "file_io.h"
#include "names.h"
#include "tables.h"
#include "ui_language.h"

namespace {

using Json = nlohmann::ordered_json;

// A problem found in the file, already located ("slot og/1, key 14 (A): ...").
struct Rejected : std::runtime_error {
  using std::runtime_error::runtime_error;
};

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

}  // namespace

ProfileJson KeysJson(const std::array<KeySetting, kKeyCount>& keys) {
  Json list = Json::array();
  for (int k = 0; k < kKeyCount; ++k) list.push_back(KeyJson(keys[k], k));
  return list;
}

namespace {

Json SlotJson(const ProfileStatus& profile, int slot, int ui_language) {
  Json json;
  json["console"] = ConsoleShortNames[slot / kProfileCount];
  json["profile"] = slot % kProfileCount + 1;
  json["name"] = NarrowToUtf8(profile.profile_name, ui_language);
  json["name_hex"] = ToHex(profile.profile_name);
  json["keys"] = KeysJson(profile.keys);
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

}  // namespace

std::string PrettyText(const ProfileJson& root) {
  std::string text;
  WritePretty(text, root, 0);
  return text + "\n";
}

namespace {

// --- reading -------------------------------------------------------------------------------

// Objects read into std::map: a member is found in log n, so a file of many members stays linear
// enough; the order of members does not matter when reading.
using ReadJson = nlohmann::json;

// A backup nests five deep (file, "slots", slot, "keys", key); deeper is not a backup.
constexpr int kMaxDepth = 8;
// A backup holds about 1,300 JSON values (12 slots of 24 keys of 4); a file of many more is not one,
// and refusing it before the document is built keeps the check of a file at the cap short.
constexpr size_t kMaxValues = 16384;

// One pass over the text with nlohmann's SAX interface: each event is checked first (the depth,
// the number of values, every member written twice, named with its place: "slots[3].keys[5]")
// and only then handed to the document being built, so the parse stops at the first fault and
// never builds more than kMaxValues values or kMaxDepth levels. The text is read once.
class StrictPass {
 public:
  using Number = ReadJson::number_integer_t;
  using Unsigned = ReadJson::number_unsigned_t;
  using Float = ReadJson::number_float_t;

  // The document is built into `root`; it is whole only when the parse passed.
  StrictPass(const std::string& text, const Translate& translate, ReadJson& root)
      : text_(text), translate_(translate), dom_(root, false) {}

  // Empty when the text passes; else what is wrong.
  const std::string& fault() const { return fault_; }

  bool null() { return Value() && dom_.null(); }
  bool boolean(bool value) { return Value() && dom_.boolean(value); }
  bool number_integer(Number value) { return Value() && dom_.number_integer(value); }
  bool number_unsigned(Unsigned value) { return Value() && dom_.number_unsigned(value); }
  bool number_float(Float value, const std::string& text) {
    return std::isfinite(value) ? Value() && dom_.number_float(value, text) : Invalid();
  }
  bool string(std::string& value) { return Value() && dom_.string(value); }
  bool binary(ReadJson::binary_t& value) { return Value() && dom_.binary(value); }
  bool start_object(size_t count) { return Open(false) && dom_.start_object(count); }
  bool start_array(size_t count) { return Open(true) && dom_.start_array(count); }
  bool end_object() { return Close() && dom_.end_object(); }
  bool end_array() { return Close() && dom_.end_array(); }

  bool key(std::string& name) {
    key_ = name;
    if (Frame& top = frames_[depth_ - 1]; !top.Seen(name)) return dom_.key(name);
    return Refuse(Twice());
  }

  bool parse_error(size_t position, const std::string&, const ReadJson::exception&) {
    const auto [line, column] = LineAndColumn(position);
    return Refuse(Say(translate_, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file is not valid JSON (line %1, column %2)"),
                      {std::to_string(line), std::to_string(column)}));
  }

 private:
  // Frames are kept when closed and used again by the next container at their depth, so a file
  // of many small objects does not allocate a frame for each.
  struct Frame {
    bool array = false;
    size_t index = 0;   // of an array: the element being read
    std::string step;   // how the parent reaches it: ".keys", "[3]"
    // Of an object: its members so far. A few are compared in turn; past kListedKeys they go into
    // a hash set, so a huge object is still checked in linear time.
    std::vector<std::string> keys;
    std::unordered_set<std::string> many;

    static constexpr size_t kListedKeys = 16;

    void Reset(bool is_array) {
      array = is_array;
      index = 0;
      step.clear();
      keys.clear();
      many.clear();
    }
    // True when the object had the member already; else it is added.
    bool Seen(const std::string& name) {
      if (many.empty() && keys.size() < kListedKeys) {
        if (std::find(keys.begin(), keys.end(), name) != keys.end()) return true;
        keys.push_back(name);
        return false;
      }
      if (many.empty()) many.insert(keys.begin(), keys.end());
      return !many.insert(name).second;
    }
  };

  bool Refuse(std::string fault) {
    fault_ = std::move(fault);
    return false;
  }

  bool Invalid() { return Refuse(Say(translate_, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file is not valid JSON"))); }

  bool Value() {
    if (++values_ > kMaxValues) {
      return Refuse(Say(translate_,
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file holds more than %1 values, far more than a backup"),
                        {std::to_string(kMaxValues)}));
    }
    if (depth_ > 0 && frames_[depth_ - 1].array) ++frames_[depth_ - 1].index;
    return true;
  }

  bool Open(bool array) {
    if (depth_ >= static_cast<size_t>(kMaxDepth)) {
      return Refuse(Say(translate_, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file nests deeper than %1 levels"),
                        {std::to_string(kMaxDepth)}));
    }
    if (depth_ == frames_.size()) frames_.emplace_back();
    Frame& frame = frames_[depth_];
    frame.Reset(array);
    if (depth_ > 0) {
      const Frame& parent = frames_[depth_ - 1];
      if (parent.array) {
        frame.step.append("[").append(std::to_string(parent.index)).append("]");
      } else {
        frame.step.append(".").append(key_);
      }
    }
    ++depth_;
    return true;
  }

  bool Close() {
    --depth_;
    return Value();  // the container is a value of its parent
  }

  std::string Twice() const {
    std::string path;
    for (size_t d = 0; d < depth_; ++d) path += frames_[d].step;
    if (path.empty()) {
      return Say(translate_, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the member \"%1\" appears twice at the top level"),
                 {Bounded(key_)});
    }
    return Say(translate_, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the member \"%1\" appears twice in %2"),
               {Bounded(key_), Bounded(path.substr(path.front() == '.' ? 1 : 0))});
  }

  // Line and column of a byte position (1-based, as the parser counts).
  std::pair<size_t, size_t> LineAndColumn(size_t position) const {
    const size_t end = std::min(position, text_.size());
    size_t line = 1, line_start = 0;
    for (size_t i = 0; i + 1 < end; ++i) {
      if (text_[i] == '\n') {
        ++line;
        line_start = i + 1;
      }
    }
    return {line, end - line_start};
  }

  const std::string& text_;
  const Translate& translate_;
  nlohmann::detail::json_sax_dom_parser<ReadJson> dom_;  // without exceptions: faults are ours to word
  std::vector<Frame> frames_;  // frames_[0..depth_) are open, outermost first
  size_t depth_ = 0;
  std::string key_;  // the last member name read
  size_t values_ = 0;
  std::string fault_;
};

ReadJson ParseStrictly(const std::string& text, const Translate& translate) {
  ReadJson root;
  StrictPass strict(text, translate, root);
  if (!ReadJson::sax_parse(text, &strict) || !strict.fault().empty()) {
    throw Rejected(strict.fault().empty() ? Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file is not valid JSON"))
                                          : strict.fault());
  }
  return root;
}

// Where a fault lies. It is put into words only when there is a fault, so a file of many keys
// that passes names none of them.
struct Place {
  enum Kind { File, Slot, Key, KeyEntry, SlotEntry } kind = File;
  int slot = -1;  // below 0: a file of one profile (the profile library's), whose keys are at its top level
  int at = 0;     // Key: the key's code; SlotEntry: the entry's index in "slots"
};
Place SlotPlace(int slot) { return {Place::Slot, slot}; }
Place KeyPlace(int slot, int code) { return {Place::Key, slot, code}; }
Place KeyEntryPlace(int slot) { return {Place::KeyEntry, slot}; }

// What reading needs at every step: the reader's language for messages, and for names.
struct Reading {
  const Translate& translate;
  int ui_language;

  std::string Say(const char* english, std::initializer_list<std::string_view> args = {}) const {
    return ::Say(translate, english, args);
  }

  // A fault at a place ("slot og/1, key 14 (A)"); no place is the file as a whole.
  [[noreturn]] void Refuse(const Place& place, const std::string& fault) const {
    const std::string where = Words(place);
    throw Rejected(where.empty() ? fault : Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1: %2"), {where, fault}));
  }

  // The place as a message names it; empty for the file as a whole.
  std::string Words(const Place& place) const {
    const bool one_profile = place.slot < 0;
    switch (place.kind) {
      case Place::File:
        break;
      case Place::Slot:
        if (one_profile) break;
        return Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "slot %1"), {SlotName(place.slot)});
      case Place::Key:
        if (one_profile) {
          return Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "key %1 (%2)"), {std::to_string(place.at), KeyName(place.at)});
        }
        return Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "slot %1, key %2 (%3)"),
                   {SlotName(place.slot), std::to_string(place.at), KeyName(place.at)});
      case Place::KeyEntry:
        if (one_profile) return Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "a key entry"));
        return Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "slot %1, a key entry"), {SlotName(place.slot)});
      case Place::SlotEntry:
        return "slots[" + std::to_string(place.at) + "]";
    }
    return {};
  }
};

struct JsonType {
  ReadJson::value_t type;
  const char* text;  // "\"%1\" is not …"
};
constexpr JsonType kWholeNumber = {ReadJson::value_t::number_integer,
                                   QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a whole number")};
constexpr JsonType kText = {ReadJson::value_t::string, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not text")};
constexpr JsonType kTrueOrFalse = {ReadJson::value_t::boolean,
                                   QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not true or false")};
constexpr JsonType kList = {ReadJson::value_t::array, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a list")};

// A member of an object, of the wanted JSON type, or a located rejection.
const ReadJson& Member(const Reading& r, const ReadJson& object, const char* name, const JsonType& type,
                       const Place& place) {
  const auto it = object.find(name);
  if (it == object.end()) r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is missing"), {name}));
  const bool fits = type.type == ReadJson::value_t::number_integer ? it->is_number_integer() : it->type() == type.type;
  if (!fits) r.Refuse(place, r.Say(type.text, {name}));
  return *it;
}

// Whole numbers beyond the 64-bit range read as its end, which every range check rejects.
long long IntegerMember(const Reading& r, const ReadJson& object, const char* name, const Place& place) {
  const ReadJson& value = Member(r, object, name, kWholeNumber, place);
  if (value.is_number_unsigned()) {
    return static_cast<long long>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX));
  }
  return value.get<long long>();
}

std::string StringMember(const Reading& r, const ReadJson& object, const char* name, const Place& place) {
  return Member(r, object, name, kText, place).get<std::string>();
}

void ReadHeader(const Reading& r, const ReadJson& root) {
  if (!root.is_object()) {
    r.Refuse({}, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file is not a backup: it holds no JSON object")));
  }
  const auto format = root.find("format");
  if (format == root.end() || !format->is_string() || *format != kBackupFormat) {
    r.Refuse({}, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file is not a backup: \"format\" is not \"%1\""),
                       {kBackupFormat}));
  }
  const long long version = IntegerMember(r, root, "version", {});
  if (version > kBackupVersion) {
    r.Refuse({}, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file has version %1, newer than this tool reads (%2)"),
                       {std::to_string(version), std::to_string(kBackupVersion)}));
  }
  if (version < 1) {
    r.Refuse({}, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file has version %1, which does not exist"),
                       {std::to_string(version)}));
  }
}

// The slot a slot object stands for, from its console family and profile number.
int SlotOf(const Reading& r, const ReadJson& object, size_t index) {
  const Place place{Place::SlotEntry, -1, static_cast<int>(index)};
  if (!object.is_object()) r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the entry is not an object")));
  const std::string console = StringMember(r, object, "console", place);
  const long long profile = IntegerMember(r, object, "profile", place);
  const std::string name = console + "/" + std::to_string(profile);
  const std::optional<int> slot = ParseSlot(name);
  if (!slot) r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "there is no slot %1"), {Bounded(name)}));
  return *slot;
}

// True when `text` reads as the bytes in the code page of some interface language: a backup made
// in another language keeps its bytes.
bool NameTextMatches(const std::string& text, const std::string& bytes) {
  const std::span<const Language> languages = AllLanguages();
  return std::any_of(languages.begin(), languages.end(),
                     [&](Language language) { return text == NarrowToUtf8(bytes, language); });
}

std::string ReadName(const Reading& r, const ReadJson& object, int slot) {
  const Place place = SlotPlace(slot);
  std::string bytes;
  if (object.contains("name_hex")) {
    const std::optional<std::string> decoded = FromHex(StringMember(r, object, "name_hex", place));
    if (!decoded) {
      r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"name_hex\" is not a string of hex byte pairs")));
    }
    bytes = *decoded;
  } else {
    const NameBytes name = NameToBytes(StringMember(r, object, "name", place), r.ui_language);
    if (!name.refused.empty()) {
      r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                              "the name holds characters a board name cannot hold in code page %1: %2"),
                            {NarrowCodePageName(r.ui_language), QuotedRefusals(name)}));
    }
    bytes = name.bytes;
  }
  if (bytes.size() > static_cast<size_t>(kNameBytes)) {
    r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name is %1 bytes, longer than %2"),
                          {std::to_string(bytes.size()), std::to_string(kNameBytes)}));
  }
  for (const uint8_t end : kNameEnds) {
    if (bytes.find(static_cast<char>(end)) != std::string::npos) {
      r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name holds the byte 0x%1, which ends a name on the board"),
                            {ToHex(std::string(1, static_cast<char>(end)))}));
    }
  }
  if (object.contains("name_hex") && object.contains("name") &&
      !NameTextMatches(StringMember(r, object, "name", place), bytes)) {
    r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                            "\"name\" does not match \"name_hex\", which holds \"%1\"; correct one of "
                                            "them, or remove \"name_hex\""),
                          {NarrowToUtf8(bytes, r.ui_language)}));
  }
  return bytes;
}

KeySetting ReadKey(const Reading& r, const ReadJson& object, int slot, int code) {
  const Place place = KeyPlace(slot, code);
  const std::string function_text = StringMember(r, object, "function", place);
  const std::optional<ButtonCode> function = ParseFunction(function_text);
  if (!function) {
    r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "function \"%1\" is unknown"), {Bounded(function_text)}));
  }
  const bool turbo = Member(r, object, "turbo", kTrueOrFalse, place).get<bool>();
  const long long speed = IntegerMember(r, object, "speed", place);
  if (speed < kBackupMinSpeed || speed > kBackupMaxSpeed) {
    r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "speed %1 is outside %2..%3"),
                          {std::to_string(speed), std::to_string(kBackupMinSpeed), std::to_string(kBackupMaxSpeed)}));
  }
  // Code 23's function bit is the turbo bit: the board holds it only with turbo on, and reads
  // no function with turbo on as code 23.
  if (*function == kTurboFlagFunction && !turbo) {
    r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "function %1 shares its bit with turbo, so turbo must be true"),
                          {function_text}));
  }
  if (*function == kNoFunction && turbo) {
    r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "function %1 with turbo on reads back as %2"),
                          {function_text, FunctionName(kTurboFlagFunction)}));
  }
  KeySetting key;
  key.key_code = code;
  key.mapped_code = *function;
  key.turbo_on = turbo;
  key.turbo_speed = static_cast<int32_t>(speed);
  return key;
}

void ReadKeys(const Reading& r, const ReadJson& object, int slot, ProfileStatus& profile) {
  const Place place = SlotPlace(slot);
  const ReadJson& keys = Member(r, object, "keys", kList, place);
  std::array<bool, kKeyCount> seen{};
  for (const ReadJson& entry : keys) {
    if (!entry.is_object()) r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "a key entry is not an object")));
    const std::string key_text = StringMember(r, entry, "key", KeyEntryPlace(slot));
    const std::optional<ButtonCode> code = ParseKey(key_text);
    if (!code) r.Refuse(place, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "key \"%1\" is unknown"), {Bounded(key_text)}));
    if (seen[*code]) {
      r.Refuse({}, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 appears twice"), {r.Words(KeyPlace(slot, *code))}));
    }
    seen[*code] = true;
    profile.keys[*code] = ReadKey(r, entry, slot, *code);
  }
  for (int code = 0; code < kKeyCount; ++code) {
    if (!seen[code]) {
      r.Refuse({}, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is missing"), {r.Words(KeyPlace(slot, code))}));
    }
  }
  profile.turbo_speed = profile.keys[kKeyCount - 1].turbo_speed;  // as a board read leaves it
}

BoardProfiles ReadSlots(const Reading& r, const ReadJson& root) {
  const Place top_level;
  const ReadJson& slots = Member(r, root, "slots", kList, top_level);
  BoardProfiles profiles{};
  std::array<bool, kSlotCount> seen{};
  for (size_t i = 0; i < slots.size(); ++i) {
    const int slot = SlotOf(r, slots[i], i);
    if (seen[slot]) r.Refuse({}, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 appears twice"), {r.Words(SlotPlace(slot))}));
    seen[slot] = true;
    profiles[slot].profile_name = ReadName(r, slots[i], slot);
    ReadKeys(r, slots[i], slot, profiles[slot]);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!seen[slot]) r.Refuse({}, r.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is missing"), {r.Words(SlotPlace(slot))}));
  }
  return profiles;
}

}  // namespace

bool ParseJsonStrictly(const std::string& text, const Translate& translate, nlohmann::json& root, std::string& error) {
  try {
    root = ParseStrictly(text, translate);
    return true;
  } catch (const Rejected& e) {
    error = e.what();
    return false;
  }
}

bool ReadKeysJson(const nlohmann::json& object, const Translate& translate, std::array<KeySetting, kKeyCount>& keys,
                  std::string& error) {
  const Reading reading{translate, kEnglish};
  try {
    ProfileStatus read;
    ReadKeys(reading, object, -1, read);
    keys = read.keys;
    return true;
  } catch (const Rejected& e) {
    error = e.what();
    return false;
  }
}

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

std::string CheckJsonText(const BoardProfiles& profiles, const std::vector<int>& slots, int ui_language) {
  auto key_names = [](const std::vector<int>& keys) {
    Json names = Json::array();
    for (const int k : keys) names.push_back(KeyName(k));
    return names;
  };
  Json list = Json::array();
  bool ready = true;
  for (const int slot : slots) {
    const ProfileStatus& profile = profiles[slot];
    const std::vector<int> turbo = TurboOnKeys(profile.keys);
    Json doubled = Json::array();
    for (const DoubledFunction& d : DoubledFunctions(profile.keys))
      doubled.push_back({{"function", FunctionName(d.function)}, {"keys", key_names(d.keys)}});
    Json json;
    json["slot"] = SlotName(slot);
    json["name"] = NarrowToUtf8(profile.profile_name, ui_language);
    json["name_hex"] = ToHex(profile.profile_name);
    json["ready"] = turbo.empty();
    json["turbo_keys"] = key_names(turbo);
    json["doubled"] = std::move(doubled);
    list.push_back(std::move(json));
    ready = ready && turbo.empty();
  }
  Json root;
  root["ready"] = ready;
  root["slots"] = std::move(list);
  return PrettyText(root);
}

bool ReadBackupText(const std::string& text, int ui_language, Backup& backup, std::string& error,
                    const Translate& translate) {
  const Reading reading{translate, ui_language};
  try {
    if (text.size() > kBackupFileCap) {
      reading.Refuse({}, reading.Say(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file is larger than %1"),
                                     {CapText(kBackupFileCap)}));
    }
    const ReadJson root = ParseStrictly(text, translate);
    ReadHeader(reading, root);
    Backup read;
    read.profiles = ReadSlots(reading, root);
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

bool LooksLikeBackup(std::string_view text) {
  constexpr size_t kHead = 512;  // the format member comes first in every backup written
  const std::string_view head = text.substr(0, kHead);
  const size_t format = head.find("\"format\"");
  return format != std::string_view::npos &&
         head.find(std::string("\"") + kBackupFormat + "\"", format) != std::string_view::npos;
}
