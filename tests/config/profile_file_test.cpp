/*
 * Checks export and import of one profile as a fixed 109-byte binary file: five magic bytes, 31
 * name bytes, three bytes for each of 24 keys (mapped code, turbo speed, turbo flag) and a closing
 * zero. The fixture's model has console 1, profile 2 selected, so imports land there, while a
 * freshly built model exports console 0, profile 0. Tests either write with one model and read
 * with another, or alter valid bytes at a known offset and import the result. Failed reads and
 * writes are checked for what they leave untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/key_data.h"
#include "temp_folder.h"

namespace {

class ProfileFile : public TempFolderTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because PathOf joins names to the folder it creates.
    TempFolderTest::SetUp();
    path_ = PathOf("profile.bin");
    // Neither index is 0, so code that ignored the selection would touch another slot and show up.
    // Profile() has to name the same slot as these two values.
    model_.console_type = 1;
    model_.profile_index = 2;
  }
  ProfileStatus& Profile() { return model_.console_status[1].profile_status[2]; }

  // A valid export of the default profile, to be altered by a test.
  std::string ValidFile() {
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The export
    // goes to path_, the same file that Import overwrites.
    EXPECT_EQ(Tavrel_Key_Data().WriteProfileFile(path_), ProfileFileResult::Written);
    return ReadBytes(path_);
  }
  ProfileFileResult Import(const std::string& bytes, int ui_language = 2) {
    WriteBytes(path_, bytes);
    return model_.ReadProfileFile(path_, ui_language);
  }

  std::string path_;
  Tavrel_Key_Data model_;
};

}  // namespace

TEST_F(ProfileFile, ExportLaysOutMagicNameAndKeys) {
  Profile().profile_name = "Fighter1";  // 8 bytes
  // In order: key code, mapped code, turbo speed, turbo flag, pressed. The file has no byte for
  // the key code, which follows from the position, nor for pressed.
  Profile().keys[5] = {5, 14, 50, true, true};
  Profile().keys[0].mapped_code = 22;
  Profile().keys[23].turbo_speed = 100;
  model_.edit_keys[5].mapped_code = 9;  // the working copy is not exported
  ASSERT_EQ(model_.WriteProfileFile(path_), ProfileFileResult::Written);

  const std::string bytes = ReadBytes(path_);
  ASSERT_EQ(bytes.size(), 109u);
  EXPECT_EQ(bytes.substr(0, 5), "Korvo");
  EXPECT_EQ(bytes.substr(5, 8), "Fighter1");
  EXPECT_EQ(bytes.substr(13, 23), std::string(23, '\0'));
  // Key k starts at 36 + 3 * k, so key 5 is at 51: code 14, speed 50, turbo 1.
  EXPECT_EQ(bytes.substr(51, 3), std::string("\x0e\x32\x01", 3));
  EXPECT_EQ(bytes[36], 22);
  // Key 23 starts at 36 + 3 * 23 = 105. The length 4 has to be given, since a string built from
  // the bare literal would end at the first zero byte.
  EXPECT_EQ(bytes.substr(105, 4), std::string("\x17\x64\x00\x00", 4)) << "key 23 and the closing zero";
  EXPECT_EQ(CountEntries(), 1);
}

// The name field runs from offset 5 to key 0's mapped code at offset 36: 31 bytes.
TEST_F(ProfileFile, LongNamesKeepThirtyOneBytes) {
  struct Case {
    size_t length;
    int key0;
    std::string imported;
  };
  const std::string name40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  // A name of 31 bytes or more fills the field, leaving no zero before key 0's code, so the reader
  // has to stop by count. With code 7 a reader that searched for a zero would take that byte into
  // the name; with code 0 the mistake would stay hidden.
  const Case cases[] = {
      {31, 0, name40.substr(0, 31)},
      {32, 0, name40.substr(0, 31)},
      {40, 0, name40.substr(0, 31)},
      {40, 7, name40.substr(0, 31)},  // key 0's code is not a 32nd name byte
      {31, 7, name40.substr(0, 31)},
      {30, 7, name40.substr(0, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " bytes, key 0 = " << c.key0);
    Tavrel_Key_Data source;
    source.console_status[0].profile_status[0].profile_name = name40.substr(0, c.length);
    source.console_status[0].profile_status[0].keys[0].mapped_code = c.key0;
    ASSERT_EQ(source.WriteProfileFile(path_), ProfileFileResult::Written);
    std::string field = name40.substr(0, std::min<size_t>(c.length, 31));
    field.resize(31, '\0');
    EXPECT_EQ(ReadBytes(path_).substr(5, 31), field);
    ASSERT_EQ(model_.ReadProfileFile(path_), ProfileFileResult::Accepted);
    EXPECT_EQ(Profile().profile_name, c.imported);
  }
}

// A name the file cannot hold whole is cut at a character boundary of the interface language's
// code page; an import drops a character an older file cut in half.
TEST_F(ProfileFile, NamesAreCutAtACharacterBoundary) {
  constexpr int kChinese = 1, kEnglish = 2;
  const std::string zhong = "\xA4\xA4";  // one double-byte character in code page 950
  auto times = [](const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
  };
  struct Case {
    const char* what;
    int language;
    std::string name;      // the profile's name bytes
    std::string exported;  // the name in the file
  };
  // Sixteen double-byte characters need 32 bytes, so 15 of them (30 bytes) are kept. One letter
  // plus 15 characters is exactly 31 and fits; two letters plus 15 would be 32, and cutting at 31
  // would split the last one, so 14 remain. In a single-byte code page the cut is simply at 31.
  const Case cases[] = {
      {"16 characters of 950", kChinese, times(zhong, 16), times(zhong, 15)},
      {"a letter and 15 characters of 950", kChinese, "a" + times(zhong, 15), "a" + times(zhong, 15)},
      {"two letters and 15 characters of 950", kChinese, "ab" + times(zhong, 15), "ab" + times(zhong, 14)},
      {"32 letters of 1252", kEnglish, times("\xE9", 32), times("\xE9", 31)},
      {"the same bytes in 1252", kEnglish, times(zhong, 16), times(zhong, 15) + "\xA4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tavrel_Key_Data source;
    source.console_status[0].profile_status[0].profile_name = c.name;
    ASSERT_EQ(source.WriteProfileFile(path_, c.language), ProfileFileResult::Written);
    std::string field = c.exported;
    field.resize(31, '\0');
    EXPECT_EQ(ReadBytes(path_).substr(5, 31), field);
    ASSERT_EQ(model_.ReadProfileFile(path_, c.language), ProfileFileResult::Accepted);
    EXPECT_EQ(Profile().profile_name, c.exported);
  }

  struct HalfCase {
    int language;
    std::string imported;
  };
  const HalfCase halves[] = {{kChinese, times(zhong, 15)}, {kEnglish, times(zhong, 15) + "\xA4"}};
  // The same bytes are read through both import calls, since each fills a different name: the
  // profile's own and edit_name.
  for (const HalfCase& c : halves) {
    SCOPED_TRACE(c.language);
    std::string bytes = ValidFile();
    bytes.replace(5, 31, times(zhong, 15) + "\xA4");  // a file that kept half of the 16th character
    ASSERT_EQ(Import(bytes, c.language), ProfileFileResult::Accepted);
    EXPECT_EQ(Profile().profile_name, c.imported);
    ASSERT_EQ(model_.ReadProfileFileForWrite(path_, c.language), ProfileFileResult::Accepted);
    EXPECT_EQ(model_.edit_name, c.imported);
  }
}

TEST_F(ProfileFile, ImportRoundTripsKeysAndFillsTheWorkingCopy) {
  Tavrel_Key_Data source;
  ProfileStatus& exported = source.console_status[0].profile_status[0];
  exported.profile_name = "Round trip";
  for (int k = 0; k < kKeyCount; ++k) {
    // 7 and 24 share no factor, so each key gets a different code, for example key 5 gets 35 % 24
    // = 11. The speeds run from 20 to 43 and stay inside the accepted range, so they come back
    // unchanged.
    exported.keys[k].mapped_code = (k * 7) % kKeyCount;
    exported.keys[k].turbo_speed = 20 + k;
    exported.keys[k].turbo_on = k % 3 == 0;
  }
  ASSERT_EQ(source.WriteProfileFile(path_), ProfileFileResult::Written);

  Profile().turbo_speed = 33;
  // The file says nothing about pressed, so the flag has to survive the import and reach the
  // working copy as well.
  Profile().keys[4].pressed = true;
  ASSERT_EQ(model_.ReadProfileFile(path_), ProfileFileResult::Accepted);
  EXPECT_EQ(Profile().profile_name, "Round trip");
  EXPECT_EQ(Profile().turbo_speed, 33) << "the profile's own speed is untouched";
  for (int k = 0; k < kKeyCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Profile().keys[k].key_code, k);
    EXPECT_EQ(Profile().keys[k].mapped_code, (k * 7) % kKeyCount);
    EXPECT_EQ(Profile().keys[k].turbo_speed, 20 + k);
    EXPECT_EQ(Profile().keys[k].turbo_on, k % 3 == 0);
  }
  EXPECT_EQ(model_.edit_keys, Profile().keys);
  EXPECT_TRUE(model_.edit_keys[4].pressed);
  EXPECT_EQ(model_.console_status[0].profile_status[0], Tavrel_Key_Data().console_status[0].profile_status[0])
      << "only the current profile changes";
}

TEST_F(ProfileFile, TurboByteAndSpeedsAreNormalised) {
  std::string bytes = ValidFile();
  bytes[36 + 3 * 2 + 2] = 7;                      // turbo on, any non-zero byte
  bytes[36 + 3 * 3 + 1] = 19;                     // speeds outside 20..100 read as 20
  bytes[36 + 3 * 4 + 1] = static_cast<char>(101);
  bytes[36 + 3 * 5 + 1] = 100;
  ASSERT_EQ(Import(bytes), ProfileFileResult::Accepted);
  EXPECT_TRUE(Profile().keys[2].turbo_on);
  EXPECT_EQ(Profile().keys[0].turbo_speed, 20);
  EXPECT_EQ(Profile().keys[3].turbo_speed, 20);
  EXPECT_EQ(Profile().keys[4].turbo_speed, 20);
  EXPECT_EQ(Profile().keys[5].turbo_speed, 100);

  // Exporting again shows that the 7 was stored as a plain flag and not carried through as a byte.
  ASSERT_EQ(model_.WriteProfileFile(path_), ProfileFileResult::Written);
  EXPECT_EQ(ReadBytes(path_)[36 + 3 * 2 + 2], 1);
}

TEST_F(ProfileFile, OnlyTheFirst109BytesCount) {
  std::string bytes = ValidFile();
  bytes[36] = 9;
  bytes += std::string(91, '\xff');  // 200 bytes; the tail would be invalid codes
  ASSERT_EQ(Import(bytes), ProfileFileResult::Accepted);
  EXPECT_EQ(Profile().keys[0].mapped_code, 9);
}

// Rejected files leave the model exactly as it was.
TEST_F(ProfileFile, RejectedFilesChangeNothing) {
  const std::string valid = ValidFile();
  std::string wrong_case = valid;
  wrong_case[0] = 'k';
  std::string code24 = valid;
  // The bad code sits in the last key, so a reader that stored keys as it went would have changed
  // the others before refusing.
  code24[36 + 3 * 23] = 24;
  struct Case {
    const char* what;
    std::string bytes;
    ProfileFileResult result;
  };
  // The backup text is shorter than 109 bytes, yet it is reported as a backup, so that test has to
  // come before the length test. Extra bytes alone are no fault; the last binary row fails because
  // 109 + 4096 bytes exceed the cap.
  const Case cases[] = {
      {"108 bytes", valid.substr(0, 108), ProfileFileResult::TooShort},
      {"empty", "", ProfileFileResult::TooShort},
      {"magic in other case", wrong_case, ProfileFileResult::WrongMagic},
      {"mapped code 24", code24, ProfileFileResult::BadContent},
      {"over 4 KiB", valid + std::string(4 * 1024, '\0'), ProfileFileResult::TooLarge},
      {"a backup", "{\n  \"format\": \"korvo-arcade-backup\",\n  \"version\": 1,\n", ProfileFileResult::WholeBackup},
  };
  // These values give a partial import something to overwrite, in the profile and in the working
  // copy.
  Profile().profile_name = "Mine";
  Profile().keys[3].turbo_on = true;
  model_.edit_keys[1].mapped_code = 5;
  const Tavrel_Key_Data before = model_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Import(c.bytes), c.result);
    EXPECT_EQ(Profile(), before.console_status[1].profile_status[2]);
    EXPECT_EQ(model_.edit_keys, before.edit_keys);
  }
}

TEST_F(ProfileFile, UnopenableFiles) {
  EXPECT_EQ(model_.ReadProfileFile(PathOf("missing.bin")), ProfileFileResult::CannotOpen);
  std::filesystem::create_directory(PathOf("folder.bin"));
  EXPECT_EQ(model_.ReadProfileFile(PathOf("folder.bin")), ProfileFileResult::CannotOpen);
}

TEST_F(ProfileFile, FailedExportKeepsTheOldFile) {
  EXPECT_EQ(model_.WriteProfileFile(PathOf("no_such_folder/p.bin")), ProfileFileResult::CannotWrite);
  std::filesystem::create_directory(PathOf("taken.bin"));
  // The inner folder makes taken.bin non-empty, and its survival shows that the target was not
  // cleared to make room.
  std::filesystem::create_directory(PathOf("taken.bin/inside"));
  EXPECT_EQ(model_.WriteProfileFile(PathOf("taken.bin")), ProfileFileResult::CannotWrite);
  EXPECT_TRUE(std::filesystem::exists(PathOf("taken.bin/inside")));
  EXPECT_EQ(CountEntries(), 1) << "no temporary file is left behind";
}

TEST_F(ProfileFile, ExportReplacesAnExistingFile) {
  // The old file is longer than an export, so writing over it without truncating would leave 500
  // bytes.
  WriteBytes(path_, std::string(500, 'x'));
  ASSERT_EQ(model_.WriteProfileFile(path_), ProfileFileResult::Written);
  EXPECT_EQ(ReadBytes(path_).size(), 109u);
}
