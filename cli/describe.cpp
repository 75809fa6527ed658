/*
 * Turns profiles into text for the terminal: tables of one slot's keys, turbo speeds in words, and
 * lists of what differs between two states of a slot. Profile names go through QuotedName, which
 * converts them to UTF-8 and then has TerminalText escape control characters. Changes compares
 * values in their displayed form, and SlotNowHolds joins its lines into one sentence part. The
 * functions keep no state between calls.
 */
#include "cli/describe.h"

#include <cstdio>
#include <iomanip>
#include <optional>
#include <string_view>

#include "config/codepage.h"
#include "config/names.h"
#include "config/tables.h"

namespace {

std::string OnOff(bool on) { return on ? "on" : "off"; }

// The change of one value, "what before -> after", or nothing.
std::string Change(const char* what, const std::string& before, const std::string& after) {
  // The texts are compared, not the values behind them, so two values displayed alike count as
  // unchanged. Callers take the empty string as "no change".
  return before == after ? std::string() : std::string(what) + " " + before + " -> " + after;
}

void AddChange(std::string& line, const char* what, const std::string& before, const std::string& after) {
  const std::string change = Change(what, before, after);
  if (!change.empty()) line += (line.empty() ? "" : ", ") + change;
}

}  // namespace

// Keeps control characters in a name or path from steering the terminal or breaking a line: the
// ESC byte comes out as the four characters \x1b. A backslash already in the text is not doubled,
// so the result cannot be turned back reliably.
std::string TerminalText(const std::string& text) {
  std::string shown;
  char escape[8];
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Past the end this is 0, which is outside 0x80 to 0x9F, so a 0xC2 as the last byte is copied
    // unchanged.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c < 0x20 || c == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      shown += escape;
    } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080..U+009F in UTF-8
      // After 0xC2 the second byte equals the code point: C2 9B is U+009B. The extra step of i
      // skips that byte, which is already part of the escape.
      std::snprintf(escape, sizeof escape, "\\u%04x", next);
      shown += escape;
      ++i;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

std::string QuotedName(const std::string& bytes, int ui_language) {
  if (bytes.empty()) return "(no name)";
  // Appended, not "\"" + text: GCC 12's -Wrestrict misreads that form (GCC bug 105329).
  std::string quoted = "\"";
  // Escaping has to follow the conversion, since TerminalText looks for control characters in
  // their UTF-8 form.
  quoted += TerminalText(NarrowToUtf8(bytes, ui_language));
  quoted += '"';
  return quoted;
}

void PrintSlot(std::ostream& out, int slot, const ProfileStatus& profile, int ui_language, bool all_keys) {
  out << SlotName(slot) << "  " << QuotedName(profile.profile_name, ui_language) << "\n";
  PrintKeyTable(out, profile, all_keys);
}

void PrintKeyTable(std::ostream& out, const ProfileStatus& profile, bool all_keys) {
  // The left alignment stays on the stream for all rows, while each setw holds for one field only;
  // std::right after the loop ends the alignment.
  out << "  " << std::left << std::setw(9) << "key" << std::setw(10) << "function" << std::setw(7) << "turbo"
      << "speed\n";
  bool flag_is_function = false;  // a key sends KEY23, whose bit is the turbo flag
  for (int k = 0; k < kKeyCount; ++k) {
    if (!all_keys && !HasOwnPicture(k)) continue;
    const KeySetting& key = profile.keys[k];
    // The flag is set but does not count as turbo. The row then reads "off*", and the footnote
    // below the table is printed only if a displayed row has that mark.
    const bool flag_only = key.turbo_on && !TurboCounts(key);
    flag_is_function = flag_is_function || flag_only;
    out << "  " << std::setw(9) << KeyName(k) << std::setw(10) << FunctionName(ShownCode(key.mapped_code))
        << std::setw(7) << (flag_only ? "off*" : OnOff(key.turbo_on)) << SpeedText(key.turbo_speed) << "\n";
  }
  out << std::right << "  turbo speed " << TurboSpeedLine(profile.keys) << "\n";
  if (flag_is_function) out << "  * the board's turbo flag is the bit of function KEY23: not turbo\n";
}

std::string TurboSpeedLine(const std::array<KeySetting, kKeyCount>& keys) {
  const std::optional<int32_t> speed = TurboKeysSpeed(keys);
  // No value means the turbo keys have no common speed, so there is no single number to print.
  if (!speed) return "mixed (the turbo keys run at different speeds)";
  if (AnyTurboKey(keys)) return SpeedText(*speed);
  return SpeedText(*speed) + (TurboOnKeys(keys).empty() ? " (no key has turbo on)" : " (turbo is on only on keys no screen shows)");
}

std::string SpeedText(int32_t speed) {
  // A speed without a known rate is printed as the raw board value, so it stays visible.
  const std::optional<std::string_view> hits = TurboHitsOf(speed);
  return hits ? std::string(*hits) + " hits/s" : "board value " + std::to_string(speed);
}

std::string TurboSpeedsText(const std::array<KeySetting, kKeyCount>& keys) {
  // One common speed is given once; otherwise each turbo key is listed with its own.
  if (const std::optional<int32_t> speed = TurboKeysSpeed(keys)) return SpeedText(*speed);
  std::string text;
  for (int k = 0; k < kKeyCount; ++k) {
    if (!IsTurboKey(keys, k)) continue;
    text += (text.empty() ? "" : ", ") + KeyName(k) + " " + SpeedText(keys[k].turbo_speed);
  }
  return text;
}

std::vector<std::string> Changes(const ProfileStatus& before, const ProfileStatus& after, int ui_language,
                                 SpeedChanges speeds) {
  std::vector<std::string> lines;
  if (before.profile_name != after.profile_name) {
    lines.push_back("name " + QuotedName(before.profile_name, ui_language) + " -> " +
                    QuotedName(after.profile_name, ui_language));
  }
  for (int k = 0; k < kKeyCount; ++k) {
    const KeySetting& b = before.keys[k];
    const KeySetting& a = after.keys[k];
    std::string line;
    AddChange(line, "function", FunctionName(ShownCode(b.mapped_code)), FunctionName(ShownCode(a.mapped_code)));
    // A key switched on by a save that keeps each key's speed: the speed it got.
    const bool switched_on = speeds == SpeedChanges::SlotOnce && a.turbo_on && !b.turbo_on;
    // The speed is added only to the new side, giving "turbo off -> on at" and the speed. The
    // flags differ in that case anyway, so the addition never creates a change by itself.
    AddChange(line, "turbo", OnOff(b.turbo_on), OnOff(a.turbo_on) + (switched_on ? " at " + SpeedText(a.turbo_speed) : ""));
    if (speeds == SpeedChanges::PerKey) AddChange(line, "speed", SpeedText(b.turbo_speed), SpeedText(a.turbo_speed));
    if (!line.empty()) lines.push_back("key " + KeyName(k) + ": " + line);
  }
  if (speeds == SpeedChanges::SlotOnce) {
    // The speeds of the keys that had turbo before: a key switched on tells its own above.
    std::array<KeySetting, kKeyCount> sped = before.keys;
    // Old flags and functions with new speeds: both texts below then cover the same keys. A key
    // just switched on at another speed therefore does not make the slot's speed look mixed.
    for (int k = 0; k < kKeyCount; ++k) sped[k].turbo_speed = after.keys[k].turbo_speed;
    const std::string speed = Change("speed", TurboSpeedsText(before.keys), TurboSpeedsText(sped));
    if (!speed.empty()) lines.push_back(speed);
  }
  return lines;
}

// A null now stands for a failed second read and is kept apart from a slot that was read and found
// unchanged.
std::string SlotNowHolds(const ProfileStatus& before, const ProfileStatus* now, int ui_language) {
  if (!now) return "it could not be read again, so what it holds now is not known";
  // Speeds are compared key by key, so a difference on a key without turbo is reported too.
  const std::vector<std::string> changes = Changes(before, *now, ui_language, SpeedChanges::PerKey);
  if (changes.empty()) return "read again, it holds what it held before";
  std::string text = "read again, it now holds: ";
  for (size_t i = 0; i < changes.size(); ++i) text += (i > 0 ? "; " : "") + changes[i];
  return text;
}
