// korvo-tavrel-cli through its entry point against the simulated board: argv in, exit code and
// output out, and the bytes the board holds afterwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../config/temp_folder.h"
#include "cli/cli.h"
#include "device/board_lock.h"
#include "device/demo_board.h"
#include "device/sim_board.h"

namespace {

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

struct BoardBytes {
  decltype(SimulatedBoard::records) records;
  decltype(SimulatedBoard::names) names;
  bool operator==(const BoardBytes&) const = default;
};

std::array<uint8_t, 32> NameField(const std::string& name) {
  std::array<uint8_t, 32> field;
  field.fill(0xFF);
  std::copy(name.begin(), name.end(), field.begin());
  return field;
}

}  // namespace

class CliTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    FillDemoBoard(board, 2);
  }

  CliRun Cli(std::vector<std::string> args, const std::string& input = {}, int watch_polls = 3) {
    std::vector<const char*> argv{"korvo-tavrel-cli"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    std::istringstream in(input);
    CliContext context;
    context.transport = transport.get();
    context.clock = &clock;
    context.out = &out;
    context.err = &err;
    context.in = &in;
    context.lock_path = PathOf("board.lock");
    context.demo_board_path = PathOf("demo.board");
    context.backup_date = "2026-01-02T03:04:05Z";
    context.watch_poll_limit = watch_polls;
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), context);
    return {code, out.str(), err.str()};
  }

  BoardBytes Bytes() const { return {board.records, board.names}; }

  // Configuration writes (key pages and names) the board received since request `from`.
  int WritesSince(size_t from) const {
    int writes = 0;
    for (size_t i = from; i < board.requests.size(); ++i) {
      if (board.requests[i][1] == ConfigCommand && board.requests[i][2] == kDirWrite) ++writes;
    }
    return writes;
  }

  std::string Backup() {
    const CliRun run = Cli({"backup", "-"});
    EXPECT_EQ(run.code, 0) << run.err;
    return run.out;
  }

  SimulatedBoard board;
  std::unique_ptr<Transport> transport = board.MakeTransport();
  CountingClock clock;
};

TEST_F(CliTest, BackupChangeRestoreThenTheSecondBackupIsTheSameByteForByte) {
  const std::string first = Backup();
  WriteBytes(PathOf("board.json"), first);
  const BoardBytes original = Bytes();
  board.SetKey(0, 14, 10, true, 50);  // one/1: A sends LB with turbo
  board.SetName(5, "Other");          // 360/2: name only
  board.SetName(9, "");               // og/2 loses its name

  const CliRun restore = Cli({"restore", PathOf("board.json")});
  ASSERT_EQ(restore.code, 0) << restore.err;
  EXPECT_NE(restore.out.find("one/1  written"), std::string::npos) << restore.out;
  EXPECT_NE(restore.out.find("360/2  written"), std::string::npos);
  EXPECT_NE(restore.out.find("og/2   written"), std::string::npos);
  EXPECT_NE(restore.out.find("og/1   unchanged"), std::string::npos);
  EXPECT_EQ(Bytes(), original);
  EXPECT_EQ(Backup(), first);
}

TEST_F(CliTest, DryRunTellsTheChangesAndWritesNothing) {
  WriteBytes(PathOf("board.json"), Backup());
  board.SetKey(8, 14, 10, true, 50);
  const BoardBytes changed = Bytes();
  const size_t from = board.requests.size();

  const CliRun run = Cli({"restore", "--dry-run", PathOf("board.json")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("og/1   would change\n    key A: function LB -> A, turbo on -> off, speed 10 hits/s -> 25 hits/s\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("nothing was written"), std::string::npos);
  EXPECT_EQ(WritesSince(from), 0);
  EXPECT_EQ(Bytes(), changed);
}

TEST_F(CliTest, RejectedFilesWriteNothingAndExitWithTwo) {
  const nlohmann::ordered_json good = nlohmann::ordered_json::parse(Backup());
  struct Case {
    const char* what;
    std::function<std::string()> text;
    const char* error;
  };
  auto edited = [&good](std::function<void(nlohmann::ordered_json&)> edit) {
    return [&good, edit] {
      nlohmann::ordered_json json = good;
      edit(json);
      return json.dump(2);
    };
  };
  const Case cases[] = {
      {"not JSON", [] { return std::string("{\"format\": "); }, "not valid JSON"},
      {"number too large", [] { return std::string("445255818e4515555"); }, "not valid JSON: number overflow"},
      {"another format", edited([](auto& j) { j["format"] = "something-else"; }), "\"format\" is not"},
      {"newer version", edited([](auto& j) { j["version"] = 2; }), "version 2, newer than this tool reads (1)"},
      {"missing slot", edited([](auto& j) { j["slots"].erase(5); }), "slot 360/2 is missing"},
      {"missing key", edited([](auto& j) { j["slots"][5]["keys"].erase(7); }), "slot 360/2, key 7 (D-LEFT) is missing"},
      {"unknown function", edited([](auto& j) { j["slots"][0]["keys"][14]["function"] = "JUMP"; }),
       "slot one/1, key 14 (A): function \"JUMP\" is unknown"},
      {"speed out of range", edited([](auto& j) { j["slots"][5]["keys"][7]["speed"] = 140; }),
       "slot 360/2, key 7 (D-LEFT): speed 140 is outside 20..100"},
      {"speed not a number", edited([](auto& j) { j["slots"][5]["keys"][7]["speed"] = "fast"; }),
       "slot 360/2, key 7 (D-LEFT): \"speed\" is not a whole number"},
      {"name too long", edited([](auto& j) { j["slots"][11]["name_hex"] = std::string(66, 'a'); }),
       "slot og/4: the name is 33 bytes, longer than 32"},
      {"name ends early", edited([](auto& j) { j["slots"][11]["name_hex"] = "41ff42"; }),
       "slot og/4: the name holds the byte 0xff"},
      {"no function with turbo", edited([](auto& j) {
         j["slots"][2]["keys"][4]["function"] = "NONE";
         j["slots"][2]["keys"][4]["turbo"] = true;
       }),
       "slot one/3, key 4 (D-UP): function NONE with turbo on reads back as KEY23"},
  };
  board.SetKey(0, 14, 10, true, 50);  // the board differs, so a wrongly accepted file would write
  const BoardBytes before = Bytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(PathOf("bad.json"), c.text());
    const size_t from = board.requests.size();
    const CliRun run = Cli({"restore", PathOf("bad.json")});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    EXPECT_EQ(board.requests.size(), from);  // the board is not even read
    EXPECT_EQ(Bytes(), before);
  }
}

TEST_F(CliTest, RestoreWhoseWritesStopBeingAcknowledgedNamesTheSlotsWritten) {
  WriteBytes(PathOf("board.json"), Backup());
  board.SetKey(0, 14, 10, true, 50);  // one/1 and 360/1 differ in their keys
  board.SetKey(4, 14, 10, true, 50);
  // The restore reads 12 slots (4 requests each), then writes one/1's three key pages and reads it
  // back (4 requests); the first page write of 360/1 is cut short.
  board.short_write_after = 12 * 4 + 3 + 4;

  const CliRun run = Cli({"restore", PathOf("board.json")});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("one/1  written"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("360/1  failed"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("restore stopped: the board did not take the change to profile 1 of Xbox 360 (360/1); "
                         "nothing it did not acknowledge counts as written; slots written before it: one/1."),
            std::string::npos)
      << run.err;
}

TEST_F(CliTest, SingleEditsLeaveExactlyTheExpectedBytes) {
  struct Case {
    std::vector<std::string> args;
    std::function<void(BoardBytes&)> expect;
    const char* said;
  };
  const Case cases[] = {
      {{"set", "og/1", "a", "lb", "--turbo", "on"},
       [](BoardBytes& b) {
         b.records[8][14] = {0x00, 0x04, 0x80, 20};  // LB is bit 10; turbo bit; the slot's speed
         for (int key : {0, 1, 6}) b.records[8][key][3] = 20;  // the save stamps one speed on every key
       },
       "og/1: key A: function A -> LB, turbo off -> on"},
      {{"speed", "360/2", "10"},
       [](BoardBytes& b) {
         for (auto& record : b.records[5]) record[3] = 50;
       },
       "360/2: speed 25 hits/s -> 10 hits/s"},
      {{"rename", "360/2", "Tekken 8"}, [](BoardBytes& b) { b.names[5] = NameField("Tekken 8"); },
       "360/2: name (no name) -> \"Tekken 8\""},
      {{"copy", "og/1", "one/2"},
       [](BoardBytes& b) {
         b.records[1] = b.records[8];
         b.names[1] = b.names[8];
       },
       "one/2: name (no name) -> \"Street\""},
  };
  const BoardBytes original = Bytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    BoardBytes expected = original;
    c.expect(expected);
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
    EXPECT_EQ(Bytes(), expected);
    board.records = original.records;
    board.names = original.names;
  }
}

TEST_F(CliTest, SelectMakesTheSlotActive) {
  const CliRun run = Cli({"select", "OG/3"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(board.active_slot, 10);
  EXPECT_EQ(run.out, "og/3 is now the active slot.\n");
}

TEST_F(CliTest, ExportThenImportCopiesTheSlotInTheWindowsFileFormat) {
  ASSERT_EQ(Cli({"export", "og/1", PathOf("street.bin")}).code, 0);
  EXPECT_EQ(ReadBytes(PathOf("street.bin")).size(), 109u);
  const CliRun run = Cli({"import", "360/1", PathOf("street.bin")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(board.records[4], board.records[8]);
  EXPECT_EQ(board.names[4], board.names[8]);

  WriteBytes(PathOf("short.bin"), "Korvo");
  const size_t from = board.requests.size();
  const CliRun rejected = Cli({"import", "360/1", PathOf("short.bin")});
  EXPECT_EQ(rejected.code, 2);
  EXPECT_EQ(board.requests.size(), from);
}

TEST_F(CliTest, RefusesWhileTheWindowHoldsTheLock) {
  BoardLock window(PathOf("board.lock"));
  ASSERT_TRUE(window.TryAcquire("the configuration window (pid 7)"));
  const CliRun run = Cli({"backup", "-"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("the board is in use by the configuration window (pid 7)"), std::string::npos) << run.err;
  EXPECT_TRUE(board.requests.empty());

  window.Release();
  EXPECT_EQ(Cli({"backup", "-"}).code, 0);
}

TEST_F(CliTest, DemoBackupPrintsTheTwelveDemoProfiles) {
  transport.reset();  // --demo needs no board
  const CliRun run = Cli({"--demo", "backup", "-"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["slots"].size(), 12u);
  EXPECT_EQ(json["slots"][8]["name"], "Street");
  EXPECT_EQ(json["slots"][9]["name"], "Tekken 8");
  EXPECT_EQ(json["slots"][8]["keys"][4]["function"], "A");
}

TEST_F(CliTest, BadUsageExitsWithTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"frobnicate"}, {"show", "og/5"}, {"set", "og/1", "Q", "A"}, {"set", "og/1", "A", "JUMP"},
           {"speed", "og/1", "7"}, {"set", "og/1", "A", "B", "--turbo", "maybe"}, {"backup"}}) {
    SCOPED_TRACE(args.empty() ? "(none)" : args.front());
    EXPECT_EQ(Cli(args).code, 2);
  }
  EXPECT_TRUE(board.requests.empty());
}

// Speeds read as the turbo screen shows them; a save lists the keys whose function or turbo the
// user changed, and the slot's speed once, not the speed it stamps on every key.
TEST_F(CliTest, EditsListWhatTheUserChangedInHitsASecond) {
  const CliRun set = Cli({"set", "og/1", "a", "lb", "--turbo", "on"});  // keys 0, 1 and 6 hold speed 50
  EXPECT_EQ(set.code, 0) << set.err;
  EXPECT_EQ(set.out, "og/1: key A: function A -> LB, turbo off -> on\n");

  const CliRun speed = Cli({"speed", "og/1", "15"});
  EXPECT_EQ(speed.code, 0) << speed.err;
  EXPECT_EQ(speed.out, "og/1: speed 25 hits/s -> 15 hits/s\n");
  EXPECT_EQ(board.Key(8, 0).turbo_speed, 33) << "the board keeps its own value";

  board.SetKey(8, 23, kNoFunction, false, 40);  // a value off the screen's scale
  const CliRun show = Cli({"show", "og/1"});
  EXPECT_EQ(show.code, 0) << show.err;
  EXPECT_NE(show.out.find("  KEY0     KEY0      on     15 hits/s\n"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("  KEY23    NONE      off    board value 40\n"), std::string::npos) << show.out;
}

TEST_F(CliTest, MistakesAreNamedWithWhatWouldBeRight) {
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {{"shwo", "og/1"}, "\"shwo\" is not a command; did you mean \"show\"?"},
      {{"--demo", "bakcup", "-"}, "\"bakcup\" is not a command; did you mean \"backup\"?"},
      {{"frobnicate"}, "\"frobnicate\" is not a command. The commands are list, show, backup, restore,"},
      {{"set", "og/1", "Q", "A"}, "\"Q\" is not a key; keys are KEY0, LSB, RSB, KEY3, D-UP, D-RIGHT,"},
      {{"set", "og/1", "A", "JUMP"}, "\"JUMP\" is not a function; functions are KEY0, LSB, RSB,"},
      {{"set", "og/1", "A", "JUMP"}, "KEY23 and DEFAULT (the key's own)."},
      {{"speed", "og/1", "50"}, "\"50\" is not a turbo speed; speeds are 5, 10, 15, 20 or 25 hits a second."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
  EXPECT_TRUE(board.requests.empty());
}

// --demo keeps its board between commands until --demo-reset.
TEST_F(CliTest, DemoBoardLastsBetweenCommands) {
  transport.reset();
  ASSERT_EQ(Cli({"--demo", "set", "og/1", "A", "LB"}).code, 0);
  const CliRun shown = Cli({"--demo", "show", "og/1"});
  EXPECT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find("  A        LB "), std::string::npos) << shown.out;

  const CliRun fresh = Cli({"--demo", "--demo-reset", "show", "og/1"});
  EXPECT_EQ(fresh.code, 0) << fresh.err;
  EXPECT_NE(fresh.out.find("  A        A "), std::string::npos) << fresh.out;
  EXPECT_NE(Cli({"--demo", "show", "og/1"}).out.find("  A        A "), std::string::npos) << "the reset is kept";
  EXPECT_EQ(Cli({"--demo-reset", "show"}).code, 2) << "only with --demo";
}

TEST_F(CliTest, WatchPrintsHeldKeysAndTheFunctionsSent) {
  board.active_slot = 8;  // og/1: key D-UP sends A
  board.held_keys = 1u << 4;
  const CliRun run = Cli({"watch"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "held: D-UP   sends: A\n");

  board.silent = true;  // as after an unplug: watch does not wait for ever
  const CliRun gone = Cli({"watch"}, {}, 1000);
  EXPECT_EQ(gone.code, 1);
  EXPECT_NE(gone.err.find("the board stopped answering"), std::string::npos) << gone.err;
}

TEST_F(CliTest, BoardFailuresNameTheProfileAndExitWithOne) {
  struct Case {
    std::vector<std::string> args;
    std::function<void(SimulatedBoard&)> fault;
    const char* said;
  };
  const Case cases[] = {
      {{"show"}, [](SimulatedBoard& b) { b.silent = true; },
       "profile 1 of Xbox One/Series X|S (one/1) could not be read from the board"},
      {{"set", "og/1", "A", "LB"},
       [](SimulatedBoard& b) { b.ignores = [](const Frame& f) { return f[2] == kDirWrite; }; },
       "the board did not take the change to profile 1 of Xbox Original (og/1); nothing it did not acknowledge "
       "counts as written"},
      {{"select", "og/1"}, [](SimulatedBoard& b) { b.silent = true; },
       "the board did not switch to profile 1 of Xbox Original (og/1)"},
      {{"backup", "-"}, [](SimulatedBoard& b) { b.Unplug(); }, "no Korvo board (0c12:0bf7) was found"},
      {{"--device", "/dev/hidraw9", "show"}, [](SimulatedBoard&) {}, "there is no Korvo board at /dev/hidraw9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    c.fault(board);
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    board.silent = false;
    board.ignores = nullptr;
    if (!board.present()) board.Plug();
  }
}
