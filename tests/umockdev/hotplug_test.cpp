// Arrival and removal as the kernel announces them: umockdev's uevents reach the window through
// the real libudev monitor, and the window opens the board over the real hidapi.
#include <gtest/gtest.h>

#include <string>

#include "config/key_data.h"
#include "device/commands.h"
#include "ui/kit.h"
#include "umockdev_window.h"

namespace {

constexpr char kSettings[] = "[ConsoleSelect]\nconsole_type=0\nprofile_Index=0\n";

const ProfileStatus& ProfileOf(const Tavrel_Key_Data& model, int slot) {
  return model.console_status[slot / 4].profile_status[slot % 4];
}

}  // namespace

class WindowHotplug : public UmockdevWindow {
 protected:
  QString Hint() const {
    auto* hint = Find<LabelControl>("Interlude_Label_Hint");
    return hint ? hint->text() : QString();
  }
  void GiveTheBoardContent() {
    for (int slot = 0; slot < SimulatedBoard::kSlots; ++slot) {
      board.SetName(slot, "Slot " + std::to_string(slot + 1));
      board.SetKey(slot, 0, slot, false, 20);
    }
  }
  // The model holds what the board holds for this slot (name and the first key).
  bool LoadedAsOnBoard(int slot) const {
    const ProfileStatus& profile = ProfileOf(form->model(), slot);
    return profile.profile_name == board.Name(slot) && profile.keys[0].mapped_code == board.Key(slot, 0).mapped_code;
  }
};

struct ArrivalCase {
  const char* name;
  bool settings_file;
  int page_on_arrival;  // 2 the main screen after a load, 1 the console choice
};

class WindowHotplugTable : public WindowHotplug, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(WindowHotplugTable, TheBoardIsTakenOnArrivalAndGivenUpOnRemoval) {
  const ArrivalCase& c = GetParam();
  GiveTheBoardContent();
  if (c.settings_file) WriteSettings(kSettings);
  Start();
  ASSERT_EQ(Page(), 0);

  const Interfaces board_interfaces = PlugIn(1);
  ASSERT_TRUE(SpinUntil([&] { return Page() == c.page_on_arrival; })) << "page " << Page();
  EXPECT_TRUE(form->BoardHeld());
  EXPECT_EQ(MainWindowProbe(*form).board_path(), "/dev/hidraw41");
  if (c.settings_file) {
    for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_TRUE(LoadedAsOnBoard(slot)) << slot;
  }

  PullOut(board_interfaces);
  ASSERT_TRUE(SpinUntil([&] { return Page() == 0; })) << "the removal did not reach the window";
  EXPECT_FALSE(form->BoardHeld());
  EXPECT_TRUE(Hint().contains("Device connection instructions")) << Hint().toStdString();
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

// On the console choice nothing polls the board, so only the removal's uevent can end the hold.
INSTANTIATE_TEST_SUITE_P(States, WindowHotplugTable,
                         ::testing::Values(ArrivalCase{"WithSettingsTheLoadRuns", true, 2},
                                           ArrivalCase{"WithoutSettingsTheConsoleChoice", false, 1}),
                         [](const ::testing::TestParamInfo<ArrivalCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(WindowHotplug, ARemovalInTheMiddleOfALoadLeavesNothingHalfDone) {
  GiveTheBoardContent();
  WriteSettings(kSettings);
  const Interfaces first = PlugIn(1, false);
  // Slots 0..4 are read whole (four requests each); then the board is pulled out, while the
  // window waits inside hidapi for the answer to the next request.
  constexpr int kTakenFrames = 5 * 4;
  first.vendor->after_write = [this, first](int index) {
    if (index == kTakenFrames - 1) PullOut(first);
  };
  Start();
  Settle();
  SpinUntil([] { return false; }, 300);  // the removal's uevents, after the load gave up

  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(form->BoardHeld());
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
  EXPECT_EQ(bed->Frames(*first.vendor).size(), size_t{kTakenFrames}) << "the first refused write ends the load";
  for (int slot = 0; slot < kSlotCount; ++slot) {
    EXPECT_EQ(form->model().slot_read[slot], slot < 5) << slot;
    if (slot < 5) {
      EXPECT_TRUE(LoadedAsOnBoard(slot)) << slot;
    }
  }

  PlugIn(2);  // back, as another USB device
  ASSERT_TRUE(SpinUntil([&] { return Page() == 2; })) << "page " << Page();
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_TRUE(form->model().slot_read[slot]) << slot;
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_TRUE(LoadedAsOnBoard(slot)) << slot;
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}
