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
  std::vector<ProcessInfo> Scan() const { return ScanProcesses(proc->root().string()); }
  std::unique_ptr<FakeProc> proc;
};

TEST_F(ProcessScanTest, ReadsNamesStartTimesAndTheExeOfAWineCommandLine) {
  proc->Start(42, 9000, "bash", "/usr/bin/bash", {"bash"});
  proc->Start(77, 12345, "GameThread (x) 2", "/usr/bin/wine64-preloader",
              {"Z:\\home\\me\\Games\\StreetFighter6.exe", "-dx12"});
  proc->Start(90, 5, "kworker/0:1", "", {});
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
  EXPECT_EQ(processes[1].command_exes, std::vector<std::string>{"StreetFighter6.exe"});
  EXPECT_EQ(processes[2].exe_name, "");  // a kernel thread, or another user's process
  EXPECT_EQ(Scan().size(), 3u);

  EXPECT_TRUE(ScanProcesses((folder_ / "missing").string()).empty());
}

TEST_F(ProcessScanTest, ANameMatchesCommExeOrTheCommandLinesExeInAnyCase) {
  proc->Start(1, 1, "tekken8", "/opt/tekken/tekken8-bin", {"./tekken8-bin"});
  proc->Start(2, 1, "wine64-preloader", "/usr/bin/wine64-preloader", {"C:\\Games\\SF6.EXE"});
  proc->Start(3, 1, "StreetFighter6.", "/games/StreetFighter6.exe", {"/games/StreetFighter6.exe"});
  const std::vector<ProcessInfo> processes = Scan();
  auto answering = [&](std::string_view name) {
    std::vector<int> pids;
    for (const ProcessInfo& p : processes) {
      if (ProcessAnswersTo(p, name)) pids.push_back(p.pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
  };
  EXPECT_EQ(answering("TEKKEN8"), std::vector<int>{1});             // comm
  EXPECT_EQ(answering("tekken8-bin"), std::vector<int>{1});         // executable
  EXPECT_EQ(answering("sf6.exe"), std::vector<int>{2});             // the .exe Wine runs
  EXPECT_EQ(answering("StreetFighter6.exe"), std::vector<int>{3});  // longer than comm holds
  EXPECT_EQ(answering("tekken"), std::vector<int>{});               // whole names only
  EXPECT_EQ(answering("games"), std::vector<int>{});
}

TEST_F(ProcessScanTest, ARepeatedScanSeesWineRenameAYoungProcessAndAnExecLater) {
  ProcessScanner scanner(proc->root().string());
  auto names = [&scanner] {
    std::vector<std::string> seen;
    for (const ProcessInfo& p : scanner.Scan()) {
      seen.push_back(p.comm);
      for (const std::string& exe : p.command_exes) seen.push_back(exe);
    }
    return seen;
  };
  proc->Start(7, 100, "wine64-preloade", "/usr/bin/wine64-preloader", {"wine64-preloader", "game"});
  EXPECT_EQ(names(), (std::vector<std::string>{"wine64-preloade"}));
  proc->End(7);  // the same process, renamed without an exec while it starts
  proc->Start(7, 100, "SF6.exe", "/usr/bin/wine64-preloader", {"C:\\SF6\\SF6.exe"});
  EXPECT_EQ(names(), (std::vector<std::string>{"SF6.exe", "SF6.exe"}));
  for (int i = 0; i < ProcessScanner::kFreshScans; ++i) names();
  proc->End(7);  // much later the same process runs another program: seen within a few scans
  proc->Start(7, 100, "tekken8", "/opt/tekken8/tekken8", {"tekken8"});
  for (int i = 1; i < ProcessScanner::kExecCheckScans; ++i) names();
  EXPECT_EQ(names(), (std::vector<std::string>{"tekken8"}));
  proc->End(7);
  EXPECT_TRUE(names().empty());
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
