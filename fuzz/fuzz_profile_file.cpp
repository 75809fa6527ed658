// The profile import file: the input is the file. A rejected file leaves the model as it
// was; an accepted one gives the current profile and edit_keys valid codes and speeds and
// touches no other profile.
#include <cstddef>
#include <cstdint>

#include "config/key_data.h"
#include "fuzz_support.h"

namespace {

// Compares two models field by field. With except_current, the slot selected in a and edit_keys
// are left out. The selection itself is still compared at the end, so a changed console_type or
// profile_index fails in both modes.
bool SameModel(const Tavrel_Key_Data& a, const Tavrel_Key_Data& b, bool except_current) {
  for (int c = 0; c < kConsoleCount; ++c)
    for (int p = 0; p < kProfileCount; ++p) {
      if (except_current && c == a.console_type && p == a.profile_index) continue;
      if (!(a.console_status[c].profile_status[p] == b.console_status[c].profile_status[p])) return false;
    }
  return (except_current || a.edit_keys == b.edit_keys) && a.output_keys == b.output_keys &&
         a.console_type == b.console_type && a.profile_index == b.profile_index &&
         a.button_layout_type == b.button_layout_type && a.turbo_speed == b.turbo_speed &&
         a.layout_positions == b.layout_positions && a.layout_draft == b.layout_draft &&
         a.setting_path == b.setting_path;
}

Tavrel_Key_Data StartModel() {
  Tavrel_Key_Data model;
  model.console_type = 1;
  model.profile_index = 2;
  model.turbo_speed = 33;
  for (int c = 0; c < kConsoleCount; ++c)
    for (int p = 0; p < kProfileCount; ++p) {
      ProfileStatus& profile = model.console_status[c].profile_status[p];
      profile.profile_name = "P" + std::to_string(c * 4 + p);
      for (int k = 0; k < kKeyCount; ++k) {
        // Shifting the codes by console and profile makes neighbouring slots differ, so keys
        // written to the wrong slot show up. Key 0 of console 1, profile 2 gets 3 % kKeyCount.
        profile.keys[k].mapped_code = (k + c + p) % kKeyCount;
        profile.keys[k].turbo_speed = 50;
        profile.keys[k].turbo_on = (k + p) % 3 == 0;
      }
    }
  model.edit_keys = model.CurrentProfile().keys;
  // The loop gave this key 6 % kKeyCount, which cannot be 7, so edit_keys differs from the stored
  // profile and a rejected import that reloads it is caught.
  model.edit_keys[3].mapped_code = 7;  // an edit in progress
  return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemFile file;
  static const Tavrel_Key_Data start = StartModel();
  const std::string& path = file.Put(data, size);
  // start is built once and shared by all runs, so each input works on its own copy.
  Tavrel_Key_Data model = start;
  const ProfileFileResult result = model.ReadProfileFile(path);
  if (result != ProfileFileResult::Accepted) {
    FUZZ_CHECK(SameModel(model, start, false));
    return 0;
  }
  FUZZ_CHECK(size >= 109);
  // An accepted file may change the current profile and edit_keys, so only these are excused here.
  FUZZ_CHECK(SameModel(model, start, true));
  const ProfileStatus& profile = model.CurrentProfile();
  const ProfileStatus& was = start.CurrentProfile();
  FUZZ_CHECK(profile.profile_name.size() <= static_cast<size_t>(kNameBytes));
  FUZZ_CHECK(profile.profile_name.find('\0') == std::string::npos);
  for (int k = 0; k < kKeyCount; ++k) {
    const KeySetting& key = profile.keys[k];
    FUZZ_CHECK(key.mapped_code >= 0 && key.mapped_code < kKeyCount);
    FUZZ_CHECK(key.turbo_speed >= 20 && key.turbo_speed <= 100);
    FUZZ_CHECK(key.key_code == was.keys[k].key_code && key.pressed == was.keys[k].pressed);
    // The imported keys must also replace the pending edit, including the one StartModel put in
    // key 3.
    FUZZ_CHECK(model.edit_keys[k] == key);
  }
  return 0;
}
