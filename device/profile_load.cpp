/*
 * Compares a wanted profile with a slot's content page by page and writes just the pages that
 * differ. Loading lists those pages first, then writes, rereads and compares each in turn on a
 * scratch model, handing the model's slot to the caller after each round and stopping at the first
 * failure. The library lookup stands apart and sends nothing to the board.
 */
#include "device/profile_load.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "config/codepage.h"

namespace {

// The page's records as the board holds them: the bytes a write of the page would send.
std::array<uint8_t, 4 * kKeysPerKeyPage> PageRecords(const ProfileStatus& profile, int page) {
  std::array<uint8_t, 4 * kKeysPerKeyPage> records{};
  // With eight keys to a page, page 1 and k = 3 encode key 11 into bytes 12 to 15.
  for (int k = 0; k < kKeysPerKeyPage; ++k) EncodeKeyRecord(profile.keys[page * kKeysPerKeyPage + k], &records[4 * k]);
  return records;
}

bool PageHolds(int slot, int page, const ProfileStatus& wanted, const ProfileStatus& current) {
  if (page == kNamePage) return HoldsName(slot, wanted.profile_name, current.profile_name);
  return PageRecords(wanted, page) == PageRecords(current, page);
}

// A model whose slot holds `current` and whose edits are `wanted`, for the page commands.
Tavrel_Key_Data PageModel(int slot, const ProfileStatus& wanted, const ProfileStatus& current) {
  Tavrel_Key_Data model;
  model.SlotProfile(slot) = current;
  model.edit_keys = wanted.keys;
  model.edit_name = wanted.profile_name;
  return model;
}

Outcome WritePage(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int slot, int page) {
  // Slots run through one console's profiles before the next console's, so slot kProfileCount is
  // console 1, profile 0.
  const int console = slot / kProfileCount, profile = slot % kProfileCount;
  if (page == kNamePage) return WriteProfileName(ch, clock, model, console, profile);
  return WriteKeyPage(ch, clock, model, console, profile, page);
}

// Reads the page back into the slot's profile of the model; a name the board does not hold reads
// as empty.
Outcome ReadPage(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int slot, int page) {
  const int console = slot / kProfileCount, profile = slot % kProfileCount;
  if (page != kNamePage) return ReadKeyPage(ch, clock, model, console, profile, page);
  // Cleared before the read, so the earlier name cannot pass for one just read.
  model.SlotProfile(slot).profile_name.clear();
  return ReadProfileName(ch, clock, model, console, profile);
}

}  // namespace

std::vector<int> PagesThatDiffer(int slot, const ProfileStatus& wanted, const ProfileStatus& current) {
  std::vector<int> pages;
  for (int page = 0; page <= kNamePage; ++page) {
    if (!PageHolds(slot, page, wanted, current)) pages.push_back(page);
  }
  return pages;
}

SlotLoadResult LoadOntoSlot(DeviceChannel& ch, Clock& clock, int slot, const ProfileStatus& wanted,
                            ProfileStatus& current, const BoardProgress& progress) {
  SlotLoadResult result;
  const std::vector<int> pages = PagesThatDiffer(slot, wanted, current);
  const int count = static_cast<int>(pages.size());
  Tavrel_Key_Data model = PageModel(slot, wanted, current);
  for (int i = 0; i < count; ++i) {
    if (progress) progress(BoardStep::Writing, i + 1, count);
    result.outcome = WritePage(ch, clock, model, slot, pages[i]);
    if (result.outcome == Outcome::Answered) result.outcome = ReadPage(ch, clock, model, slot, pages[i]);
    // Copied before the outcome is checked, so the caller also gets what a failed step left in the
    // model.
    current = model.SlotProfile(slot);
    if (result.outcome != Outcome::Answered) return result;
    // The flag tells this NotAnswered from a missing answer. When the second of three pages fails
    // here, pages_written stays 1 and the third is not sent.
    if (!PageHolds(slot, pages[i], wanted, current)) {
      result.read_back_differs = true;
      result.outcome = Outcome::NotAnswered;
      return result;
    }
    ++result.pages_written;
  }
  return result;
}

bool KeptInLibrary(const Library& library, int slot, const ProfileStatus& held, int ui_language) {
  return std::any_of(library.entries.begin(), library.entries.end(), [&](const LibraryEntry& entry) {
    if (!entry.usable()) return false;
    // A name with anything refused in this conversion rules the entry out, even when its keys
    // match.
    const NameBytes name = NameToBytes(entry.profile.name, ui_language);
    ProfileStatus kept;
    kept.keys = entry.profile.keys;
    return name.refused.empty() && SameKeys(kept, held) && HoldsName(slot, name.bytes, held.profile_name);
  });
}
