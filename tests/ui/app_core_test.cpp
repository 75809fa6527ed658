// The window's core: first screens, the job scheduler, the navigator, device arrival and
// removal, the single-instance rule and the language choice.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/single_instance.h"
#include "config/ui_language.h"
#include "device/commands.h"
#include "ui/interlude_screen.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

// The board's configuration requests (0xE1) since `from`, as "R<page>" for reads and slot
// selections (the same report for page 0), "W<page>" for key page writes, "N" for name writes.
std::vector<std::string> ConfigRequests(const SimulatedBoard& board, size_t from = 0) {
  std::vector<std::string> out;
  for (size_t i = from; i < board.requests.size(); ++i) {
    const Frame& f = board.requests[i];
    // Requests with other commands are skipped, so the expected lists and counts hold whatever
    // else the window sends.
    if (f[1] != ConfigCommand) continue;
    // The section byte is looked at for writes alone: a name read comes out as "R" and the
    // section's number, and so still counts towards a full load.
    if (f[2] == kDirWrite) out.push_back(f[4] == kNameSection ? "N" : "W" + std::to_string(f[4]));
    else out.push_back("R" + std::to_string(f[4]));
  }
  return out;
}

}  // namespace

class AppCoreTest : public WindowFixture {
 protected:
  // Gives an empty string when the label is missing, so a test fails on its comparison instead of
  // crashing on a null pointer.
  QString Hint() const {
    auto* hint = Find<LabelControl>("Interlude_Label_Hint");
    return hint ? hint->text() : QString();
  }
};

// --- first screens ---

TEST_F(AppCoreTest, NoBoardShowsTheInstructions) {
  // The board has to be gone before Start, because the first screen follows from what start-up
  // finds.
  board.Unplug();
  Start();
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(form->BoardHeld());
  EXPECT_EQ(form->board_status(), OpenStatus::NotFound);
  EXPECT_TRUE(Hint().contains("Device connection instructions"));
  EXPECT_FALSE(probe().job_timer()->isActive());
  EXPECT_TRUE(dialogs.messages.isEmpty());
  Grab("interlude_instructions");
}

TEST_F(AppCoreTest, BoardWithoutSettingsFileShowsConsoleSelectForConsole2) {
  Start();
  EXPECT_EQ(Page(), 1);
  // Nobody has chosen a console yet; 2 is what start-up presets when there is no settings file.
  EXPECT_EQ(form->model().console_type, 2);
  EXPECT_EQ(QString::fromStdString(form->model().setting_path), SettingsPath());
  EXPECT_TRUE(form->BoardHeld());
  // Without a file no load is armed: it waits until the user confirms a console.
  EXPECT_FALSE(probe().job_timer()->isActive());
  Grab("console_select");
}

TEST_F(AppCoreTest, BoardWithSettingsFileArmsTheLoad) {
  // A file holding nothing but the console type is enough to skip the console select screen.
  WriteSettings("[ConsoleSelect]\nconsole_type=1\n");
  Start();
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Hint(), "Loading   ......");
  EXPECT_TRUE(probe().job_timer()->isActive());
  EXPECT_EQ(probe().pending_job(), LoadAll);
  EXPECT_TRUE(ConfigRequests(board).empty());  // nothing is read before the job's tick
  Grab("interlude_loading");
}

TEST_F(AppCoreTest, WindowIsFixedSizeWithSixPagesAndIdleTimers) {
  board.Unplug();
  Start();
  EXPECT_EQ(form->size(), QSize(1031, 779));
  // Equal minimum and maximum sizes are what stop the user from resizing the window.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->windowTitle(), "Korvo Arcade Configuration Tool");
  // The order matters: the page numbers in these tests are positions in this list, so 0 is the
  // interlude, 1 console select, 2 main and 3 remap.
  const char* pages[] = {"InterludeTabSheet", "ConsoleSelectTabSheet", "MainTabSheet",
                         "RemapTabSheet",     "TurboTabSheet",         "LayoutTabSheet"};
  ASSERT_EQ(probe().pages()->count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(probe().pages()->widget(i)->objectName(), pages[i]);
  // Intervals are in milliseconds. With no board there is nothing to poll and no work waiting, so
  // none of the four may be running.
  const std::pair<QTimer*, int> timers[] = {{probe().main_live_poll(), 30}, {probe().job_timer(), 250}, {probe().action_timer(), 50}, {probe().layout_live_poll(), 30}};
  for (auto [timer, interval] : timers) {
    EXPECT_EQ(timer->interval(), interval) << timer->objectName().toStdString();
    EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
  }
}

// --- user flows ---

// The pages are laid out on 1024 x 768, but every screen's background reaches the window's right
// and bottom edges: no strip of the window's own grey shows beside them.
TEST_F(AppCoreTest, EveryScreenFillsTheWindow) {
  StartOnMainScreen();
  // Every point lies outside 1024 x 768: x = 1024 is the first column beyond it, y = 768 the first
  // row, and (1030, 778) the last pixel of the 1031 x 779 window.
  const QPoint edges[] = {{1024, 5}, {1030, 400}, {1030, 778}, {5, 768}, {600, 778}};
  for (int page = 0; page < probe().pages()->count(); ++page) {
    // The page is switched directly, without the navigator, so screens that need a click or a job
    // to reach are covered too.
    probe().pages()->setCurrentIndex(page);
    const QImage shot = form->grab().toImage();
    // Checked before any pixel is read, since a smaller picture would put the points outside it.
    ASSERT_EQ(shot.size(), QSize(1031, 779));
    for (const QPoint& at : edges) {
      // qGray runs from 0 (black) to 255 (white), so a value below 64 passes for a dark background
      // and fails for a light grey.
      EXPECT_LT(qGray(shot.pixel(at)), 64) << "page " << page << " at " << at.x() << "," << at.y();
    }
  }
}

TEST_F(AppCoreTest, FirstRunConsoleConfirmLoadsEverythingAndShowsTheMainScreen) {
  // A slot is console x 4 + profile: console 2 with profile 0 is slot 8, whose name must appear on
  // the main screen later.
  board.SetName(8, "Street");
  Start();
  ASSERT_EQ(Page(), 1);

  Click("ConsoleSelect_Label_Confirm");
  EXPECT_TRUE(Shows("ConsoleSelect_Image_Confirm", "PNG_CONFIRM_BUTTON_MARK"));
  EXPECT_EQ(probe().pending_action(), ConsoleConfirm);
  EXPECT_FALSE(QFile::exists(SettingsPath()));  // the work waits for the tick

  // This tick saves the settings file, switches to the interlude and arms the load, but leaves the
  // load itself to the job timer. A click therefore passes through two timers before the board is
  // read.
  ASSERT_TRUE(Tick(probe().action_timer()));
  EXPECT_TRUE(QFile::exists(SettingsPath()));
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Hint(), "Loading   ......");
  EXPECT_TRUE(probe().job_timer()->isActive());
  EXPECT_FALSE(probe().action_timer()->isActive());
  EXPECT_EQ(probe().pending_action(), NoAction);
  EXPECT_TRUE(Shows("ConsoleSelect_Image_Confirm", "PNG_CONFIRM_BUTTON_NORMAL"));

  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(probe().main_live_poll()->isActive());
  EXPECT_EQ(form->model().console_type, 2);
  EXPECT_EQ(form->model().profile_index, 0);
  EXPECT_EQ(form->model().console_status[2].profile_status[0].profile_name, "Street");
  const std::vector<std::string> requests = ConfigRequests(board);
  EXPECT_EQ(requests.size(), 49u);  // 12 slots x (3 key pages + name), then the slot selection
  EXPECT_EQ(requests.back(), "R0");
  // "R0" looks the same for a selection and for a read of page 0, so the board's own state shows
  // which slot ended up selected.
  EXPECT_EQ(board.active_slot, 8);
  Grab("main_screen");
}

TEST_F(AppCoreTest, LoadTakesTheProfileFromTheSettingsFile) {
  StartOnMainScreen(1, 3);
  EXPECT_EQ(form->model().console_type, 1);
  EXPECT_EQ(form->model().profile_index, 3);
  // Console 1 with profile 3 gives slot 1 x 4 + 3 = 7.
  EXPECT_EQ(board.active_slot, 7);
  EXPECT_EQ(ConfigRequests(board).size(), 49u);
}

TEST_F(AppCoreTest, ProfileClickSelectsTheSlotThroughTheLoadingInterlude) {
  StartOnMainScreen();
  // Remembering the count here keeps the 49 requests of the start-up load out of the comparison
  // below.
  const size_t from = board.requests.size();

  Click("Main_Label_Profile3");
  EXPECT_EQ(probe().pending_action(), SelectProfile);
  EXPECT_TRUE(Shows("Main_Image_Profile3", "PNG_PROFILE_MARK"));  // the choice, not a pressed button
  // Live polling stops at the click itself, before the navigator's tick, so it does not run on
  // while the change of slot is waiting.
  EXPECT_FALSE(probe().main_live_poll()->isActive());
  ASSERT_TRUE(Tick(probe().action_timer()));
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Hint(), "Loading   ......");
  EXPECT_EQ(probe().pending_job(), SelectSlot);
  Settle();

  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().profile_index, 2);
  // Switching profiles sends one selection and reads nothing again, because the start-up load
  // already covered all 12 slots.
  EXPECT_EQ(ConfigRequests(board, from), std::vector<std::string>{"R0"});
  EXPECT_EQ(board.active_slot, 2);
  EXPECT_TRUE(probe().main_live_poll()->isActive());
  // Reading the file into a new object proves that the choice reached the disk and not just the
  // window's model; the next load takes its profile from there.
  Tavrel_Key_Data stored;
  stored.ReadSettings(SettingsPath().toStdString());
  EXPECT_EQ(stored.profile_index, 2);
}

TEST_F(AppCoreTest, SecondClickWithinOneNavigatorTickLeavesNoTrace) {
  StartOnMainScreen();
  Click("Main_Image_Remap");
  Click("Main_Image_Turbo");
  // The first click wins: while its action is pending the second is dropped, neither queued nor
  // put in its place.
  EXPECT_EQ(probe().pending_action(), OpenRemap);
  EXPECT_TRUE(Shows("Main_Image_Remap", "PNG_BUTTON_REMAP_MARK"));
  EXPECT_TRUE(Shows("Main_Image_Turbo", "PNG_BUTTON_TURBO"));

  ASSERT_TRUE(Tick(probe().action_timer()));
  EXPECT_EQ(Page(), 3);
  EXPECT_TRUE(Shows("Main_Image_Remap", "PNG_BUTTON_REMAP"));
  EXPECT_FALSE(Tick(probe().action_timer()));  // nothing left waiting
}

// Each job sends exactly its requests and ends on the main screen.
struct JobCase {
  DeviceJob job;
  // Compared as a whole list, so a missing, extra or reordered request fails the test.
  std::vector<std::string> requests;
};

class JobTest : public AppCoreTest, public ::testing::WithParamInterface<JobCase> {};

TEST_P(JobTest, SendsItsRequestsAndEndsOnTheMainScreen) {
  StartOnMainScreen();
  const size_t from = board.requests.size();
  probe().edit().changes_pending = true;
  // The job is requested directly, without a screen's Save button; the second argument picks the
  // text of the interlude.
  form->RequestJob(GetParam().job, Saving);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Hint(), "Saving    ......");
  Settle();
  EXPECT_EQ(ConfigRequests(board, from), GetParam().requests);
  EXPECT_EQ(Page(), 2);
  EXPECT_FALSE(probe().job_timer()->isActive());
  EXPECT_TRUE(probe().main_live_poll()->isActive());
  EXPECT_EQ(probe().pending_job(), GetParam().job);  // kept until the next request
}

// Every list ends with "R0", the slot selection that follows the writes. SaveLayout writes nothing
// to the board because layouts are kept in the settings file, and WriteImported sends the key
// pages before the name.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobTest,
    ::testing::Values(JobCase{SaveRemap, {"W0", "W1", "W2", "R0"}}, JobCase{SaveTurbo, {"W0", "W1", "W2", "R0"}},
                      JobCase{SaveLayout, {"R0"}}, JobCase{WriteImported, {"W0", "W1", "W2", "N", "R0"}},
                      JobCase{WriteName, {"N", "R0"}}, JobCase{SelectSlot, {"R0"}}));

TEST_F(AppCoreTest, SaveJobsClearChangesPendingAndLayoutSaveStoresBothLayouts) {
  StartOnMainScreen();
  // One key is moved in each of the two layouts, with different keys and numbers, so saving just
  // one layout or mixing them up is noticed.
  form->model().layout_draft[0][4] = {111, 222};
  form->model().layout_draft[1][5] = {333, 444};
  probe().edit().changes_pending = true;
  form->RequestJob(SaveLayout, Saving);
  Settle();
  EXPECT_FALSE(probe().edit().changes_pending);
  // Saving makes the draft the layout in force; the checks below confirm that the same positions
  // were written to the file.
  EXPECT_EQ(form->model().layout_positions, form->model().layout_draft);
  Tavrel_Key_Data stored;
  stored.ReadSettings(SettingsPath().toStdString());
  EXPECT_EQ(stored.layout_positions[0][4], (Position{111, 222}));
  EXPECT_EQ(stored.layout_positions[1][5], (Position{333, 444}));
}

// --- a board this user may not open ---

class NoAccessTransport final : public Transport {
 public:
  // Refuses whatever ids are asked for, as the system does when the device node exists but the
  // user lacks the rights to it. The path and error text are there for the window to build its
  // note from.
  OpenResult OpenBoard(uint16_t, uint16_t) override {
    OpenResult r;
    r.status = OpenStatus::NoAccess;
    r.path = "/dev/hidraw3";
    r.error = "Permission denied";
    return r;
  }
};

// The parameter is the interface language: 1 is Traditional Chinese, 2 is English.
class NoAccessTest : public AppCoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoAccessTest, SaysSoOnceAndAddsThePermissionLine) {
  // The transport has to be replaced before Start, which opens the board through it.
  transport = std::make_unique<NoAccessTransport>();
  Start(GetParam());
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(form->board_status(), OpenStatus::NoAccess);
  // The empty second argument stands for a rule file that was not found.
  const QString note = PermissionNote("/dev/hidraw3", "");  // in the language of the window's translation
  EXPECT_TRUE(Hint().endsWith("\n\n" + note)) << Hint().toStdString();
  QCoreApplication::processEvents();  // the message is posted, so start-up does not block on it
  // Another arrival while access is still refused must not show the message a second time, though
  // the hint keeps the note.
  form->OnHotplug({kDeviceArrival, kDeviceTypeInterface});
  QCoreApplication::processEvents();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], note);
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(Hint().endsWith(note));
}

// The note names the refused node, says whether the rule is installed, and gives the fix itself.
TEST_P(NoAccessTest, NamesTheNodeTheRuleAndTheCommand) {
  const bool chinese = GetParam() == 1;
  transport = std::make_unique<NoAccessTransport>();
  // Pointing the rule search at the temporary folder keeps the result independent of rules
  // installed on the machine running the tests.
  udev_rule_folders = {folder.filePath("etc").toStdString(), folder.filePath("lib").toStdString()};
  // The order matters: the file made in the second pass stays in the folder, so the case without a
  // rule has to come first.
  for (bool installed : {false, true}) {
    SCOPED_TRACE(installed);
    if (installed) {
      QDir(folder.path()).mkpath("lib");
      QFile rule(folder.filePath("lib/70-korvo-arcade.rules"));
      // Opening for writing creates an empty file, which is enough: the rule counts as installed
      // because the file exists, not because of its contents.
      ASSERT_TRUE(rule.open(QIODevice::WriteOnly));
    }
    // The window of the previous pass is destroyed and its message cleared, so the single message
    // counted below belongs to the new window.
    form.reset();
    dialogs.messages.clear();
    Start(GetParam());
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString message = dialogs.messages[0];
    EXPECT_EQ(MainWindowProbe(*form).udev_rule_path(), installed ? folder.filePath("lib/70-korvo-arcade.rules").toStdString() : "");
    // The commands must read the same in both languages, while the advice and the state of the
    // rule are translated.
    for (const QString& phrase : {QString("/dev/hidraw3"), QString("70-korvo-arcade.rules"),
                                QString("sudo udevadm control --reload-rules &&"),
                                QString("sudo udevadm trigger --subsystem-match=hidraw"),
                                QString(chinese ? "或重新插拔設備。" : "or unplug and replug the board."),
                                QString(chinese ? (installed ? "已安裝" : "尚未安裝") : (installed ? "is installed" : "is not installed"))})
      EXPECT_TRUE(message.contains(phrase)) << phrase.toStdString() << " in " << message.toStdString();
    EXPECT_FALSE(message.contains("README"));
    EXPECT_TRUE(Hint().endsWith(message));
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NoAccessTest, ::testing::Values(1, 2));

// --- device arrival and removal ---

class HotplugTest : public AppCoreTest {
 public:
  // These events are public because the table below takes their addresses from outside the class.
  void PlugBoard() { board.Plug(); }
  void UnplugBoard() { board.Unplug(); }
  // The event is the same kind as for the board, but no new board comes with it, so the window
  // cannot take the event alone as proof that its board arrived.
  void MouseArrives() { form->OnHotplug({kDeviceArrival, kDeviceTypeInterface}); }
  void OtherTypeArrives() {
    // Without the callback, Plug makes the board present silently, and the hand-made event with
    // type 2 is the one the window sees. A window that ignored the type would find the board and
    // open it.
    board.on_hotplug = nullptr;
    board.Plug();  // present, but the event is not a device interface
    form->OnHotplug({kDeviceArrival, 2});
  }
  void OtherDeviceRemoved() { form->OnHotplug({kDeviceRemoveComplete, kDeviceTypeInterface}); }
  void ConsoleChangedThenPlug() {
    // The value differs from the start-up preset of 2, so an arrival that applied the preset again
    // would show.
    form->model().console_type = 1;
    board.Plug();
  }
};

// NoBoard has a settings file but no board, NoBoardNoFile has neither, and MainScreen has both
// with the load finished.
enum class Before { NoBoard, NoBoardNoFile, MainScreen };

struct HotplugCase {
  const char* name;
  Before before;
  // A pointer to a member function, called on the running test, lets a row of the table name its
  // event.
  void (HotplugTest::*event)();
  int page;
  bool held;
  bool load_armed;
};

class HotplugTableTest : public HotplugTest, public ::testing::WithParamInterface<HotplugCase> {};

TEST_P(HotplugTableTest, FollowsTheStateTable) {
  const HotplugCase& c = GetParam();
  // The file decides what an arrival leads to: with it the load is armed, without it console
  // select is shown.
  if (c.before != Before::NoBoardNoFile) WriteSettings("[ConsoleSelect]\nconsole_type=0\n");
  if (c.before != Before::MainScreen) board.Unplug();
  Start();
  if (c.before == Before::MainScreen) Settle();
  // Taken before the event, for comparison afterwards: an unchanged pointer shows that an
  // unrelated event did not make the window replace its link to the board.
  const BoardLink* held_before = MainWindowProbe(*form).board_link();

  (this->*c.event)();

  EXPECT_EQ(Page(), c.page);
  EXPECT_EQ(form->BoardHeld(), c.held);
  EXPECT_EQ(probe().job_timer()->isActive(), c.load_armed);
  if (c.load_armed) {
    EXPECT_EQ(probe().pending_job(), LoadAll);
  }
  if (c.before == Before::MainScreen && c.held) {
    EXPECT_EQ(MainWindowProbe(*form).board_link(), held_before);
  }
  if (c.before == Before::NoBoardNoFile && c.held) {
    EXPECT_EQ(form->model().console_type, 1);  // not forced to 2 after start-up
    EXPECT_EQ(QString::fromStdString(form->model().setting_path), SettingsPath());
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, HotplugTableTest,
    ::testing::Values(
        HotplugCase{"ArrivalWithSettingsFileLoads", Before::NoBoard, &HotplugTest::PlugBoard, 0, true, true},
        HotplugCase{"ArrivalWithoutFileShowsConsoleSelect", Before::NoBoardNoFile,
                    &HotplugTest::ConsoleChangedThenPlug, 1, true, false},
        HotplugCase{"ArrivalOfAnotherDeviceFindsNothing", Before::NoBoard, &HotplugTest::MouseArrives, 0, false,
                    false},
        HotplugCase{"ArrivalOfAnotherTypeIsIgnored", Before::NoBoard, &HotplugTest::OtherTypeArrives, 0, false,
                    false},
        HotplugCase{"ArrivalWhileHeldIsIgnored", Before::MainScreen, &HotplugTest::MouseArrives, 2, true, false},
        HotplugCase{"RemovalOfTheBoardShowsInstructions", Before::MainScreen, &HotplugTest::UnplugBoard, 0, false,
                    false},
        HotplugCase{"RemovalOfAnotherDeviceKeepsTheBoard", Before::MainScreen, &HotplugTest::OtherDeviceRemoved, 2,
                    true, false},
        HotplugCase{"RemovalWithoutBoardIsIgnored", Before::NoBoard, &HotplugTest::OtherDeviceRemoved, 0, false,
                    false}),
    [](const ::testing::TestParamInfo<HotplugCase>& param) { return std::string(param.param.name); });

TEST_F(HotplugTest, UnplugAndReplugReloadsEverything) {
  StartOnMainScreen();
  board.Unplug();
  ASSERT_EQ(Page(), 0);
  const size_t from = board.requests.size();
  board.Plug();
  Settle();
  EXPECT_EQ(Page(), 2);
  // The full 49 requests again: nothing read before the unplugging is reused, since the board may
  // have changed while it was away.
  EXPECT_EQ(ConfigRequests(board, from).size(), 49u);
}

// --- single instance ---

TEST(SingleInstanceTest, SecondInstanceHandsItsTokenToTheFirst) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const std::string folder = runtime.path().toStdString();
  // Activation overwrites this variable for the whole process, so its value is kept and put back
  // at the end.
  const QByteArray saved_token = qgetenv("XDG_ACTIVATION_TOKEN");

  SingleInstance first(folder, kWindowInstanceName);
  EXPECT_FALSE(first.NotifyRunning("none")) << "no instance runs yet";
  ASSERT_TRUE(first.Listen());
  QWidget window;
  // Starting minimized gives the activation something visible to undo.
  window.showMinimized();
  first.SetWindow(&window);
  QSignalSpy spy(&first, &SingleInstance::activated);

  SingleInstance second(folder, kWindowInstanceName);
  EXPECT_EQ(second.name(), first.name());
  EXPECT_EQ(second.name(), folder + "/window.socket");
  EXPECT_TRUE(second.NotifyRunning("token-42"));
  // Both instances live in this process, so the event loop has to run here for the first to
  // receive the token; the wait gives up after two seconds.
  ASSERT_TRUE(spy.wait(2000));
  EXPECT_EQ(spy.at(0).at(0).toByteArray(), "token-42");
  EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), "token-42");
  EXPECT_FALSE(window.isMinimized());

  // Another instance name means another socket, so the demo window does not take the running
  // ordinary window for itself.
  SingleInstance other(folder, kDemoWindowInstanceName);
  EXPECT_FALSE(other.NotifyRunning("x"));

  // A variable that was never set is removed again, because setting it to an empty value would
  // leave it defined.
  if (saved_token.isNull()) qunsetenv("XDG_ACTIVATION_TOKEN");
  else qputenv("XDG_ACTIVATION_TOKEN", saved_token);
}

// --- interface language ---

// The whole table is tested in tests/config/ui_language_test.cpp.
TEST(UiLanguageTest, ChineseAsUsedInTaiwanAndHongKongGivesTraditionalChinese) {
  // Underscore and hyphen are both accepted, and a script part, an encoding or a modifier does not
  // change the result. Plain "zh" names no region and gives 2, English, as the empty name does.
  const std::pair<const char*, int> cases[] = {
      {"zh_TW.UTF-8", 1}, {"zh_TW", 1},       {"zh-TW", 1}, {"zh-Hant-TW", 1}, {"zh_TW.Big5@x", 1},
      {"zh_CN.UTF-8", 3}, {"zh_HK.UTF-8", 1}, {"zh", 2},    {"en_US.UTF-8", 2}, {"", 2},
  };
  for (auto [name, expected] : cases) EXPECT_EQ(UiLanguageFromLocaleName(QString::fromUtf8(name)), expected) << name;
}

// Message boxes and file dialogs take their buttons from Qt's own catalogue: under the Chinese
// interface it is loaded, so "OK", "Yes" and "No" speak Chinese too.
TEST(UiLanguageTest, QtsOwnTextsFollowTheInterfaceLanguage) {
  EXPECT_EQ(InstallQtTranslations(2), nullptr) << "English needs no catalogue";
  // Without a catalogue translate returns its source text, which is also how the checks below
  // recognise a missing translation.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
  // The caller owns the translator; destroying a QTranslator also removes it from the application,
  // so the pointer's lifetime is the time the language is active.
  std::unique_ptr<QTranslator> chinese(InstallQtTranslations(1));
  ASSERT_NE(chinese, nullptr) << "Qt's catalogue (qt6-translations-l10n, installed by scripts/setup) was not found";
  for (const char* text : {"OK", "&Yes", "&No", "Cancel"}) {  // the message boxes' buttons
    // Comparing with the source text avoids tying the test to the wording of Qt's catalogue.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", text), text) << text;
  }
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:") << "the file dialogs";
  chinese.reset();  // the other tests read English again
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
  for (const Language language : AllLanguages()) {  // every other language has Qt's catalogue too
    if (language == kEnglish) continue;
    // The translator goes away at the end of each pass, so catalogues do not pile up and later
    // tests still read English.
    std::unique_ptr<QTranslator> catalogue(InstallQtTranslations(language));
    EXPECT_NE(catalogue, nullptr) << LanguageFileName(language);
  }
}
