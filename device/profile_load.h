// Putting one profile onto one slot, writing only the pages that differ: the key pages whose
// eight keys differ and the name page when the name does. Each page written is read back and
// compared before the next; a profile the slot already holds writes nothing.
#pragma once

#include <vector>

#include "board_backup.h"
#include "commands.h"
#include "config/profile_library.h"

// The pages of a slot: key pages 0..2, then the name page.
constexpr int kNamePage = kKeyPageCount;

// The pages where `wanted` differs from `current` (what the slot holds, as read), in the order
// they are written. A slot with no name holds its default name ("Config 2") as far as a wanted
// name goes, as a restore counts it.
std::vector<int> PagesThatDiffer(int slot, const ProfileStatus& wanted, const ProfileStatus& current);

struct SlotLoadResult {
  Outcome outcome = Outcome::Answered;
  int pages_written = 0;           // written, read back and equal
  bool read_back_differs = false;  // a page was acknowledged but reads back different
};

// Writes the pages that differ and reads each back. `current` is what the slot holds, as read
// before; it follows every page read back, so after a failure it holds what the slot holds as far
// as it was read. Progress counts the pages written (BoardStep::Writing, n, of).
SlotLoadResult LoadOntoSlot(DeviceChannel& ch, Clock& clock, int slot, const ProfileStatus& wanted,
                            ProfileStatus& current, const BoardProgress& progress = {});

// True when some usable entry of the library holds what the slot holds: the same keys and the
// same name. A load over a slot whose profile is kept nowhere keeps it in the library first.
bool KeptInLibrary(const Library& library, int slot, const ProfileStatus& held, int ui_language);
