// korvo-tavrel-cli through its entry point against the simulated board: argv in, exit code and
// output out, and the bytes the board holds afterwards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <csignal>
#include <filesystem>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../config/temp_folder.h"
#include "cli/cli.h"
#include "device/board_lock.h"
#include "device/demo_board.h"
#include "device/sim_board.h"
#include "config/file_io.h"
#include "config/ui_language.h"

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
    board.node_path = PathOf("hidraw0");  // a file stands for the board's device node
    WriteBytes(board.node_path, "");
  }

  CliRun Cli(std::vector<std::string> args, const std::string& input = {}, int watch_polls = 3,
             std::streambuf* out_buffer = nullptr) {
    std::vector<const char*> argv{"korvo-tavrel-cli"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    std::ostream elsewhere(out_buffer);  // standard output somewhere else, when given
    std::istringstream in(input);
    CliContext context;
    context.transport = transport.get();
    context.clock = &clock;
    context.out = out_buffer ? &elsewhere : &out;
    context.err = &err;
    context.in = &in;
    context.lock_board = true;
    context.demo_board_path = PathOf("demo.board");
    context.backup_date = "2026-01-02T03:04:05Z";
    context.watch_poll_limit = watch_polls;
    context.ui_language = language;
    context.out_is_terminal = out_is_terminal;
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
  int language = kEnglish;  // the interface language, which picks the code page of names
  bool out_is_terminal = false;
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
      {"number too large", [] { return std::string("445255818e4515555"); }, "the file is not valid JSON"},
      {"not JSON at a place", [] { return std::string("{\n  \"format\": x\n}"); }, "not valid JSON (line 2, column 13)"},
      {"a second slots member", [&good] { return good.dump(2).insert(1, "\"slots\": [],"); },
       "the member \"slots\" appears twice at the top level"},
      {"a member twice in a key", [&good] {
         std::string text = good.dump(2);
         return text.replace(text.find("\"turbo\": false"), 0, "\"turbo\": true, ");
       },
       "the member \"turbo\" appears twice in slots[0].keys[0]"},
      {"nested too deep", [] { return std::string(9, '[') + std::string(9, ']'); }, "nests deeper than 8 levels"},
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
      {"speed 101", edited([](auto& j) { j["slots"][5]["keys"][7]["speed"] = 101; }),
       "slot 360/2, key 7 (D-LEFT): speed 101 is outside 20..100"},
      {"version 0", edited([](auto& j) { j["version"] = 0; }), "the file has version 0, which does not exist"},
      {"missing last key", edited([](auto& j) { j["slots"][5]["keys"].erase(23); }),
       "slot 360/2, key 23 (KEY23) is missing"},
      {"name edited by hand", edited([](auto& j) { j["slots"][8]["name"] = "Strete"; }),
       "slot og/1: \"name\" does not match \"name_hex\", which holds \"Street\""},
      {"name the board cannot hold", edited([](auto& j) {
         j["slots"][8].erase("name_hex");
         j["slots"][8]["name"] = "Stre\u00ffet";
       }),
       "slot og/1: the name holds characters a board name cannot hold in code page WINDOWS-1252: \"\u00ff\""},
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

// A restore stops at the first slot the board does not take: a write cut short (the slot is read
// again), or writes acknowledged while the slot keeps its old content (the read-back catches it).
TEST_F(CliTest, RestoreThatStopsNamesTheSlotWhatItHoldsAndTheSlotsWritten) {
  WriteBytes(PathOf("board.json"), Backup());
  struct Case {
    std::function<void(SimulatedBoard&)> fault;
    const char* said;
  };
  const Case cases[] = {
      // The restore reads 12 slots (4 requests each), then writes one/1's three key pages and
      // reads it back (4 requests); the first page write of 360/1 is cut short.
      {[](SimulatedBoard& b) { b.short_write_after = 12 * 4 + 3 + 4; },
       "restore stopped: the board did not take the change to profile 1 of Xbox 360 (360/1); read again, it holds "
       "what it held before; slots written before it: one/1.\n"},
      {[](SimulatedBoard& b) { b.forgetful_slots = {4}; },
       "restore stopped: the board took the change to profile 1 of Xbox 360 (360/1) but reads back something else; "
       "slots written before it: one/1.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    board.SetKey(0, 14, 10, true, 50);  // one/1 and 360/1 differ in their keys
    board.SetKey(4, 14, 10, true, 50);
    c.fault(board);
    const CliRun run = Cli({"restore", PathOf("board.json")});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("one/1  written"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("360/1  failed"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, std::string("korvo-tavrel-cli: ") + c.said);
    board.forgetful_slots.clear();
  }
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
         // LB is bit 10; the turbo bit; the speed the turbo keys (LSB, D-DOWN) hold. No other key changes.
         b.records[8][14] = {0x00, 0x04, 0x80, 50};
       },
       "og/1: key A: function A -> LB, turbo off -> on at 10 hits/s"},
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

// A name goes to the board in the code page of the interface language, comes back out of a
// backup as the same text beside its bytes, and a restore writes the same bytes again.
TEST_F(CliTest, NamesTravelInTheCodePageOfTheLanguage) {
  struct Case {
    int language;
    const char* name;
    std::string bytes;
    const char* hex;
  };
  const Case cases[] = {
      {kEnglish, "Café", "Caf\xE9", "436166e9"},
      {kTraditionalChinese, "格鬥", "\xAE\xE6\xB0\xAB", "aee6b0ab"},
      {kSimplifiedChinese, "格斗", "\xB8\xF1\xB6\xB7", "b8f1b6b7"},
      {kJapanese, "鉄拳", "\x93\x53\x8C\x9D", "93538c9d"},
      {kKorean, "철권", "\xC3\xB6\xB1\xC7", "c3b6b1c7"},
      {kSpanish, "Acción", "Acci\xF3n", "41636369f36e"},
      {kBrazilianPortuguese, "Ação", "A\xE7\xE3o", "41e7e36f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    language = c.language;
    const CliRun rename = Cli({"rename", "og/1", c.name});
    ASSERT_EQ(rename.code, 0) << rename.err;
    EXPECT_EQ(board.names[8], NameField(c.bytes));

    const std::string backup = Backup();
    EXPECT_NE(backup.find(std::string("\"name\": \"") + c.name + "\""), std::string::npos) << backup;
    EXPECT_NE(backup.find(std::string("\"name_hex\": \"") + c.hex + "\""), std::string::npos);
    EXPECT_NE(Cli({"show", "og/1"}).out.find(std::string("\"") + c.name + "\""), std::string::npos);

    WriteBytes(PathOf("board.json"), backup);
    board.SetName(8, "Other");
    const CliRun restored = Cli({"restore", PathOf("board.json")});
    ASSERT_EQ(restored.code, 0) << restored.err;
    EXPECT_EQ(board.names[8], NameField(c.bytes));
  }
}

// Messages and help speak the interface language, from the window's translation files;
// arguments keep their place whatever the word order.
TEST_F(CliTest, MessagesSpeakTheInterfaceLanguage) {
  board.Unplug();
  const std::pair<int, const char*> cases[] = {
      {kEnglish, "no Korvo board (0c12:0bf7) was found; plug it in and try again."},
      {kTraditionalChinese, "找不到 Korvo 設備（0c12:0bf7）；請插上設備後再試一次。"},
      {kJapanese, "Korvo デバイス（0c12:0bf7）が見つかりません。接続してからもう一度お試しください。"},
      {kBrazilianPortuguese, "nenhuma placa Korvo (0c12:0bf7) foi encontrada; conecte-a e tente novamente."},
  };
  for (const auto& [ui_language, said] : cases) {
    language = ui_language;
    const std::string err = Cli({"show", "og/1"}).err;
    EXPECT_EQ(err.rfind(std::string("korvo-tavrel-cli: ") + said + " ", 0), 0u) << err;
    EXPECT_NE(err.find("--demo"), std::string::npos) << err;
    EXPECT_EQ(err.back(), '\n');
  }
  language = kKorean;
  EXPECT_EQ(Cli({"shwo"}).err.rfind("korvo-tavrel-cli: \"shwo\"은(는) 명령이 아닙니다. \"show\"을(를) 뜻하셨나요?", 0), 0u);
  const std::string help = Cli({"set", "--help"}).out;  // the command's summary and its options
  EXPECT_NE(help.find("키에 기능을 지정"), std::string::npos) << help;
  EXPECT_NE(help.find("보낼 기능. DEFAULT는 키 자체의 기능"), std::string::npos) << help;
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

// The lock is the board's device node's own: a command started without the window's environment
// (cron, sudo, su) is refused all the same, and told who holds the board, on one line.
TEST_F(CliTest, RefusesWhileAnotherProgramHoldsTheBoardWhateverTheEnvironment) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string saved = runtime ? runtime : "";
  ::setenv("XDG_RUNTIME_DIR", PathOf("").c_str(), 1);
  BoardLock window;
  ASSERT_TRUE(window.TryAcquire(board.node_path));
  ::unsetenv("XDG_RUNTIME_DIR");
  const CliRun run = Cli({"backup", "-"});
  if (runtime) ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  const std::string holder = "(pid " + std::to_string(::getpid()) + ")";
  EXPECT_NE(run.err.find("the board at " + board.node_path + " is in use by "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(holder + "; close the configuration window"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(board.requests.empty());

  window.Release();
  EXPECT_EQ(Cli({"backup", "-"}).code, 0);
}

TEST_F(CliTest, ABoardWhoseNodeCannotBeLockedIsNotUsed) {
  board.node_path = PathOf("hidraw-gone");
  const CliRun run = Cli({"show", "og/1"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("the board at " + board.node_path + " cannot be locked (No such file or directory)"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(board.requests.empty());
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
  EXPECT_EQ(set.out, "og/1: key A: function A -> LB, turbo off -> on at 10 hits/s\n");

  const CliRun speed = Cli({"speed", "og/1", "15"});
  EXPECT_EQ(speed.code, 0) << speed.err;
  EXPECT_EQ(speed.out, "og/1: speed 10 hits/s -> 15 hits/s\n") << "the turbo keys' speed before, as the turbo screen shows it";
  EXPECT_EQ(board.Key(8, 0).turbo_speed, 33) << "the board keeps its own value";

  board.SetKey(8, 23, kNoFunction, false, 40);  // a value off the screen's scale
  const CliRun show = Cli({"show", "og/1", "--all"});  // KEY0 and KEY23 are keys no screen shows
  EXPECT_EQ(show.code, 0) << show.err;
  EXPECT_NE(show.out.find("  KEY0     KEY0      on     15 hits/s\n"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("  KEY23    NONE      off    board value 40\n"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("\n  turbo speed 15 hits/s\n"), std::string::npos) << show.out;
}

// With the turbo keys at different speeds, a key switched on keeps its own speed and set says
// which; speed names each key's speed before, not one of them.
TEST_F(CliTest, MixedSpeedsAreToldKeyByKey) {
  board.SetKey(10, 15, 15, true, 50);  // og/3: X at 10 hits/s
  board.SetKey(10, 13, 13, true, 25);  // B at 20
  board.SetKey(10, 10, 10, false, 20);  // LB off, holding 25
  const CliRun set = Cli({"set", "og/3", "LB", "LB", "--turbo", "on"});
  EXPECT_EQ(set.code, 0) << set.err;
  EXPECT_EQ(set.out, "og/3: key LB: turbo off -> on at 25 hits/s\n");
  EXPECT_EQ(board.Key(10, 10).turbo_speed, 20);

  const CliRun speed = Cli({"speed", "og/3", "15"});
  EXPECT_EQ(speed.code, 0) << speed.err;
  EXPECT_EQ(speed.out, "og/3: speed LB 25 hits/s, B 20 hits/s, X 10 hits/s -> 15 hits/s\n");
}

// show states the turbo speed as the turbo screen shows it: the turbo keys' one speed, key 23's
// when no shown key has turbo on (saying whether a hidden one has), "mixed" when they differ.
TEST_F(CliTest, ShowStatesTheTurboKeysSpeed) {
  struct Case {
    std::function<void()> board_change;
    const char* line;
  };
  const Case cases[] = {
      {[] {}, "  turbo speed 10 hits/s\n"},
      {[this] { board.SetKey(8, 6, 6, true, 33); }, "  turbo speed mixed (the turbo keys run at different speeds)\n"},
      {[this] { for (int key : {1, 6}) board.SetKey(8, key, key, false, 50); },
       "  turbo speed 25 hits/s (turbo is on only on keys no screen shows)\n"},  // KEY0 still has it
      {[this] { board.SetKey(8, 0, 0, false, 50); }, "  turbo speed 25 hits/s (no key has turbo on)\n"},
  };
  for (const Case& c : cases) {
    c.board_change();
    const CliRun show = Cli({"show", "og/1"});
    EXPECT_EQ(show.code, 0) << show.err;
    EXPECT_NE(show.out.find(c.line), std::string::npos) << c.line << show.out;
  }
}

TEST_F(CliTest, MistakesAreNamedWithWhatWouldBeRight) {
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {{"shwo", "og/1"}, "\"shwo\" is not a command; did you mean \"show\"?"},
      {{"--demo", "bakcup", "-"}, "\"bakcup\" is not a command; did you mean \"backup\"?"},
      {{"frobnicate"}, "\"frobnicate\" is not a command. The commands are list, show, check, backup, restore,"},
      {{"set", "og/1", "Q", "A"}, "\"Q\" is not a key; keys are KEY0, LSB, RSB, KEY3, D-UP, D-RIGHT,"},
      {{"set", "og/1", "A", "JUMP"}, "\"JUMP\" is not a function; functions are KEY0, LSB, RSB,"},
      {{"set", "og/1", "A", "JUMP"}, "KEY23 and DEFAULT (the key's own)."},
      {{"speed", "og/1", "50"}, "\"50\" is not a turbo speed; speeds are 5, 10, 15, 20 or 25 hits a second."},
      // The parser's own mistakes, in the program's words, after its name.
      {{"set", "og/1", "A"}, "korvo-tavrel-cli: FUNCTION is missing; \"korvo-tavrel-cli set --help\" shows what"},
      {{"list", "extra"}, "korvo-tavrel-cli: the command does not take extra;"},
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

// Key 22, whose own function is none, is KEY22 as the help says: shown, listed and typed so.
// Backups that call it NONE, as older ones do, still read.
TEST_F(CliTest, Key22IsNamedKey22) {
  const CliRun set = Cli({"set", "og/1", "KEY22", "A"});
  EXPECT_EQ(set.code, 0) << set.err;
  EXPECT_EQ(board.Key(8, 22).mapped_code, 14);
  const CliRun show = Cli({"show", "og/1", "--all"});
  EXPECT_NE(show.out.find("\n  KEY22    A "), std::string::npos) << show.out;
  const CliRun wrong = Cli({"set", "og/1", "KEY24", "A"});
  EXPECT_NE(wrong.err.find("KEY22"), std::string::npos) << wrong.err;
  EXPECT_EQ(wrong.err.find("NONE"), std::string::npos) << "keys are listed, not functions: " << wrong.err;

  std::string backup = Backup();
  const size_t at = backup.find("\"key\": \"KEY22\"");
  ASSERT_NE(at, std::string::npos);
  backup.replace(at, std::string("\"key\": \"KEY22\"").size(), "\"key\": \"NONE\"");
  WriteBytes(PathOf("older.json"), backup);
  const CliRun restore = Cli({"restore", "--dry-run", PathOf("older.json")});
  EXPECT_EQ(restore.code, 0) << restore.err;
}

// A backup or an export that cannot be written says why.
TEST_F(CliTest, AFileThatCannotBeWrittenSaysWhy) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"backup", PathOf("missing/board.json")}, {"export", "og/1", PathOf("missing/street.bin")}}) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(": No such file or directory."), std::string::npos) << run.err;
  }
}

// A profile file is binary: on a terminal it is refused, to a pipe it is written.
TEST_F(CliTest, ExportToStandardOutputIsRefusedOnATerminal) {
  out_is_terminal = true;
  const CliRun shown = Cli({"export", "og/1", "-"});
  EXPECT_EQ(shown.code, 2);
  EXPECT_TRUE(shown.out.empty());
  EXPECT_NE(shown.err.find("not written to a terminal"), std::string::npos) << shown.err;
  out_is_terminal = false;
  EXPECT_EQ(Cli({"export", "og/1", "-"}).out.size(), 109u);
}

// While the demo window holds the demo board, --demo commands that use the board are refused as
// for a real board, and nothing they would change is lost later; once it lets go, they see what it saved.
TEST_F(CliTest, DemoBoardHeldByTheWindowIsRefusedAsARealBoardIs) {
  transport.reset();
  ASSERT_EQ(Cli({"--demo", "show", "og/1"}).code, 0);  // makes the node file
  const std::string node = DemoBoardNode(PathOf("demo.board"));
  BoardLock window;
  ASSERT_TRUE(window.TryAcquire(node)) << window.error();
  SimulatedBoard saved;
  FillDemoBoard(saved, language);
  saved.SetKey(8, 14, 10, false, 20);  // the window saves og/1: A sends LB
  ASSERT_TRUE(SaveBoardContent(saved, PathOf("demo.board")));
  const std::string file = ReadBytes(PathOf("demo.board"));

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--demo", "show", "og/1"}, {"--demo", "set", "og/3", "A", "B"}, {"--demo", "--demo-reset", "list"}}) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.code, 1) << args[1];
    EXPECT_NE(run.err.find("the board at " + node + " is in use by "), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(PathOf("demo.board")), file) << args[1] << " changed the held board";
  }

  window.Release();
  const CliRun shown = Cli({"--demo", "show", "og/1"});
  EXPECT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find("  A        LB "), std::string::npos) << shown.out;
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
       "the board did not take the change to profile 1 of Xbox Original (og/1); read again, it holds what it held "
       "before; check the connection"},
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

namespace {

// An output that takes nothing, as a full disk or a closed pipe does.
class FullBuffer final : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

}  // namespace

TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailureWithOneLine) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"backup", "-"}, {"show", "--json"}, {"show", "og/1"}, {"export", "og/1", "-"}, {"select", "og/1"}}) {
    SCOPED_TRACE(args.front());
    FullBuffer full;
    const CliRun run = Cli(args, {}, 3, &full);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "korvo-tavrel-cli: the output could not be written; the command's result is lost.\n");
  }
}

// The program itself: standard output on /dev/full, and a pipe whose reader has gone. A closed
// pipe ends the program by SIGPIPE, as it ends cat or ls; where SIGPIPE is ignored, the write
// fails and the program says so and exits with 1. Never 0.
TEST(CliProgram, StandardOutputFailuresAreNeverASuccess) {
  struct Case {
    const char* what;
    bool full_disk;
    bool ignore_sigpipe;
    const char* said;
  };
  for (const Case& c : {Case{"full disk", true, false, "(No space left on device)"},
                        Case{"closed pipe, SIGPIPE ignored", false, true, "(Broken pipe)"},
                        Case{"closed pipe", false, false, nullptr}}) {
    SCOPED_TRACE(c.what);
    int out[2], err[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(err), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (c.ignore_sigpipe) std::signal(SIGPIPE, SIG_IGN);
      ::close(out[0]);
      const int target = c.full_disk ? ::open("/dev/full", O_WRONLY) : out[1];
      ::dup2(target, STDOUT_FILENO);
      ::dup2(err[1], STDERR_FILENO);
      ::execl(KORVO_CLI_PROGRAM, KORVO_CLI_PROGRAM, "--demo", "show", "og/1", "--json", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[0]);  // nobody reads standard output
    ::close(out[1]);
    ::close(err[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
    ::close(err[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.said) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 1);
      EXPECT_EQ(said, std::string("korvo-tavrel-cli: the output could not be written ") + c.said +
                          "; the command's result is lost.\n");
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << said;
      EXPECT_EQ(WTERMSIG(status), SIGPIPE);
      EXPECT_EQ(said, "");
    }
  }
}

TEST_F(CliTest, ExportAndImportUseStandardOutputAndInput) {
  const CliRun exported = Cli({"export", "og/1", "-"});
  ASSERT_EQ(exported.code, 0) << exported.err;
  ASSERT_EQ(Cli({"export", "og/1", PathOf("street.bin")}).code, 0);
  EXPECT_EQ(exported.out, ReadBytes(PathOf("street.bin")));

  const CliRun imported = Cli({"import", "360/1", "-"}, exported.out);
  EXPECT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(board.records[4], board.records[8]);
  EXPECT_EQ(board.names[4], board.names[8]);

  const size_t from = board.requests.size();
  const CliRun rejected = Cli({"import", "360/1", "-"}, "Korvo");
  EXPECT_EQ(rejected.code, 2);
  EXPECT_NE(rejected.err.find("- is not a profile file, nothing was written"), std::string::npos) << rejected.err;
  EXPECT_EQ(board.requests.size(), from);
}

// Names and values from outside reach the terminal with their control characters escaped;
// JSON escapes them by its own rules.
TEST_F(CliTest, ControlCharactersNeverReachTheTerminal) {
  board.SetName(8, "\x1b[31mRed\x07");
  const CliRun show = Cli({"show", "og/1"});
  EXPECT_EQ(show.code, 0) << show.err;
  EXPECT_NE(show.out.find("og/1  \"\\x1b[31mRed\\x07\"\n"), std::string::npos) << show.out;
  const CliRun json = Cli({"show", "og/1", "--json"});
  EXPECT_NE(json.out.find("\"name\": \"\\u001b[31mRed\\u0007\""), std::string::npos) << json.out;

  const CliRun renamed = Cli({"rename", "og/2", "Blue\x1b]0;title\x07"});
  EXPECT_EQ(renamed.code, 0) << renamed.err;
  EXPECT_NE(renamed.out.find("og/2: name \"Tekken 8\" -> \"Blue\\x1b]0;title\\x07\""), std::string::npos)
      << renamed.out;

  auto json_file = nlohmann::ordered_json::parse(Backup());
  json_file["slots"][0]["keys"][3]["function"] = "\x1b[2J\xc2\x9b" "1m";
  WriteBytes(PathOf("bad.json"), json_file.dump());
  const CliRun rejected = Cli({"restore", PathOf("bad.json")});
  EXPECT_EQ(rejected.code, 2);
  EXPECT_NE(rejected.err.find("function \"\\x1b[2J\\u009b1m\" is unknown"), std::string::npos) << rejected.err;
  for (const CliRun* run : {&show, &renamed, &rejected}) {
    EXPECT_EQ(run->out.find('\x1b'), std::string::npos);
    EXPECT_EQ(run->err.find('\x1b'), std::string::npos);
  }
}

// Names the board cannot hold are refused, naming the characters, and nothing is written.
TEST_F(CliTest, RenameRefusesNamesTheBoardCannotHold) {
  struct Case {
    const char* name;
    const char* said;
  };
  for (const Case& c : {Case{"Caf\u00ff", "code page WINDOWS-1252: \"\u00ff\""},
                        Case{"\u683c\u9b25", "code page WINDOWS-1252: \"\u683c\" \"\u9b25\""},
                        Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", "the name is 33 bytes, longer than 32"}}) {
    SCOPED_TRACE(c.name);
    const size_t from = board.requests.size();
    const CliRun run = Cli({"rename", "og/1", c.name});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(WritesSince(from), 0);
  }
  const CliRun longest = Cli({"rename", "og/1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"});
  EXPECT_EQ(longest.code, 0) << longest.err;
  EXPECT_EQ(board.Name(8), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
}

TEST_F(CliTest, RestoreAcceptsTheBoundariesAndRestoresASlotGivenTwiceOnce) {
  auto json = nlohmann::ordered_json::parse(Backup());
  json["slots"][8]["name"] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";  // 32 bytes
  json["slots"][8]["name_hex"] = "4142434445464748494A4B4C4D4E4F505152535455565758595A303132333435";  // uppercase
  json["slots"][8]["keys"][4]["speed"] = 100;
  WriteBytes(PathOf("edge.json"), json.dump(2));
  const size_t from = board.requests.size();
  const CliRun run = Cli({"restore", PathOf("edge.json"), "--slot", "og/1", "--slot", "9"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.find("og/1   written"), run.out.rfind("og/1")) << run.out;
  EXPECT_NE(run.out.find("1 of 1 slots written"), std::string::npos) << run.out;
  EXPECT_EQ(WritesSince(from), 4) << "three key pages and the name, once";
  EXPECT_EQ(board.Name(8), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_EQ(board.Key(8, 4).turbo_speed, 100);
}

// Hostile backups are refused within a moment, naming the fault: many members (read in linear
// time), a file far beyond the cap (refused by its size, unread), a FIFO and a device.
TEST_F(CliTest, HostileBackupsAreRefusedAtOnce) {
  std::string members = "{";
  for (int i = 0; members.size() < kBackupFileCap - 40; ++i) members += "\"m" + std::to_string(i) + "\": 0, ";
  members += "\"format\": 1}";
  WriteBytes(PathOf("members.json"), members);
  {
    std::ofstream huge(PathOf("huge.json"));
    huge << "[" << std::string(1000, ' ');
  }
  std::filesystem::resize_file(PathOf("huge.json"), 300u << 20);
  ASSERT_EQ(::mkfifo(PathOf("fifo.json").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", PathOf("zero.json"));
  struct Case {
    std::string path;
    std::string said;
  };
  const Case cases[] = {
      {PathOf("members.json"), "the file holds more than 16384 values, far more than a backup"},
      {PathOf("huge.json"), "is larger than 1 MiB, the limit for this kind of file, so it is not read."},
      {PathOf("fifo.json"), "is not a regular file, so it is not read."},
      {PathOf("zero.json"), "is not a regular file, so it is not read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto start = std::chrono::steady_clock::now();
    const CliRun run = Cli({"restore", c.path});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

// Profile files and standard input have their caps too, told with the limit, exit 2.
TEST_F(CliTest, OversizedProfileFilesAndStandardInputAreRefused) {
  WriteBytes(PathOf("big.bin"), "Korvo" + std::string(5000, '\0'));
  const CliRun file = Cli({"import", "og/1", PathOf("big.bin")});
  EXPECT_EQ(file.code, 2);
  EXPECT_EQ(file.err, "korvo-tavrel-cli: " + PathOf("big.bin") +
                          " is larger than 4 KiB, the limit for this kind of file, so it is not read.\n");
  const CliRun input = Cli({"import", "og/1", "-"}, "Korvo" + std::string(5000, '\0'));
  EXPECT_EQ(input.code, 2);
  EXPECT_EQ(input.err, "korvo-tavrel-cli: standard input is larger than 4 KiB, the limit for this kind of file, so it "
                       "is not read.\n");
  const CliRun backup = Cli({"import", "og/1", "-"}, Backup());
  EXPECT_EQ(backup.code, 2);
  EXPECT_EQ(backup.err, "korvo-tavrel-cli: standard input is a backup of the whole board, not a profile file, so "
                        "nothing was written; \"korvo-tavrel-cli restore FILE\" writes a backup to the board.\n");
  const CliRun restore = Cli({"restore", "-"}, std::string(kBackupFileCap + 1, ' '));
  EXPECT_EQ(restore.code, 2);
  EXPECT_NE(restore.err.find("standard input is larger than 1 MiB"), std::string::npos) << restore.err;
  EXPECT_EQ(WritesSince(0), 0);
}

// Under Japanese the messages are Japanese throughout: no parser text, no English "or", no
// English sentence; the names of slots and members stay as written.
TEST_F(CliTest, JapaneseMessagesAreWholeJapanese) {
  language = kJapanese;
  WriteBytes(PathOf("bad.json"), "not json");
  const CliRun restore = Cli({"restore", PathOf("bad.json")});
  EXPECT_EQ(restore.err, "korvo-tavrel-cli: " + PathOf("bad.json") +
                             " は復元されず、何も書き込まれていません：ファイルは正しい JSON ではありません（1 行目、2 "
                             "桁目）。\n");
  const CliRun speed = Cli({"speed", "og/1", "50"});
  EXPECT_NE(speed.err.find("5、10、15、20 または 25"), std::string::npos) << speed.err;
  const CliRun slot = Cli({"show", "og/9"});
  EXPECT_EQ(slot.err,
            "korvo-tavrel-cli: 「og/9」はスロットではありません。スロットは one/1..one/4、360/1..360/4、og/1..og/4 または "
            "1..12 です。\n");
  const CliRun missing = Cli({"set", "og/1", "A"});
  EXPECT_EQ(missing.err.rfind("korvo-tavrel-cli: FUNCTION ", 0), 0u) << missing.err;
  for (const CliRun& run : {restore, speed, slot, missing}) {
    EXPECT_EQ(run.code, 2);
    for (const char* english : {" or ", "parse error", " is not ", "slots are", "speeds are"}) {
      EXPECT_EQ(run.err.find(english), std::string::npos) << run.err;
    }
  }
}

TEST_F(CliTest, ABackupFileThatCannotBeReadExitsWithOneAndOneNotAFileWithTwo) {
  const CliRun missing = Cli({"restore", PathOf("missing.json")});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "korvo-tavrel-cli: " + PathOf("missing.json") + " does not exist.\n");
  std::filesystem::create_directory(PathOf("folder.json"));
  const CliRun folder = Cli({"restore", PathOf("folder.json")});
  EXPECT_EQ(folder.code, 2);
  EXPECT_EQ(folder.err, "korvo-tavrel-cli: " + PathOf("folder.json") + " is not a regular file, so it is not read.\n");
}

// Pages acknowledged before a write failed stay written: the slot is read again and told.
TEST_F(CliTest, AWriteThatFailsHalfWayTellsWhatTheSlotNowHolds) {
  board.short_write_after = 4 + 1;  // the slot's read (4 requests), key page 0, then page 1 is cut short
  const CliRun run = Cli({"speed", "og/1", "15"});  // stamps 33 on every key
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("the board did not take the change to profile 1 of Xbox Original (og/1); read again, it "
                         "now holds: key KEY0: speed 10 hits/s -> 15 hits/s"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(board.Key(8, 14).turbo_speed, 20) << "page 1 was not written";
}

// check over one slot (og/3, empty on the demo board) as each case leaves it: the exit status
// and what it says. Key 23 at its own function reads as turbo on in every case (its function's
// bit is the turbo flag) and never counts.
TEST_F(CliTest, CheckTellsTurboAndDoubledButtonsWithItsExitStatus) {
  constexpr int kSlot = 10;  // og/3
  struct Case {
    const char* what;
    std::vector<std::array<int, 3>> keys;  // key, function, turbo
    int code;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"no turbo (a default profile)", {}, 0, {"og/3  \"Versus\"\n  ready: no key has turbo on\n"}},
      {"turbo on one key", {{14, 14, 1}}, 1, {"  not ready: turbo is on for A\n", "Turbo is on in og/3.\n"}},
      {"turbo on a key no screen shows", {{16, 16, 1}}, 1, {"  not ready: turbo is on for KEY16\n"}},
      {"turbo on a shown and a hidden key", {{0, 0, 1}, {13, 13, 1}}, 1, {"turbo is on for KEY0, B\n"}},
      {"doubled buttons", {{4, 14, 0}, {15, 14, 0}}, 0,
       {"  ready: no key has turbo on\n  warning: keys D-UP, A, X all send A; some rule sets allow each button only once\n",
        "No slot checked has turbo on.\n"}},
      {"a key sending no function is never doubled", {{4, kNoFunction, 0}, {5, kNoFunction, 0}}, 0,
       {"  ready: no key has turbo on\nNo slot"}},
      {"another key sending KEY23 with its flag", {{8, 23, 1}}, 0, {"  ready: no key has turbo on\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 0; k < kKeyCount; ++k) board.SetKey(kSlot, k, k, false, 20);
    for (const auto& [key, function, turbo] : c.keys) board.SetKey(kSlot, key, function, turbo != 0, 50);
    const size_t from = board.requests.size();
    const CliRun run = Cli({"check", "og/3"});
    EXPECT_EQ(run.code, c.code) << run.out << run.err;
    for (const std::string& said : c.said) EXPECT_NE(run.out.find(said), std::string::npos) << said << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(WritesSince(from), 0) << "check only reads";
  }
  EXPECT_EQ(Cli({"check", "og/9"}).code, 2);
  EXPECT_EQ(Cli({"check", "--jsno"}).code, 2);
  const CliRun all = Cli({"check"});  // the demo board: og/1 and og/2 have turbo on
  EXPECT_EQ(all.code, 1);
  EXPECT_NE(all.out.find("Turbo is on in og/1, og/2.\n"), std::string::npos) << all.out;
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '/'), 12 + 2) << "every slot, then the two in the summary";
}

TEST_F(CliTest, CheckJsonNamesTheTurboKeysAndTheDoubledButtons) {
  const CliRun run = Cli({"check", "og/1", "one/2", "--json"});  // og/1: D-UP sends A; turbo on KEY0, LSB, D-DOWN
  EXPECT_EQ(run.code, 1) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["ready"], false);
  ASSERT_EQ(json["slots"].size(), 2u);
  const nlohmann::json& og1 = json["slots"][0];
  EXPECT_EQ(og1["slot"], "og/1");
  EXPECT_EQ(og1["name"], "Street");
  EXPECT_EQ(og1["ready"], false);
  EXPECT_EQ(og1["turbo_keys"], nlohmann::json::parse(R"(["KEY0", "LSB", "D-DOWN"])"));
  EXPECT_EQ(og1["doubled"], nlohmann::json::parse(R"([{"function": "A", "keys": ["D-UP", "A"]}])"));
  const nlohmann::json& one2 = json["slots"][1];
  EXPECT_EQ(one2["ready"], true) << "a default profile: key 23's flag is its function";
  EXPECT_EQ(one2["turbo_keys"], nlohmann::json::array());
  EXPECT_EQ(one2["doubled"], nlohmann::json::array());

  const CliRun ready = Cli({"check", "one/2", "--json"});
  EXPECT_EQ(ready.code, 0);
  EXPECT_EQ(nlohmann::json::parse(ready.out)["ready"], true);
}

// copy --no-turbo leaves turbo off on every key of the copy, and check finds it ready; key 23's
// flag stays, as it is its function and the board cannot hold the one without the other.
TEST_F(CliTest, CopyWithoutTurboMakesASlotReady) {
  const CliRun copy = Cli({"copy", "og/1", "one/2", "--no-turbo"});
  ASSERT_EQ(copy.code, 0) << copy.err;
  EXPECT_NE(copy.out.find("one/2: name (no name) -> \"Street\""), std::string::npos) << copy.out;
  EXPECT_EQ(copy.out.find("turbo off -> on"), std::string::npos) << copy.out;
  for (int k = 0; k < kKeyCount; ++k) {
    EXPECT_EQ(board.Key(1, k).mapped_code, board.Key(8, k).mapped_code) << k;
    EXPECT_EQ(board.Key(1, k).turbo_on, k == 23) << k;
  }
  EXPECT_EQ(Cli({"check", "one/2"}).code, 0);
  EXPECT_EQ(Cli({"check", "og/1"}).code, 1) << "the source keeps its turbo";

  ASSERT_EQ(Cli({"copy", "og/1", "one/3"}).code, 0);
  EXPECT_EQ(Cli({"check", "one/3"}).code, 1) << "a plain copy keeps turbo";
}

// show --all lists key 23's flag as what it is, and the turbo line agrees with the keys listed.
TEST_F(CliTest, ShowAllTellsKey23sFlagFromTurbo) {
  const CliRun show = Cli({"show", "one/2", "--all"});
  EXPECT_EQ(show.code, 0) << show.err;
  EXPECT_NE(show.out.find("  KEY23    KEY23     off*   25 hits/s\n"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("(no key has turbo on)\n  * the board's turbo flag is the bit of function KEY23: not turbo\n"),
            std::string::npos)
      << show.out;
  board.SetKey(1, 16, 16, true, 20);
  EXPECT_NE(Cli({"show", "one/2"}).out.find("(turbo is on only on keys no screen shows)"), std::string::npos);
}
