// Whole-board reads and restores for both front ends. Nothing here prints: every step is
// reported through the progress callback and every result comes back as data.
#pragma once

#include <functional>
#include <vector>

#include "commands.h"
#include "config/backup_file.h"

// What the board is doing now: reading slot `index` of `count` (1-based), or writing one.
enum class BoardStep { Reading, Writing };
using BoardProgress = std::function<void(BoardStep step, int index, int count)>;

// All twelve slots, in order.
std::vector<int> AllSlots();

// The slots read, each with the name bytes the board holds (empty when it holds none).
struct BoardReadResult {
  Outcome outcome = Outcome::Answered;
  int failed_slot = -1;  // the slot whose read was not answered
  BoardProfiles profiles{};
};

// Reads the given slots in order with the window's key and name reads, stopping at the first
// that is not answered.
BoardReadResult ReadBoardSlots(DeviceChannel& ch, Clock& clock, const std::vector<int>& slots,
                               const BoardProgress& progress = {});

// True when the board would hold the same keys (function, turbo, speed) and name bytes.
bool SameKeys(const ProfileStatus& a, const ProfileStatus& b);
bool SameSlot(const ProfileStatus& a, const ProfileStatus& b);
// True when a board slot already holds the backup's name: the same bytes, or no name on the board
// where the backup has the name a slot without one is shown with ("Config 2"), as the window's
// earlier backups hold it.
bool HoldsName(int slot, const std::string& wanted, const std::string& board);
// The same keys, and HoldsName.
bool BoardHolds(int slot, const ProfileStatus& wanted, const ProfileStatus& board);

enum class SlotRestore {
  Unchanged,   // the board already held it
  Written,     // written, read back and equal
  WouldWrite,  // a dry run found it different
  Failed,      // a write was not acknowledged, or the slot read back different
  NotReached,  // the restore stopped before it
};

struct SlotRestoreResult {
  int slot = 0;
  SlotRestore state = SlotRestore::NotReached;
  bool keys_differ = false;
  bool name_differs = false;
};

struct RestoreResult {
  // Answered when every slot ended Unchanged, Written or WouldWrite.
  Outcome outcome = Outcome::Answered;
  int failed_slot = -1;
  bool reading_failed = false;     // the board's slots could not all be read; nothing was written
  bool read_back_differs = false;  // the failed slot's writes were acknowledged, its read-back differs
  bool failed_slot_read = false;   // the failed slot was read after the failure: after[failed_slot] holds it
  std::vector<SlotRestoreResult> entries;  // one per requested slot, in order
  std::vector<int> written;              // slots written and checked before any failure
  BoardProfiles before{};                // what the board held in the requested slots
  // What the board holds now in the requested slots: the read-back of each slot written, what it
  // held before for the others. The failed slot's content is known when failed_slot_read.
  BoardProfiles after{};
};

// Reads the given slots, then writes those that differ from `wanted` (keys and name separately,
// as the window's save and rename do), reading each written slot back to compare. Stops at the
// first failure, and reads the failed slot again when the board still answers. A dry run only
// reads. Progress counts the reads, then the writes.
RestoreResult RestoreBoard(DeviceChannel& ch, Clock& clock, const BoardProfiles& wanted,
                           const std::vector<int>& slots, bool dry_run, const BoardProgress& progress = {});

// Writes one profile to one slot (keys when they differ from `current`, the name when it does)
// and reads the slot back into `current`. Answered only when every write was acknowledged and the
// read-back equals `wanted`; NotAnswered with read_back_differs set when it does not.
Outcome WriteSlot(DeviceChannel& ch, Clock& clock, int slot, const ProfileStatus& wanted, ProfileStatus& current,
                  bool& read_back_differs);
