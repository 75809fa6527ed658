// games.conf: rules, comments, and faults named by their line.
#include "config/games_rules.h"

#include <gtest/gtest.h>

#include <chrono>

#include "config/user_folder.h"
#include "temp_folder.h"

namespace {

TEST(GamesRulesTest, ReadsRulesAndSkipsCommentsAndBlankLines) {
  const GameRules read = ParseGameRules(
      "# process name = slot\r\n"
      "SF6.exe = og/2\n"
      "\n"
      "   tekken8=one/1   \n"
      "Street Fighter 6.exe = 12\n"
      "  # indented comment");
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.rules.size(), 3u);
  EXPECT_EQ(read.rules[0].name, "SF6.exe");
  EXPECT_EQ(read.rules[0].slot, 9);
  EXPECT_EQ(read.rules[1].name, "tekken8");
  EXPECT_EQ(read.rules[1].slot, 0);
  EXPECT_EQ(read.rules[2].name, "Street Fighter 6.exe");
  EXPECT_EQ(read.rules[2].slot, 11);
  EXPECT_TRUE(ParseGameRules("").ok());
}

// A rule may name a library profile put onto its slot first: everything after "profile " is the
// name; a rule without one reads as before.
TEST(GamesRulesTest, ARuleMayNameALibraryProfile) {
  struct Case {
    const char* line;
    GameRule rule;
  };
  const Case cases[] = {
      {"SF6.exe = og/2", {"SF6.exe", 9, ""}},
      {"SF6.exe = og/2 profile SF6 ranked", {"SF6.exe", 9, "SF6 ranked"}},
      {"SF6.exe=og/2\tprofile\t  SF6  ranked  \r", {"SF6.exe", 9, "SF6  ranked"}},
      {"Street Fighter 6.exe = 12 profile profile", {"Street Fighter 6.exe", 11, "profile"}},
      {"shmup = one/1 profile \xE3\x82\xB7\xE3\x83\xA5\xE3\x83\xBC \xE9\x80\xA3\xE5\xB0\x84", {"shmup", 0, "\xE3\x82\xB7\xE3\x83\xA5\xE3\x83\xBC \xE9\x80\xA3\xE5\xB0\x84"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const GameRules read = ParseGameRules(c.line);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.rules.size(), 1u);
    EXPECT_EQ(read.rules[0], c.rule);
  }
}

TEST(GamesRulesTest, AFaultyFileIsRefusedWithItsLineNumber) {
  struct Case {
    const char* text;
    int line;
    const char* error;
  };
  const Case cases[] = {
      {"SF6.exe og/2", 1, "expected \"process name = slot\"."},
      {"# games\nSF6.exe = og/5", 2,
       "\"og/5\" is not a slot; slots are one/1..one/4, 360/1..360/4, og/1..og/4 or 1..12."},
      {"a = 1\n\n = og/1", 3, "the process name is missing"},
      {"tekken8 = one/1\nTEKKEN8 = og/1", 2, "\"TEKKEN8\" already has a rule"},
      {"SF6.exe =", 1, "\"\" is not a slot"},
      {"SF6.exe = og/2 SF6 ranked", 1, "expected \"process name = slot\" or \"process name = slot profile NAME\"."},
      {"SF6.exe = og/2 profiles SF6", 1, "or \"process name = slot profile NAME\"."},
      {"SF6.exe = og/2 profile", 1, "the profile's name cannot be used: the name is empty."},
      {"SF6.exe = og/2 profile 123456789012345678901234567890123", 1, "the name is 33 characters long"},
      {"SF6.exe = og/2 profile \xFF", 1, "the name is not UTF-8 text"},
      {"SF6.exe = og/5 profile SF6", 1, "\"og/5\" is not a slot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const GameRules read = ParseGameRules(c.text);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error_line, c.line);
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    EXPECT_TRUE(read.rules.empty());
  }
}

// The duplicate check is a hash set: 100,000 rules are read at once, and a name written twice is
// still found at the end (it took minutes when every rule was compared with every other).
TEST(GamesRulesTest, ManyRulesAreReadInLinearTime) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "game" + std::to_string(i) + ".exe = og/2\n";
  const auto start = std::chrono::steady_clock::now();
  const GameRules read = ParseGameRules(text);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(read.rules.size(), 100000u);
  const GameRules twice = ParseGameRules(text + "GAME7.EXE = one/1\n");
  EXPECT_EQ(twice.error_line, 100001);
  EXPECT_EQ(twice.error, "\"GAME7.EXE\" already has a rule.");
}

class UserChoiceTest : public TempFolderTest {};

TEST_F(UserChoiceTest, TheChosenSlotIsTheWindowsConsoleAndProfile) {
  EXPECT_EQ(ChosenSlot(PathOf("setting.ini")), 0);  // no file: the window's defaults
  WriteBytes(PathOf("setting.ini"), "[ConsoleSelect]\nconsole_type=1\nbutton_layout_type=0\nprofile_Index=2\n");
  EXPECT_EQ(ChosenSlot(PathOf("setting.ini")), 6);
  EXPECT_TRUE(ReadGameRules(PathOf("games.conf")).ok());  // no rules file: no rules
  EXPECT_FALSE(ReadGameRules(folder_.string()).ok());     // a folder cannot be read
}

}  // namespace
