// Per-game profiles in the window: korvo-tavrel-cli's requests make a game's slot shown and
// active while it runs, never stored as the user's choice, and held while the user edits.
#include <QFile>
#include <QTest>
#include <atomic>
#include <sstream>
#include <thread>

#include "app/single_instance.h"
#include "config/tables.h"
#include "config/user_folder.h"
#include "cli/cli.h"
#include "tests/main_window_probe.h"
#include "ui/kit.h"
#include "ui/name_dialog.h"
#include "window_fixture.h"

namespace {

constexpr int kUsersSlot = 1;  // one/2
constexpr int kSf6Slot = 9;    // og/2

WindowRequest Game(int slot, const char* name) { return {WindowRequestKind::Game, slot, name}; }
WindowRequest End(const char* name) { return {WindowRequestKind::End, -1, name}; }

class GameSwitchTest : public WindowFixture {
 protected:
  void StartOnUsersChoice() {
    StartOnMainScreen(kUsersSlot / kProfileCount, kUsersSlot % kProfileCount);
  }
  QByteArray ReadSettingsFile() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString Caption() const { return Find<LabelControl>("Main_Label_Game")->text(); }
  int ShownSlot() { return SlotNumber(form->model().console_type, form->model().profile_index); }
  // Runs the held request's tick and whatever it arms.
  void SettleHeld() {
    Tick(probe().held_switch_timer());
    Settle();
  }
};

TEST_F(GameSwitchTest, AGamesSlotIsShownAndActiveWhileItRunsAndNeverStored) {
  StartOnUsersChoice();
  EXPECT_EQ(form->TakeSwitchRequest(Game(kSf6Slot, "SF6.exe")), "done");
  Settle();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(ShownSlot(), kSf6Slot);  // the highlight follows, in the game's console family
  EXPECT_EQ(Find<LabelControl>("Main_Label_ConsoleName")->text(), "Xbox Original");
  EXPECT_EQ(Caption(), "og/2 while SF6.exe runs");
  Grab("game_slot");

  EXPECT_EQ(form->TakeSwitchRequest(End("tekken8")), "done");  // not the game in force: nothing changes
  Settle();
  EXPECT_EQ(board.active_slot, kSf6Slot);

  EXPECT_EQ(form->TakeSwitchRequest(End("sf6.EXE")), "done");
  Settle();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_EQ(ShownSlot(), kUsersSlot);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(ChosenSlot(SettingsPath().toStdString()), kUsersSlot);  // the user's choice stays
}

TEST_F(GameSwitchTest, ARequestWaitsWhileTheUserEditsAndIsCarriedOutBackOnTheMainScreen) {
  StartOnUsersChoice();
  Click("Main_Image_Remap");
  Settle();
  ASSERT_EQ(Page(), 3);
  EXPECT_EQ(form->TakeSwitchRequest(Game(kSf6Slot, "SF6.exe")), "held");
  SettleHeld();
  EXPECT_EQ(Page(), 3);  // the edits stay
  EXPECT_EQ(board.active_slot, kUsersSlot);

  Click("Remap_Image_Home");
  Settle();
  ASSERT_EQ(Page(), 2);
  SettleHeld();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(Caption(), "og/2 while SF6.exe runs");

  // The name dialog is an editing screen too.
  Click("Main_Image_Edit");
  Settle();
  ASSERT_TRUE(probe().name_dialog()->isVisible());
  EXPECT_EQ(form->TakeSwitchRequest(End("SF6.exe")), "held");
  SettleHeld();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  probe().name_dialog()->close();
  SettleHeld();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_EQ(ChosenSlot(SettingsPath().toStdString()), kUsersSlot);  // the user's choice stays
}

TEST_F(GameSwitchTest, TheUsersOwnClickDuringAGameIsTheirChoiceAndABoardPluggedInGetsTheGamesSlot) {
  StartOnUsersChoice();
  form->TakeSwitchRequest(Game(kSf6Slot, "SF6.exe"));
  Settle();
  board.Unplug();
  Settle();
  board.active_slot = 0;  // a board plugged in starts on a slot of its own
  board.Plug();
  Settle();
  SettleHeld();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(Caption(), "og/2 while SF6.exe runs");

  Click("Main_Label_Profile4");  // og/4, chosen by the user
  Settle();
  EXPECT_EQ(board.active_slot, 11);
  EXPECT_EQ(Caption(), "");
  EXPECT_TRUE(ReadSettingsFile().contains("profile_Index=3"));
  form->TakeSwitchRequest(End("SF6.exe"));
  Settle();
  EXPECT_EQ(board.active_slot, 11);
}

TEST_F(GameSwitchTest, TheCommandLineReachesTheWindowThroughItsSocket) {
  StartOnUsersChoice();
  SingleInstance instance(QString::fromStdString("korvo-test-instance-" + std::to_string(::getpid())));
  ASSERT_TRUE(instance.Listen());
  instance.SetRequestHandler([this](const WindowRequest& request) { return form->TakeSwitchRequest(request); });
  const std::string socket = instance.name().toStdString();

  // select through the window: the user's choice, stored as a click would store it.
  std::atomic<bool> done{false};
  std::ostringstream out, err;
  int code = -1;
  std::thread cli([&] {
    CountingClock cli_clock;
    CliContext context;
    context.clock = &cli_clock;
    context.out = &out;
    context.err = &err;
    context.window_socket = socket;
    const char* argv[] = {"korvo-tavrel-cli", "select", "og/3"};
    code = RunCli(3, argv, context);
    done = true;
  });
  QTRY_VERIFY_WITH_TIMEOUT(done.load(), 5000);
  cli.join();
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(out.str(), "og/3 is now the active slot.\n");
  Settle();
  EXPECT_EQ(board.active_slot, 10);
  EXPECT_TRUE(ReadSettingsFile().contains("console_type=2"));
  EXPECT_TRUE(ReadSettingsFile().contains("profile_Index=2"));
}

}  // namespace
