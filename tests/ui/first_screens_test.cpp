// The interlude, console select and main screens.
#include <QFile>
#include <QTest>
#include <array>

#include "config/codepage.h"
#include "config/tables.h"
#include "ui/kit.h"
#include "ui/main_screen.h"
#include "window_fixture.h"

namespace {

// Drives the real window through its first three pages, 0 interlude, 1 console select and 2 main,
// and checks what the controls, the model and the timers hold afterwards. A test prepares the
// simulated board and the settings file first, then starts the window, then calls a screen
// directly or clicks a control by name. A click has two stages: picture and model may change at
// once, while the page action only becomes pending and the action timer runs until a later tick
// carries it out. Many tests look between the two stages, others settle first. To start again
// within one test, the old window is destroyed before the next start.
const QString kChineseInstructions = QString::fromUtf8(
    "設備連接說明\n\n        請按照以下步驟進入功能設定模式：\n\n\t步驟1.按住VIEW按鈕。\n\t步驟2.將您的大搖台連接至PC。");
const QString kEnglishInstructions =
    "Device connection instructions\n\n    Please follow the steps below to enter the function setting mode:\n\n"
    "\tStep 1. Hold the button VIEW.\n\tStep 2. Connect your Arcade stick to the PC.";

// Snapshot of which timers run, in the fixed order main live poll, job, action, layout live poll.
// Two snapshots compare as whole arrays, so one check shows that a call neither started nor
// stopped any of the four.
std::array<bool, 4> TimerStates(MainWindow& form) {
  const MainWindowProbe probe(form);
  return {probe.main_live_poll()->isActive(), probe.job_timer()->isActive(), probe.action_timer()->isActive(),
          probe.layout_live_poll()->isActive()};
}

// Name of the picture a picture control shows.
class ScreenTest : public WindowFixture {
 protected:
  QString PictureOf(const char* name) const { return Find<PictureControl>(name)->pictureName; }
};

// --- interlude ---

class InterludeTest : public ScreenTest {
 protected:
  LabelControl* Hint() const { return Find<LabelControl>("Interlude_Label_Hint"); }
};

// One row per mode and language. Only text, font size and left edge vary; top 160, width 969 and
// height 217 are the same in every row and stand in the test body.
struct InterludeCase {
  int mode;
  int language;
  QString text;
  int pixels;  // the point size at 96 dpi
  int left;
};

TEST_F(InterludeTest, EachModeAndLanguageSetsTextFontAndLeftEdge) {
  const InterludeCase cases[] = {
      {0, 1, kChineseInstructions, 24, 250}, {0, 2, kEnglishInstructions, 19, 50},
      {1, 1, "Loading   ......", 45, 350},   {1, 2, "Loading   ......", 45, 350},
      {2, 1, "Saving    ......", 45, 350},   {2, 2, "Saving    ......", 45, 350},
  };
  for (const InterludeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " language " << c.language);
    // Each row gets a window of its own, so text or font left by the previous row cannot make this
    // one pass.
    form.reset();
    Start(c.language);
    // Taken after the start, so timers the start itself left running count as the baseline and
    // only a change made by ShowInterlude fails the check.
    const auto timers = TimerStates(*form);
    form->ShowInterlude(c.mode);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Hint()->text(), c.text);
    EXPECT_EQ(Hint()->font().pixelSize(), c.pixels);
    EXPECT_TRUE(Hint()->font().bold());
    EXPECT_EQ(Hint()->geometry(), QRect(c.left, 160, 969, 217));
    EXPECT_EQ(Hint()->color(), QColor(Qt::white));
    EXPECT_EQ(TimerStates(*form), timers);
    EXPECT_EQ(PictureOf("Interlude_Image_BKG"), "PNG_INTERLUDE_BKG");
  }
}

TEST_F(InterludeTest, UnknownModeOnlyShowsThePageWithThePreviousText) {
  Start();
  form->ShowInterlude(Saving);
  // Leaves page 0 first. Without this step the page would still be 0 from the Saving call, and the
  // check below would pass even if mode 3 did nothing.
  probe().pages()->setCurrentIndex(1);
  form->ShowInterlude(3);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Hint()->text(), "Saving    ......");
  EXPECT_EQ(Hint()->x(), 350);
}

TEST_F(InterludeTest, InstructionsNameThePermissionProblemOnlyWhenTheBoardCannotBeOpened) {
  for (int language : {1, 2}) {
    form.reset();
    Start(language);
    const QString plain = language == 1 ? kChineseInstructions : kEnglishInstructions;
    // The probe hands out a reference, so the status is forced without touching the board.
    // ShowInterlude reads it on each call, which lets one window show both texts in turn.
    MainWindowProbe(*form).board_status() = OpenStatus::NotFound;
    form->ShowInterlude(Instructions);
    EXPECT_EQ(Hint()->text(), plain);
    MainWindowProbe(*form).board_status() = OpenStatus::NoAccess;
    form->ShowInterlude(Instructions);
    // The permission help is added after the normal instructions and a blank line; it does not
    // replace them.
    EXPECT_TRUE(Hint()->text().startsWith(plain + "\n\n"));
    EXPECT_TRUE(Hint()->text().contains("sudo udevadm trigger --subsystem-match=hidraw"));
    // The longer text keeps its place: the box grows about the designed one,
    EXPECT_GE(Hint()->height(), 217);
    // but never up over the background's badge (bottom edge at 118).
    EXPECT_GE(Hint()->y(), 118);
    EXPECT_LE(Hint()->y(), 160);
    // QRect's bottom is top + height - 1, here 160 + 217 - 1 = 376. Together with the limits on y,
    // this means the taller box may start up to 42 pixels higher but must still reach at least
    // 376.
    EXPECT_GE(Hint()->geometry().bottom(), QRect(0, 160, 969, 217).bottom());
    // The status is still NoAccess here, so this shows that the permission help belongs to the
    // Instructions mode alone.
    form->ShowInterlude(Loading);
    EXPECT_EQ(Hint()->text(), "Loading   ......");
  }
}

// --- console select ---

class ConsoleSelectTest : public ScreenTest {
 protected:
  QString LabelText(const char* name) const { return Find<LabelControl>(name)->text(); }
};

// The first argument is the console type (1 is X360, 2 is Original), the second the direction
// layout (0 is DButton, 1 is DStick). The numbers do not follow the order of the checks below.
TEST_F(ConsoleSelectTest, SetUpHighlightsExactlyTheGivenChoices) {
  Start();
  form->ShowConsoleSelect(1, 0);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_Original"), "PNG_ORIGINAL_BUTTON_NORMAL");
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_X360"), "PNG_X360_BUTTON_MARK");
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_X1"), "PNG_X1_BUTTON_NORMAL_3");
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_DButton"), "PNG_D_BUTTON_MARK_2");
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_DStick"), "PNG_D_STICK_BUTTON_NORMAL");
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_Confirm"), "PNG_CONFIRM_BUTTON_NORMAL");
  // Out of range: nothing highlighted.
  form->ShowConsoleSelect(5, -1);
  // Looks for MARK anywhere in the name because some pictures carry a suffix after it, such as
  // PNG_D_BUTTON_MARK_2; a test on the ending would miss those.
  for (const char* name : {"ConsoleSelect_Image_Original", "ConsoleSelect_Image_X360", "ConsoleSelect_Image_X1",
                           "ConsoleSelect_Image_DButton", "ConsoleSelect_Image_DStick"})
    EXPECT_FALSE(PictureOf(name).contains("MARK")) << name;
}

// The control named DButton carries the text for the stick and the one named DStick the text for
// the buttons, in both languages. Text and x position are checked together, so matching the texts
// to the control names fails here.
TEST_F(ConsoleSelectTest, DirectionLabelsCrossOverInBothLanguages) {
  Start();
  EXPECT_EQ(LabelText("ConsoleSelect_Label_DButton"), "Stick");
  EXPECT_EQ(Find<LabelControl>("ConsoleSelect_Label_DButton")->x(), 520);
  EXPECT_EQ(LabelText("ConsoleSelect_Label_DStick"), "Button");
  EXPECT_EQ(Find<LabelControl>("ConsoleSelect_Label_DStick")->x(), 356);
  EXPECT_EQ(LabelText("ConsoleSelect_Label_X1"), "Xbox One\nSeries X|S");
  form.reset();
  Start(1);
  EXPECT_EQ(LabelText("ConsoleSelect_Label_DButton"), QString::fromUtf8("以搖桿操控方向"));
  EXPECT_EQ(LabelText("ConsoleSelect_Label_DStick"), QString::fromUtf8("以按鍵操控方向"));
  EXPECT_EQ(LabelText("ConsoleSelect_Label_Confirm"), QString::fromUtf8("確認"));
}

// The top edge depends on the language: Title2 sits at 276 in language 2 and at 275 in language 1.
// Hidden labels still take part in the language setup, so their text, colour and place must be
// right.
TEST_F(ConsoleSelectTest, HiddenTitlesGetTextColourAndTopButStayHidden) {
  Start();
  auto* title2 = Find<LabelControl>("ConsoleSelect_Label_Title2");
  auto* title3 = Find<LabelControl>("ConsoleSelect_Label_Title3");
  EXPECT_EQ(title2->text(), "Choose a game console");
  EXPECT_EQ(title2->y(), 276);
  EXPECT_EQ(title3->y(), 472);
  EXPECT_EQ(title2->color(), QColor(255, 236, 200));
  EXPECT_FALSE(title2->isVisible());
  EXPECT_FALSE(title3->isVisible());
  EXPECT_EQ(Find<LabelControl>("ConsoleSelect_Label_Title1")->color(), QColor(Qt::black));
  form.reset();
  Start(1);
  EXPECT_EQ(Find<LabelControl>("ConsoleSelect_Label_Title2")->y(), 275);
}

TEST_F(ConsoleSelectTest, AnyMouseButtonPicksAtOnceEvenWhileAnActionWaits) {
  Start();
  form->ShowConsoleSelect(0, 0);
  // Started by hand to look like an action waiting for its tick. The two picks below must work all
  // the same, unlike Confirm, which is dropped in that state.
  probe().action_timer()->start();
  auto* original = Find<PictureControl>("ConsoleSelect_Image_Original");
  // A press without a release: the choice is made on the press itself, and with the right button
  // as well as the left.
  QTest::mousePress(original, Qt::RightButton, {}, {10, 10});
  EXPECT_EQ(form->model().console_type, 2);
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_Original"), "PNG_ORIGINAL_BUTTON_MARK");
  // Choosing one console must also clear the highlight of the one chosen before, here type 0.
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_X1"), "PNG_X1_BUTTON_NORMAL_3");
  QTest::mousePress(Find<PictureControl>("ConsoleSelect_Image_DStick"), Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(form->model().button_layout_type, 1);
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_DButton"), "PNG_D_BUTTON_NORMAL_2");
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_DStick"), "PNG_D_STICK_BUTTON_MARK");
}

TEST_F(ConsoleSelectTest, ConfirmIsDroppedWhileAnActionRunsAndRequestsTheLoadOtherwise) {
  Start();
  // A value other than 0 makes the effect visible: an accepted Confirm sets the index to 0, so a 3
  // that stays proves the click was dropped.
  form->model().profile_index = 3;
  probe().action_timer()->start();
  Click("ConsoleSelect_Label_Confirm");
  EXPECT_EQ(form->model().profile_index, 3);
  EXPECT_EQ(probe().pending_action(), NoAction);
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_Confirm"), "PNG_CONFIRM_BUTTON_NORMAL");
  probe().action_timer()->stop();
  Click("ConsoleSelect_Image_Confirm");  // lands on the label over it
  EXPECT_EQ(form->model().profile_index, 0);
  EXPECT_EQ(probe().pending_action(), ConsoleConfirm);
  EXPECT_EQ(PictureOf("ConsoleSelect_Image_Confirm"), "PNG_CONFIRM_BUTTON_MARK");
}

// --- main screen ---

class MainScreenTest : public ScreenTest {
 protected:
  // Starts on the main screen with the settings file of console 0, profile 0.
  void StartOnMain(int language = 2) {
    // Written before the start because it decides the first page: with no settings file the window
    // stops at console select instead of going on to the main screen.
    WriteSettings("[ConsoleSelect]\nconsole_type=0\nbutton_layout_type=0\nprofile_index=0\n");
    Start(language);
    Settle();
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on, with the
    // live poll not stopped.
    ASSERT_EQ(Page(), 2);
    probe().main_live_poll()->stop();  // the tests drive the live update themselves
  }
  // A reference into the profile chosen at the time of the call. Writing through it changes the
  // model only; the board keeps its own value. The tests use key 4 for D-Up and 14 for A.
  KeySetting& Key(int code) { return form->model().CurrentProfile().keys[code]; }
};

TEST_F(MainScreenTest, SlotLabelsShortenLongNamesAndTheNameLabelShowsItWhole) {
  // Nine characters still fit whole. The ten of the next name are cut to the first eight plus
  // three dots.
  board.SetName(0, "ABCDEFGHI");
  board.SetName(1, "ABCDEFGHIJ");
  // Five characters, yet shortened to four: the limit counts wide characters as two, so this name
  // measures ten and is cut at eight, just like the Latin one.
  board.SetName(2, Utf8ToNarrow("格鬥遊戲機", 1));
  StartOnMain(1);
  EXPECT_EQ(Find<LabelControl>("Main_Label_Profile1")->text(), "ABCDEFGHI");
  EXPECT_EQ(Find<LabelControl>("Main_Label_Profile2")->text(), "ABCDEFGH...");
  EXPECT_EQ(Find<LabelControl>("Main_Label_Profile3")->text(), QString::fromUtf8("格鬥遊戲..."));
  // Slots count from 0 while control names count from 1, so slot 2 is Main_Label_Profile3.
  probe().main_screen()->ChooseProfile(2);
  EXPECT_EQ(Find<LabelControl>("Main_Label_ProfileName")->text(), QString::fromUtf8("格鬥遊戲機"));
  EXPECT_EQ(PictureOf("Main_Image_Profile3"), "PNG_PROFILE_MARK");
  EXPECT_EQ(PictureOf("Main_Image_Profile1"), "PNG_PROFILE");
}

TEST_F(MainScreenTest, KeyPicturesShowTheMappedFunctionAtTheSavedPositions) {
  board.SetKey(0, 4, 14, false, 20);  // D-Up sends A
  board.SetKey(0, 14, 22, true, 20);  // A sends nothing, turbo on
  StartOnMain();
  EXPECT_EQ(PictureOf("Main_Image_D_Up"), "PNG_BUTTON_A");
  EXPECT_EQ(PictureOf("Main_Image_A"), "PNG_BUTTON_NULL+RING");
  EXPECT_EQ(PictureOf("Main_Image_LSB"), "PNG_BUTTON_LSB");
  // The expected place comes from the model, so the test holds for whatever positions were loaded.
  const Position up = form->model().layout_positions[0][4];
  EXPECT_EQ(Find<PictureControl>("Main_Image_D_Up")->pos(), QPoint(up.x, up.y));
  const Position lsb = form->model().layout_positions[0][1];
  EXPECT_EQ(Find<PictureControl>("Main_Image_LSB")->pos(), QPoint(lsb.x, lsb.y));

  Key(4).mapped_code = 99;  // never indexes a table
  // Choosing the current profile again repaints from the model. Had the keys been read from the
  // board again, code 14 would be back and the picture would be A instead of the empty one.
  probe().main_screen()->ChooseProfile(0);
  EXPECT_EQ(PictureOf("Main_Image_D_Up"), "PNG_BUTTON_NULL");
}

// Tag remembers what the picture shows: 1 for lit, 0 for plain. A refresh works out the new state
// and repaints only if it differs from the tag.
struct LiveCase {
  bool held;
  bool turbo;
  bool output;
  int tag_before;
  const char* shown_after;  // nullptr: unchanged
  int tag_after;
};

TEST_F(MainScreenTest, LiveUpdateFollowsHeldKeysAndTurboPulses) {
  board.SetKey(0, 4, 14, false, 20);  // D-Up sends A
  StartOnMain();
  // Without turbo a held key is lit whatever the output says. With turbo it follows the output
  // pulse: row three goes from 0 to 1 as the output comes on, row four from 1 to 0 as it goes off.
  // A key not held goes plain even while the output is on, as in row seven.
  const LiveCase cases[] = {
      {true, false, false, 0, "PNG_BUTTON_A_MARK", 1},
      {true, false, true, 1, nullptr, 1},
      {true, true, true, 0, "PNG_BUTTON_A_MARK+RING", 1},
      {true, true, false, 1, "PNG_BUTTON_A+RING", 0},
      {true, true, false, 0, nullptr, 0},
      {true, true, true, 1, nullptr, 1},
      {false, false, true, 1, "PNG_BUTTON_A", 0},
      {false, true, false, 1, "PNG_BUTTON_A+RING", 0},
      {false, true, false, 0, nullptr, 0},
  };
  auto* up = Find<PictureControl>("Main_Image_D_Up");
  for (const LiveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "held " << c.held << " turbo " << c.turbo << " output " << c.output
                                    << " tag " << c.tag_before);
    Key(4).pressed = c.held;
    Key(4).turbo_on = c.turbo;
    // The output is looked up by the mapped function, 14, not by the physical key, 4.
    form->model().output_keys[14].pressed = c.output;
    up->Tag = c.tag_before;
    // A name no refresh would set, so an untouched picture can be told from one repainted with the
    // same name.
    up->pictureName = "before";
    probe().main_screen()->RefreshLiveKeyPictures();
    EXPECT_EQ(up->pictureName, c.shown_after ? QString(c.shown_after) : QString("before"));
    EXPECT_EQ(up->Tag, c.tag_after);
  }
}

TEST_F(MainScreenTest, LivePollLightsTheHeldKey) {
  board.SetKey(0, 4, 14, false, 20);
  StartOnMain();
  // One bit per key, numbered by key code: 1u << 4 is 16, D-Up alone.
  board.held_keys = 1u << 4;
  // StartOnMain stopped this poll, so it has to be started again before its tick can be run.
  probe().main_live_poll()->start();
  Tick(probe().main_live_poll());
  EXPECT_EQ(PictureOf("Main_Image_D_Up"), "PNG_BUTTON_A_MARK");
  board.held_keys = 0;
  Tick(probe().main_live_poll());
  EXPECT_EQ(PictureOf("Main_Image_D_Up"), "PNG_BUTTON_A");
}

TEST_F(MainScreenTest, MaskTakesEveryClickWhileShown) {
  StartOnMain();
  probe().main_screen()->SetMaskVisible(true);
  for (const char* name : {"Main_Image_Remap", "Main_Label_Profile2", "Main_Image_Profile3",
                           "Main_Label_ChooseConsole", "Main_Image_Edit"})
    Click(name);
  // The model alone would not be enough: a click that got through could leave only a pending
  // action, so the timer and the action are checked as well.
  EXPECT_FALSE(probe().action_timer()->isActive());
  EXPECT_EQ(probe().pending_action(), NoAction);
  EXPECT_EQ(form->model().profile_index, 0);
  EXPECT_EQ(PictureOf("Main_Image_Remap"), "PNG_BUTTON_REMAP");

  probe().main_screen()->SetMaskVisible(false);
  // The same click now works, which proves that the mask held it back before and not a control
  // that ignores clicks.
  Click("Main_Image_Remap");
  EXPECT_EQ(probe().pending_action(), OpenRemap);
  EXPECT_EQ(PictureOf("Main_Image_Remap"), "PNG_BUTTON_REMAP_MARK");
}

TEST_F(MainScreenTest, ProfileClickChoosesAtOnceAndRequestsTheSlotWithoutPressedPicture) {
  StartOnMain();
  // Running on purpose, so that the click can be seen to stop it.
  probe().main_live_poll()->start();
  Click("Main_Label_Profile3");
  EXPECT_FALSE(probe().main_live_poll()->isActive());
  EXPECT_EQ(form->model().profile_index, 2);
  EXPECT_EQ(probe().pending_action(), SelectProfile);
  EXPECT_EQ(PictureOf("Main_Image_Profile3"), "PNG_PROFILE_MARK");
  // A second click within the tick is dropped.
  Click("Main_Image_Profile1");
  EXPECT_EQ(form->model().profile_index, 2);
}

TEST_F(MainScreenTest, ConsoleClickStopsTheLivePollEvenWhenDropped) {
  StartOnMain();
  probe().main_live_poll()->start();
  // With an action waiting, the click requests nothing and the picture stays unpressed, but the
  // live poll is stopped before that check.
  probe().action_timer()->start();
  Click("Main_Label_ChooseConsole");
  EXPECT_FALSE(probe().main_live_poll()->isActive());
  EXPECT_EQ(PictureOf("Main_Image_Save"), "PNG_BUTTON_SAVE");
  probe().action_timer()->stop();
  Click("Main_Image_Save");  // lands on the label over it
  EXPECT_EQ(probe().pending_action(), ChooseConsole);
  EXPECT_EQ(PictureOf("Main_Image_Save"), "PNG_BUTTON_SAVE_MARK");
}

// Console select opened from the main screen goes back with Escape or Home: the choices made
// there are undone and nothing is read again. On the first start there is no way back.
TEST_F(MainScreenTest, ConsoleSelectFromTheMainScreenGoesBackWithoutAReload) {
  StartOnMainScreen(1, 2, 2);
  // The second pass starts from what the first one restored, so an incomplete undo by Escape would
  // also show up in the Home pass.
  for (const bool by_escape : {true, false}) {
    SCOPED_TRACE(by_escape ? "Escape" : "Home");
    Click("Main_Label_ChooseConsole");
    Settle();
    ASSERT_EQ(Page(), 1);
    ASSERT_TRUE(Find<QWidget>("ConsoleSelect_Image_Home")->isVisible());
    EXPECT_EQ(Find<QWidget>("ConsoleSelect_Image_Home")->accessibleName(), "Home");
    if (by_escape) Grab("console_select_way_back");
    // Both choices differ from the stored ones: console type goes from 1 to 2 and layout from 0 to
    // 1. Otherwise the checks for 1 and 0 below would prove nothing about the undo.
    Click("ConsoleSelect_Image_Original");
    Click("ConsoleSelect_Image_DStick");
    // Counted after the choices are made, so only requests caused by going back can raise it.
    const size_t before = board.requests.size();
    if (by_escape) {
      UseKeyboard();
      KeyClick(Qt::Key_Escape);
    } else {
      Click("ConsoleSelect_Image_Home");
    }
    Settle();
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(form->model().console_type, 1);
    EXPECT_EQ(form->model().profile_index, 2);
    EXPECT_EQ(form->model().button_layout_type, 0);
    EXPECT_EQ(board.requests.size(), before) << "nothing read or selected again";
    EXPECT_TRUE(probe().main_live_poll()->isActive());
  }
  form.reset();
  // Has to be gone before the next start; with the file there the window would open on the main
  // screen, where a way back exists.
  QFile::remove(SettingsPath());
  Start();  // the first start: board, no settings file
  ASSERT_EQ(Page(), 1);
  EXPECT_FALSE(Find<QWidget>("ConsoleSelect_Image_Home")->isVisible());
  UseKeyboard();
  KeyClick(Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Page(), 1);
}

TEST_F(MainScreenTest, ScreenshotOfConsoleSelectsWayBackInJapanese) {
  StartOnMainScreen(0, 0, 4);
  Click("Main_Label_ChooseConsole");
  Settle();
  ASSERT_EQ(Page(), 1);
  // Compares the two texts with each other instead of a fixed string: the visible label and the
  // name given to screen readers must agree in this language too.
  EXPECT_EQ(Find<LabelControl>("ConsoleSelect_Label_Home")->text(), Find<QWidget>("ConsoleSelect_Image_Home")->accessibleName());
  Grab("console_select_way_back_ja");
}

// An unnamed profile's default name shows in the interface language; the model keeps it as it
// was, and a name the board holds shows as it is.
TEST_F(MainScreenTest, UnnamedProfilesShowTheDefaultNameInTheInterfaceLanguage) {
  board.SetName(1, "Street");
  StartOnMainScreen(0, 3, 4);  // Japanese
  EXPECT_EQ(Find<LabelControl>("Main_Label_Profile4")->text(), QString::fromUtf8("設定 4"));
  EXPECT_EQ(Find<LabelControl>("Main_Label_ProfileName")->text(), QString::fromUtf8("設定 4"));
  EXPECT_EQ(Find<LabelControl>("Main_Label_Profile2")->text(), "Street");
  // The translation is made for display only. The model still holds the English default, with the
  // slot's index 3 shown as number 4.
  EXPECT_EQ(form->model().console_status[0].profile_status[3].profile_name, "Config 4");
  Click("Main_Image_Turbo");
  Settle();
  EXPECT_EQ(Find<LabelControl>("Turbo_Label_Profile")->text(), QString::fromUtf8("設定 4"));
}

TEST_F(MainScreenTest, ButtonsRequestTheirActionsWithTheirPressedPictures) {
  struct Row {
    const char* control;
    const char* pressed;
    PageAction action;
  };
  // The pressed pictures of Expro and Import are crossed against the control names: Expro shows
  // the IMPORT picture and requests ExportProfile, Import the reverse. Each row fixes control,
  // picture and action together.
  const Row rows[] = {
      {"Main_Image_Remap", "PNG_BUTTON_REMAP_MARK", OpenRemap},
      {"Main_Image_Turbo", "PNG_BUTTON_TURBO_MARK", OpenTurbo},
      {"Main_Image_Expro", "PNG_BUTTON_IMPORT_MARK", ExportProfile},
      {"Main_Image_Import", "PNG_BUTTON_EXPRO_MARK", ImportProfile},
      {"Main_Image_Layout", "PNG_BUTTON_LAYOUT_MARK", OpenLayout},
      {"Main_Image_Edit", "PNG_BUTTON_EDIT_MARK", EditProfileName},
  };
  StartOnMain();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control);
    Click(row.control);
    EXPECT_EQ(probe().pending_action(), row.action);
    EXPECT_EQ(PictureOf(row.control), row.pressed);
    // Reset by hand: the navigator itself is not under test here.
    probe().action_timer()->stop();
    probe().pending_action() = NoAction;
  }
}

}  // namespace
