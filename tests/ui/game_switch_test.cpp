// Per-game profiles in the window: korvo-tavrel-cli's requests make a game's slot shown and
// active while it runs, never stored as the user's choice, and held while the user edits.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <fcntl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "app/single_instance.h"
#include "config/profile_library.h"
#include "config/tables.h"
#include "config/user_folder.h"
#include "cli/cli.h"
#include "cli/game_switch.h"
#include "tests/main_window_probe.h"
#include "ui/kit.h"
#include "ui/name_dialog.h"
#include "tests/device/neighbour.h"
#include "tests/device/sleeper.h"
#include "device/game_record.h"
#include "assert_within.h"
#include "window_fixture.h"

namespace {

constexpr int kUsersSlot = 1;  // one/2
constexpr int kSf6Slot = 9;    // og/2

WindowRequest Game(int slot, const char* name) { return {WindowRequestKind::Game, slot, name}; }
WindowRequest End(const char* name) { return {WindowRequestKind::End, -1, name}; }
WindowRequest GameWithProfile(int slot, const char* name, const char* profile) {
  return {WindowRequestKind::Game, slot, name, profile};
}

// What the window answered one asker, and whether it closed the connection after.
struct Answers {
  std::vector<std::string> lines;
  bool closed = false;
  std::string last() const { return lines.empty() ? std::string() : lines.back(); }
};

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
    EXPECT_TRUE(Tick(probe().held_switch_timer())) << "no request was held";
    Settle();
  }
  // Runs the tick that follows the record of running games, and whatever it arms.
  void SettleRecord() {
    EXPECT_TRUE(Tick(probe().game_record_timer())) << "the window does not follow the record";
    Settle();
  }
  void AddToRecord(const Sleeper& game, int slot, const char* name, const char* profile = "") {
    ASSERT_TRUE(game.start);
    GameRecordLock record(game_record, "/proc");
    ASSERT_TRUE(record.Add({game.pid, *game.start, slot, kAddedByRun, profile, name}));
    ASSERT_TRUE(record.Save());
  }
  // Adds to the library the profile `slot` holds as the window read it, named `name`, with key 4
  // sending `function`.
  void AddToLibrary(int slot, const std::string& name, int function) const {
    LibraryProfile profile = LibraryProfileOfSlot(slot, form->model().SlotProfile(slot), 2);
    profile.name = name;
    profile.saved = "2026-12-14T23:56:00Z";
    profile.keys[4].mapped_code = function;
    ASSERT_TRUE(MakeLibraryFolder(library));
    ASSERT_TRUE(AddLibraryFile(library, profile).has_value());
  }
  std::vector<std::string> LibraryNames() const { return ReadLibrary(library).Names(); }
  // Configuration writes (names and key pages) the board received since request `from`.
  size_t WritesSince(size_t from) const {
    size_t writes = 0;
    for (const Frame& frame : ConfigFrames(board, from)) writes += frame[2] == kDirWrite;
    return writes;
  }
  QString Note() const { return Find<QLabel>("Main_Label_Note")->accessibleName(); }
  // A request from an asker of its own; the answers land in the returned record.
  std::shared_ptr<Answers> Ask(const WindowRequest& request) {
    auto answers = std::make_shared<Answers>();
    form->TakeSwitchRequest(request, {next_asker++, [answers](const std::string& line, bool last) {
                                        answers->lines.push_back(line);
                                        answers->closed = last;
                                        return true;
                                      },
                                      nullptr});
    return answers;
  }
  int next_asker = 1;
};



TEST_F(GameSwitchTest, AGamesSlotIsShownAndActiveWhileItRunsAndNeverStored) {
  StartOnUsersChoice();
  const auto game = Ask(Game(kSf6Slot, "SF6.exe"));
  EXPECT_TRUE(game->lines.empty()) << "answered once the board switched";
  Settle();
  EXPECT_EQ(game->lines, std::vector<std::string>{"done"});
  EXPECT_TRUE(game->closed);
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(ShownSlot(), kSf6Slot);  // the highlight follows, in the game's console family
  EXPECT_EQ(Find<LabelControl>("Main_Label_ConsoleName")->text(), "Xbox Original");
  EXPECT_EQ(Caption(), "og/2 while SF6.exe runs");
  Grab("game_slot");

  EXPECT_EQ(Ask(End("tekken8"))->lines, std::vector<std::string>{"done"});  // not the game in force: nothing changes
  Settle();
  EXPECT_EQ(board.active_slot, kSf6Slot);

  const auto end = Ask(End("sf6.EXE"));
  Settle();
  EXPECT_EQ(end->last(), "done");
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
  const auto game = Ask(Game(kSf6Slot, "SF6.exe"));
  EXPECT_EQ(game->lines, std::vector<std::string>{"held until the window is back on its main screen"});
  EXPECT_FALSE(game->closed);
  SettleHeld();
  EXPECT_EQ(Page(), 3);  // the edits stay
  EXPECT_EQ(board.active_slot, kUsersSlot);

  Click("Remap_Image_Home");
  Settle();
  ASSERT_EQ(Page(), 2);
  SettleHeld();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(Caption(), "og/2 while SF6.exe runs");
  EXPECT_EQ(game->last(), "done");
  EXPECT_TRUE(game->closed);

  // The name dialog is an editing screen too.
  Click("Main_Image_Edit");
  Settle();
  ASSERT_TRUE(probe().name_dialog()->isVisible());
  const auto end = Ask(End("SF6.exe"));
  EXPECT_EQ(end->last(), "held until the window's dialog closes");
  SettleHeld();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  probe().name_dialog()->close();
  SettleHeld();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_EQ(end->last(), "done");
  EXPECT_EQ(ChosenSlot(SettingsPath().toStdString()), kUsersSlot);  // the user's choice stays
}

TEST_F(GameSwitchTest, TheUsersOwnClickDuringAGameIsTheirChoiceAndABoardPluggedInGetsTheGamesSlot) {
  StartOnUsersChoice();
  Ask(Game(kSf6Slot, "SF6.exe"));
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
  Ask(End("SF6.exe"));
  Settle();
  EXPECT_EQ(board.active_slot, 11);
}

TEST_F(GameSwitchTest, AModalDialogHoldsARequestAndAWindowWithoutABoardSaysSo) {
  StartOnUsersChoice();
  QDialog dialog(form.get());
  dialog.setModal(true);
  dialog.show();
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  const auto game = Ask(Game(kSf6Slot, "SF6.exe"));
  EXPECT_EQ(game->last(), "held until the window's dialog closes");
  SettleHeld();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  dialog.close();
  SettleHeld();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(game->last(), "done");

  board.Unplug();
  Settle();
  ASSERT_FALSE(form->BoardHeld());
  const auto select = Ask({WindowRequestKind::Select, 10, {}});
  EXPECT_EQ(select->lines, std::vector<std::string>{"noboard"});
  EXPECT_TRUE(select->closed);
}

TEST_F(GameSwitchTest, ASwitchTheBoardDoesNotTakeIsAnsweredAsFailed) {
  StartOnUsersChoice();
  board.ignores = [](const Frame& request) { return request[1] == ConfigCommand; };
  const auto game = Ask(Game(kSf6Slot, "SF6.exe"));
  Settle();
  EXPECT_EQ(game->lines, std::vector<std::string>{"failed the board did not make og/2 active."});
  EXPECT_TRUE(game->closed);
  EXPECT_EQ(board.active_slot, kUsersSlot);
}

TEST_F(GameSwitchTest, AHeldRequestWhoseAskerLeftIsDroppedAndAnEndWithdrawsItsGame) {
  StartOnUsersChoice();
  Click("Main_Image_Remap");
  Settle();
  const auto game = Ask(Game(kSf6Slot, "SF6.exe"));
  ASSERT_FALSE(game->closed);
  form->DropSwitchRequest(1);  // the asker's connection closed
  const auto other = Ask(Game(12, "tekken8"));
  const auto end = Ask(End("TEKKEN8"));  // the game ended before the window was ready
  EXPECT_EQ(other->last(), "failed the game ended first");
  Click("Remap_Image_Home");
  Settle();
  SettleHeld();
  EXPECT_EQ(board.active_slot, kUsersSlot) << "neither game's slot came later";
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(end->last(), "done");
}


// The asker closed its connection while its request was held, and the window has not read that
// yet: back on the main screen, the request is dropped, not carried out.
TEST_F(GameSwitchTest, AHeldRequestWhoseAskerHasGoneIsNeverCarriedOut) {
  StartOnUsersChoice();
  Click("Main_Image_Remap");
  Settle();
  auto asks = std::make_shared<bool>(true);
  auto answers = std::make_shared<Answers>();
  form->TakeSwitchRequest({WindowRequestKind::Select, 10, {}}, {next_asker++,
                                                              [answers](const std::string& line, bool last) {
                                                                answers->lines.push_back(line);
                                                                answers->closed = last;
                                                                return true;
                                                              },
                                                              [asks] { return *asks; }});
  ASSERT_EQ(answers->last(), "held until the window is back on its main screen");
  *asks = false;
  Click("Remap_Image_Home");
  Settle();
  SettleHeld();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_EQ(answers->lines.size(), 1u) << "nothing more sent to an asker that has gone";
}

// A game started before the window: once the window is on its main screen the board gets the
// game's slot, and the user's choice back when the game has gone, though nobody told its end.
TEST_F(GameSwitchTest, AWindowOpenedDuringAGameFollowsTheRecord) {
  game_record = folder.path().toStdString() + "/games";
  Sleeper game;
  AddToRecord(game, kSf6Slot, "SF6.exe");
  StartOnUsersChoice();
  SettleRecord();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(ShownSlot(), kSf6Slot);
  EXPECT_EQ(Caption(), "og/2 while SF6.exe runs");
  EXPECT_EQ(ChosenSlot(SettingsPath().toStdString()), kUsersSlot);  // never the user's choice
  game.End();
  SettleRecord();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_EQ(Caption(), "");
}

// A game with a library profile: the window puts the profile onto the game's slot before making it
// active, writing only what differs, after keeping what the slot held that the library lacks. The
// same game again finds the profile there and writes nothing.
TEST_F(GameSwitchTest, AGamesLibraryProfileGoesOntoItsSlotKeepingTheSlotsOwnAndWritesNothingWhenEqual) {
  board.SetName(kSf6Slot, "Other");
  board.SetKey(kSf6Slot, 5, 6, false, 20);  // og/2 holds a profile the library does not have
  StartOnUsersChoice();
  const ProfileStatus before = form->model().SlotProfile(kSf6Slot);
  AddToLibrary(kSf6Slot, "SF6 ranked", 15);

  size_t from = board.requests.size();
  const auto game = Ask(GameWithProfile(kSf6Slot, "SF6.exe", "SF6 ranked"));
  Settle();
  EXPECT_EQ(game->lines, std::vector<std::string>{"done"});
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(board.Name(kSf6Slot), "SF6 ranked");
  EXPECT_EQ(board.Key(kSf6Slot, 4).mapped_code, 15);
  EXPECT_EQ(board.Key(kSf6Slot, 5).mapped_code, 6);
  EXPECT_EQ(WritesSince(from), 2u) << "the name page and the one key page that differ";
  EXPECT_EQ(form->model().SlotProfile(kSf6Slot).profile_name, "SF6 ranked") << "the model holds what the board took";
  EXPECT_EQ(Caption(), "og/2 while SF6.exe runs");
  EXPECT_EQ(Note(),
            "Loaded \"SF6 ranked\" into Xbox Original profile 2. What Xbox Original profile 2 held is kept in the "
            "library as \"Other\".");
  const Library kept = ReadLibrary(library);
  ASSERT_NE(kept.Find("Other"), nullptr);
  EXPECT_EQ(kept.Find("Other")->profile.keys, before.keys) << "what og/2 held, as it was";
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));

  Ask(End("SF6.exe"));
  Settle();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  from = board.requests.size();
  const auto again = Ask(GameWithProfile(kSf6Slot, "SF6.exe", "sf6 RANKED"));  // names match in any case
  Settle();
  EXPECT_EQ(again->last(), "done");
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(WritesSince(from), 0u) << "og/2 holds the profile already";
  EXPECT_FALSE(ConfigFrames(board, from).empty()) << "the slot was read to compare";
  EXPECT_EQ(LibraryNames().size(), 2u) << "nothing more was kept";
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// A profile the library lacks, or a load the board does not take: the game's slot is active all
// the same, the asker hears "done", and the window says why in one sentence.
TEST_F(GameSwitchTest, AMissingOrRefusedProfileStillMakesTheGamesSlotActiveAndSaysWhy) {
  StartOnUsersChoice();
  const size_t from = board.requests.size();
  const auto missing = Ask(GameWithProfile(kSf6Slot, "SF6.exe", "Nowhere <b>x</b>"));
  Settle();
  EXPECT_EQ(missing->lines, std::vector<std::string>{"done"});
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(WritesSince(from), 0u);
  EXPECT_EQ(dialogs.messages,
            QStringList{"Xbox Original profile 2 is active for SF6.exe, but without \"Nowhere <b>x</b>\" from the "
                        "profile library: the library has no profile of that name."});
  Ask(End("SF6.exe"));
  Settle();
  ASSERT_EQ(board.active_slot, kUsersSlot);

  dialogs.messages.clear();
  AddToLibrary(kSf6Slot, "SF6 ranked", 15);
  board.ignores = [](const Frame& request) { return request[1] == ConfigCommand && request[2] == kDirWrite; };
  const std::string long_game(300, 'g');
  const auto refused = Ask(GameWithProfile(kSf6Slot, long_game.c_str(), "SF6 ranked"));
  Settle();
  EXPECT_EQ(refused->last(), "done");
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_NE(board.Name(kSf6Slot), "SF6 ranked");
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].endsWith("from the profile library: the board did not take it."))
      << qPrintable(dialogs.messages[0]);
  EXPECT_LT(dialogs.messages[0].size(), 200) << "the game's name is cut";
}

// Two games share og/2, each with its own library profile: the one started last holds the slot,
// and when it ends the first one's profile is put back, over the record of running games.
TEST_F(GameSwitchTest, TwoGamesSharingASlotEachGetTheirProfileBack) {
  game_record = folder.path().toStdString() + "/games";
  StartOnUsersChoice();
  AddToLibrary(kSf6Slot, "SF6 ranked", 15);
  AddToLibrary(kSf6Slot, "Tekken", 16);
  Sleeper a, b;
  AddToRecord(a, kSf6Slot, "SF6.exe", "SF6 ranked");
  SettleRecord();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(board.Name(kSf6Slot), "SF6 ranked");
  EXPECT_EQ(board.Key(kSf6Slot, 4).mapped_code, 15);

  AddToRecord(b, kSf6Slot, "tekken8", "Tekken");
  SettleRecord();
  EXPECT_EQ(board.Name(kSf6Slot), "Tekken");
  EXPECT_EQ(board.Key(kSf6Slot, 4).mapped_code, 16);
  EXPECT_EQ(Caption(), "og/2 while tekken8 runs");

  b.End();
  SettleRecord();
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(board.Name(kSf6Slot), "SF6 ranked") << "A's profile is back";
  EXPECT_EQ(board.Key(kSf6Slot, 4).mapped_code, 15);
  EXPECT_EQ(Caption(), "og/2 while SF6.exe runs");

  a.End();
  SettleRecord();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_EQ(board.Name(kSf6Slot), "SF6 ranked") << "the slot keeps what it holds";
  EXPECT_EQ(LibraryNames().size(), 3u) << "og/2's own profile kept once, the two games' never again";
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// The window's socket and lock in a private folder of this test's own, so parallel runs do not meet.
class WindowSocketTest : public GameSwitchTest {
 protected:
  // With `record`, the window and the command line follow a record of running games there.
  void Listen(bool record = false) {
    private_folder = folder.path().toStdString() + "/run-" + std::to_string(serial++);
    ASSERT_EQ(::mkdir(private_folder.c_str(), 0700), 0);
    if (record) game_record = private_folder + "/" + kGameRecordFileName;
    StartOnUsersChoice();
    instance = std::make_unique<SingleInstance>(private_folder, kWindowInstanceName);
    ASSERT_FALSE(instance->NotifyRunning("token")) << "the first instance takes the lock";
    ASSERT_TRUE(instance->Listen());
    instance->SetRequestHandler([this](const WindowRequest& request, WindowAsker asker) {
      form->TakeSwitchRequest(request, std::move(asker));
    });
    instance->SetAskerGoneHandler([this](int asker) { form->DropSwitchRequest(asker); });
    socket = instance->name();
  }
  // What the window sent on the connection so far, without waiting; true once it closed.
  static bool ReadSoFar(int fd, std::string& got) {
    char chunk[256];
    for (;;) {
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n > 0) {
        got.append(chunk, static_cast<size_t>(n));
        continue;
      }
      return n == 0;
    }
  }
  // A raw connection of this user to the window, which sends `bytes`.
  int Connect(const std::string& bytes) {
    const int fd = ConnectToOwnListener(socket);
    if (fd >= 0 && !bytes.empty()) {
      EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    return fd;
  }
  // Runs the CLI on a thread while the window's event loop runs, after it stood still for
  // `busy_ms` as in a long job; `each` runs at every turn of the loop.
  int RunCommandLine(std::vector<const char*> args, std::string& out, std::string& err, int busy_ms = 0,
                     const std::function<void()>& each = {}) {
    std::atomic<bool> done{false};
    int code = -1;
    std::ostringstream out_stream, err_stream;
    std::thread cli([&] {
      CountingClock cli_clock;
      CliContext context;
      context.clock = &cli_clock;
      context.out = &out_stream;
      context.err = &err_stream;
      context.window_socket = socket;
      context.game_record = game_record;
      args.insert(args.begin(), "korvo-tavrel-cli");
      code = RunCli(static_cast<int>(args.size()), args.data(), context);
      done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(busy_ms));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (each) each();
    }
    cli.join();  // the CLI gives up on its own well before the test's time
    out = out_stream.str();
    err = err_stream.str();
    return code;
  }

  std::unique_ptr<SingleInstance> instance;
  std::string private_folder;
  std::string socket;
  static inline int serial = 0;
};

TEST_F(WindowSocketTest, SelectThroughTheSocketSaysWhatTheBoardDoes) {
  Listen();
  std::string out, err;
  EXPECT_EQ(RunCommandLine({"select", "og/3"}, out, err), 0) << err;
  EXPECT_EQ(out, "og/3 is now the active slot.\n");
  EXPECT_EQ(board.active_slot, 10);
  EXPECT_TRUE(ReadSettingsFile().contains("console_type=2"));
  EXPECT_TRUE(ReadSettingsFile().contains("profile_Index=2"));

  // A select held past its wait is withdrawn: it fails, and the window never carries it out.
  Click("Main_Image_Remap");
  Settle();
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(RunCommandLine({"select", "og/4"}, out, err), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(kSelectHeldMs));
  EXPECT_NE(err.find("would make the switch only until the window is back on its main screen; the request was "
                     "withdrawn and nothing changed."),
            std::string::npos)
      << err;
  Click("Remap_Image_Home");
  Settle();
  SettleHeld();
  EXPECT_EQ(board.active_slot, 10);
}

// run while the window is busy reloading a slow board (its event loop stands still): run's request
// waits for the window, the game gets its slot, and the board is back on the user's choice as
// soon as run ends, with run's words matching.
TEST_F(WindowSocketTest, RunDuringASlowReloadEndsOnTheUsersChoice) {
  Listen();
  form->RequestJob(LoadAll, Loading);
  bool game_slot_seen = false;
  std::string out, said;
  const int code = RunCommandLine({"run", "og/2", "--", "sleep", "2"}, out, said, 1500,
                                  [&] { game_slot_seen = game_slot_seen || board.active_slot == kSf6Slot; });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(game_slot_seen);
  EXPECT_EQ(board.active_slot, kUsersSlot) << "back on the user's choice when run ends";
  EXPECT_EQ(Caption(), "");
  EXPECT_TRUE(said.empty() || said == "korvo-tavrel-cli: the switch to og/2 waits until the window's work on the board ends\n")
      << said;
}

// run --profile with the window open: the window puts the profile onto the slot, and run has
// nothing to say about it.
TEST_F(WindowSocketTest, RunWithAProfileHasTheWindowPutItOntoTheSlot) {
  Listen(true);
  AddToLibrary(kSf6Slot, "SF6 ranked", 15);
  bool loaded_while_running = false;
  std::string out, err;
  const int code = RunCommandLine({"run", "--profile", "SF6 ranked", "og/2", "--", "sleep", "1"}, out, err, 0, [&] {
    loaded_while_running = loaded_while_running || (board.active_slot == kSf6Slot && board.Name(kSf6Slot) == "SF6 ranked");
  });
  EXPECT_EQ(code, 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_TRUE(loaded_while_running);
  EXPECT_EQ(board.Key(kSf6Slot, 4).mapped_code, 15);
  Settle();
  EXPECT_EQ(board.active_slot, kUsersSlot) << "back on the user's choice when run ends";
}

// The window shows the connection instructions: run says there is no board, and the game runs.
TEST_F(WindowSocketTest, RunWithAWindowWithoutABoardSaysSo) {
  Listen();
  board.Unplug();
  Settle();
  std::string out, err;
  EXPECT_EQ(RunCommandLine({"run", "og/2", "--", "sh", "-c", "exit 3"}, out, err), 3);
  EXPECT_EQ(err, "korvo-tavrel-cli: no board; the game runs without og/2\n");
}

TEST_F(WindowSocketTest, ARequestWhoseAskerLeftBeforeItWasReadIsNeverCarriedOut) {
  Listen();
  ::close(Connect("select og/3\n"));  // as a command that gave up while the window was busy
  const int kept = Connect("select og/4\n");
  ASSERT_GE(kept, 0);
  std::string answer;
  ASSERT_WITHIN(3000, ReadSoFar(kept, answer));
  EXPECT_EQ(answer, "done\n");
  ::close(kept);
  Settle();
  EXPECT_EQ(board.active_slot, 11) << "only the request still asked for";
}

// A line of kMaxWindowLineBytes is taken, one byte more is refused, a connection past the cap
// waits unread until another closes, and a peer that sends no whole line is dropped after
// kLineDeadlineMs.
TEST_F(WindowSocketTest, LongLinesConnectionsPastTheCapAndSilentPeersAreDropped) {
  Listen();
  const std::string head = "game og/2 ";
  for (size_t length : {kMaxWindowLineBytes, kMaxWindowLineBytes + 1}) {
    SCOPED_TRACE(length);
    const int fd = Connect(head + std::string(length - head.size(), 'x') + "\n");
    ASSERT_GE(fd, 0);
    std::string got;
    ASSERT_WITHIN(3000, ReadSoFar(fd, got));
    EXPECT_EQ(got, length == kMaxWindowLineBytes ? "done\n" : "") << "answered, or closed without a byte";
    ::close(fd);
    Settle();
  }
  EXPECT_EQ(board.active_slot, kSf6Slot);

  // No more than kMaxConnections at once: one more is not read until one of them closes.
  std::vector<int> waiting;
  for (size_t i = 0; i < SingleInstance::kMaxConnections; ++i) waiting.push_back(Connect("sel"));
  ASSERT_WITHIN(1000, instance->connection_count() == SingleInstance::kMaxConnections);
  const int one_more = Connect("select og/1\n");
  ASSERT_GE(one_more, 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(instance->connection_count(), SingleInstance::kMaxConnections);
  std::string early;
  EXPECT_FALSE(ReadSoFar(one_more, early));
  EXPECT_EQ(early, "") << "served past the cap";
  EXPECT_EQ(board.active_slot, kSf6Slot);
  ::close(waiting.back());
  waiting.pop_back();
  std::string answer;
  ASSERT_WITHIN(3000, ReadSoFar(one_more, answer));
  EXPECT_EQ(answer, "done\n");
  EXPECT_EQ(board.active_slot, 8);
  ::close(one_more);
  for (int fd : waiting) ::close(fd);
  ASSERT_WITHIN(1000, instance->connection_count() == 0);

  const int silent = Connect("select og/");
  const auto started = std::chrono::steady_clock::now();
  std::string got;
  ASSERT_WITHIN(SingleInstance::kLineDeadlineMs + 1000, ReadSoFar(silent, got));
  EXPECT_EQ(got, "");
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(SingleInstance::kLineDeadlineMs - 100));
  ::close(silent);
}

// The process out of file descriptors: the connections wait, the listener stays and takes them
// once descriptors are free again.
TEST_F(WindowSocketTest, RunningOutOfFileDescriptorsLeavesTheListenerOpen) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' own checks open a pipe to look at memory: with no descriptor left they report
  // every virtual call as made on a broken object. The release stage runs this test.
  GTEST_SKIP() << "not under the sanitizers: their checks need file descriptors";
#endif
  Listen();
  std::vector<int> clients;
  for (int i = 0; i < 3; ++i) clients.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  rlimit saved{};
  ::getrlimit(RLIMIT_NOFILE, &saved);
  const int lowest_free = ::dup(0);
  ::close(lowest_free);
  rlimit none = saved;
  none.rlim_cur = static_cast<rlim_t>(lowest_free);  // every descriptor number below it is taken
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  for (int fd : clients) {
    socklen_t length;
    const sockaddr_un address = SocketFileAddress(socket, length);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), length), 0);
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  const size_t taken_without_descriptors = instance->connection_count();
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(taken_without_descriptors, 0u);
  EXPECT_TRUE(instance->listening());
  ASSERT_WITHIN(SingleInstance::kAcceptPauseMs + 2000, instance->connection_count() == clients.size());
  for (int fd : clients) ::close(fd);
  ASSERT_WITHIN(2000, instance->connection_count() == 0);
  std::string out, err;
  EXPECT_EQ(RunCommandLine({"select", "og/4"}, out, err), 0) << err;
  EXPECT_EQ(board.active_slot, 11);
}

// A game named with markup shows it as text, in the caption and its tooltip.
TEST_F(GameSwitchTest, AGameNamedWithMarkupIsShownAsText) {
  StartOnUsersChoice();
  Ask(Game(kSf6Slot, "<font size=7>HUGE<hr>.exe"));
  Settle();
  const auto* caption = Find<LabelControl>("Main_Label_Game");
  EXPECT_EQ(caption->text(), "og/2 while <font size=7>HUGE<hr>.exe runs");
  const QString tip = caption->toolTip();
  EXPECT_TRUE(tip.contains("&lt;font size=7&gt;HUGE&lt;hr&gt;.exe")) << qPrintable(tip);
  EXPECT_FALSE(tip.contains("<font size=7>")) << qPrintable(tip);
}

// As root, a child that became `nobody` is a neighbour: it cannot even reach the window's socket
// or its lock. Idle connections of the user's own programs up to the cap never make a second
// start open a second window: the lock says one runs.
TEST_F(WindowSocketTest, ANeighbourCannotReachTheDoorAndAFloodNeverOpensASecondWindow) {
  Listen();
  if (::getuid() == 0) {
    const std::string path = socket;
    const std::string lock = WindowLockPath(private_folder);
    const pid_t neighbour = RunAsNobody([&path, &lock] {
      if (::getuid() == 0) return 4;
      const int fd = ConnectSocketFile(path);
      if (fd >= 0) return 1;
      const int opened = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
      if (opened >= 0) return 2;
      return errno == EACCES ? 0 : 3;
    });
    ASSERT_WITHIN(5000, ChildEnded(neighbour));
    EXPECT_EQ(ChildStatus(neighbour), 0) << "1: the neighbour connected; 2: it opened the lock";
  }
  std::vector<int> idle;
  for (size_t i = 0; i < SingleInstance::kMaxConnections; ++i) idle.push_back(Connect(""));
  ASSERT_WITHIN(1000, instance->connection_count() == SingleInstance::kMaxConnections);
  SingleInstance second(private_folder, kWindowInstanceName);
  EXPECT_TRUE(second.NotifyRunning("token")) << "a second window would open";
  EXPECT_FALSE(second.holds_lock());
  // The idle connections are dropped after their deadline, and select gets through.
  std::string out, err;
  EXPECT_EQ(RunCommandLine({"select", "og/4"}, out, err), 0) << err;
  EXPECT_EQ(board.active_slot, 11);
  for (int fd : idle) ::close(fd);
}

// A game ends while the user edits, and run has long gone when the user is back on the main
// screen: the board returns to the user's choice then.
TEST_F(WindowSocketTest, AGameThatEndsDuringAnEditLeavesNoSlotBehind) {
  Listen(true);
  std::string out, err;
  bool editing = false;
  const int code = RunCommandLine({"run", "og/2", "--", "sleep", "1.5"}, out, err, 0, [&] {
    if (editing || board.active_slot != kSf6Slot || Page() != 2 || form->JobUnderWay()) return;
    Click("Main_Image_Remap");
    editing = true;
  });
  EXPECT_EQ(code, 0) << err;
  ASSERT_TRUE(editing) << "the game's slot was never made active";
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(board.active_slot, kSf6Slot) << "the edit is not disturbed";
  Click("Remap_Image_Home");
  Settle();
  ASSERT_EQ(Page(), 2);
  SettleRecord();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(ChosenSlot(SettingsPath().toStdString()), kUsersSlot);
}

// Game B starts while game A runs; when A ends, B keeps the board; when B has gone, the board is
// back on the user's choice.
TEST_F(WindowSocketTest, TwoGamesAtOnceKeepTheSlotOfTheOneStartedLast) {
  Listen(true);
  Sleeper later;
  std::string out, err;
  bool added = false;
  const int code = RunCommandLine({"run", "og/2", "--", "sleep", "1.5"}, out, err, 0, [&] {
    if (added || board.active_slot != kSf6Slot || form->JobUnderWay()) return;
    AddToRecord(later, 10, "tekken8");
    added = true;
    EXPECT_TRUE(Tick(probe().game_record_timer()));
  });
  EXPECT_EQ(code, 0) << err;
  ASSERT_TRUE(added);
  Settle();
  EXPECT_EQ(board.active_slot, 10) << "B still runs";
  EXPECT_EQ(Caption(), "og/3 while tekken8 runs");
  later.End();
  SettleRecord();
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_EQ(Caption(), "");
}

}  // namespace
