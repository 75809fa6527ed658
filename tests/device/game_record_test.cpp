// The record of running games: its rule as a table, its lines, and its pruning of games whose
// process has gone.
#include "device/game_record.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <thread>

#include "../config/temp_folder.h"
#include "fake_proc.h"

namespace {

// None of the cases below gives an entry slot 6, so a result of 6 can only come from the fallback
// to the user's choice.
constexpr int kUsersSlot = 6;

// The fifth field stays empty, which shows in the record's text as two tabs in a row before the
// game's name.
GameEntry Entry(int pid, uint64_t start, int slot, const char* game, const char* by = kAddedByRun) {
  return {pid, start, slot, by, {}, game};
}

// The last entry of the vector wins, whatever its pid. Pids 50 and 20 share the start time 100, so
// only their position can decide, and slot 2 of the second is expected. The last case ends on slot
// 0, which is a real slot and must not be taken for "no game".
TEST(GameRecordTest, TheBoardShowsTheGameStartedLastElseTheUsersChoice) {
  const struct {
    const char* what;
    std::vector<GameEntry> entries;
    int slot;
  } cases[] = {
      {"no game", {}, kUsersSlot},
      {"one game", {Entry(10, 100, 9, "SF6.exe")}, 9},
      {"two games: the later one", {Entry(10, 100, 9, "SF6.exe"), Entry(11, 200, 10, "tekken8")}, 10},
      {"the record's order decides, not the pid", {Entry(50, 100, 9, "a"), Entry(20, 100, 2, "b")}, 2},
      {"autoswitch's and run's alike",
       {Entry(10, 100, 9, "SF6.exe"), Entry(12, 300, 0, "tekken8", kAddedByAutoswitch)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SlotInForce(c.entries, kUsersSlot), c.slot);
    EXPECT_EQ(GameInForce(c.entries).has_value(), !c.entries.empty());
  }
}

TEST(GameRecordTest, EntriesSurviveTheirLinesAndBadLinesArePassedOver) {
  // The second start time is the largest 64-bit unsigned value, so reading it through a signed or
  // narrower type would break the round trip. Slot 9 is written as og/2 and slot 0 as one/1.
  std::vector<GameEntry> entries = {Entry(10, 100, 9, "Street Fighter 6.exe"),
                                    {11, 18446744073709551615u, 0, kAddedByAutoswitch, "Ranked set", "tekken8"}};
  const std::string text = FormatGameRecord(entries);
  EXPECT_EQ(text,
            "10\t100\tog/2\trun\t\tStreet Fighter 6.exe\n"
            "11\t18446744073709551615\tone/1\tautoswitch\tRanked set\ttekken8\n");
  EXPECT_EQ(ParseGameRecord(text), entries);
  // Tabs and line ends in a name become blanks: each entry stays one line of six fields.
  const std::vector<GameEntry> odd = {{12, 5, 3, kAddedByRun, "a\tb", "x\ny\tz"}};
  EXPECT_EQ(ParseGameRecord(FormatGameRecord(odd)),
            (std::vector<GameEntry>{{12, 5, 3, kAddedByRun, "a b", "x y z"}}));
  // Apart from the empty line, each breaks one thing: a pid that is no number, pid 0, no start
  // time, a profile that does not exist, five fields instead of six, a negative pid.
  for (const char* bad : {"", "x\t1\tog/1\trun\t\tg", "0\t1\tog/1\trun\t\tg", "1\t\tog/1\trun\t\tg",
                          "1\t1\tog/9\trun\t\tg", "1\t1\tog/1\trun\tg", "-3\t1\tog/1\trun\t\tg"}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(ParseGameRecord(bad).empty());
  }
  // The bad line in front and the blank one at the end cost only themselves; both good entries are
  // still read.
  EXPECT_EQ(ParseGameRecord("junk\n" + text + "\n").size(), 2u);
}

class GameRecordFileTest : public TempFolderTest {
 protected:
  // The base class goes first, because the process tree is built inside its folder.
  void SetUp() override {
    TempFolderTest::SetUp();
    proc = std::make_unique<FakeProc>(folder_ / "proc");
  }
  std::string Root() const { return proc->root().string(); }
  std::unique_ptr<FakeProc> proc;
};

// A game whose process ended, or whose pid now holds another process, is gone at the next read,
// under the lock or without it.
TEST_F(GameRecordFileTest, GamesWhoseProcessHasGoneArePrunedOnEveryRead) {
  const std::string path = PathOf(kGameRecordFileName);
  proc->Start(10, 100, "korvo-tavrel-cl", "/usr/bin/korvo-tavrel-cli", {"korvo-tavrel-cli"});
  proc->Start(11, 200, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6.exe"});
  proc->Start(12, 300, "tekken8", "/opt/tekken8", {"tekken8"});
  {
    // The inner scope releases the lock before this test takes it again further down; a second
    // lock on the same path would wait for the first.
    GameRecordLock record(path, Root());
    ASSERT_TRUE(record.locked());
    EXPECT_TRUE(record.entries().empty()) << "no file yet";
    for (const GameEntry& e : {Entry(10, 100, 9, "SF6.exe"), Entry(11, 200, 10, "x", kAddedByAutoswitch),
                               Entry(12, 300, 0, "tekken8")}) {
      ASSERT_TRUE(record.Add(e));
    }
    ASSERT_TRUE(record.Save());
  }
  EXPECT_EQ(ReadGameRecord(path, Root()).size(), 3u);
  proc->End(12);
  // Pid 11 is alive again but started at 250, not at the recorded 200, so its entry no longer
  // matches.
  proc->Start(11, 250, "bash", "/usr/bin/bash", {"bash"});  // the pid used again
  const std::vector<GameEntry> left = ReadGameRecord(path, Root());
  EXPECT_EQ(left, (std::vector<GameEntry>{Entry(10, 100, 9, "SF6.exe")}));
  EXPECT_EQ(SlotInForce(left, kUsersSlot), 9);
  GameRecordLock record(path, Root());
  EXPECT_EQ(record.entries(), left);
  // An entry is removed by pid and start time together; the second call finds nothing left and
  // says so.
  EXPECT_TRUE(record.Remove(10, 100));
  EXPECT_FALSE(record.Remove(10, 100));
  ASSERT_TRUE(record.Save());
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_TRUE(ReadGameRecord(PathOf("missing"), Root()).empty());
  EXPECT_TRUE(ReadGameRecord("", Root()).empty());
}

TEST_F(GameRecordFileTest, TheRecordIsCappedAndItsLockKeepsWritersInTurn) {
  const std::string path = PathOf(kGameRecordFileName);
  proc->Start(10, 100, "korvo-tavrel-cl", "/usr/bin/korvo-tavrel-cli", {"korvo-tavrel-cli"});
  {
    GameRecordLock record(path, Root());
    // The same live process is added over and over: repeats are not merged, each counts towards
    // the cap, and none is pruned on the later read.
    for (size_t i = 0; i < kMaxGameEntries; ++i) ASSERT_TRUE(record.Add(Entry(10, 100, 9, "SF6.exe")));
    EXPECT_FALSE(record.Add(Entry(10, 100, 1, "one too many")));
    ASSERT_TRUE(record.Save());
  }
  EXPECT_EQ(ReadGameRecord(path, Root()).size(), kMaxGameEntries);
  // A file past the cap is no record.
  WriteBytes(path, std::string(kMaxGameRecordBytes + 1, '\n'));
  EXPECT_TRUE(ReadGameRecord(path, Root()).empty());

  // While one writer holds the record, another waits for it.
  auto first = std::make_unique<GameRecordLock>(path, Root());
  ASSERT_TRUE(first->locked());
  // Without O_CREAT this opens only a lock file that already exists. flock belongs to the open
  // file description, so this second open conflicts with the first even within one process, and
  // LOCK_NB turns the wait into an error the test can see.
  const int probe = ::open((path + ".lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(probe, 0);
  EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
  // Destroying the holder gives the lock up, so the same probe now succeeds.
  first.reset();
  EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0);
  ::close(probe);
}

}  // namespace
