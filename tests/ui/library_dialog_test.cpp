// The board menu's profile library dialog: the list with its bad files, save as, load into the
// current profile (asked first; equal writes nothing; the slot's own profile is kept), rename,
// remove, import and export.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "config/file_io.h"
#include "config/profile_library.h"
#include "device/commands.h"
#include "ui/library_dialog.h"
#include "window_fixture.h"

// Drives the library dialog as a user would, from the board menu of the main window, against the
// fixture's board and a library folder on disk. A test sets up the board, calls StartOnMainScreen
// so the model is filled, adds library files, then opens the dialog and acts through Choose and
// Press. Answers to questions and file or name prompts are queued in `dialogs` before the press
// that needs them. Results are read back from three places: the folder through Names, the board's
// requests through WritesSince, and the main screen through Note.
class LibraryDialogTest : public WindowFixture {
 protected:
  // Goes through the real menu action, so the menu wiring is tested too. The result is null when
  // no dialog became visible, so callers assert it before use.
  LibraryDialog* Open() {
    probe().board_menu()->findChild<QAction*>("Main_Menu_Library")->trigger();
    QCoreApplication::processEvents();  // the menu's work runs once the menu has closed
    return Shown();
  }
  // The dialog open now (one closed may wait for its deletion).
  LibraryDialog* Shown() const {
    for (LibraryDialog* dialog : form->findChildren<LibraryDialog*>("LibraryDialog"))
      if (dialog->isVisible()) return dialog;
    return nullptr;
  }
  // The profile slot `slot` holds as the window read it, under another name.
  LibraryProfile FromSlot(int slot, const std::string& name) const {
    // Takes the profile from the window's model, so StartOnMainScreen must have run first; a
    // change made to the board afterwards is not in it.
    LibraryProfile profile = LibraryProfileOfSlot(slot, form->model().SlotProfile(slot), 2);
    profile.name = name;
    // A fixed time instead of the clock keeps the written file independent of when the test runs.
    profile.saved = "2026-12-14T23:56:00Z";
    return profile;
  }
  // ASSERT macros return from the function they stand in, which must be void. A failure here is
  // recorded and ends Add, but the calling test goes on. The folder step is repeated on a second
  // Add, so it has to succeed for a folder that exists.
  void Add(const LibraryProfile& profile) const {
    ASSERT_TRUE(MakeLibraryFolder(library));
    ASSERT_TRUE(AddLibraryFile(library, profile).has_value());
  }
  static QTreeWidget* List(LibraryDialog* dialog) { return dialog->findChild<QTreeWidget*>("Library_List"); }
  // Column 0 of the rows as displayed. This includes bad files and the hint shown for an empty
  // library, so the number of rows is not the number of profiles; Names gives that.
  static QStringList Rows(LibraryDialog* dialog) {
    QStringList rows;
    QTreeWidget* list = List(dialog);
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows << list->topLevelItem(i)->text(0);
    return rows;
  }
  static void Choose(LibraryDialog* dialog, const QString& name) {
    const QList<QTreeWidgetItem*> found = List(dialog)->findItems(name, Qt::MatchExactly);
    // Exactly one match is required: with none, found[0] would be out of range, and with two the
    // test could act on the wrong row.
    ASSERT_EQ(found.size(), 1) << qPrintable(name);
    List(dialog)->setCurrentItem(found[0]);
  }
  static void Press(LibraryDialog* dialog, const char* button) {
    auto* push = dialog->findChild<QPushButton*>(button);
    ASSERT_NE(push, nullptr) << button;
    // click() does nothing on a disabled button. Without this check, a test that expects no writes
    // could pass because nothing was pressed.
    ASSERT_TRUE(push->isEnabled()) << button;
    push->click();
  }
  // Reads the folder afresh at each call, so it shows what is on disk even when the dialog's list
  // differs.
  std::vector<std::string> Names() const { return ReadLibrary(library).Names(); }
  // Configuration writes (names and key pages) the board received since request `from`.
  size_t WritesSince(size_t from) const {
    // The comparison adds 1 for a write and 0 for another direction, so configuration reads after
    // `from` do not count. Take `from` from board.requests.size() just before the step under test.
    size_t writes = 0;
    for (const Frame& frame : ConfigFrames(board, from)) writes += frame[2] == kDirWrite;
    return writes;
  }
  // Compares the accessible name, so the tests on the note also cover what a screen reader is
  // given.
  QString Note() const { return Find<QLabel>("Main_Label_Note")->accessibleName(); }
};

TEST_F(LibraryDialogTest, ListsTheLibraryWithItsBadFiles) {
  // Gives slot 1 a turbo key before the window reads the board; the turbo column of the Tekken row
  // is checked against it below.
  board.SetKey(1, 6, 6, true, 50);
  StartOnMainScreen(0, 0);
  Add(FromSlot(0, "Street <b>1</b>"));  // outside text: shown as it is
  Add(FromSlot(1, "Tekken"));
  // Written past AddLibraryFile, which takes a profile and so could not produce a file that does
  // not parse.
  ASSERT_TRUE(ReplaceFileAtomically(library + "/broken.json", "not json"));

  LibraryDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Profile library");
  EXPECT_EQ(dialog->findChild<QLabel*>("Library_Label_Current")->text(),
            "Current profile: Xbox One/Series X|S profile 1: Config 1");
  QTreeWidget* list = List(dialog);
  EXPECT_EQ(list->accessibleName(), "Profiles in the library");
  ASSERT_EQ(list->topLevelItemCount(), 3);
  const QStringList rows = Rows(dialog);
  EXPECT_EQ(rows[0], "Street <b>1</b>");
  EXPECT_EQ(rows[1], "Tekken");
  // By file name "broken" would sort before "Street"; its place in the last row shows that bad
  // files are listed after the usable profiles.
  EXPECT_TRUE(rows[2].startsWith("Cannot be used: ")) << qPrintable(rows[2]);
  EXPECT_TRUE(rows[2].contains("broken.json")) << qPrintable(rows[2]);
  const std::string turbo = TurboKeyNames(form->model().SlotProfile(1).keys);
  // An empty expected text would make the next comparison pass for a row that shows no turbo keys.
  ASSERT_FALSE(turbo.empty());
  EXPECT_EQ(list->topLevelItem(1)->text(1), QString::fromStdString(turbo));
  EXPECT_FALSE(list->topLevelItem(1)->text(2).isEmpty());
  EXPECT_FALSE(list->topLevelItem(2)->flags().testFlag(Qt::ItemIsSelectable)) << "a bad file is listed, not usable";

  // Making the bad row current must not enable the buttons that act on a chosen profile.
  list->setCurrentItem(list->topLevelItem(2));
  for (const char* name : {"Library_Load", "Library_Rename", "Library_Remove", "Library_Export"})
    EXPECT_FALSE(dialog->findChild<QPushButton*>(name)->isEnabled()) << name;
  list->setCurrentItem(list->topLevelItem(0));
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    // Fails when a button has neither text nor an accessible name; a picture button needs the
    // second one.
    EXPECT_FALSE(button->accessibleName().isEmpty() && button->text().isEmpty()) << qPrintable(button->objectName());
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << qPrintable(button->objectName());
    if (button->objectName() != "Library_Close") {
      EXPECT_TRUE(button->isEnabled()) << qPrintable(button->objectName());
    }
  }
}

// Saved as it is, then loaded back: the question, and not one write.
TEST_F(LibraryDialogTest, SaveAsThenLoadingTheEqualProfileWritesNothing) {
  board.SetName(0, "Street");
  board.SetKey(0, 4, 14, true, 50);
  StartOnMainScreen(0, 0);
  LibraryDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialogs.text_answers.push_back(QString("Street"));
  Press(dialog, "Library_SaveAs");
  ASSERT_EQ(dialogs.text_offers.size(), 1u);
  EXPECT_EQ(dialogs.text_offers[0].text, "Save Xbox One/Series X|S profile 1: Street into the library as:");
  EXPECT_EQ(dialogs.text_offers[0].initial, "Street");
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
  const Library saved = ReadLibrary(library);
  ASSERT_NE(saved.Find("Street"), nullptr);
  EXPECT_EQ(saved.Find("Street")->profile.keys, form->model().SlotProfile(0).keys);
  // Saving makes the new row current, which is why Load can be pressed below without Choose.
  EXPECT_EQ(List(dialog)->currentItem()->text(0), "Street");

  const size_t from = board.requests.size();
  dialogs.confirm_answers.push_back(true);
  Press(dialog, "Library_Load");
  // Lets work on the board finish before writes are counted; a write that came later would
  // otherwise be missed.
  Settle();
  ASSERT_EQ(dialogs.questions.size(), 1);
  // Compares just the start of the question; the test with a different profile checks the whole
  // text.
  EXPECT_TRUE(dialogs.questions[0].startsWith(
      "Load \"Street\" from the library into Xbox One/Series X|S profile 1?\nThis replaces the profile there, \"Street\"."))
      << qPrintable(dialogs.questions[0]);
  EXPECT_EQ(WritesSince(from), 0u);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(Note(), "Xbox One/Series X|S profile 1 already holds \"Street\"; nothing was written.");
  EXPECT_EQ(Names(), std::vector<std::string>{"Street"}) << "nothing was kept: nothing was overwritten";
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// A different profile: asked first (No writes nothing), then written; what the slot held, which
// the library did not have, is kept there first, and the main screen shows what the board took.
TEST_F(LibraryDialogTest, LoadingADifferentProfileAsksThenWritesAndKeepsTheSlotsOwn) {
  board.SetName(0, "Street");
  board.SetKey(0, 4, 14, true, 50);
  StartOnMainScreen(0, 0);
  // A copy taken before the load, since the load replaces what the model holds for this slot.
  const ProfileStatus before = form->model().SlotProfile(0);
  LibraryProfile sf6 = FromSlot(0, "SF6 ranked");
  // The library profile differs from the slot in its name and in key 4 alone. That makes one name
  // page and one key page, so 2 writes are expected rather than a rewrite of the whole slot.
  sf6.keys[4].mapped_code = 15;
  sf6.keys[4].turbo_on = false;
  Add(sf6);

  LibraryDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Choose(dialog, "SF6 ranked");
  // Taken before the refused load and not renewed, so the later count covers both presses: 0 for
  // No plus 2 for Yes.
  const size_t from = board.requests.size();
  dialogs.confirm_answers.push_back(false);
  Press(dialog, "Library_Load");
  Settle();
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions[0],
            "Load \"SF6 ranked\" from the library into Xbox One/Series X|S profile 1?\n"
            "This replaces the profile there, \"Street\". When the library does not have that profile, it is saved "
            "into the library first.");
  EXPECT_EQ(WritesSince(from), 0u) << "No writes nothing";
  ASSERT_EQ(Shown(), dialog) << "the dialog stays open";

  dialogs.confirm_answers.push_back(true);
  Press(dialog, "Library_Load");
  // Checked before Settle: the dialog has to be gone as soon as the question is answered, not when
  // the board is done.
  EXPECT_EQ(Shown(), nullptr) << "the dialog closes for the load";
  Settle();
  EXPECT_EQ(board.Name(0), "SF6 ranked");
  EXPECT_EQ(board.Key(0, 4).mapped_code, 15);
  EXPECT_FALSE(board.Key(0, 4).turbo_on);
  EXPECT_EQ(WritesSince(from), 2u) << "the name page and the one key page that differ";
  EXPECT_EQ(board.active_slot, 0);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().SlotProfile(0).profile_name, "SF6 ranked") << "the model holds what the board took";
  EXPECT_EQ(form->model().SlotProfile(0).keys[4].mapped_code, 15);
  EXPECT_EQ(Note(),
            "Loaded \"SF6 ranked\" into Xbox One/Series X|S profile 1. What Xbox One/Series X|S profile 1 held is kept "
            "in the library as \"Street\".");
  const Library after = ReadLibrary(library);
  ASSERT_NE(after.Find("Street"), nullptr);
  EXPECT_EQ(after.Find("Street")->profile.keys, before.keys);
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));

  // "Street" back: the slot's "SF6 ranked" is in the library, so nothing more is kept.
  dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Choose(dialog, "Street");
  dialogs.confirm_answers.push_back(true);
  Press(dialog, "Library_Load");
  Settle();
  EXPECT_EQ(board.Name(0), "Street");
  EXPECT_TRUE(board.Key(0, 4).turbo_on);
  // Still "Street" and "SF6 ranked". A third name would mean the slot's profile was kept again
  // although the library had it.
  EXPECT_EQ(Names().size(), 2u);
  EXPECT_EQ(Note(), "Loaded \"Street\" into Xbox One/Series X|S profile 1.");
}

TEST_F(LibraryDialogTest, RemoveAsksFirst) {
  StartOnMainScreen(0, 0);
  Add(FromSlot(2, "Tekken"));
  LibraryDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Choose(dialog, "Tekken");
  Press(dialog, "Library_Remove");  // no answer: No
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions[0],
            "Remove \"Tekken\" from the library?\nIts file is deleted; the board keeps what it holds.");
  EXPECT_EQ(Names(), std::vector<std::string>{"Tekken"});
  // The refused removal leaves the row chosen, so the second press needs no new Choose.
  dialogs.confirm_answers.push_back(true);
  Press(dialog, "Library_Remove");
  EXPECT_TRUE(Names().empty());
  // The empty library shows one hint row. It is not a profile, so Load has to stay disabled beside
  // it.
  EXPECT_EQ(Rows(dialog),
            QStringList{"No profiles yet. \"Save the current profile as…\" keeps the profile shown on the main screen."});
  EXPECT_FALSE(dialog->findChild<QPushButton*>("Library_Load")->isEnabled());
}

// Names follow the command line's rules; a refused one changes nothing.
TEST_F(LibraryDialogTest, RenameKeepsTheNameRules) {
  StartOnMainScreen(0, 0);
  Add(FromSlot(2, "Tekken"));
  Add(FromSlot(3, "Guilty"));
  LibraryDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Typed names with the exact message for each. The long one is three runs of ten digits plus
  // three, 33 characters, one over the limit. "guilty" differs from the stored name in case alone,
  // so the clash check ignores case and the message quotes the stored spelling.
  const struct {
    const char* typed;
    const char* told;
  } kRefused[] = {
      {"", "This name cannot be used: the name is empty."},
      {"   ", "This name cannot be used: the name is only spaces."},
      {"123456789012345678901234567890123", "This name cannot be used: the name is 33 characters long; a board name "
                                            "holds at most 32."},
      {"鉄拳", "A profile name on the board cannot hold these characters: \"鉄\" \"拳\"\nChange the name, then confirm again."},
      {"guilty", "The library already has a profile named \"Guilty\"."},
  };
  for (const auto& c : kRefused) {
    // Cleared for each case so that a count of 1 means this name's own message.
    dialogs.messages.clear();
    Choose(dialog, "Tekken");
    dialogs.text_answers.push_back(QString::fromUtf8(c.typed));
    Press(dialog, "Library_Rename");
    ASSERT_EQ(dialogs.messages.size(), 1) << c.typed;
    EXPECT_EQ(dialogs.messages[0].toStdString(), c.told) << c.typed;
  }
  // "Guilty" comes first though it was added second: the names are not in the order of adding.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Guilty", "Tekken"}));
  dialogs.messages.clear();
  Choose(dialog, "Tekken");
  dialogs.text_answers.push_back(QString("Tekken 8"));
  Press(dialog, "Library_Rename");
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Guilty", "Tekken 8"}));
  // The selection follows the profile to its new name.
  EXPECT_EQ(List(dialog)->currentItem()->text(0), "Tekken 8");
}

// Exported to JSON and to the 109-byte file and imported back: the library has it already; a
// file with a new name is added; a foreign file is refused with its reason.
TEST_F(LibraryDialogTest, ExportAndImport) {
  StartOnMainScreen(0, 0);
  Add(FromSlot(2, "Tekken"));
  LibraryDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Choose(dialog, "Tekken");
  const QString json = folder.filePath("tekken.json"), bin = folder.filePath("tekken.bin");
  for (const QString& path : {json, bin}) {
    dialogs.save_answers.push_back(path);
    Press(dialog, "Library_Export");
  }
  ASSERT_EQ(dialogs.save_offers.size(), 2u);
  // The offered name comes from the profile, in lower case and with .bin, even though the answer
  // queued for this first export was the .json path.
  EXPECT_EQ(dialogs.save_offers[0].file_name, "tekken.bin");
  EXPECT_EQ(dialogs.save_offers[0].kind, FileKind::LibraryProfile);
  QFile exported(bin);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  EXPECT_EQ(exported.size(), 109);

  // From here the messages pile up, one per import, and the indexes 0, 1 and 2 below rely on that.
  dialogs.messages.clear();
  dialogs.open_answers.push_back(json);
  Press(dialog, "Library_Import");
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], "In the library already:\nTekken");
  dialogs.open_answers.push_back(bin);
  Press(dialog, "Library_Import");
  ASSERT_EQ(dialogs.messages.size(), 2);
  EXPECT_EQ(dialogs.messages[1], "In the library already:\nTekken") << "the 109-byte file holds the same profile";
  EXPECT_EQ(Names().size(), 1u);

  // Valid JSON with none of the expected content, so the refusal rests on what the file holds and
  // not on a parse error.
  ASSERT_TRUE(ReplaceFileAtomically(QFile::encodeName(folder.filePath("other.json")).toStdString(), "{\"a\": 1}"));
  dialogs.open_answers.push_back(folder.filePath("other.json"));
  Press(dialog, "Library_Import");
  ASSERT_EQ(dialogs.messages.size(), 3);
  EXPECT_EQ(dialogs.messages[2], folder.filePath("other.json") +
                                     " was not imported: it is not a profile file, a library profile or a backup.");
  EXPECT_EQ(Names().size(), 1u);

  // Deletes the library's own file, not the export of the same name in `folder`, while the dialog
  // is open. The next import must therefore go by the folder as it is now, not by the list read
  // earlier.
  ASSERT_TRUE(RemoveLibraryFile(library, "tekken.json"));
  dialogs.open_answers.push_back(bin);
  Press(dialog, "Library_Import");
  EXPECT_EQ(dialogs.messages.back(), "Added to the library:\nTekken");
  // The name is back from the 109-byte file alone, so that format carries it too.
  EXPECT_EQ(Names(), std::vector<std::string>{"Tekken"});
}

// The dialog in English and Japanese, for a look (build/screenshots/).
TEST_F(LibraryDialogTest, Screenshots) {
  for (const auto& [language, name] : {std::pair{2, "library_dialog"}, std::pair{4, "library_dialog_ja"}}) {
    board.SetName(0, "Street");
    board.SetKey(0, 4, 14, true, 50);
    board.SetName(1, "Tekken 8");
    StartOnMainScreen(0, 0, language);
    // The library folder outlives the window, so the files are written in the first round and
    // shown again in the second.
    if (language == 2) {
      LibraryProfile sf6 = FromSlot(0, "SF6 ranked");
      sf6.keys[6].turbo_on = true;
      Add(sf6);
      Add(FromSlot(1, "Tekken 8"));
      Add(FromSlot(2, "Shmup (turbo on A)"));
      ASSERT_TRUE(ReplaceFileAtomically(library + "/friend.json", "{\"format\": \"korvo-arcade-profile\", \"version\": 9}"));
    }
    LibraryDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Saving a picture does not create missing folders.
    QDir().mkpath(KORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(dialog->grab().save(QString(KORVO_SCREENSHOT_DIR) + "/" + name + ".png"));
    // Closed while its window still exists: the dialog is a child of the form, so the reset below
    // destroys it and the pointer must not be used after that.
    dialog->close();
    form.reset();
  }
}
