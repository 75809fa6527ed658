// Whole configuration exchanges against a board whose answers come from the fuzz input:
// reads, writes and the slot selection, in any order and for any console and profile.
// Whatever the answers, each exchange ends within its bounded attempts, decoded keys are
// valid, only the profile of the slot asked for changes, and a write changes the model only
// by what the board acknowledged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "config/key_data.h"
#include "config/tables.h"
#include "device/commands.h"
#include "fuzz_support.h"

namespace {

constexpr int kPages = 3;
constexpr int kMaxOps = 12;

bool SameExcept(const Tavrel_Key_Data& a, const Tavrel_Key_Data& b, int slot) {
  for (int c = 0; c < kConsoleCount; ++c)
    for (int p = 0; p < kProfileCount; ++p)
      if (c * kProfileCount + p != slot && !(a.console_status[c].profile_status[p] == b.console_status[c].profile_status[p]))
        return false;
  return a.edit_keys == b.edit_keys && a.output_keys == b.output_keys && a.console_type == b.console_type &&
         a.profile_index == b.profile_index && a.turbo_speed == b.turbo_speed;
}

// What the board reports of an edit key once written: the key's record, decoded.
bool HoldsAsWritten(const KeySetting& stored, const KeySetting& edit) {
  uint8_t record[4];
  EncodeKeyRecord(edit, record);
  const KeyRecord sent = DecodeKeyRecord(record);
  return stored.mapped_code == sent.mapped_code && stored.turbo_speed == sent.turbo_speed &&
         stored.turbo_on == sent.turbo_on;
}

// After a key write: each page of the slot holds either what it held or the edit keys as
// written, and all three are written when the board acknowledged all.
void CheckWrittenPages(const ProfileStatus& before, const ProfileStatus& after, const Tavrel_Key_Data& model,
                       Outcome outcome) {
  constexpr int kPageKeys = kKeyCount / kPages;
  int written = 0;
  for (int page = 0; page < kPages; ++page) {
    bool same_as_edit = true, same_as_before = true;
    for (int k = page * kPageKeys; k < (page + 1) * kPageKeys; ++k) {
      same_as_edit = same_as_edit && HoldsAsWritten(after.keys[k], model.edit_keys[k]);
      same_as_before = same_as_before && after.keys[k] == before.keys[k];
    }
    FUZZ_CHECK(same_as_edit || same_as_before);
    if (same_as_edit && written == page) ++written;
  }
  if (outcome == Outcome::Answered) FUZZ_CHECK(written == kPages);
}

// Every key the read changed holds a valid code and speed; pressed and key_code are untouched.
void CheckChangedKeysValid(const ProfileStatus& before, const ProfileStatus& after) {
  for (int k = 0; k < kKeyCount; ++k) {
    const KeySetting& key = after.keys[k];
    FUZZ_CHECK(key.key_code == before.keys[k].key_code && key.pressed == before.keys[k].pressed);
    if (key == before.keys[k]) continue;
    FUZZ_CHECK(key.mapped_code >= 0 && key.mapped_code < kKeyCount);
    FUZZ_CHECK(key.turbo_speed >= 20 && key.turbo_speed <= 100);
  }
}

// The edit name as the board holds it once written: at most 32 bytes, up to the first end byte.
std::string NameAsCarried(const std::string& name) {
  const std::string cut = name.substr(0, kNameBytes);
  return cut.substr(0, cut.find_first_of(std::string("\0\xFF", 2)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteSource in(data, size);
  DeviceChannel channel;
  auto owned = std::make_unique<FuzzLink>(in);
  FuzzLink& link = *owned;
  channel.board_handle = std::move(owned);
  CountingClock clock;
  Tavrel_Key_Data model;

  for (int op = 0; op < kMaxOps && !in.empty(); ++op) {
    const int what = in.Next() % 7;
    const int console = in.Next() % 5 - 1;  // -1..3: also out of range
    const int profile = in.Next() % 6 - 1;  // -1..4
    const int slot = console * kProfileCount + profile;
    const bool slot_ok = slot >= 0 && slot < kConsoleCount * kProfileCount;
    const Tavrel_Key_Data before = model;
    const int writes0 = link.writes, reads0 = link.reads, drains0 = link.drains;
    switch (what) {
      case 0: {
        const bool ok = ReadKeyData(channel, clock, model, console, profile) == Outcome::Answered;
        FUZZ_CHECK(slot_ok || !ok);
        FUZZ_CHECK(link.writes - writes0 <= kPages);
        FUZZ_CHECK(link.reads - reads0 <= kPages * kMaxReadAttempts);
        FUZZ_CHECK(SameExcept(before, model, slot_ok ? slot : -1));
        if (slot_ok) {
          const ProfileStatus& p = model.SlotProfile(slot);
          const ProfileStatus& b = before.SlotProfile(slot);
          CheckChangedKeysValid(b, p);
          FUZZ_CHECK(p.profile_name == b.profile_name);
        }
        break;
      }
      case 1: {
        const bool ok = ReadProfileName(channel, clock, model, console, profile) == Outcome::Answered;
        FUZZ_CHECK(slot_ok || !ok);
        FUZZ_CHECK(link.writes - writes0 <= 1);
        FUZZ_CHECK(link.reads - reads0 <= kMaxReadAttempts);
        FUZZ_CHECK(SameExcept(before, model, slot_ok ? slot : -1));
        if (slot_ok) {
          const std::string& name =
              model.SlotProfile(slot).profile_name;
          FUZZ_CHECK(name.size() <= static_cast<size_t>(kNameBytes));
        }
        break;
      }
      case 2: {
        const Outcome outcome = WriteKeyData(channel, clock, model, console, profile);
        FUZZ_CHECK(slot_ok || outcome != Outcome::Answered);
        FUZZ_CHECK(link.writes - writes0 <= (slot_ok ? kPages : 0));
        FUZZ_CHECK(link.reads - reads0 <= kPages * kMaxReadAttempts);
        FUZZ_CHECK(SameExcept(before, model, slot_ok ? slot : -1));
        if (slot_ok) CheckWrittenPages(before.SlotProfile(slot), model.SlotProfile(slot), model, outcome);
        break;
      }
      case 3: {
        const Outcome outcome = WriteProfileName(channel, clock, model, console, profile);
        FUZZ_CHECK(link.writes - writes0 <= (slot_ok ? 1 : 0));
        FUZZ_CHECK(link.reads - reads0 <= kMaxReadAttempts);
        FUZZ_CHECK(SameExcept(before, model, slot_ok ? slot : -1));
        if (slot_ok) {
          const std::string& name = model.SlotProfile(slot).profile_name;
          FUZZ_CHECK(name == (outcome == Outcome::Answered ? NameAsCarried(model.edit_name)
                                                           : before.SlotProfile(slot).profile_name));
        }
        break;
      }
      case 4:
        model.console_type = (console + kConsoleCount) % kConsoleCount;
        model.profile_index = (profile + kProfileCount) % kProfileCount;
        {
          const Tavrel_Key_Data chosen = model;
          (void)SelectActiveSlotExchange(channel, clock, model);
          FUZZ_CHECK(link.writes - writes0 == 1);
          FUZZ_CHECK(link.reads - reads0 <= kMaxReadAttempts);
          FUZZ_CHECK(SameExcept(chosen, model, -1));
        }
        break;
      case 5: {
        // An edited key may hold anything an import or a screen bug could leave there.
        KeySetting& key = model.edit_keys[in.Next() % kKeyCount];
        key.mapped_code = static_cast<int8_t>(in.Next());
        key.turbo_speed = static_cast<int8_t>(in.Next());
        key.turbo_on = in.Next() & 1;
        model.edit_name.assign(in.Next() % 40, static_cast<char>(in.Next()));
        break;
      }
      case 6:
        model.console_type = (console + kConsoleCount) % kConsoleCount;
        model.profile_index = (profile + kProfileCount) % kProfileCount;
        model.turbo_speed = TurboSpeedValues[in.Next() % 5];
        {
          const Tavrel_Key_Data chosen = model;
          const Outcome outcome = SaveEditedKeys(channel, clock, model);
          FUZZ_CHECK(link.writes - writes0 <= kPages);
          FUZZ_CHECK(link.reads - reads0 <= kPages * kMaxReadAttempts);
          for (const KeySetting& key : model.edit_keys) FUZZ_CHECK(key.turbo_speed == model.turbo_speed);
          CheckWrittenPages(chosen.CurrentProfile(), model.CurrentProfile(), model, outcome);
          if (outcome == Outcome::Answered) {
            for (const KeySetting& key : model.CurrentProfile().keys) FUZZ_CHECK(key.turbo_speed == model.turbo_speed);
          }
        }
        break;
    }
    FUZZ_CHECK(link.drains - drains0 <= kPages * (kMaxLeftoverAnswers + 1));  // per exchange: the bound, then an empty read
  }
  return 0;
}
