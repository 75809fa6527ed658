/*
 * Checks how the settings file is read into a model and how single parts of it are written back.
 * ReadSettings starts from defaults, matches names in any letter case and checks each value by
 * itself, so a bad one costs only its own setting. The write calls take their target from
 * setting_path, update keys in the existing text and replace the file as a whole. Several tests
 * therefore look at the exact bytes, at leftover files and at the old content after a failed
 * write.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "config/key_data.h"
#include "config/tables.h"
#include "temp_folder.h"

namespace {

class SettingsFile : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    path_ = PathOf("setting.ini");
    // The write calls take no path, so this has to be set for tests that write without reading
    // first.
    model_.setting_path = path_;
  }
  // Reads `text` as the settings file into a fresh model.
  Tavrel_Key_Data ReadText(const std::string& text) {
    // The model is new for each call, so values from an earlier case cannot leak into the next
    // one.
    WriteBytes(path_, text);
    Tavrel_Key_Data model;
    model.ReadSettings(path_);
    return model;
  }

  std::string path_;
  Tavrel_Key_Data model_;
};

// The file the program writes after the first console selection, the first
// selected profile and the first layout save.
const char kFreshFile[] = R"([ConsoleSelect]
console_type=1
button_layout_type=1
profile_Index=2


[Button_Layout]
PAD_UP_POS_X=290
PAD_UP_POS_Y=465
PAD_LEFT_POS_X=84
PAD_LEFT_POS_Y=290
PAD_DOWN_POS_X=174
PAD_DOWN_POS_Y=290
PAD_RIGHT_POS_X=254
PAD_RIGHT_POS_Y=335
A_POS_X=325
A_POS_Y=387
B_POS_X=410
B_POS_Y=352
X_POS_X=335
X_POS_Y=295
Y_POS_X=420
Y_POS_Y=260
RB_POS_X=510
RB_POS_Y=260
LB_POS_X=600
LB_POS_Y=260
RT_POS_X=500
RT_POS_Y=352
LT_POS_X=590
LT_POS_Y=352
RSB_POS_X=555
RSB_POS_Y=165
LSB_POS_X=465
LSB_POS_Y=165


[Stick_Layout]
PAD_UP_POS_X=140
PAD_UP_POS_Y=272
PAD_LEFT_POS_X=80
PAD_LEFT_POS_Y=332
PAD_DOWN_POS_X=140
PAD_DOWN_POS_Y=392
PAD_RIGHT_POS_X=200
PAD_RIGHT_POS_Y=332
A_POS_X=325
A_POS_Y=387
B_POS_X=410
B_POS_Y=352
X_POS_X=335
X_POS_Y=295
Y_POS_X=420
Y_POS_Y=260
RB_POS_X=510
RB_POS_Y=260
LB_POS_X=600
LB_POS_Y=260
RT_POS_X=500
RT_POS_Y=352
LT_POS_X=590
LT_POS_Y=352
RSB_POS_X=555
RSB_POS_Y=165
LSB_POS_X=465
LSB_POS_Y=165
)";

}  // namespace

TEST_F(SettingsFile, MissingFileReadsAsDefaults) {
  // Both values differ from the defaults beforehand, so the read has to reset them and not merely
  // leave them alone.
  model_.console_type = 2;
  model_.layout_positions[1][4] = {1, 2};
  model_.ReadSettings(path_);
  EXPECT_EQ(model_.setting_path, path_);
  EXPECT_EQ(model_.console_type, 0);
  EXPECT_EQ(model_.layout_positions, DefaultLayoutPositions);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(SettingsFile, OnlyConsoleTypeGivesDefaultsForTheRest) {
  const Tavrel_Key_Data model = ReadText("[ConsoleSelect]\nconsole_type=1\n");
  EXPECT_EQ(model.console_type, 1);
  EXPECT_EQ(model.button_layout_type, 0);
  EXPECT_EQ(model.profile_index, 0);
  EXPECT_EQ(model.layout_positions, DefaultLayoutPositions);
}

TEST_F(SettingsFile, FreshFileHoldsSectionsAndKeysInWriteOrder) {
  model_.console_type = 1;
  model_.button_layout_type = 1;
  model_.profile_index = 2;
  // The order of these calls fixes the order in the file: the first creates the section with two
  // keys, the second adds profile_Index at its end, and the third appends both layout sections.
  ASSERT_TRUE(model_.WriteConsoleSelect());
  ASSERT_TRUE(model_.WriteProfileIndex());
  ASSERT_TRUE(model_.WriteLayoutPositions());
  EXPECT_EQ(ReadBytes(path_), kFreshFile);
  EXPECT_EQ(CountEntries(), 1) << "no temporary file is left behind";
  // Rewriting must not add blank lines between sections, or the file would grow with each save.
  ASSERT_TRUE(model_.WriteLayoutPositions());
  EXPECT_EQ(ReadBytes(path_), kFreshFile) << "a rewrite changes nothing";

  Tavrel_Key_Data back;
  back.ReadSettings(path_);
  EXPECT_EQ(back.console_type, 1);
  EXPECT_EQ(back.button_layout_type, 1);
  EXPECT_EQ(back.profile_index, 2);
  EXPECT_EQ(back.layout_positions, DefaultLayoutPositions);
}

TEST_F(SettingsFile, ProfileIndexWrittenCapitalisedIsReadBack) {
  model_.profile_index = 3;
  ASSERT_TRUE(model_.WriteProfileIndex());
  EXPECT_EQ(ReadBytes(path_), "[ConsoleSelect]\nprofile_Index=3\n");
  Tavrel_Key_Data back;
  back.ReadSettings(path_);
  EXPECT_EQ(back.profile_index, 3);
}

TEST_F(SettingsFile, ExistingKeyKeepsItsPlaceAndSpelling) {
  // Two keys exist in other spellings and in another order, and button_layout_type is absent. The
  // existing ones get new values in place and the absent one goes to the end of its section. The
  // comment line and the foreign section survive, while the gap before each header becomes two
  // blank lines.
  WriteBytes(path_, "; kept\n[consoleselect]\nPROFILE_INDEX=1\nConsole_Type=0\n\n[Other]\nfoo=bar\n");
  model_.profile_index = 2;
  model_.console_type = 1;
  model_.button_layout_type = 1;
  ASSERT_TRUE(model_.WriteProfileIndex());
  ASSERT_TRUE(model_.WriteConsoleSelect());
  EXPECT_EQ(ReadBytes(path_),
            "; kept\n\n\n[consoleselect]\nPROFILE_INDEX=2\nConsole_Type=1\nbutton_layout_type=1\n"
            "\n\n[Other]\nfoo=bar\n");
}

TEST_F(SettingsFile, NamesInOtherLetterCasesAreFound) {
  const Tavrel_Key_Data model = ReadText(
      "[CONSOLESELECT]\nCONSOLE_TYPE=2\nProfile_INDEX=1\nButton_Layout_Type=1\n"
      "[stick_layout]\npad_up_pos_x=100\nPad_Up_Pos_Y=200\n[BUTTON_layout]\nlsb_POS_x=7\n");
  EXPECT_EQ(model.console_type, 2);
  EXPECT_EQ(model.profile_index, 1);
  EXPECT_EQ(model.button_layout_type, 1);
  // The first index is the layout, 0 for Button_Layout and 1 for Stick_Layout, and the second is
  // the key: 4 is PAD_UP.
  EXPECT_EQ(model.layout_positions[1][4], (Position{100, 200}));
  // The file gives only the x of LSB, so y keeps its default of 165.
  EXPECT_EQ(model.layout_positions[0][1], (Position{7, 165}));
}

// Only the first nine characters of a value count.
TEST_F(SettingsFile, ValuesAreCutToNineCharacters) {
  // Ten digits ending in 12 are cut to 000000001, which reads as 1; uncut, 12 would be out of
  // range and give 0. In the same way 00000003000 becomes 000000030, or 30. The nine digits of the
  // last value are all used.
  const Tavrel_Key_Data model = ReadText(
      "[ConsoleSelect]\nconsole_type=0000000012\n[Button_Layout]\nA_POS_X=00000003000\n"
      "A_POS_Y=000000123\n");
  EXPECT_EQ(model.console_type, 1);
  EXPECT_EQ(model.layout_positions[0][14], (Position{30, 123}));
}

TEST_F(SettingsFile, NegativePositionRoundTrips) {
  model_.button_layout_type = 1;
  model_.layout_positions[1][4] = {-20, 300};
  ASSERT_TRUE(model_.WriteLayoutPositions());
  // Both layouts are written whichever one is selected, and the minus sign has to survive the
  // trip.
  EXPECT_NE(ReadBytes(path_).find("[Stick_Layout]\nPAD_UP_POS_X=-20\nPAD_UP_POS_Y=300\n"), std::string::npos);
  Tavrel_Key_Data back;
  back.ReadSettings(path_);
  EXPECT_EQ(back.layout_positions[1][4], (Position{-20, 300}));
  EXPECT_EQ(back.layout_positions[0], DefaultLayoutPositions[0]) << "the other layout is rewritten as it was";
}

// Selections outside their range, and text that is not a number, fall back to 0;
// partial text counts by its leading digits; one bad value does not stop the rest.
TEST_F(SettingsFile, SelectionValuesAreCheckedOneByOne) {
  struct Case {
    const char* console_type;
    const char* layout_type;
    const char* profile_index;
    ConsoleType console;
    ButtonLayoutType layout;
    ProfileIndex profile;
  };
  // The accepted ranges are 0..2, 0..1 and 0..3. "12" gives 0 because the whole number is out of
  // range, not 1 from its first digit. "0x1" stops at the x and gives 0, while a leading space or
  // plus sign is accepted. The long row of nines is cut to nine digits, which still lies out of
  // range.
  const Case cases[] = {
      {"2", "1", "3", 2, 1, 3},     {"abc", "1", "3", 0, 1, 3},  {"", "1", "3", 0, 1, 3},
      {"3", "2", "4", 0, 0, 0},     {"-1", "-1", "-1", 0, 0, 0}, {"2ab", "1 ", " 3x", 2, 1, 3},
      {"+1", "0x1", "12", 1, 0, 0}, {"99999999999", "1", "2", 0, 1, 2},
  };
  for (const Case& c : cases) {
    const Tavrel_Key_Data model = ReadText(std::string("[ConsoleSelect]\nconsole_type=") + c.console_type +
                                           "\nbutton_layout_type=" + c.layout_type +
                                           "\nprofile_index=" + c.profile_index + "\n");
    SCOPED_TRACE(std::string(c.console_type) + " / " + c.layout_type + " / " + c.profile_index);
    EXPECT_EQ(model.console_type, c.console);
    EXPECT_EQ(model.button_layout_type, c.layout);
    EXPECT_EQ(model.profile_index, c.profile);
  }
}

// A position is kept while some of the 76 x 78 picture lies on the 1024 x 768 page;
// otherwise the key gets its default pair.
TEST_F(SettingsFile, PositionsOffThePageTakeTheirDefault) {
  const Position fallback = DefaultLayoutPositions[0][14];
  struct Case {
    const char* x;
    const char* y;
    Position expected;
  };
  // At x = -75 the picture covers columns -75 to 0, so one column is still visible; at -76 none
  // is. On the other side 1023 and 767 are the last column and row. When either coordinate is off
  // the page, both take the default, so {"-76", "10"} loses its good y too.
  const Case cases[] = {
      {"0", "0", {0, 0}},          {"-75", "-77", {-75, -77}}, {"-76", "10", fallback},
      {"10", "-78", fallback},     {"1023", "767", {1023, 767}}, {"1024", "10", fallback},
      {"10", "768", fallback},     {"12ab", "34", {12, 34}},
      {"x", "10", {fallback.x, 10}},  // a value that is not a number takes that key's default
  };
  for (const Case& c : cases) {
    const Tavrel_Key_Data model = ReadText(std::string("[Button_Layout]\nA_POS_X=") + c.x + "\nA_POS_Y=" + c.y +
                                           "\nB_POS_X=1\nB_POS_Y=2\n");
    SCOPED_TRACE(std::string(c.x) + "," + c.y);
    EXPECT_EQ(model.layout_positions[0][14], c.expected);
    EXPECT_EQ(model.layout_positions[0][13], (Position{1, 2})) << "the next key is still read";
  }
}

TEST_F(SettingsFile, UnreadableFileIsNotReplaced) {
  std::filesystem::create_directory(path_);  // exists, but cannot be read as a file
  model_.ReadSettings(path_);
  EXPECT_EQ(model_.layout_positions, DefaultLayoutPositions);
  // The write needs the old text to keep its other entries, so it fails when that text cannot be
  // read.
  EXPECT_FALSE(model_.WriteProfileIndex());
  EXPECT_TRUE(std::filesystem::is_directory(path_));
}

TEST_F(SettingsFile, WriteIntoMissingFolderFails) {
  model_.setting_path = PathOf("no_such_folder/setting.ini");
  EXPECT_FALSE(model_.WriteConsoleSelect());
  EXPECT_FALSE(model_.WriteLayoutPositions());
}

// A write that fails part-way (here: the file size limit) leaves the old file whole.
TEST_F(SettingsFile, FailedWriteLeavesOldFileIntact) {
  const std::string old_text = "[ConsoleSelect]\nconsole_type=2\n";
  WriteBytes(path_, old_text);
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write call fail with an error that the code can handle.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, because an ordinary process cannot raise its hard limit again.
  // 64 bytes hold the old text of 31 bytes but not the layout sections.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = model_.WriteLayoutPositions();
  // The limit and the handler are restored before any check, so that a failed check cannot leave
  // them in force for the tests that follow or for the test output.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path_), old_text);
  EXPECT_EQ(CountEntries(), 1) << "the temporary file is removed";
}

TEST_F(SettingsFile, ReplacementKeepsThePermissions) {
  WriteBytes(path_, "[ConsoleSelect]\nconsole_type=2\n");
  // The replacement is a new file, so the mode of the old one has to be carried over to it.
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  ASSERT_TRUE(model_.WriteProfileIndex());
  struct stat st {};
  ASSERT_EQ(stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}
