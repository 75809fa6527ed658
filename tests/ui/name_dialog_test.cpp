// The profile name dialog: opening over the masked main screen, confirming once, Esc.
#include <QApplication>
#include <algorithm>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

#include "config/codepage.h"
#include "device/commands.h"
#include "ui/name_dialog.h"
#include "ui/kit.h"
#include "window_fixture.h"

// Drives the main window against a simulated board to check how a profile gets a new name.
// OpenDialog loads profile 1 of console 0, clicks the edit picture and notes how many requests the
// board has had, so that a test can look at the later ones alone. Confirming a name arms a timer;
// TickDialog runs that tick by hand, which puts the text in the model and leaves a write pending,
// and Settle lets the exchange with the board finish. Tests therefore check the model between the
// tick and Settle, and the frames after it.
class NameDialogTest : public WindowFixture {
 protected:
  // The count is taken last, after Settle, to leave out the traffic of loading. An ASSERT that
  // fails here returns from this helper alone; the calling test goes on.
  void OpenDialog(int ui_language = 2) {
    StartOnMainScreen(0, 1, ui_language);
    Click("Main_Image_Edit");
    EXPECT_TRUE(Shows("Main_Image_Edit", "PNG_BUTTON_EDIT_MARK"));
    Settle();
    dialog = probe().name_dialog();
    ASSERT_TRUE(dialog->isVisible());
    sent_before = board.requests.size();
  }
  // Runs the dialog's confirmation tick once if it is armed.
  bool TickDialog() {
    // The return value lets a test tell a confirmation that is waiting from one that never started
    // or is already done.
    if (!dialog->confirm_timer->isActive()) return false;
    dialog->OnConfirmTick();
    return true;
  }
  bool MaskVisible() const { return Find<PictureControl>("Main_Image_Mask")->isVisible(); }

  NameDialog* dialog = nullptr;
  size_t sent_before = 0;
};

TEST_F(NameDialogTest, OpensWithTheCurrentNameOverTheMask) {
  OpenDialog();
  EXPECT_TRUE(Shows("Main_Image_Edit", "PNG_BUTTON_EDIT"));
  EXPECT_EQ(dialog->Edit1->text(), "Config 2");
  EXPECT_EQ(dialog->size(), QSize(506, 188));
  EXPECT_TRUE(MaskVisible());
  EXPECT_EQ(dialog->Label2->text(), "Edit config name");
  EXPECT_EQ(dialog->Label1->text(), "Confirm");

  // The mask takes every click on the main page.
  Click("Main_Image_Remap");
  EXPECT_FALSE(probe().action_timer()->isActive());
  EXPECT_TRUE(Shows("Main_Image_Remap", "PNG_BUTTON_REMAP"));
  Grab("name_dialog_main");
  // QPixmap::save does not create missing folders, so the folder is made first.
  QDir().mkpath(KORVO_SCREENSHOT_DIR);
  dialog->grab().save(QString(KORVO_SCREENSHOT_DIR) + "/name_dialog.png");
}

TEST_F(NameDialogTest, RenameWritesTheNameAndSelectsTheSlotOnly) {
  OpenDialog();
  dialog->Edit1->setText("ABC");
  QTest::keyClick(dialog->Edit1, Qt::Key_Return);
  EXPECT_EQ(dialog->Image1->pictureName, "PNG_EDITNAME_SAVE_MARK");
  QTest::keyClick(dialog->Edit1, Qt::Key_Return);  // a second Enter within the tick
  ASSERT_TRUE(TickDialog());
  EXPECT_FALSE(TickDialog());  // the confirmation runs once
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(MaskVisible());
  EXPECT_EQ(form->model().edit_name, "ABC");
  EXPECT_EQ(form->model().CurrentProfile().profile_name, "Config 2");  // until the board takes it
  EXPECT_EQ(probe().pending_job(), WriteName);
  EXPECT_EQ(Page(), 0);
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().CurrentProfile().profile_name, "ABC");

  const std::vector<Frame> sent = ConfigFrames(board, sent_before);
  ASSERT_EQ(sent.size(), 2u);
  const Frame& name = sent[0];
  EXPECT_EQ(name[2], kDirWrite);
  EXPECT_EQ(name[3], 1);  // console 0, profile 1
  EXPECT_EQ(name[4], kNameSection);
  EXPECT_EQ(name[5], 0x41);
  EXPECT_EQ(name[6], 0x42);
  EXPECT_EQ(name[7], 0x43);
  // The name field is 32 bytes, 5 to 36: the three letters fill 5 to 7 and 0xFF pads the other 29.
  for (int i = 8; i <= 36; ++i) EXPECT_EQ(name[i], 0xFF) << i;
  EXPECT_EQ(sent[1][2], kDirRead);  // the slot selection
  EXPECT_EQ(sent[1][4], 0);
  EXPECT_EQ(Find<LabelControl>("Main_Label_ProfileName")->text(), "ABC");
}

TEST_F(NameDialogTest, EscHidesWithoutAChange) {
  OpenDialog();
  dialog->Edit1->setText("Changed");
  QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(MaskVisible());
  EXPECT_EQ(form->model().CurrentProfile().profile_name, "Config 2");
  EXPECT_FALSE(probe().job_timer()->isActive());
  EXPECT_EQ(board.requests.size(), sent_before);
}

TEST_F(NameDialogTest, EscDuringTheConfirmationStillStoresTheName) {
  OpenDialog();
  dialog->Edit1->setText("Late");
  dialog->OnConfirmClicked();
  // Esc hides the dialog but leaves the timer armed, so the tick below still runs and stores the
  // text.
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_TRUE(TickDialog());
  EXPECT_EQ(form->model().edit_name, "Late");
  EXPECT_EQ(probe().pending_job(), WriteName);
}

TEST_F(NameDialogTest, SixteenCharactersAtMost) {
  OpenDialog();
  dialog->Edit1->clear();
  EXPECT_EQ(dialog->Label3->text(), "0/16");
  QTest::keyClicks(dialog->Edit1, "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(dialog->Edit1->text(), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(dialog->Label3->text(), "16/16") << "the limit is shown";
  EXPECT_EQ(dialog->Edit1->accessibleDescription(), "16 of at most 16 characters");
}

TEST_F(NameDialogTest, ChineseNameIsStoredInTheNarrowCodePage) {
  OpenDialog(1);
  EXPECT_EQ(dialog->Label2->text(), "編輯配置名稱");
  // Each of the 16 characters takes two bytes in the code page, so the name fills the 32-byte
  // field exactly, with no padding.
  const QString sixteen = QString::fromUtf8("格鬥格鬥格鬥格鬥格鬥格鬥格鬥格鬥");
  dialog->Edit1->setText(sixteen);
  dialog->OnConfirmClicked();
  ASSERT_TRUE(TickDialog());
  const std::string& stored = form->model().edit_name;
  EXPECT_EQ(stored.size(), 32u);
  EXPECT_EQ(QString::fromStdString(NarrowToUtf8(stored, 1)), sixteen);
  Settle();
  const std::vector<Frame> sent = ConfigFrames(board, sent_before);
  ASSERT_FALSE(sent.empty());
  // The cast matters where char is signed: a byte such as 0xAE would compare as a negative number
  // and never equal the frame's unsigned byte.
  EXPECT_TRUE(std::equal(stored.begin(), stored.end(), sent[0].begin() + 5,
                         [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
}

TEST_F(NameDialogTest, EmptyNameIsStoredAndWrittenAsAllFF) {
  OpenDialog();
  dialog->Edit1->clear();
  dialog->OnConfirmClicked();
  ASSERT_TRUE(TickDialog());
  Settle();
  EXPECT_EQ(form->model().CurrentProfile().profile_name, "");
  const std::vector<Frame> sent = ConfigFrames(board, sent_before);
  ASSERT_FALSE(sent.empty());
  for (int i = 5; i <= 36; ++i) EXPECT_EQ(sent[0][i], 0xFF) << i;
}

TEST_F(NameDialogTest, ALongerNameFromTheBoardIsShownWholeAndKeptOnConfirm) {
  // Set before the dialog opens, because the name is read as the window loads. Its 20 characters
  // pass the 16 that typing allows but fit the 32-byte field.
  board.SetName(1, "ABCDEFGHIJKLMNOPQRST");  // 20 bytes, set up elsewhere
  OpenDialog();
  EXPECT_EQ(dialog->Edit1->text(), "ABCDEFGHIJKLMNOPQRST");
  dialog->OnConfirmClicked();
  ASSERT_TRUE(TickDialog());
  EXPECT_EQ(form->model().CurrentProfile().profile_name, "ABCDEFGHIJKLMNOPQRST");
}

// The dialog's and the message boxes' title bars carry the window's title in both languages,
// never the application name (which Qt would show for an empty title).
TEST_F(NameDialogTest, DialogAndMessageBoxesShowTheWindowTitle) {
  // The application name is global to the process, so it is saved here and put back at the end for
  // the tests that follow.
  const QString application_name = QApplication::applicationName();
  QApplication::setApplicationName("Korvo_Tavrel");
  for (int ui_language : {1, 2}) {
    SCOPED_TRACE(ui_language);
    OpenDialog(ui_language);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Korvo Arcade Configuration Tool");
    QString message_title;
    // Message blocks in the box's own event loop, so the check is queued beforehand and fires
    // inside that loop; without accept() the call would not return.
    QTimer::singleShot(0, [&message_title] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message_title = box->windowTitle();
        box->accept();
      }
    });
    MakeQtDialogs()->Message(form.get(), "text");
    EXPECT_EQ(message_title.toStdString(), "Korvo Arcade Configuration Tool");
    dialog->hide();
    form.reset();
  }
  QApplication::setApplicationName(application_name);
}

// A character the board cannot hold in a name is never replaced or cut short: the dialog stays
// open with a message naming it, and nothing is written.
TEST_F(NameDialogTest, NamesTheBoardCannotHoldAreRefusedNamingTheCharacters) {
  // The message must contain the text in said, so two rows with the same name can check two parts
  // of one message.
  struct Case {
    int ui_language;
    const char* name;
    const char* said;
  };
  // In Windows-1252 the first row's ÿ is byte 0xFF, the same value that pads a name, so on the
  // board it could not be told from padding.
  for (const Case& c : {Case{2, "Caf\u00ff", "cannot hold these characters: \"\u00ff\""},
                        // The board holds these; the interface language's code page does not.
                        Case{2, "\u683c\u9b25", "code page WINDOWS-1252, which has no \"\u683c\" \"\u9b25\""},
                        Case{2, "\u9244\u62f3", "start the tool in a language that writes them: "},
                        Case{2, "\u9244\u62f3", "\u65e5\u672c\u8a9e (LANGUAGE=ja)"},
                        Case{1, "Caf\u00e9", "字碼頁 CP950 寫入配置名稱，其中沒有 \"\u00e9\""}}) {
    SCOPED_TRACE(c.name);
    OpenDialog(c.ui_language);
    dialog->Edit1->setText(QString::fromUtf8(c.name));
    QTest::keyClick(dialog->Edit1, Qt::Key_Return);
    // The return value is ignored: what counts is the outcome, whether the refusal comes at Enter
    // or at the tick.
    TickDialog();
    Settle();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.said))) << qPrintable(dialogs.messages[0]);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(board.requests.size(), sent_before);
    dialog->hide();
    dialogs.messages.clear();
  }
}
