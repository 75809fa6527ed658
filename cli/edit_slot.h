// One edit of one slot, done the way the window does it, checked and told.
#pragma once

#include <functional>

#include "cli/session.h"

// Makes the slot the model's current console family and profile.
void SelectSlotOf(Tavrel_Key_Data& model, int slot);

// The board writes of one edit, on a model whose current profile is the slot as read.
using SlotWrite = std::function<Outcome(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model)>;

// Opens the board, reads the slot (names stay empty where the board holds none), runs `write`,
// reads the slot back, compares it with what the model says the board took, and prints what
// changed. A write that fails is followed by a read of the slot, to tell what it holds now.
CliResult EditSlot(Cli& cli, int slot, const SlotWrite& write);

// The window's import write: every edit key, then edit_name, to the model's current slot.
Outcome WriteKeysAndName(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model);
