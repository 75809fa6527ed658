/*
 * Runs a single slot edit as read, write, read back, compare and print. EditSlot loads the slot
 * into a fresh model and hands that model to the caller's write, which leaves in it what the board
 * should now hold. That state is then checked against a second read, so success is reported only
 * for what the board returns.
 */
#include "cli/edit_slot.h"
#include "cli/messages.h"

#include "cli/describe.h"
#include "config/names.h"

// Inverse of slot = console_type * kProfileCount + profile_index.
void SelectSlotOf(Tavrel_Key_Data& model, int slot) {
  model.console_type = slot / kProfileCount;
  model.profile_index = slot % kProfileCount;
}

CliResult EditSlot(Cli& cli, int slot, const SlotWrite& write) {
  if (!cli.OpenBoard()) return CliResult::BoardFailed;
  BoardProfiles read;
  if (!cli.ReadSlots({slot}, read)) return CliResult::BoardFailed;
  Tavrel_Key_Data model;
  SelectSlotOf(model, slot);
  model.CurrentProfile() = read[slot];
  model.slot_read[slot] = true;
  // Copied before the write, because the write changes the model's current profile in place.
  const ProfileStatus before = model.CurrentProfile();

  if (const Outcome wrote = write(cli.channel(), cli.clock(), model); wrote != Outcome::Answered) {
    return cli.WriteFailure(wrote, slot, before);
  }
  const ProfileStatus expected = model.CurrentProfile();
  if (!cli.ReadSlots({slot}, read)) return CliResult::BoardFailed;
  if (!SameSlot(expected, read[slot])) {
    return cli.Fail(CliResult::BoardFailed,
                    Say(cli.ui_language(),
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the board took the change to %1 but reads back something else."),
                        {SlotTitle(slot, cli.ui_language())}));
  }
  const std::vector<std::string> changes = Changes(before, read[slot], cli.ui_language(), SpeedChanges::SlotOnce);
  // Writing values the slot already held ends here and still counts as Done.
  if (changes.empty()) cli.out() << SlotName(slot) << ": nothing changed\n";
  for (const std::string& line : changes) cli.out() << SlotName(slot) << ": " << line << "\n";
  return CliResult::Done;
}

Outcome WriteKeysAndName(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model) {
  // When the keys fail, the name is not sent and the keys' outcome is returned.
  const Outcome keys = WriteKeyData(ch, clock, model, model.console_type, model.profile_index);
  if (keys != Outcome::Answered) return keys;
  return WriteProfileName(ch, clock, model, model.console_type, model.profile_index);
}
