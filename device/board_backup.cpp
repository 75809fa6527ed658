/*
 * Reads slots from the board, compares them with wanted profiles and writes only those that
 * differ. RestoreBoard reads every requested slot first, decides per slot what to do, then hands
 * each differing slot to WriteSlot, which reads it back to check it. The working copy in
 * board.profiles carries the state through: it starts as what was read, and each read-back updates
 * it. Both reading and writing stop at the first slot that fails.
 */
#include "board_backup.h"

#include <numeric>

#include "config/tables.h"

namespace {

// A model whose slots hold no name, so a read leaves empty the names the board does not hold.
Tavrel_Key_Data BlankNamedModel() {
  Tavrel_Key_Data model;
  for (ConsoleStatus& console : model.console_status) {
    for (ProfileStatus& profile : console.profile_status) profile.profile_name.clear();
  }
  return model;
}

// The callback may be empty, and then nothing is reported. Callers pass an index that starts at 1.
void Report(const BoardProgress& progress, BoardStep step, int index, int count) {
  if (progress) progress(step, index, count);
}

// Reads one slot into `profile`; the name is empty when the board holds none.
Outcome ReadOneSlot(DeviceChannel& ch, Clock& clock, int slot, ProfileStatus& profile) {
  Tavrel_Key_Data model = BlankNamedModel();
  const Outcome outcome = ReadSlot(ch, clock, model, slot);
  // Copied only after a full answer, so a failed read leaves the caller's profile as it was.
  if (outcome == Outcome::Answered) profile = model.SlotProfile(slot);
  return outcome;
}

}  // namespace

std::vector<int> AllSlots() {
  std::vector<int> slots(kSlotCount);
  std::iota(slots.begin(), slots.end(), 0);
  return slots;
}

// Slots read before a failure stay in the result, and failed_slot names the one that stopped it. A
// full success leaves `outcome` at its initial value, which RestoreBoard compares with Answered.
// Each slot number is used as an index into the profiles, so it must be a valid one.
BoardReadResult ReadBoardSlots(DeviceChannel& ch, Clock& clock, const std::vector<int>& slots,
                               const BoardProgress& progress) {
  BoardReadResult result;
  const int count = static_cast<int>(slots.size());
  for (int i = 0; i < count; ++i) {
    Report(progress, BoardStep::Reading, i + 1, count);
    const Outcome outcome = ReadOneSlot(ch, clock, slots[i], result.profiles[slots[i]]);
    if (outcome != Outcome::Answered) {
      result.outcome = outcome;
      result.failed_slot = slots[i];
      return result;
    }
  }
  return result;
}

// Codes are compared as they are shown: 30 and 40 are both outside 0..23, so they count as equal.
// Turbo speeds are compared even when turbo is off on both sides. Other members of a key are not
// looked at, so a difference in them alone never causes a write.
bool SameKeys(const ProfileStatus& a, const ProfileStatus& b) {
  for (int k = 0; k < kKeyCount; ++k) {
    const KeySetting& x = a.keys[k];
    const KeySetting& y = b.keys[k];
    if (ShownCode(x.mapped_code) != ShownCode(y.mapped_code) || x.turbo_on != y.turbo_on ||
        x.turbo_speed != y.turbo_speed) {
      return false;
    }
  }
  return true;
}

// Names must match exactly here; an empty name does not equal the slot's default one, as it can in
// BoardHolds.
bool SameSlot(const ProfileStatus& a, const ProfileStatus& b) {
  return a.profile_name == b.profile_name && SameKeys(a, b);
}

// A slot without a name on the board counts as holding its default name, so no write is spent on
// it: for slot 5, 5 % 4 = 1, and DefaultProfileName(1) matches an empty board name. It does not
// work the other way round: an empty wanted name differs from a default name stored on the board.
bool HoldsName(int slot, const std::string& wanted, const std::string& board) {
  return wanted == board || (board.empty() && wanted == DefaultProfileName(slot % kProfileCount));
}

bool BoardHolds(int slot, const ProfileStatus& wanted, const ProfileStatus& board) {
  return SameKeys(wanted, board) && HoldsName(slot, wanted.profile_name, board.profile_name);
}

// `current` must hold what the slot has now, as it decides which parts are written; after a
// completed read-back it holds the new content. When a write fails it keeps the old content,
// though the board may have taken part of the change.
Outcome WriteSlot(DeviceChannel& ch, Clock& clock, int slot, const ProfileStatus& wanted, ProfileStatus& current,
                  bool& read_back_differs) {
  read_back_differs = false;
  const int console = slot / kProfileCount, profile = slot % kProfileCount;
  Tavrel_Key_Data model = BlankNamedModel();
  model.SlotProfile(slot) = current;
  if (!SameKeys(wanted, current)) {
    // Starting from the board's keys keeps the members that the loop does not copy from `wanted`.
    model.edit_keys = current.keys;
    for (int k = 0; k < kKeyCount; ++k) {
      model.edit_keys[k].mapped_code = wanted.keys[k].mapped_code;
      model.edit_keys[k].turbo_on = wanted.keys[k].turbo_on;
      model.edit_keys[k].turbo_speed = wanted.keys[k].turbo_speed;
    }
    if (const Outcome o = WriteKeyData(ch, clock, model, console, profile); o != Outcome::Answered) return o;
  }
  if (!HoldsName(slot, wanted.profile_name, current.profile_name)) {
    model.edit_name = wanted.profile_name;
    if (const Outcome o = WriteProfileName(ch, clock, model, console, profile); o != Outcome::Answered) return o;
  }
  // Read even when neither part needed writing, so success rests on what the board returns and not
  // on its acknowledgements.
  if (const Outcome o = ReadOneSlot(ch, clock, slot, current); o != Outcome::Answered) return o;
  read_back_differs = !BoardHolds(slot, wanted, current);
  // A mismatch returns the same outcome as silence; read_back_differs tells the two apart.
  return read_back_differs ? Outcome::NotAnswered : Outcome::Answered;
}

RestoreResult RestoreBoard(DeviceChannel& ch, Clock& clock, const BoardProfiles& wanted,
                           const std::vector<int>& slots, bool dry_run, const BoardProgress& progress) {
  RestoreResult result;
  for (const int slot : slots) result.entries.push_back({slot});
  // All slots are read before the first write, so a failed read leaves the board untouched.
  BoardReadResult board = ReadBoardSlots(ch, clock, slots, progress);
  if (board.outcome != Outcome::Answered) {
    result.outcome = board.outcome;
    result.failed_slot = board.failed_slot;
    result.reading_failed = true;
    return result;
  }
  // Copied now, because the writes below change board.profiles.
  result.before = board.profiles;
  // These point into result.entries, which is complete by now; adding an entry later could move
  // them and leave the pointers dangling.
  std::vector<SlotRestoreResult*> to_write;
  for (SlotRestoreResult& entry : result.entries) {
    const ProfileStatus& have = board.profiles[entry.slot];
    entry.keys_differ = !SameKeys(wanted[entry.slot], have);
    entry.name_differs = !HoldsName(entry.slot, wanted[entry.slot].profile_name, have.profile_name);
    if (!entry.keys_differ && !entry.name_differs) {
      entry.state = SlotRestore::Unchanged;
    } else if (dry_run) {
      entry.state = SlotRestore::WouldWrite;
    } else {
      to_write.push_back(&entry);
    }
  }
  // Progress counts only the slots to write: if 3 of 12 differ, it runs from 1 of 3 to 3 of 3.
  const int count = static_cast<int>(to_write.size());
  for (int i = 0; i < count; ++i) {
    SlotRestoreResult& entry = *to_write[i];
    Report(progress, BoardStep::Writing, i + 1, count);
    const Outcome outcome = WriteSlot(ch, clock, entry.slot, wanted[entry.slot], board.profiles[entry.slot],
                                      result.read_back_differs);
    if (outcome != Outcome::Answered) {
      entry.state = SlotRestore::Failed;
      result.outcome = outcome;
      // After a read-back that differs, WriteSlot has already stored the slot's content, so no
      // second read is made. After an outcome other than NotAnswered none is tried, and `after`
      // then shows the slot as last read.
      result.failed_slot = entry.slot;
      // Pages acknowledged before the failure stay written: what the slot holds now is read.
      result.failed_slot_read = result.read_back_differs ||
                                (outcome == Outcome::NotAnswered &&
                                 ReadOneSlot(ch, clock, entry.slot, board.profiles[entry.slot]) == Outcome::Answered);
      // Leaves the loop and not the function, so `after` is still filled; the remaining slots are
      // not tried.
      break;
    }
    entry.state = SlotRestore::Written;
    result.written.push_back(entry.slot);
  }
  result.after = board.profiles;  // WriteSlot read each written slot back into it
  return result;
}
