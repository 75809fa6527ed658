// Slot, key and function names; the backup file's round trip and what it takes from names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/backup_file.h"
#include "config/codepage.h"
#include "config/file_io.h"
#include "config/names.h"

TEST(Names, SlotsKeysAndFunctionsIgnoreCase) {
  struct SlotCase {
    const char* text;
    std::optional<int> slot;
  };
  for (const SlotCase& c : {SlotCase{"one/1", 0}, {"360/2", 5}, {"OG/4", 11}, {"1", 0}, {"12", 11}, {"og/0", {}},
                            {"og/5", {}}, {"13", {}}, {"0", {}}, {"xbox/1", {}}, {"360/", {}}, {"", {}}, {"1a", {}}}) {
    EXPECT_EQ(ParseSlot(c.text), c.slot) << c.text;
  }
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(ParseSlot(SlotName(slot)), slot);

  EXPECT_EQ(ParseKey("d-up"), 4);
  EXPECT_EQ(ParseKey("a"), 14);
  EXPECT_EQ(ParseKey("key16"), 16);
  EXPECT_EQ(ParseFunction("None"), kNoFunction);
  EXPECT_EQ(ParseFunction("default"), std::nullopt);
  EXPECT_EQ(ParseFunction("default", true), kOwnFunction);
  EXPECT_EQ(ParseKey("DUP"), std::nullopt);
  for (int code = 0; code < kKeyCount; ++code) EXPECT_EQ(ParseFunction(FunctionName(code)), code);
}

class BackupFileTest : public ::testing::Test {
 protected:
  Backup Sample(int ui_language) const {
    Backup backup;
    backup.tool_version = "1.0.0";
    backup.date = "2026-01-02T03:04:05Z";
    for (int slot = 0; slot < kSlotCount; ++slot) {
      for (int k = 0; k < kKeyCount; ++k) backup.profiles[slot].keys[k] = {k, k, 20, k == 23, false};
      backup.profiles[slot].turbo_speed = 20;
    }
    backup.profiles[8].keys[4] = {4, 14, 50, true, false};
    backup.profiles[8].profile_name = Utf8ToNarrow(ui_language == 1 ? "格鬥" : "Versus", ui_language);
    return backup;
  }
};

TEST_F(BackupFileTest, ReadsBackWhatItWroteInBothCodePages) {
  for (int ui_language : {1, 2}) {
    const Backup written = Sample(ui_language);
    const std::string text = WriteBackupText(written, ui_language);
    Backup read;
    std::string error;
    ASSERT_TRUE(ReadBackupText(text, ui_language, read, error)) << error;
    EXPECT_EQ(read.profiles, written.profiles);
    EXPECT_EQ(WriteBackupText(read, ui_language), text);
  }
  const std::string chinese = WriteBackupText(Sample(1), 1);
  EXPECT_NE(chinese.find("\"name\": \"格鬥\""), std::string::npos);
  EXPECT_NE(chinese.find("\"name_hex\": \"aee6b0ab\""), std::string::npos);
}

TEST_F(BackupFileTest, NameTextServesWithoutItsBytesAndMustAgreeWithThem) {
  auto json = nlohmann::ordered_json::parse(WriteBackupText(Sample(2), 2));
  json["slots"][9].erase("name_hex");
  json["slots"][9]["name"] = "Café";
  json["slots"][10]["name_hex"] = "5A59";  // uppercase hex digits read as lowercase ones
  json["slots"][10]["name"] = "ZY";
  json["slots"][11]["name_hex"] = "aee6b0ab";  // a backup made in Chinese keeps its bytes
  json["slots"][11]["name"] = "格鬥";
  Backup read;
  std::string error;
  ASSERT_TRUE(ReadBackupText(json.dump(), 2, read, error)) << error;
  EXPECT_EQ(read.profiles[9].profile_name, "Caf\xE9");  // Windows-1252
  EXPECT_EQ(read.profiles[10].profile_name, "ZY");
  EXPECT_EQ(read.profiles[11].profile_name, "\xAE\xE6\xB0\xAB");

  json["slots"][8]["name"] = "edited by hand";  // its name_hex still says "Versus"
  EXPECT_FALSE(ReadBackupText(json.dump(), 2, read, error));
  EXPECT_EQ(error, "slot og/1: \"name\" does not match \"name_hex\", which holds \"Versus\"; correct one of them, "
                   "or remove \"name_hex\"");
  EXPECT_EQ(read.profiles[10].profile_name, "ZY") << "a rejected file leaves the backup alone";
}

// Names given as text alone that the board cannot hold are refused, never changed.
TEST_F(BackupFileTest, NamesTheBoardCannotHoldAreRefusedNamingTheCharacters) {
  struct Case {
    int language;
    const char* name;
    const char* refused;
  };
  const Case cases[] = {
      {2, "Caf\u00ff", "code page WINDOWS-1252: \"\u00ff\""},  // 0xFF ends a name on the board
      {2, "\u683c\u9b25 \u00ff", "code page WINDOWS-1252: \"\u683c\" \"\u9b25\" \"\u00ff\""},
      {1, "Caf\u00e9", "code page CP950: \"\u00e9\""},
      {2, "snow\u2603man\u2603", "code page WINDOWS-1252: \"\u2603\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto json = nlohmann::ordered_json::parse(WriteBackupText(Sample(c.language), c.language));
    json["slots"][3].erase("name_hex");
    json["slots"][3]["name"] = c.name;
    Backup read;
    std::string error;
    EXPECT_FALSE(ReadBackupText(json.dump(), c.language, read, error));
    EXPECT_EQ(error, std::string("slot one/4: the name holds characters a board name cannot hold in ") + c.refused);
  }
}

TEST_F(BackupFileTest, SlotsAndKeysMayComeInAnyOrderButNotTwice) {
  auto json = nlohmann::ordered_json::parse(WriteBackupText(Sample(2), 2));
  std::swap(json["slots"][0], json["slots"][11]);
  std::swap(json["slots"][3]["keys"][0], json["slots"][3]["keys"][23]);
  Backup read;
  std::string error;
  ASSERT_TRUE(ReadBackupText(json.dump(), 2, read, error)) << error;
  EXPECT_EQ(read.profiles, Sample(2).profiles);

  json["slots"][1] = json["slots"][2];
  EXPECT_FALSE(ReadBackupText(json.dump(), 2, read, error));
  EXPECT_EQ(error, "slot one/3 appears twice");
}

namespace {

// The values of a file are counted to the cap exactly: 16,384 are read on (this array is then
// no backup), 16,385 are refused before the document is built. The array counts as a value.
TEST(BackupFileCapTest, ValuesAreCappedAtExactly16384) {
  for (size_t values : {size_t{16384}, size_t{16385}}) {
    SCOPED_TRACE(values);
    std::string text = "[0";
    for (size_t i = 2; i < values; ++i) text += ",0";
    text += "]";
    Backup read;
    std::string error;
    EXPECT_FALSE(ReadBackupText(text, 2, read, error));
    const bool capped = error.find("holds more than 16384 values") != std::string::npos;
    EXPECT_EQ(capped, values > 16384) << error;
  }
}

// A file whose size reads as 0, as every /proc file's does, is read one byte past the cap: one
// larger than the cap is refused, not taken cut short.
TEST(BoundedReadTest, AFileWhoseSizeReadsAsZeroIsReadPastTheCap) {
  std::string whole;
  ASSERT_EQ(ReadBoundedFile("/proc/self/status", whole, 64 * 1024), ReadStatus::Ok);
  ASSERT_GT(whole.size(), 100u);
  std::string bytes = "left";
  EXPECT_EQ(ReadBoundedFile("/proc/self/status", bytes, whole.size() / 2), ReadStatus::TooLarge);
  EXPECT_EQ(bytes, "");
  std::string exact;
  EXPECT_EQ(ReadBoundedFile("/proc/self/cmdline", exact, 64 * 1024), ReadStatus::Ok);
  const size_t length = exact.size();
  EXPECT_EQ(ReadBoundedFile("/proc/self/cmdline", exact, length), ReadStatus::Ok) << "exactly the cap is taken";
  EXPECT_EQ(ReadBoundedFile("/proc/self/cmdline", exact, length - 1), ReadStatus::TooLarge);
}

}  // namespace
