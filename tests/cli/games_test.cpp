// Per-game profiles from the command line against the simulated board: run and autoswitch, with
// and without a window, with the switch observed as the board's active slot.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <streambuf>
#include <thread>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <deque>
#include <sstream>

#include "../config/temp_folder.h"
#include "../device/fake_proc.h"
#include "../device/fake_window.h"
#include "../device/sleeper.h"
#include "cli/cli.h"
#include "device/board_lock.h"
#include "device/game_record.h"
#include "device/process_scan.h"
#include "device/hotplug.h"
#include "device/sim_board.h"

namespace {

// The board's arrivals and removals, as the udev monitor gives them.
class FakeHotplug : public HotplugSource {
 public:
  explicit FakeHotplug(std::shared_ptr<std::deque<HotplugEvent>> events) : events_(std::move(events)) {}
  int fd() const override { return -1; }
  std::vector<HotplugEvent> Drain() override {
    std::vector<HotplugEvent> drained(events_->begin(), events_->end());
    events_->clear();
    return drained;
  }

 private:
  std::shared_ptr<std::deque<HotplugEvent>> events_;
};

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

constexpr char kUsersChoice[] = "[ConsoleSelect]\nconsole_type=1\nbutton_layout_type=0\nprofile_Index=2\n";
constexpr int kUsersSlot = 6;  // 360/3
constexpr int kSf6Slot = 9;    // og/2
constexpr int kTekkenSlot = 0;  // one/1

class GamesTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    WriteBytes(PathOf("setting.ini"), kUsersChoice);
    proc = std::make_unique<FakeProc>(folder_ / "proc");
    board.node_path = PathOf("hidraw0");  // a file stands for the board's device node
    WriteBytes(board.node_path, "");
    board.on_hotplug = [this](const HotplugEvent& event) { events->push_back(event); };
  }

  // Runs the command line; with autoswitch, `ticks` runs between scans until it returns false.
  CliRun Cli(std::vector<std::string> args, std::function<bool(int)> ticks = {}) {
    std::vector<const char*> argv{"korvo-tavrel-cli"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    CliContext context;
    context.transport = transport.get();
    context.clock = &clock;
    context.out = &out;
    context.err = err_to ? err_to : &err;
    context.lock_board = true;
    context.config_folder = folder_.string();
    context.window_socket = window_socket;
    context.proc_root = proc_root.empty() ? proc->root().string() : proc_root;
    context.game_record = game_record;
    context.library_folder = PathOf("library");
    context.process_owner = FakeProc::kOwner;
    context.make_hotplug = [this] { return std::make_unique<FakeHotplug>(events); };
    int tick = 0;
    context.autoswitch_wait = [&] { return ticks && ticks(tick++); };
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), context);
    return {code, out.str(), err.str()};
  }

  // The slots the board was switched to since request `from` (a page 0 read selects its slot).
  std::vector<int> SwitchesSince(size_t from) const {
    std::vector<int> slots;
    for (size_t i = from; i < board.requests.size(); ++i) {
      if (board.requests[i][2] == kDirRead && board.requests[i][4] == 0) slots.push_back(board.requests[i][3]);
    }
    return slots;
  }

  // Configuration writes (key pages and names) the board received since request `from`.
  int WritesSince(size_t from) const {
    return static_cast<int>(std::count_if(board.requests.begin() + static_cast<long>(from), board.requests.end(),
                                          [](const Frame& f) { return f[1] == ConfigCommand && f[2] == kDirWrite; }));
  }
  bool SlotsEqual(int a, int b) const { return board.records[a] == board.records[b] && board.names[a] == board.names[b]; }

  SimulatedBoard board;
  std::unique_ptr<Transport> transport = board.MakeTransport();
  CountingClock clock;
  std::unique_ptr<FakeProc> proc;
  std::shared_ptr<std::deque<HotplugEvent>> events = std::make_shared<std::deque<HotplugEvent>>();
  std::string window_socket = "korvo-test-no-window-here";
  std::string game_record;        // the record of running games; none unless set
  std::string proc_root;          // where processes are looked up; the fake /proc unless set
  std::ostream* err_to = nullptr;  // stderr elsewhere than the run's record
};

// A stream that writes to a file descriptor, as a program's stderr does.
class FdStreamBuf : public std::streambuf {
 public:
  explicit FdStreamBuf(int fd) : fd_(fd) {}

 protected:
  int overflow(int c) override {
    const char ch = static_cast<char>(c);
    return c == EOF || ::write(fd_, &ch, 1) == 1 ? c : EOF;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const ssize_t written = ::write(fd_, s, static_cast<size_t>(n));
    return written < 0 ? 0 : written;
  }

 private:
  int fd_;
};

TEST_F(GamesTest, RunSwitchesForTheGameAndBackAndExitsWithItsStatus) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::vector<int> switches;
  };
  const Case cases[] = {
      {{"run", "og/2", "--", "sh", "-c", "exit 3"}, 3, {kSf6Slot, kUsersSlot}},
      {{"run", "og/2", "--", "sh", "-c", "kill -KILL $$"}, 128 + 9, {kSf6Slot, kUsersSlot}},
      {{"run", "og/2", "--back", "one/3", "--", "true"}, 0, {kSf6Slot, 2}},
      {{"run", "og/2", "--", "/nonexistent/game"}, 127, {}},  // no game: no switch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const size_t from = board.requests.size();
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(SwitchesSince(from), c.switches);
    if (!c.switches.empty()) {
      EXPECT_EQ(board.active_slot, c.switches.back());
    }
  }
  EXPECT_EQ(ReadBytes(PathOf("setting.ini")), kUsersChoice);  // the game's slot is never the user's choice
}

TEST_F(GamesTest, RunPassesOnSignalsSentToIt) {
  // The command asks for a SIGTERM to its parent, which is run here; passed on, it ends the wait.
  const CliRun run = Cli({"run", "og/2", "--", "sh", "-c",
                          "trap 'kill -KILL $! 2>/dev/null; exit 7' TERM; kill -TERM $PPID; sleep 30 >/dev/null 2>&1 & wait"});
  EXPECT_EQ(run.code, 7) << run.err;
}

TEST_F(GamesTest, RunHoldsTheGamesSlotUntilWhatALauncherLeftRunningEnds) {
  // The launcher starts the game in the background and exits at once.
  const std::string ended = PathOf("game-ended");
  const auto start = std::chrono::steady_clock::now();
  const CliRun run = Cli({"run", "og/2", "--", "sh", "-c", "(sleep 0.3; echo done >" + ended + ") & exit 4"});
  EXPECT_EQ(run.code, 4) << run.err;
  EXPECT_EQ(ReadBytes(ended), "done\n");  // the slot went back only after the game ended
  EXPECT_EQ(SwitchesSince(0), (std::vector<int>{kSf6Slot, kUsersSlot}));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

  // A signal to run after the launcher ended makes run go back at once; what it left runs on.
  const std::string helper = PathOf("helper");
  const CliRun stopped = Cli({"run", "og/2", "--", "sh", "-c",
                              "(sleep 0.2; kill -TERM " + std::to_string(::getpid()) + "; exec sleep 30) & echo $! >" +
                                  helper + "; exit 0"});
  EXPECT_EQ(stopped.code, 0) << stopped.err;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(board.active_slot, kUsersSlot);
  const pid_t left = std::atoi(ReadBytes(helper).c_str());
  ASSERT_GT(left, 0);
  EXPECT_EQ(::kill(left, SIGKILL), 0) << "left running";
  ::waitpid(left, nullptr, 0);
}

// COMMAND ended, leaving a helper that runs on (in the background, in a session of its own, or a
// daemon that ignores TERM): run names them at once with the way out, and SIGTERM, SIGINT or
// SIGHUP then go back at once with COMMAND's status, the helpers left running.
TEST_F(GamesTest, RunSaysWhatALauncherLeftRunningAndGoesBackOnCtrlC) {
  const struct {
    const char* helper;
    const char* signal;
  } cases[] = {
      {"sleep 1000 &", "INT"},
      {"setsid sleep 1000 &", "TERM"},
      {"sh -c 'trap \"\" TERM INT HUP; exec sleep 1000' &", "HUP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.helper);
    const std::string pids = PathOf("pids");
    std::filesystem::remove(pids);
    const size_t from = board.requests.size();
    const auto start = std::chrono::steady_clock::now();
    const CliRun run = Cli({"run", "og/2", "--", "sh", "-c",
                            std::string(c.helper) + " echo $! >" + pids + "; (sleep 0.5; kill -" + c.signal + " " +
                                std::to_string(::getpid()) + ") & exit 5"});
    EXPECT_EQ(run.code, 5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(SwitchesSince(from), (std::vector<int>{kSf6Slot, kUsersSlot}));
    const pid_t helper = std::atoi(ReadBytes(pids).c_str());
    ASSERT_GT(helper, 0);
    EXPECT_EQ(run.err.rfind("korvo-tavrel-cli: og/2 stays while 2 processes started by sh run: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(" (pid " + std::to_string(helper) + ")"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("; Ctrl+C goes back now\n"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(::kill(helper, SIGKILL), 0) << "the helper was left running";
    ::waitpid(helper, nullptr, 0);
  }
}

// Any other signal that would end run goes back first, then run ends with 128 + its number.
TEST_F(GamesTest, RunGoesBackBeforeASignalEndsIt) {
  for (int signal : {SIGQUIT, SIGUSR1, SIGALRM}) {
    SCOPED_TRACE(signal);
    const size_t from = board.requests.size();
    const CliRun run = Cli({"run", "og/2", "--", "sh", "-c",
                            "kill -" + std::to_string(signal) + " " + std::to_string(::getpid()) + "; sleep 0.2"});
    EXPECT_EQ(run.code, 128 + signal);
    EXPECT_EQ(SwitchesSince(from), (std::vector<int>{kSf6Slot, kUsersSlot}));
  }
  while (::waitpid(-1, nullptr, 0) > 0) {
  }
}

// Messages to a pipe nobody reads fail quietly: run still starts the game and ends with its status.
TEST_F(GamesTest, RunOutlivesAStderrWithoutAReader) {
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  ::close(pipe_fds[0]);
  FdStreamBuf buffer(pipe_fds[1]);
  std::ostream closed(&buffer);
  err_to = &closed;
  const CliRun run = Cli({"run", "og/9", "--", "sh", "-c", "echo started >" + PathOf("started") + "; exit 4"});
  err_to = nullptr;
  ::close(pipe_fds[1]);
  EXPECT_EQ(run.code, 4);
  EXPECT_EQ(ReadBytes(PathOf("started")), "started\n");
}

// Two games at once: the one started later keeps the board when the first ends; once it has gone
// too, the next rule gives the user's choice back.
TEST_F(GamesTest, TwoGamesAtOnceKeepTheOneStartedLast) {
  game_record = PathOf("games");
  proc_root = "/proc";
  Sleeper other;  // game B, another run's, started while A runs
  ASSERT_TRUE(other.start);
  std::thread later([&] {
    ::usleep(300000);
    GameRecordLock record(game_record, "/proc");
    record.Add({other.pid, *other.start, 10, kAddedByRun, {}, "tekken8"});
    record.Save();
  });
  const size_t from = board.requests.size();
  const CliRun run = Cli({"run", "og/2", "--", "sleep", "1"});
  later.join();
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(SwitchesSince(from), (std::vector<int>{kSf6Slot, 10})) << "B still runs: its slot stays";
  EXPECT_EQ(ReadGameRecord(game_record, "/proc").size(), 1u);
  other.End();  // B's run was killed: its entry goes at the next read
  EXPECT_EQ(Cli({"run", "one/1", "--", "true"}).code, 0);
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_TRUE(ReadGameRecord(game_record, "/proc").empty());
}

// Two games with library profiles of their own share og/2: each gets its profile onto the slot,
// and when the later one ends the earlier one's comes back; what the slot held at first is kept in
// the library, and a profile the slot already holds is not written again.
TEST_F(GamesTest, RunPutsAGamesLibraryProfileBackWhenTwoGamesShareASlot) {
  constexpr int kP = 8, kQ = 10;  // og/1 and og/3 hold the library's P and Q as saved
  game_record = PathOf("games");
  proc_root = "/proc";
  board.SetName(kP, "P");
  board.SetKey(kP, 14, 10, true, 50);
  board.SetName(kQ, "Q");
  board.SetKey(kQ, 5, 6, false, 20);
  board.SetName(kSf6Slot, "Mine");
  board.SetKey(kSf6Slot, 3, 4, false, 20);  // the user's own, in no library
  ASSERT_EQ(Cli({"library", "save", "P", "og/1"}).code, 0);
  ASSERT_EQ(Cli({"library", "save", "Q", "og/3"}).code, 0);

  // Game A alone: P goes onto og/2, whose own profile is kept first.
  const CliRun alone = Cli({"run", "--profile", "P", "og/2", "--", "true"});
  ASSERT_EQ(alone.code, 0) << alone.err;
  EXPECT_NE(alone.out.find("Kept what og/2 held in the library as \"Mine\""), std::string::npos) << alone.out;
  EXPECT_TRUE(SlotsEqual(kP, kSf6Slot));
  EXPECT_EQ(board.active_slot, kUsersSlot);

  // A runs (its run's entry, with P), B starts with Q on og/2 and ends: Q while B runs, P again after.
  Sleeper a;
  ASSERT_TRUE(a.start);
  {
    GameRecordLock record(game_record, "/proc");
    record.Add({a.pid, *a.start, kSf6Slot, kAddedByRun, "P", "A"});
    ASSERT_TRUE(record.Save());
  }
  const size_t from = board.requests.size();
  const CliRun b = Cli({"run", "--profile", "Q", "og/2", "--", "true"});
  ASSERT_EQ(b.code, 0) << b.err;
  EXPECT_EQ(b.err, "");
  const size_t q_loaded = b.out.find("Loaded \"Q\" into og/2 (");
  const size_t p_back = b.out.find("Loaded \"P\" into og/2 (");
  ASSERT_NE(q_loaded, std::string::npos) << b.out;
  ASSERT_NE(p_back, std::string::npos) << b.out;
  EXPECT_LT(q_loaded, p_back);
  EXPECT_EQ(b.out.find("Kept"), std::string::npos) << "P and Q are both in the library";
  EXPECT_GE(WritesSince(from), 2);
  EXPECT_TRUE(SlotsEqual(kP, kSf6Slot));
  EXPECT_EQ(board.active_slot, kSf6Slot) << "A still runs";
  const std::vector<GameEntry> record = ReadGameRecord(game_record, "/proc");
  ASSERT_EQ(record.size(), 1u);
  EXPECT_EQ(record[0].profile, "P");

  // A game without a profile on og/2 ends while A runs: og/2 already holds P, nothing is written.
  const size_t plain_from = board.requests.size();
  const CliRun plain = Cli({"run", "og/2", "--", "true"});
  ASSERT_EQ(plain.code, 0) << plain.err;
  EXPECT_NE(plain.out.find("og/2 already holds \"P\"; nothing was written."), std::string::npos) << plain.out;
  EXPECT_EQ(WritesSince(plain_from), 0);

  // A ends: the next rule gives the user's choice back.
  a.End();
  EXPECT_EQ(Cli({"run", "one/1", "--", "true"}).code, 0);
  EXPECT_EQ(board.active_slot, kUsersSlot);
  EXPECT_TRUE(ReadGameRecord(game_record, "/proc").empty());
}

// A profile the library does not have: the game still runs, without the switch, and says why.
TEST_F(GamesTest, RunWithAProfileTheLibraryLacksRunsTheGameWithoutTheSwitch) {
  const size_t from = board.requests.size();
  const CliRun run = Cli({"run", "--profile", "Nope", "og/2", "--", "sh", "-c", "exit 4"});
  EXPECT_EQ(run.code, 4);
  EXPECT_EQ(run.err.rfind("korvo-tavrel-cli: the game runs without og/2: ", 0), 0u) << run.err;
  EXPECT_EQ(WritesSince(from), 0);
  EXPECT_EQ(SwitchesSince(from), (std::vector<int>{kUsersSlot}));
}

// A game that run started is run's: autoswitch, with a rule for it, leaves its slot alone.
TEST_F(GamesTest, AutoswitchLeavesAGameThatRunStarted) {
  game_record = PathOf("games");
  WriteBytes(PathOf("games.conf"), "SF6.exe = og/3\n");
  proc->Start(500, 100, "korvo-tavrel-cl", "/usr/bin/korvo-tavrel-cli", {"korvo-tavrel-cli", "run"});
  proc->Start(501, 110, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6\\SF6.exe"}, FakeProc::kOwner, 500);
  {
    GameRecordLock record(game_record, proc->root().string());
    record.Add({500, 100, kSf6Slot, kAddedByRun, {}, "SF6.exe"});
    record.Save();
  }
  board.active_slot = kSf6Slot;  // run made it active
  std::vector<int> seen;
  const CliRun run = Cli({"autoswitch"}, [&](int tick) {
    seen.push_back(board.active_slot);
    if (tick == 1) proc->Start(600, 900, "SF6.exe", "", {"SF6.exe"});  // the same game started on its own: autoswitch's
    return tick < 3;
  });
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(seen, (std::vector<int>{kSf6Slot, kSf6Slot, 10, 10}));
  const std::vector<GameEntry> record = ReadGameRecord(game_record, proc->root().string());
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record[1].added_by, kAddedByAutoswitch);
  EXPECT_EQ(record[1].pid, 600);
}

// Rules whose names the kernel would cut in a process's own name are told once.
TEST_F(GamesTest, AutoswitchSaysOnceWhichNamesMatchOnlyAProgramFile) {
  WriteBytes(PathOf("games.conf"), "SF6.exe = og/2\nStreetFighter6.exe = og/3\nfightcade-qt-15 = one/1\n");
  const CliRun run = Cli({"autoswitch"}, [](int tick) { return tick < 2; });
  EXPECT_EQ(run.err, "korvo-tavrel-cli: " + PathOf("games.conf") +
                         ": names of 15 bytes or more match only a program file or the first word of a command "
                         "line, never a script's name: StreetFighter6.exe, fightcade-qt-15\n");
}

TEST_F(GamesTest, AMistypedSlotStillRunsTheGameWithoutASwitch) {
  const std::vector<std::string> cases[] = {{"og/9"}, {"og/2", "--back", "og/0"}, {"two/1", "--back", "og/1"}};
  for (const std::vector<std::string>& slots : cases) {
    SCOPED_TRACE(slots.back());
    std::vector<std::string> args{"run"};
    args.insert(args.end(), slots.begin(), slots.end());
    args.insert(args.end(), {"--", "sh", "-c", "echo started >" + PathOf("started") + "; exit 7"});
    const size_t from = board.requests.size();
    const CliRun run = Cli(args);
    EXPECT_EQ(run.code, 7);
    EXPECT_EQ(ReadBytes(PathOf("started")), "started\n");
    EXPECT_TRUE(SwitchesSince(from).empty());
    EXPECT_NE(run.err.find("is not a slot"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    std::filesystem::remove(PathOf("started"));
  }
}

TEST_F(GamesTest, RunReturnsToTheUsersChoiceWhereverItIsKept) {
  const std::string elsewhere = PathOf("elsewhere");
  std::filesystem::create_directories(elsewhere);
  WriteBytes(elsewhere + "/setting.ini", "[ConsoleSelect]\nconsole_type=0\nbutton_layout_type=0\nprofile_Index=3\n");
  auto return_slot = [this] {
    const CliRun run = Cli({"run", "og/2", "--", "true"});
    EXPECT_EQ(run.code, 0) << run.err;
    return board.active_slot;
  };
  EXPECT_EQ(return_slot(), kUsersSlot);  // setting.ini of the config folder
  // A window of the user's started from a shell in another folder: its own file counts.
  proc->Start(50, 100, "korvo-tavrel", "/usr/bin/korvo-tavrel", {"korvo-tavrel"});
  std::filesystem::create_directory_symlink(elsewhere, proc->root() / "50" / "cwd");
  proc->Start(51, 100, "korvo-tavrel", "/usr/bin/korvo-tavrel", {"korvo-tavrel"}, FakeProc::kNeighbour);
  const std::string neighbours = PathOf("neighbours");  // another user's window counts for nothing
  std::filesystem::create_directories(neighbours);
  WriteBytes(neighbours + "/setting.ini", "[ConsoleSelect]\nconsole_type=2\nbutton_layout_type=0\nprofile_Index=3\n");
  std::filesystem::create_directory_symlink(neighbours, proc->root() / "51" / "cwd");
  EXPECT_EQ(return_slot(), 3);  // one/4
  proc->End(50);
  // No setting.ini: the slot the command line last made active as the user's choice.
  std::filesystem::remove(PathOf("setting.ini"));
  EXPECT_EQ(return_slot(), 3);
  ASSERT_EQ(Cli({"select", "og/3"}).code, 0);
  EXPECT_EQ(return_slot(), 10);
  ASSERT_EQ(Cli({"run", "one/2", "--back", "360/4", "--", "true"}).code, 0);
  EXPECT_EQ(return_slot(), 7);
  EXPECT_FALSE(std::filesystem::exists(PathOf("setting.ini")));  // the window's first start is left to it
}

TEST_F(GamesTest, TheGameStartsWhateverTheBoardDoes) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    std::string said;
  };
  BoardLock other;
  const Case cases[] = {
      {"no board", [this] { board.Unplug(); }, "no Korvo board (0c12:0bf7) was found"},
      {"silent board", [this] { board.silent = true; }, "the board did not switch to profile 2 of Xbox Original (og/2)"},
      {"board held", [&] { other.TryAcquire(board.node_path); }, "the board at " + board.node_path + " is in use by "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.fault();
    const CliRun run = Cli({"run", "og/2", "--", "sh", "-c", "echo started >" + PathOf("started") + "; exit 5"});
    EXPECT_EQ(run.code, 5);
    EXPECT_EQ(ReadBytes(PathOf("started")), "started\n");
    EXPECT_EQ(run.err.rfind(std::string("korvo-tavrel-cli: the game runs without og/2: ") + c.said, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    std::filesystem::remove(PathOf("started"));
    if (!board.present()) board.Plug();
    board.silent = false;
    other.Release();
  }
}

TEST_F(GamesTest, WithTheWindowOpenRunAndSelectAskTheWindow) {
  FakeWindow window("done");
  window_socket = window.name();
  WriteBytes(PathOf("tekken8"), "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(PathOf("tekken8"), std::filesystem::perms::owner_all);
  const size_t from = board.requests.size();
  EXPECT_EQ(Cli({"run", "og/2", "--", "sh", "-c", "exit 0", "C:\\Games\\SF6.exe"}).code, 0);
  EXPECT_EQ(Cli({"run", "one/1", "--back", "og/1", "--", PathOf("tekken8"), "-fullscreen"}).code, 0);
  const CliRun select = Cli({"select", "og/3"});
  EXPECT_EQ(select.out, "og/3 is now the active slot.\n");
  EXPECT_EQ(window.lines(), (std::vector<std::string>{"game og/2 SF6.exe", "end - SF6.exe", "game one/1 tekken8",
                                                      "end og/1 tekken8", "select og/3"}));
  EXPECT_EQ(board.requests.size(), from);  // the window holds the board

  FakeWindow busy("held until the window is back on its main screen\ndone");  // select waits for the last answer
  window_socket = busy.name();
  EXPECT_EQ(Cli({"select", "og/3"}).out, "og/3 is now the active slot.\n");
  // The end is sent even when the start was held or failed: the window never keeps a game's slot.
  EXPECT_EQ(Cli({"run", "og/2", "--", "true"}).code, 0);
  EXPECT_EQ(busy.lines(), (std::vector<std::string>{"select og/3", "game og/2 true", "end - true"}));
  FakeWindow boardless("noboard");
  window_socket = boardless.name();
  const CliRun without = Cli({"run", "og/2", "--", "sh", "-c", "exit 0"});
  EXPECT_EQ(without.err, "korvo-tavrel-cli: no board; the game runs without og/2\n");
  EXPECT_EQ(boardless.lines(), (std::vector<std::string>{"game og/2 sh", "end - sh"}));
  FakeWindow failing("failed the board did not switch to profile 3 of Xbox Original (og/3).");
  window_socket = failing.name();
  const CliRun failed = Cli({"select", "og/3"});
  EXPECT_EQ(failed.code, 1);
  EXPECT_EQ(failed.err, "korvo-tavrel-cli: the board did not switch to profile 3 of Xbox Original (og/3).\n");
  EXPECT_EQ(Cli({"run", "og/2", "--", "true"}).code, 0);
  EXPECT_EQ(failing.lines(), (std::vector<std::string>{"select og/3", "game og/2 true", "end - true"}));
}

TEST_F(GamesTest, AutoswitchFollowsTheGamesThatRun) {
  WriteBytes(PathOf("games.conf"), "# process name = slot\nSF6.exe = og/2\ntekken8 = one/1\n");
  proc->Start(10, 100, "bash", "/usr/bin/bash", {"bash"});
  proc->Start(11, 100, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6\\SF6.exe"}, FakeProc::kNeighbour);
  board.active_slot = kUsersSlot;
  std::vector<int> seen;
  const std::vector<std::function<void()>> steps = {
      [&] { proc->Start(200, 500, "wine64-preloader", "/usr/bin/wine64-preloader", {"Z:\\SF6\\SF6.exe"}); },
      [&] { proc->Start(300, 900, "tekken8", "/opt/tekken8/tekken8", {"/opt/tekken8/tekken8"}); },  // started last: wins
      [&] { proc->End(300); },  // the older game is in force again
      [&] { board.Unplug(); },
      [&] {
        board.active_slot = 0;  // a board plugged in starts on a slot of its own
        board.Plug();
      },
      [&] { proc->End(200); },  // the last game ended
  };
  const CliRun run = Cli({"autoswitch"}, [&](int tick) {
    seen.push_back(board.active_slot);
    if (tick >= static_cast<int>(steps.size())) return false;
    steps[tick]();
    return true;
  });
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(seen, (std::vector<int>{kUsersSlot, kSf6Slot, kTekkenSlot, kSf6Slot, kSf6Slot, kSf6Slot, kUsersSlot}));
  EXPECT_EQ(run.out,
            "Watching for 2 games of " + PathOf("games.conf") + ".\n"
            "SF6.exe runs: og/2 is active.\n"
            "tekken8 runs: one/1 is active.\n"
            "SF6.exe runs: og/2 is active.\n"
            "SF6.exe runs: og/2 is active.\n"
            "SF6.exe ended: 360/3 is active again.\n");
  EXPECT_EQ(ReadBytes(PathOf("setting.ini")), kUsersChoice);
}

TEST_F(GamesTest, AutoswitchGivesAGameTheSlotOnceTheBoardIsPluggedIn) {
  WriteBytes(PathOf("games.conf"), "SF6.exe = og/2\n");
  board.Unplug();
  proc->Start(200, 500, "SF6.exe", "", {"SF6.exe"});
  const CliRun run = Cli({"autoswitch"}, [&](int tick) {
    if (tick == 2) board.Plug();
    return tick < 3;
  });
  EXPECT_EQ(board.active_slot, kSf6Slot);
  EXPECT_EQ(run.err, "korvo-tavrel-cli: SF6.exe runs, but og/2 was not made active: no Korvo board (0c12:0bf7) was "
                     "found; plug it in and try again. It is tried again.\n");  // told once, tried each scan
  EXPECT_EQ(run.out, "Watching for 1 game of " + PathOf("games.conf") + ".\nSF6.exe runs: og/2 is active.\n");
}

TEST_F(GamesTest, AutoswitchRefusesARulesFileWithErrors) {
  WriteBytes(PathOf("games.conf"), "SF6.exe = og/2\ntekken8 one/1\n");
  const CliRun run = Cli({"autoswitch"}, [](int) { return true; });
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err, "korvo-tavrel-cli: " + PathOf("games.conf") + ", line 2: expected \"process name = slot\".\n");
  EXPECT_TRUE(board.requests.empty());
  // Read again while autoswitch runs, a faulty file is told the same way, its text shown plainly.
  WriteBytes(PathOf("games.conf"), "SF6.exe = og/2\n");
  const CliRun reread = Cli({"autoswitch"}, [this](int tick) {
    if (tick == 0) WriteBytes(PathOf("games.conf"), "SF6.exe = og/\x1b[31m\n");
    return tick == 0;
  });
  EXPECT_EQ(reread.code, 0);
  EXPECT_NE(reread.err.find("line 1: \"og/\\x1b[31m\" is not a slot"), std::string::npos) << reread.err;
  EXPECT_EQ(reread.err.find('\x1b'), std::string::npos);
  EXPECT_NE(reread.err.find(" The rules read before stay.\n"), std::string::npos) << reread.err;
}

// A rules file that is not a regular file, or is larger than any real one, is refused at once
// with one line; refused on a reload, it is told once and the rules read before stay.
TEST_F(GamesTest, AutoswitchAnswersAtOnceForAFifoADeviceAndAHugeFile) {
  const std::string rules = PathOf("games.conf");
  std::string many;
  for (int i = 0; i < 100000; ++i) many += "game" + std::to_string(i) + ".exe = og/2\n";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string said;
  };
  const Case cases[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(rules.c_str(), 0600), 0); }, rules + " is not a regular file, so it is not read."},
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", rules); },
       rules + " is not a regular file, so it is not read."},
      {"100,000 rules", [&] { WriteBytes(rules, many); },
       rules + " is larger than 256 KiB, the limit for this kind of file, so it is not read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(rules);
    c.make();
    const auto start = std::chrono::steady_clock::now();
    const CliRun run = Cli({"autoswitch"}, [](int) { return true; });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "korvo-tavrel-cli: " + c.said + "\n");

    WriteBytes(PathOf("good.conf"), "SF6.exe = og/2\n");
    std::filesystem::remove(rules);
    std::filesystem::rename(PathOf("good.conf"), rules);
    proc->Start(200, 500, "SF6.exe", "", {"SF6.exe"});
    const CliRun reload = Cli({"autoswitch"}, [&](int tick) {
      if (tick == 0) {
        std::filesystem::remove(rules);
        c.make();
      }
      return tick < 3;
    });
    proc->End(200);
    EXPECT_EQ(reload.code, 0);
    EXPECT_EQ(reload.err, "korvo-tavrel-cli: " + c.said + " The rules read before stay.\n");  // once
    EXPECT_EQ(board.active_slot, kSf6Slot) << "the rules read before still apply";
  }
}

TEST_F(GamesTest, ShowListsTheKeysTheScreensShowAndAllWithAll) {
  // Less the name, the heading, the turbo speed line and, with key 23 listed, the note on its flag.
  auto key_lines = [](const std::string& out) {
    const bool flag_note = out.find("\n  * ") != std::string::npos;
    return std::count(out.begin(), out.end(), '\n') - 3 - (flag_note ? 1 : 0);
  };
  EXPECT_EQ(key_lines(Cli({"show", "og/1"}).out), 14);
  const CliRun all = Cli({"show", "og/1", "--all"});
  EXPECT_EQ(key_lines(all.out), 24);
  EXPECT_NE(all.out.find("  KEY23"), std::string::npos);
  EXPECT_EQ(Cli({"show", "og/1"}).out.find("KEY"), std::string::npos);
}

}  // namespace
