#include "cli/describe.h"

#include <iomanip>

#include "config/codepage.h"
#include "config/names.h"
#include "config/tables.h"

namespace {

std::string OnOff(bool on) { return on ? "on" : "off"; }

template <typename T>
void AddChange(std::string& line, const char* what, const T& before, const T& after) {
  if (before == after) return;
  line += (line.empty() ? "" : ", ") + std::string(what) + " " + before + " -> " + after;
}

}  // namespace

std::string QuotedName(const std::string& bytes, int ui_language) {
  if (bytes.empty()) return "(no name)";
  // Appended, not "\"" + text: GCC 12's -Wrestrict misreads that form (GCC bug 105329).
  std::string quoted = "\"";
  quoted += NarrowToUtf8(bytes, ui_language);
  quoted += '"';
  return quoted;
}

void PrintSlot(std::ostream& out, int slot, const ProfileStatus& profile, int ui_language, bool all_keys) {
  out << SlotName(slot) << "  " << QuotedName(profile.profile_name, ui_language) << "\n";
  out << "  " << std::left << std::setw(9) << "key" << std::setw(10) << "function" << std::setw(7) << "turbo"
      << "speed\n";
  for (int k = 0; k < kKeyCount; ++k) {
    if (!all_keys && !HasOwnPicture(k)) continue;
    const KeySetting& key = profile.keys[k];
    out << "  " << std::setw(9) << KeyName(k) << std::setw(10) << FunctionName(ShownCode(key.mapped_code))
        << std::setw(7) << OnOff(key.turbo_on) << key.turbo_speed << "\n";
  }
  out << std::right;
}

std::vector<std::string> Changes(const ProfileStatus& before, const ProfileStatus& after, int ui_language) {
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
    AddChange(line, "turbo", OnOff(b.turbo_on), OnOff(a.turbo_on));
    AddChange(line, "speed", std::to_string(b.turbo_speed), std::to_string(a.turbo_speed));
    if (!line.empty()) lines.push_back("key " + KeyName(k) + ": " + line);
  }
  return lines;
}
