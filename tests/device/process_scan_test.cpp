// Process discovery on a /proc-like folder the test builds, and which game is in force.
#include "device/process_scan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../config/temp_folder.h"
#include "fake_proc.h"

namespace {

class ProcessScanTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    proc = std::make_unique<FakeProc>(folder_ / "proc");
  }
  std::vector<ProcessInfo> Scan() const { return ScanProcesses(proc->root().string(), FakeProc::kOwner); }
  std::unique_ptr<FakeProc> proc;
};

TEST_F(ProcessScanTest, ReadsNamesStartTimesAndTheExeOfAWineCommandLine) {
  proc->Start(42, 9000, "bash", "/usr/bin/bash", {"bash"});
  proc->Start(77, 12345, "GameThread (x) 2", "/usr/bin/wine64-preloader",
              {"Z:\\home\\me\\Games\\StreetFighter6.exe", "-dx12"});
  proc->Start(90, 5, "kworker/0:1", "", {});
  proc->Start(91, 5, "bash", "", {"bash"}, FakeProc::kNeighbour);  // another user's: left out
  std::filesystem::create_directories(proc->root() / "self");  // not a process number
  std::ofstream(proc->root() / "uptime") << "1.0 2.0\n";

  std::vector<ProcessInfo> processes = Scan();
  std::sort(processes.begin(), processes.end(), [](auto& a, auto& b) { return a.pid < b.pid; });
  ASSERT_EQ(processes.size(), 3u);
  EXPECT_EQ(processes[0].comm, "bash");
  EXPECT_EQ(processes[0].exe_name, "bash");
  EXPECT_EQ(processes[0].start_ticks, 9000u);
  EXPECT_EQ(processes[1].comm, "GameThread (x) ");  // blanks and parentheses in the name, cut to 15
  EXPECT_EQ(processes[1].start_ticks, 12345u);
  EXPECT_EQ(processes[1].program_name, "StreetFighter6.exe");
  EXPECT_EQ(processes[2].exe_name, "");  // a kernel thread, or another user's process
  EXPECT_EQ(Scan().size(), 3u);

  EXPECT_TRUE(ScanProcesses((folder_ / "missing").string(), FakeProc::kOwner).empty());
}

TEST_F(ProcessScanTest, OnlyTheOwnersProcessMatchesByItsWholeNameNeverByAnArgument) {
  proc->Start(1, 1, "tekken8", "/opt/tekken/tekken8-bin (deleted)", {"./tekken8-bin"});  // updated while it runs
  proc->Start(2, 1, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\Games\\SF6.EXE", "-dx12"});
  proc->Start(3, 1, "StreetFighter6.exe", "/usr/bin/wine64-preloader", {"Z:\\games\\StreetFighter6.exe"});
  proc->Start(4, 1, "SF6.exe", "", {"C:\\Games\\SF6.exe"}, FakeProc::kNeighbour);
  proc->Start(5, 1, "python3", "/usr/bin/python3.11", {"python3", "-c", "import time", "/tmp/x/SF6.exe"});
  proc->Start(6, 1, "tail", "/usr/bin/tail", {"tail", "-f", "/dev/null", "D:/backup/SF6.exe"});
  proc->Start(7, 1, "abcdefghijklmnopqrstuvwxyz", "/usr/local/bin/abcdefghijklmnopqrstuvwxyz",
              {"abcdefghijklmnopqrstuvwxyz"});
  proc->Start(8, 1, "fightcade-qt-15", "/opt/fc/fightcade-qt-15", {"./fightcade"});  // 15 bytes, confirmed
  proc->Start(9, 1, "launcher", "/opt/game/fightgame (deleted)", {"launcher"});    // only the executable tells
  proc->Start(10, 1, "cp", "/usr/bin/cp", {"cp /mnt/D/backup/SF6.exe"});  // a title set by the program: no path
  proc->Start(11, 1, "Game.exe", "/usr/bin/wine64-preloader", {"C:\\Program Files\\Game\\Game.exe"});
  const std::vector<ProcessInfo> processes = Scan();
  auto answering = [&](std::string_view name) {
    std::vector<int> pids;
    for (const ProcessInfo& p : processes) {
      if (ProcessAnswersTo(p, name)) pids.push_back(p.pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
  };
  const struct {
    const char* name;
    std::vector<int> pids;
  } cases[] = {
      {"TEKKEN8", {1}},                     // comm
      {"tekken8-bin", {1}},                 // an executable replaced on disk since it started
      {"sf6.exe", {2}},                     // the owner's Wine game; not the neighbour's, an argument, nor a title
      {"StreetFighter6.exe", {3}},          // longer than comm holds: argv[0] confirms it
      {"abcdefghijklmno", {}},              // comm cut short from a longer name
      {"abcdefghijklmnopqrstuvwxyz", {7}},  // the whole name, from the executable
      {"fightcade-qt-15", {8}},
      {"wine64-preloader", {2, 3, 11}},
      {"tekken", {}},  // whole names only
      {"games", {}},
      {"python3", {5}},
      {"fightgame", {9}},  // " (deleted)" is no part of the executable's name
      {"fightgame (deleted)", {}},
      {"Game.exe", {11}},  // blanks after the first separator: still a path
  };
  for (const auto& c : cases) EXPECT_EQ(answering(c.name), c.pids) << c.name;
}

TEST_F(ProcessScanTest, ARepeatedScanSeesWineRenameAYoungProcessAndAnExecLater) {
  ProcessScanner scanner(proc->root().string(), FakeProc::kOwner);
  auto names = [&scanner] {
    std::vector<std::string> seen;
    for (const ProcessInfo& p : scanner.Scan()) {
      seen.push_back(p.comm);
      seen.push_back(p.program_name);
    }
    return seen;
  };
  proc->Start(7, 100, "wine64-preloade", "/usr/bin/wine64-preloader", {"wine64-preloader", "game"});
  EXPECT_EQ(names(), (std::vector<std::string>{"wine64-preloade", "wine64-preloader"}));
  // The same process, renamed without an exec while it starts.
  proc->Exec(7, 100, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6\\SF6.exe"});
  EXPECT_EQ(names(), (std::vector<std::string>{"SF6.exe", "SF6.exe"}));
  for (int i = 0; i < ProcessScanner::kFreshScans; ++i) names();
  // Much later the same process runs another program: seen within a few scans.
  proc->Exec(7, 100, "tekken8", "/opt/tekken8/tekken8", {"tekken8"});
  for (int i = 1; i < ProcessScanner::kExecCheckScans; ++i) names();
  EXPECT_EQ(names(), (std::vector<std::string>{"tekken8", "tekken8"}));
  proc->End(7);
  EXPECT_TRUE(names().empty());
}

TEST_F(ProcessScanTest, APidUsedAgainIsANewProcessAtTheNextScan) {
  std::ofstream(proc->root() / "uptime") << "1000.0 1900.0\n";  // both processes are old by the first scan
  ProcessScanner scanner(proc->root().string(), FakeProc::kOwner);
  proc->Start(7, 100, "wine64-preloade", "/usr/bin/wine64-preloader", {"C:\\windows\\explorer.exe"});
  for (int i = 0; i <= ProcessScanner::kFreshScans; ++i) scanner.Scan();
  // The pid comes back as another Wine program, the same executable: only its start time tells.
  proc->Start(7, 200, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6\\SF6.exe"});
  const std::vector<ProcessInfo>& now = scanner.Scan();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0].start_ticks, 200u);
  EXPECT_EQ(now[0].comm, "SF6.exe");
  // ... and as a neighbour's process.
  proc->Start(7, 300, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6\\SF6.exe"}, FakeProc::kNeighbour);
  EXPECT_TRUE(scanner.Scan().empty());
}

// Without an uptime file a process is young for its first scans. A pid used again by another
// process is young again: a Wine rename right after it started is seen at once.
TEST_F(ProcessScanTest, APidUsedAgainWithoutAnUptimeFileIsYoungAgain) {
  ProcessScanner scanner(proc->root().string(), FakeProc::kOwner);
  proc->Start(7, 100, "bash", "/usr/bin/wine64-preloader", {"bash"});
  for (int i = 0; i <= ProcessScanner::kFreshScans + ProcessScanner::kExecCheckScans; ++i) scanner.Scan();
  proc->Start(7, 200, "wine64-preloade", "/usr/bin/wine64-preloader", {"wine64-preloader"});
  ASSERT_EQ(scanner.Scan().size(), 1u);
  proc->Exec(7, 200, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6\\SF6.exe"});  // renamed, same executable
  const std::vector<ProcessInfo>& now = scanner.Scan();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0].comm, "SF6.exe");
  EXPECT_EQ(now[0].start_ticks, 200u);
}

TEST_F(ProcessScanTest, ParentsStartTimesAndDescendants) {
  proc->Start(500, 100, "korvo-tavrel-cl", "/usr/bin/korvo-tavrel-cli", {"korvo-tavrel-cli"});
  proc->Start(501, 110, "sh", "/usr/bin/sh", {"sh"}, FakeProc::kOwner, 500);
  proc->Start(502, 120, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6.exe"}, FakeProc::kOwner, 501);
  proc->Start(503, 130, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6.exe"});
  const std::vector<ProcessInfo> processes = Scan();
  EXPECT_TRUE(DescendsFrom(processes, 502, 500));
  EXPECT_TRUE(DescendsFrom(processes, 500, 500));
  EXPECT_FALSE(DescendsFrom(processes, 503, 500));
  EXPECT_FALSE(DescendsFrom(processes, 500, 502));
  EXPECT_EQ(ProcessStartTicks(proc->root().string(), 502), 120u);
  EXPECT_EQ(ProcessStartTicks(proc->root().string(), 504), std::nullopt);
  EXPECT_EQ(ProcessStartTicks(proc->root().string(), 0), std::nullopt);
}

TEST_F(ProcessScanTest, TheGameStartedLastIsInForce) {
  const std::vector<GameRule> rules = {{"SF6.exe", 9}, {"tekken8", 0}};
  EXPECT_EQ(LatestGame(Scan(), rules).rule, nullptr);
  proc->Start(500, 1000, "SF6.exe", "", {"SF6.exe"});
  proc->Start(20, 2000, "tekken8", "", {"tekken8"});  // a lower pid that started later
  proc->Start(600, 3000, "bash", "", {"bash"});
  RunningGame latest = LatestGame(Scan(), rules);
  ASSERT_NE(latest.rule, nullptr);
  EXPECT_EQ(latest.rule->name, "tekken8");
  proc->End(20);
  latest = LatestGame(Scan(), rules);
  ASSERT_NE(latest.rule, nullptr);
  EXPECT_EQ(latest.rule->slot, 9);
}

}  // namespace
