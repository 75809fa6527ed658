/*
 * Fills the model with its defaults, finds profiles by current choice or by slot, and answers
 * questions about a profile's keys. Two views of turbo live side by side: IsTurboKey goes by the
 * keys that have their own picture, TurboCounts by all keys except those sending function 23;
 * callers must pick the one that suits.
 */
#include "key_data.h"

#include "tables.h"

std::string DefaultProfileName(int profile) { return "Config " + std::to_string(profile + 1); }

bool IsTurboKey(const std::array<KeySetting, kKeyCount>& keys, int k) { return keys[k].turbo_on && HasOwnPicture(k); }

bool AnyTurboKey(const std::array<KeySetting, kKeyCount>& keys) {
  for (int k = 0; k < kKeyCount; ++k)
    if (IsTurboKey(keys, k)) return true;
  return false;
}

bool TurboCounts(const KeySetting& key) { return key.turbo_on && key.mapped_code != kTurboFlagFunction; }

std::vector<int> TurboOnKeys(const std::array<KeySetting, kKeyCount>& keys) {
  std::vector<int> on;
  for (int k = 0; k < kKeyCount; ++k)
    if (TurboCounts(keys[k])) on.push_back(k);
  return on;
}

std::vector<DoubledFunction> DoubledFunctions(const std::array<KeySetting, kKeyCount>& keys) {
  std::array<std::vector<int>, kKeyCount> senders;
  // The validity test comes first because the code is used as an index. Keys 3 and 7 both sending
  // 5 give {5, {3, 7}}.
  for (int k = 0; k < kKeyCount; ++k)
    if (IsValidCode(keys[k].mapped_code) && keys[k].mapped_code != kNoFunction) senders[keys[k].mapped_code].push_back(k);
  std::vector<DoubledFunction> doubled;
  for (ButtonCode function = 0; function < kKeyCount; ++function)
    if (senders[function].size() > 1) doubled.push_back({function, senders[function]});
  return doubled;
}

// Works on its own copy, so the caller's keys stay as they were. A key sending function 23 keeps
// its flag.
std::array<KeySetting, kKeyCount> WithoutTurbo(std::array<KeySetting, kKeyCount> keys) {
  for (KeySetting& key : keys)
    if (TurboCounts(key)) key.turbo_on = false;
  return keys;
}

std::optional<int32_t> TurboKeysSpeed(const std::array<KeySetting, kKeyCount>& keys) {
  std::optional<int32_t> speed;
  for (int k = 0; k < kKeyCount; ++k) {
    if (!IsTurboKey(keys, k)) continue;
    // `speed` tests whether a turbo key was met, not its value, so a speed of 0 counts: 10 and 10
    // give 10, 0 and 10 give nothing.
    if (speed && *speed != keys[k].turbo_speed) return std::nullopt;
    speed = keys[k].turbo_speed;
  }
  return speed ? speed : keys[kKeyCount - 1].turbo_speed;
}

Tavrel_Key_Data::Tavrel_Key_Data() {
  for (auto& console : console_status) {
    for (int p = 0; p < kProfileCount; ++p) {
      ProfileStatus& profile = console.profile_status[p];
      profile.profile_name = DefaultProfileName(p);
      for (int k = 0; k < kKeyCount; ++k) {
        profile.keys[k].key_code = k;
        // Each key starts out sending its own code, so key 22 begins with no function.
        profile.keys[k].mapped_code = k;
      }
    }
  }
  layout_positions = DefaultLayoutPositions;
}

ProfileStatus& Tavrel_Key_Data::CurrentProfile() {
  // The indexes are not checked here; both must already be in range.
  return console_status[console_type].profile_status[profile_index];
}

const ProfileStatus& Tavrel_Key_Data::CurrentProfile() const {
  return console_status[console_type].profile_status[profile_index];
}

ProfileStatus& Tavrel_Key_Data::SlotProfile(int slot) {
  // Slot 6 is console 1, profile 2; the slot must be 0 to 11.
  return console_status[slot / kProfileCount].profile_status[slot % kProfileCount];
}

const ProfileStatus& Tavrel_Key_Data::SlotProfile(int slot) const {
  return console_status[slot / kProfileCount].profile_status[slot % kProfileCount];
}

// The same numbering in reverse: console 2, profile 3 is slot 11.
bool Tavrel_Key_Data::CurrentProfileRead() const { return slot_read[console_type * kProfileCount + profile_index]; }
