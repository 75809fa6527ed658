// Sequences the chaos soak found breaking an invariant, replayed as plain window tests.
#include <QLineEdit>
#include <QTest>

#include "device/commands.h"
#include "ui/name_dialog.h"
#include "window_fixture.h"

namespace {

const ProfileStatus& Slot0(MainWindow& form) { return form.model().console_status[0].profile_status[0]; }

bool IsNameWrite(const Frame& f) { return f[2] == kDirWrite && f[4] == kNameSection; }

}  // namespace

class SoakRegression : public WindowFixture {
 public:
  // Types the name in the open name dialog and confirms it with Enter.
  void ConfirmName(const char* name) {
    NameDialog* dialog = probe().name_dialog();
    ASSERT_TRUE(dialog->isVisible());
    dialog->Edit1->setText(name);
    QTest::keyClick(dialog->Edit1, Qt::Key_Return);
    ASSERT_TRUE(dialog->confirm_timer->isActive());
    dialog->OnConfirmTick();
    Settle();
  }

  // The remap screen with the up key set to the choice, then Save.
  void RemapUpAndSave(const char* choice) {
    Click("Remap_Image_DUp");
    Click(choice);
    Click("Remap_Label_Save");
    Settle();
  }
};

// The name dialog stayed open while the board was unplugged and plugged in again, and the new
// load was not answered. Confirming it wrote the name over a profile not read; now it reads the
// profile first and, the board still silent, is refused with the message of a profile not read.
TEST_F(SoakRegression, ANameConfirmedAfterAFailedReloadIsNotWrittenToTheUnreadProfile) {
  StartOnMainScreen();
  Click("Main_Image_Edit");
  Settle();
  board.Unplug();
  board.silent = true;
  board.Plug();
  Settle();
  ASSERT_EQ(Page(), 2);
  ASSERT_FALSE(form->model().CurrentProfileRead());
  ASSERT_EQ(dialogs.messages.size(), 1);
  const size_t sent = board.requests.size();

  ConfirmName("Fight");
  for (const Frame& f : ConfigFrames(board, sent)) EXPECT_FALSE(IsNameWrite(f)) << "slot " << int(f[3]);
  EXPECT_EQ(Page(), 2);
  ASSERT_EQ(dialogs.messages.size(), 2);
  EXPECT_TRUE(dialogs.messages[1].startsWith("Profile 1 of Xbox One/Series X|S could not be read from the board"))
      << "the message of a profile not read: " << qPrintable(dialogs.messages[1]);
  EXPECT_FALSE(probe().name_dialog()->isVisible());
}

// The board took the name write but its acknowledgement was lost. The window says the board did
// not take the change and reads the slot again; here that read is not answered either, so the
// slot is no longer shown as read, rather than with the old name as the board's. Replay (strict):
// KORVO_SOAK_STRICT=1 ./scripts/soak --replay 2 'DropAnswers:2:0 OpenRename:0:0 ConfirmName:0:1'
TEST_F(SoakRegression, AWriteTheBoardTookWithoutAnAcknowledgementIsNotShownAsTheOldName) {
  board.SetName(0, "Old");
  StartOnMainScreen();
  Click("Main_Image_Edit");
  Settle();
  board.drop_answers = 2;
  ConfirmName("Fight");
  ASSERT_EQ(board.Name(0), "Fight") << "the board took it";
  EXPECT_TRUE(!form->model().slot_read[0] || Slot0(*form).profile_name == "Fight")
      << "shown as read with \"" << Slot0(*form).profile_name << "\"";
}

// A key page write the board ignored was taken as acknowledged: the acknowledgement of an
// earlier write, left waiting behind a foreign answer, matches any write on its first two bytes.
// The window showed B as saved on the up key while the board still held A. Now the read of the
// slot after the failed first save takes the leftover off the queue, and every request starts
// by dropping answers left in the queue (the device tests show that alone). Replay:
// KORVO_SOAK_STRICT=1 ./scripts/soak --replay 5 'OpenRemap:0:0 RemapKey:2:8 Stale:3:0 ShortWrite:1:0 Save:0:0
//                                               RemapKey:2:9 IgnoreWrites:2:0 Save:0:0'
TEST_F(SoakRegression, AnAnswerLeftFromAnEarlierWriteDoesNotAcknowledgeAnIgnoredOne) {
  StartOnMainScreen();
  Click("Main_Image_Remap");
  Settle();
  board.stale_first = true;    // each answer comes after a foreign one
  board.short_write_after = 1;  // page 1 of the first save is cut short
  RemapUpAndSave("Remap_Image_Set_A");
  ASSERT_EQ(Page(), 3);
  ASSERT_EQ(board.Key(0, 4).mapped_code, 14) << "page 0 arrived";
  board.stale_first = false;
  board.ignores = [](const Frame& f) { return f[1] == ConfigCommand && f[2] == kDirWrite; };
  RemapUpAndSave("Remap_Image_Set_B");
  EXPECT_EQ(Slot0(*form).keys[4].mapped_code, board.Key(0, 4).mapped_code);
  EXPECT_EQ(dialogs.messages.size(), 2);
}
