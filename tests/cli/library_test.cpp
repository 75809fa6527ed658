// korvo-tavrel-cli library against the simulated board and a library folder of the test's own:
// save, load and export round trips, what a load writes, and every bad input with its sentence.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "../config/temp_folder.h"
#include "cli/cli.h"
#include "config/backup_file.h"
#include "config/message.h"
#include "config/profile_library.h"
#include "config/ui_language.h"
#include "device/board_lock.h"
#include "device/demo_board.h"
#include "device/sim_board.h"

namespace {

// A folder path so long that its files ("street.json") can be opened but the temporary file of a
// write ("other.json.tmp.PID.N") cannot: one byte under PATH_MAX is 4095.
constexpr size_t kDeepFolderLength = 4078;

// Result of one command run inside the test process: the value RunCli returned and the full text
// it wrote to each output stream.
struct CliRun {
  int code;
  std::string out;
  std::string err;
};

// Fixture that runs the command line in-process against a simulated board. Each Cli call builds a
// new context from the members, so a test can point library at another folder, or unplug the
// board, between two runs. What carries over from run to run is the board and the files on disk.
class LibraryCliTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    FillDemoBoard(board, kEnglish);
    board.node_path = PathOf("hidraw0");  // a file stands for the board's device node
    // The file is left empty, and the bad input test relies on that: it imports this same path as
    // a file in none of the accepted formats.
    WriteBytes(board.node_path, "");
    // Only the path is set here. Files that a test places by hand go through PutFile, which makes
    // the folder first.
    library = PathOf("data/korvo-arcade/profiles");
  }

  // Runs one command; input is what the command reads from standard input. args is taken by value
  // and outlives the RunCli call, so the pointers in argv stay valid, and the program name fills
  // argv[0] as it would in a real start.
  CliRun Cli(std::vector<std::string> args, const std::string& input = {}) {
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
    // Locking is on so that a run competes for the board with the BoardLock a test takes on the
    // same node path.
    context.lock_board = true;
    // A fixed time makes the saved date predictable, so tests can compare whole lines holding
    // "2026-12-14 23:56 UTC".
    context.backup_date = "2026-12-14T23:56:00Z";
    context.library_folder = library;
    context.ui_language = language;
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), context);
    return {code, out.str(), err.str()};
  }

  // Configuration writes (key pages and names) the board received since request `from`.
  int WritesSince(size_t from) const {
    // Take from as board.requests.size() just before the run; it must not exceed the current size.
    // Reads are left out of the count, so a command that only looks at the board gives 0.
    return static_cast<int>(std::count_if(board.requests.begin() + static_cast<long>(from), board.requests.end(),
                                          [](const Frame& f) { return f[1] == ConfigCommand && f[2] == kDirWrite; }));
  }

  // Compares the raw records and the name of two slots. Slots are counted from 0 across the board,
  // so og/1 is 8 and og/2 is 9.
  bool SlotsEqual(int a, int b) const { return board.records[a] == board.records[b] && board.names[a] == board.names[b]; }

  // Puts a file into the library without going through the commands, for contents that they would
  // refuse to write. A failed ASSERT here ends only this helper; the calling test runs on with the
  // failure recorded.
  void PutFile(const std::string& file, const std::string& text) {
    ASSERT_TRUE(MakeLibraryFolder(library));
    WriteBytes(library + "/" + file, text);
  }

  SimulatedBoard board;
  // Must stay declared after board: members are initialised in declaration order, and this one is
  // made from board. It is also destroyed first, while the board still exists.
  std::unique_ptr<Transport> transport = board.MakeTransport();
  CountingClock clock;
  int language = kEnglish;
  std::string library;
};

}  // namespace

TEST_F(LibraryCliTest, SaveLoadExportRoundTripKeepsTheSlotsUnsavedProfileAndWritesNothingWhenEqual) {
  board.SetName(8, "Street");
  board.SetKey(8, 14, 10, true, 50);  // og/1: A sends LB with turbo
  board.SetName(9, "Other");
  board.SetKey(9, 5, 6, false, 20);   // og/2 holds a profile the library does not have

  const CliRun save = Cli({"library", "save", "Street", "og/1"});
  ASSERT_EQ(save.code, 0) << save.err;
  EXPECT_EQ(save.out, "Saved og/1 as \"Street\" (" + library + "/street.json).\n");

  const CliRun list = Cli({"library"});
  ASSERT_EQ(list.code, 0) << list.err;
  EXPECT_EQ(list.out,
            "Profile library: " + library + "\n"
            "  NAME      TURBO KEYS            SAVED\n"
            "  \"Street\"  KEY0, LSB, D-DOWN, A  2026-12-14 23:56 UTC\n");  // KEY0: counted as check counts it

  // The load keeps what og/2 held, then writes only what differs, and the slot reads as og/1.
  const size_t before_load = board.requests.size();
  // The lower-case name is deliberate: a lookup has to find "Street" whatever the case typed.
  const CliRun load = Cli({"library", "load", "street", "og/2"});
  ASSERT_EQ(load.code, 0) << load.err;
  EXPECT_NE(load.out.find("Kept what og/2 held in the library as \"Other\" (other.json).\n"), std::string::npos) << load.out;
  EXPECT_NE(load.out.find("Loaded \"Street\" into og/2 ("), std::string::npos) << load.out;
  EXPECT_TRUE(SlotsEqual(8, 9));
  // At least one write, because the slots differ, and at most four, so that a load which rewrites
  // parts that are already equal is noticed.
  EXPECT_GE(WritesSince(before_load), 1);
  EXPECT_LE(WritesSince(before_load), 4);
  LibraryProfile kept;
  std::string error;
  // Reads the kept file back through the parser, to prove it holds the real contents of og/2 (key
  // 5 sending 6) and not just the right name.
  ASSERT_TRUE(ReadLibraryText(ReadBytes(library + "/other.json"), kept, error)) << error;
  EXPECT_EQ(kept.name, "Other");
  EXPECT_EQ(kept.keys[5].mapped_code, 6) << "the overwritten profile, as it was";

  // Loading it again writes nothing at all; loading "Other" back keeps nothing more.
  const size_t before_again = board.requests.size();
  const CliRun again = Cli({"library", "load", "Street", "og/2"});
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(again.out, "og/2 already holds \"Street\"; nothing was written.\n");
  EXPECT_EQ(WritesSince(before_again), 0);
  const CliRun back = Cli({"library", "load", "Other", "og/2"});
  ASSERT_EQ(back.code, 0) << back.err;
  EXPECT_EQ(back.out.find("Kept"), std::string::npos) << "og/2 held Street, which the library has";
  EXPECT_EQ(board.Name(9), "Other");
  EXPECT_EQ(board.Key(9, 5).mapped_code, 6);

  // Export in both formats; the window's 109-byte file imports as the same profile.
  ASSERT_EQ(Cli({"library", "export", "Street", PathOf("street.bin")}).code, 0);
  const std::string bin = ReadBytes(PathOf("street.bin"));
  EXPECT_EQ(bin.size(), 109u);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(bin.rfind("Korvo", 0), 0u);
  const CliRun json = Cli({"library", "export", "Street", "-", "--json"});
  ASSERT_EQ(json.code, 0) << json.err;
  // The "-" target sends the export to standard output, which must match the stored file byte for
  // byte, with no extra message mixed in.
  EXPECT_EQ(json.out, ReadBytes(library + "/street.json"));
  // Importing a profile with both the name and the keys of a stored one succeeds without adding a
  // second copy, unlike the same name with other keys, which gets a number.
  const CliRun import = Cli({"library", "import", PathOf("street.bin")});
  ASSERT_EQ(import.code, 0) << import.err;
  EXPECT_EQ(import.out, "\"Street\" is in the library already (street.json).\n");
}

TEST_F(LibraryCliTest, ImportTakesABackupAsTwelveProfilesAndAFriendsFileUnderAFreeName) {
  // Distinct names everywhere first, so that the only clash in the backup is the one set up below
  // between slots 0 and 4.
  for (int slot = 0; slot < kSlotCount; ++slot) board.SetName(slot, "Game " + std::to_string(slot + 1));
  board.SetName(0, "");  // shown as "Config 1"
  board.SetName(4, "");  // "Config 1" too, with other keys: it gets " (2)"
  // Turbo is the inverse of what slot 0 has on the same key, so the two slots differ whatever the
  // demo board was filled with. Equal keys would make them one profile, and no " (2)" would be
  // needed.
  board.SetKey(4, 14, 10, !board.Key(0, 14).turbo_on, 50);
  const CliRun backup = Cli({"backup", PathOf("board.json")});
  ASSERT_EQ(backup.code, 0) << backup.err;
  const CliRun import = Cli({"library", "import", PathOf("board.json")});
  ASSERT_EQ(import.code, 0) << import.err;
  // One line of output for each slot of the backup.
  EXPECT_EQ(std::count(import.out.begin(), import.out.end(), '\n'), 12) << import.out;
  const Library read = ReadLibrary(library);
  EXPECT_EQ(read.Names().size(), 12u);
  EXPECT_NE(read.Find("Config 1 (2)"), nullptr);

  LibraryProfile friends;
  const std::string first_name = read.entries.front().profile.name;
  std::string error;
  ASSERT_TRUE(ReadLibraryText(ReadBytes(library + "/" + read.entries.front().file), friends, error));
  // Flipping turbo guarantees that the friend's copy differs from the stored profile while keeping
  // its name, which is the case that has to end under a new name.
  friends.keys[14].turbo_on = !friends.keys[14].turbo_on;
  friends.keys[14].mapped_code = 10;
  WriteBytes(PathOf("friend.json"), WriteLibraryText(friends));
  const CliRun second = Cli({"library", "import", "-"}, WriteLibraryText(friends));
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_NE(second.out.find("Imported \"" + first_name + " (2)\""), std::string::npos) << second.out;
}

TEST_F(LibraryCliTest, BadInputGetsOneClearSentenceAndLosesNothing) {
  // Several rows below need this profile to exist: the name already taken, the near miss "Stret"
  // and the rename.
  ASSERT_EQ(Cli({"library", "save", "Street", "og/1"}).code, 0);
  const std::string street = ReadBytes(library + "/street.json");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* says;
  };
  // Each row gives the arguments, the exit code and a part of the expected message. The
  // 33-character name is one over the limit of 32, and the three bytes e5 ad 97 are one UTF-8
  // character outside WINDOWS-1252. The og/9 row also uses a name that is taken, yet the slot is
  // what gets reported.
  const Case cases[] = {
      {{"library", "save", "", "og/1"}, 2, "the name is empty."},
      {{"library", "save", "   ", "og/1"}, 2, "the name is only spaces."},
      {{"library", "save", std::string(33, 'x'), "og/1"}, 2, "the name is 33 characters long; a board name holds at most 32."},
      {{"library", "save", "\xe5\xad\x97", "og/1"}, 2, "the name holds characters a board name cannot hold in code page WINDOWS-1252: \"\xe5\xad\x97\"."},
      {{"library", "save", "Street", "og/1"}, 2, "the profile library already has a profile named \"Street\" (street.json); choose another name, or add --replace to replace it."},
      {{"library", "save", "Street", "og/9"}, 2, "\"og/9\" is not a slot"},
      {{"library", "load", "Stret", "og/1"}, 2, "the profile library has no profile named \"Stret\"; did you mean \"Street\"?"},
      {{"library", "show", "Nothing"}, 2, "the profile library has no profile named \"Nothing\"; \"korvo-tavrel-cli library\" lists it."},
      {{"library", "rename", "Street", " "}, 2, "the name is only spaces."},
      {{"library", "import", PathOf("hidraw0")}, 2, "is not imported: it is not a profile file, a library profile or a backup."},
      {{"library", "import", PathOf("")}, 2, "is not a regular file, so it is not read."},
  };
  for (const Case& c : cases) {
    const size_t from = board.requests.size();
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, c.code) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // Exactly one line break means one sentence: no usage text and no second error after the
    // first.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(WritesSince(from), 0);
  }
  // The stored profile is unchanged to the byte, and the count below shows that no refused command
  // left another profile behind.
  EXPECT_EQ(ReadBytes(library + "/street.json"), street);
  EXPECT_EQ(ReadLibrary(library).entries.size(), 1u);
}

TEST_F(LibraryCliTest, BadFilesAreListedAndTheOthersStayUsable) {
  ASSERT_EQ(Cli({"library", "save", "Street", "og/1"}).code, 0);
  // Same contents under a second file name, so two files claim the name "Street"; street.json
  // keeps it and the twin is reported.
  PutFile("twin.json", ReadBytes(library + "/street.json"));
  PutFile("broken.json", "not json");
  PutFile("newer.json", "{\"format\": \"korvo-arcade-profile\", \"version\": 3}");
  // One byte over the cap. The contents are not JSON either, so the expected message shows that
  // the size is judged before any parsing.
  PutFile("huge.json", std::string(kLibraryFileCap + 1, ' '));
  // A plain open of a pipe for reading waits until someone opens it for writing, so a listing that
  // opened this file like the others would hang here.
  ASSERT_EQ(::mkfifo((library + "/pipe.json").c_str(), 0600), 0);
  const CliRun list = Cli({"library", "list"});
  // Bad files do not make the listing fail: they are reported in the normal output and the exit
  // code stays 0.
  ASSERT_EQ(list.code, 0) << list.err;
  for (const char* line : {
           "  bad: broken.json is not used: the file is not valid JSON (line 1, column 2).\n",
           "  bad: huge.json is larger than 64 KiB, the limit for this kind of file, so it is not read.\n",
           "  bad: newer.json is not used: the file has version 3, newer than this tool reads (1).\n",
           "  bad: pipe.json is not a regular file, so it is not read.\n",
           "  bad: twin.json is not used: it gives the name \"Street\", which street.json gives already; rename or "
           "remove one of them.\n",
       }) {
    EXPECT_NE(list.out.find(line), std::string::npos) << line << list.out;
  }
  EXPECT_EQ(Cli({"library", "load", "Street", "og/1"}).code, 0);
}

TEST_F(LibraryCliTest, ALoadThatCannotKeepTheSlotsProfileOrReachTheBoardWritesNothing) {
  ASSERT_EQ(Cli({"library", "save", "Street", "og/1"}).code, 0);
  // Gives og/2 contents the library does not have, so a load into it has to keep them first.
  board.SetKey(9, 5, 6, false, 20);

  // A name this reader's code page cannot hold is refused before the board is opened.
  LibraryProfile japanese;
  std::string error;
  // Starts from a valid saved profile and changes only the name, so nothing else in the file can
  // be the reason for the refusal.
  ASSERT_TRUE(ReadLibraryText(ReadBytes(library + "/street.json"), japanese, error));
  japanese.name = "\xe5\xad\x97";  // 字
  PutFile("kanji.json", WriteLibraryText(japanese));
  const size_t from = board.requests.size();
  const CliRun kanji = Cli({"library", "load", "\xe5\xad\x97", "og/2"});
  EXPECT_EQ(kanji.code, 2);
  EXPECT_NE(kanji.err.find("the name holds characters a board name cannot hold in code page WINDOWS-1252"), std::string::npos);
  // Compares all requests, not only writes: the board must not even have been read.
  EXPECT_EQ(board.requests.size(), from);

  // The window (or another command) holds the board.
  BoardLock window;
  // The test itself plays the other program by holding the lock on the same node path.
  ASSERT_TRUE(window.TryAcquire(board.node_path));
  const CliRun held = Cli({"library", "load", "Street", "og/2"});
  // Exit code 1 stands for a failure of the surroundings, such as a busy or missing board or an
  // unusable folder; the bad arguments in these tests give 2.
  EXPECT_EQ(held.code, 1);
  EXPECT_NE(held.err.find("is in use by"), std::string::npos) << held.err;
  // Without the release, the runs below would stop at the lock and never reach the failures they
  // are meant to show.
  window.Release();

  // No board.
  board.Unplug();
  const CliRun none = Cli({"library", "load", "Street", "og/2"});
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("no Korvo board (0c12:0bf7) was found"), std::string::npos) << none.err;
  board.Plug();

  // A library folder that cannot be written, whoever runs the test: its files can be read, but the
  // temporary file a write needs has a path longer than the system takes (PATH_MAX).
  const std::string street = ReadBytes(library + "/street.json");
  std::string deep = PathOf("deep");
  while (deep.size() + 102 < kDeepFolderLength) deep += "/" + std::string(99, 'd');
  // Each round above adds 100 bytes and the loop ends with a length from 3976 to 4075, so this
  // last part has 101 to 2 letters: never empty, and well within the limit for one name. From
  // 4030, for example, it adds a slash and 47 letters, giving 4078.
  deep += "/" + std::string(kDeepFolderLength - deep.size() - 1, 'e');
  // The length has to be exact because the usable range is narrow. "/street.json" adds 12 bytes
  // and gives 4090, which fits in 4095, while "/other.json.tmp." with even a one-digit PID and
  // number adds 19 and gives 4097, which does not.
  ASSERT_EQ(deep.size(), kDeepFolderLength);
  ASSERT_TRUE(MakeLibraryFolder(deep)) << std::strerror(errno);
  library = deep;
  PutFile("street.json", street);
  // The profile name decides the file name, and the folder length was worked out for other.json.
  board.SetName(9, "Other");
  const size_t before = board.requests.size();
  const CliRun locked = Cli({"library", "load", "Street", "og/2"});
  EXPECT_EQ(locked.code, 1);
  // The message shows the path as Bounded returns it, so the expected text is built with the same
  // function.
  EXPECT_NE(locked.err.find("holds a profile the library does not have, and it could not be kept in the profile "
                            "library " + Bounded(library) + " (File name too long), so nothing was written."),
            std::string::npos)
      << locked.err;
  // The slot's old profile must be kept before the first write, so a failure to keep it leaves the
  // slot as it was.
  EXPECT_EQ(WritesSince(before), 0);
  EXPECT_EQ(board.Key(9, 5).mapped_code, 6);

  // A library folder that cannot be read, and one that cannot be created.
  WriteBytes(PathOf("file"), "x");
  // A regular file stands where a parent folder is needed, so the system answers "Not a directory"
  // when the library is read.
  library = PathOf("file/profiles");
  const CliRun cannot = Cli({"library", "save", "Street", "og/1"});
  EXPECT_EQ(cannot.code, 1);
  EXPECT_NE(cannot.err.find("the profile library " + library + " cannot be read: Not a directory."), std::string::npos)
      << cannot.err;
  library = PathOf("dangling");
  // The link points to a path whose parent does not exist either. This failure is reported at the
  // creation step, not at the reading step as above.
  ASSERT_EQ(::symlink(PathOf("nowhere/profiles").c_str(), library.c_str()), 0);
  const CliRun create = Cli({"library", "save", "Street", "og/1"});
  EXPECT_EQ(create.code, 1);
  EXPECT_NE(create.err.find("the profile library " + library + " cannot be created: No such file or directory."),
            std::string::npos)
      << create.err;
}

TEST_F(LibraryCliTest, RenameAndRemoveKeepTheFolderTidy) {
  ASSERT_EQ(Cli({"library", "save", "Tekken", "og/1"}).code, 0);
  ASSERT_EQ(Cli({"library", "save", "Street", "og/2"}).code, 0);
  // The clash is found although the case differs, and the message gives the name as it is stored,
  // "Street".
  const CliRun taken = Cli({"library", "rename", "Tekken", "street"});
  EXPECT_EQ(taken.code, 2);
  EXPECT_NE(taken.err.find("already has a profile named \"Street\" (street.json)."), std::string::npos) << taken.err;
  const CliRun rename = Cli({"library", "rename", "Tekken", "Tekken 8"});
  ASSERT_EQ(rename.code, 0) << rename.err;
  EXPECT_EQ(rename.out, "Renamed \"Tekken\" to \"Tekken 8\".\n");
  // Street comes first although Tekken was saved before it, so the names do not come in the order
  // of saving.
  EXPECT_EQ(ReadLibrary(library).Names(), (std::vector<std::string>{"Street", "Tekken 8"}));
  // The new name differs only in case, so it matches the profile being renamed; that must not
  // count as a name already taken.
  ASSERT_EQ(Cli({"library", "rename", "tekken 8", "TEKKEN 8"}).code, 0);  // the same file
  ASSERT_EQ(Cli({"library", "remove", "Street"}).code, 0);
  const Library left = ReadLibrary(library);
  ASSERT_EQ(left.entries.size(), 1u);
  // The file name follows the profile name, in lower case and with a dash for the space, so the
  // change of case left it as it was.
  EXPECT_EQ(left.entries[0].file, "tekken-8.json");
  EXPECT_EQ(left.entries[0].profile.name, "TEKKEN 8");
}

TEST_F(LibraryCliTest, ShowPrintsTheKeysAndHelpNamesEveryCommand) {
  ASSERT_EQ(Cli({"library", "save", "Street", "og/1"}).code, 0);
  const CliRun show = Cli({"library", "show", "Street"});
  ASSERT_EQ(show.code, 0) << show.err;
  // Only the beginning is compared, up to the column titles, so the test does not depend on the
  // demo board's key rows.
  EXPECT_EQ(show.out.rfind("\"Street\"  saved 2026-12-14 23:56 UTC  (street.json)\n  key      function  turbo  speed\n", 0), 0u)
      << show.out;
  const CliRun help = Cli({"library", "--help"});
  EXPECT_EQ(help.code, 0);
  for (const char* command : {"list", "show", "save", "load", "rename", "remove", "import", "export"}) {
    // The two leading spaces look for the command as an indented entry, so the word inside running
    // text is not enough.
    EXPECT_NE(help.out.find(std::string("  ") + command), std::string::npos) << command;
  }
}
