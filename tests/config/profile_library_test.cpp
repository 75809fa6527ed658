// The profile library's file and folder: what is written, what is refused and why, file names
// from profile names, and writes that are never seen in part.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <map>
#include <thread>

#include "config/file_io.h"
#include "config/profile_library.h"
#include "temp_folder.h"

namespace {

using Json = nlohmann::ordered_json;

// Each key sends its own code except the last, which sends 0, and key 14. The expected texts below
// rely on key 14 being the one with turbo and speed 50.
LibraryProfile Sample(const std::string& name = "SF6 ranked") {
  LibraryProfile profile;
  profile.name = name;
  profile.saved = "2026-12-14T23:56:00Z";
  profile.tool_version = "1.0.0";
  for (int k = 0; k < kKeyCount; ++k) {
    profile.keys[k] = {k, k == kKeyCount - 1 ? 0 : k, 20, false, false};
  }
  profile.keys[14] = {14, 10, 50, true, false};  // A sends LB with turbo
  return profile;
}

// Starts from text the writer produced, so the edit is the single fault in the result. The
// parameter is a plain function pointer, so the lambdas passed in cannot capture. The dump indents
// by one space, unlike the writer, which also shows that the reader does not depend on layout.
std::string Faulty(void (*edit)(Json&)) {
  Json json = Json::parse(WriteLibraryText(Sample()));
  edit(json);
  return json.dump(1);
}

class LibraryFolderTest : public TempFolderTest {
 protected:
  std::string Folder() const { return PathOf("profiles"); }
  // Writes straight into the folder, bypassing AddLibraryFile, so a test can place content and
  // file names that the library itself would not produce.
  void Put(const std::string& file, const std::string& text) const { WriteBytes(Folder() + "/" + file, text); }
  void SetUp() override {
    TempFolderTest::SetUp();
    ASSERT_TRUE(MakeLibraryFolder(Folder()));
  }
};

}  // namespace

TEST(ProfileLibraryText, WritesTheBackupsKeyShapeAndReadsItBack) {
  const LibraryProfile profile = Sample("スト6 ranked");
  const std::string text = WriteLibraryText(profile);
  // A match at position 0 means the text starts with these lines; their order matters as much as
  // their values.
  EXPECT_EQ(text.rfind("{\n  \"format\": \"korvo-arcade-profile\",\n  \"version\": 1,\n", 0), 0u) << text;
  EXPECT_NE(text.find("\"name\": \"スト6 ranked\""), std::string::npos);
  EXPECT_NE(text.find("    {\"key\": \"A\", \"function\": \"LB\", \"turbo\": true, \"speed\": 50},\n"), std::string::npos) << text;
  LibraryProfile read;
  std::string error;
  ASSERT_TRUE(ReadLibraryText(text, read, error)) << error;
  EXPECT_EQ(read.name, profile.name);
  EXPECT_EQ(read.saved, profile.saved);
  EXPECT_EQ(read.keys, profile.keys);
  EXPECT_EQ(JsonFormatOf(text), kLibraryFormat);
}

TEST(ProfileLibraryText, RefusesEachFaultWithItsReason) {
  struct Case {
    std::string text;
    const char* says;
  };
  // The last row is only spaces and would fail as JSON too, so its message shows that the size is
  // checked before parsing. Removing entry 3 moves the later keys up one place, and the reason
  // still has to name the key that is gone.
  const Case cases[] = {
      {"{\"format\": ", "not valid JSON"},
      {"[1]", "not a library profile"},
      {Faulty([](Json& j) { j["format"] = "korvo-arcade-backup"; }), "not a library profile"},
      {Faulty([](Json& j) { j["version"] = 2; }), "version 2, newer than this tool reads (1)"},
      {Faulty([](Json& j) { j["version"] = 0; }), "version 0, which does not exist"},
      {Faulty([](Json& j) { j["version"] = "1"; }), "\"version\" is not a whole number"},
      {Faulty([](Json& j) { j["name"] = ""; }), "the name is empty"},
      {Faulty([](Json& j) { j["name"] = "   "; }), "the name is only spaces"},
      {Faulty([](Json& j) { j["name"] = std::string(33, 'x'); }), "33 characters long"},
      {Faulty([](Json& j) { j.erase("name"); }), "\"name\" is not text"},
      {Faulty([](Json& j) { j["keys"].erase(3); }), "key 3 (KEY3) is missing"},
      {Faulty([](Json& j) { j["keys"][7]["speed"] = 140; }), "key 7 (D-LEFT): speed 140 is outside 20..100"},
      {std::string(kLibraryFileCap + 1, ' '), "larger than 64 KiB"},
  };
  for (const Case& c : cases) {
    // The output starts with a known name, so a reader that filled it before finding the fault
    // would be noticed.
    LibraryProfile read = Sample("kept");
    std::string error;
    EXPECT_FALSE(ReadLibraryText(c.text, read, error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(read.name, "kept") << "a refused file changes nothing";
  }
}

// The list's turbo column names what the tournament check counts: hidden keys too, and never the
// bit that key 23's own function sets.
TEST(ProfileLibraryText, TurboKeyNamesFollowTheChecksRule) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, ButtonCode>> turbo;  // key, its function
    const char* names;
  };
  const Case cases[] = {
      {"none", {}, ""},
      {"a shown key", {{14, 14}}, "A"},
      {"a hidden key", {{0, 0}}, "KEY0"},
      {"a hidden and a shown key", {{0, 0}, {14, 10}}, "KEY0, A"},
      {"key 23's own function", {{kKeyCount - 1, kTurboFlagFunction}}, ""},
  };
  for (const Case& c : cases) {
    LibraryProfile profile = Sample();
    // Sample turns turbo on for key 14, so it is cleared here and only the keys of the case count.
    // The names come out in key order, joined by a comma and a space.
    profile.keys[14].turbo_on = false;
    for (const auto& [key, function] : c.turbo) profile.keys[key] = {key, function, 20, true, false};
    EXPECT_EQ(TurboKeyNames(profile.keys), c.names) << c.what;
  }
}

TEST(ProfileLibraryNames, FileNamesAreSafeAndNeverAPath) {
  // ASCII letters become lower case, and a run of characters that are not kept becomes one dash,
  // with none left at either end: in "Tekken 8 / Jin" the space, slash and space give a single
  // dash. A name with nothing left falls back to "profile". The invisible direction and zero-width
  // characters are replaced like punctuation.
  const std::pair<std::string, std::string> cases[] = {
      {"SF6 ranked", "sf6-ranked"},
      {"../../etc/passwd", "etc-passwd"},
      {".", "profile"},
      {"...", "profile"},
      {"Tekken 8 / Jin", "tekken-8-jin"},
      {"スト6", "スト6"},
      {"a\u202Eb\u200Bc", "a-b-c"},
      {"C:\\x*?\"<>|", "c-x"},
      {"shmup_turbo", "shmup_turbo"},
  };
  for (const auto& [name, stem] : cases) EXPECT_EQ(LibraryFileStem(name), stem) << name;
  // Forty characters are more than a profile name may have, but the stem is limited by bytes
  // alone, and 40 is under 64.
  const std::string long_name(40, 'x');
  EXPECT_EQ(LibraryFileStem(long_name), long_name);
  std::string cjk;
  // Each character takes three bytes in UTF-8, 96 in all. The longest stem of whole characters
  // within 64 bytes is 21 of them, or 63 bytes.
  for (int i = 0; i < 32; ++i) cjk += "字";
  const std::string stem = LibraryFileStem(cjk);
  EXPECT_LE(stem.size(), 64u);
  EXPECT_EQ(stem.size() % 3, 0u) << "cut between whole characters";
  EXPECT_EQ(LibraryNameFault("\xff"), "the name is not UTF-8 text");
  // The first character is the full-width space, which counts as a space like the ASCII one after
  // it.
  EXPECT_EQ(LibraryNameFault("　 "), "the name is only spaces");
  EXPECT_EQ(LibraryNameFault("Street"), "");
}

TEST_F(LibraryFolderTest, BadFilesAreListedWithTheirReasonAndTheRestStaysUsable) {
  ASSERT_TRUE(AddLibraryFile(Folder(), Sample("Street")).has_value());
  ASSERT_TRUE(AddLibraryFile(Folder(), Sample("Tekken")).has_value());
  Put("broken.json", "{\"format\": ");
  Put("newer.json", Faulty([](Json& j) { j["version"] = 7; }));
  Put("huge.json", std::string(kLibraryFileCap + 1, ' '));
  Put("twin.json", WriteLibraryText(Sample("STREET")));  // the same name as street.json, by letter case
  Put("notes.txt", "not a library file, not read");
  Put(".hidden.json", "{");
  ASSERT_EQ(::mkdir((Folder() + "/folder.json").c_str(), 0700), 0);
  // Opening a pipe for reading normally waits for a writer, and none exists here, so a reader that
  // did not look at the file type first could hang the test.
  ASSERT_EQ(::mkfifo((Folder() + "/pipe.json").c_str(), 0600), 0);

  const Library library = ReadLibrary(Folder());
  EXPECT_EQ(library.fault, "");
  std::map<std::string, std::string> faults;
  for (const LibraryEntry& entry : library.entries) faults[entry.file] = entry.fault;
  // Ten entries exist in the folder, and notes.txt and the dot file are skipped. The count is
  // asserted before the lookups, because operator[] adds an empty text for an absent file, which
  // would look like a file without a fault.
  ASSERT_EQ(faults.size(), 8u);
  EXPECT_EQ(faults["street.json"], "");
  EXPECT_EQ(faults["tekken.json"], "");
  EXPECT_NE(faults["broken.json"].find("broken.json is not used: the file is not valid JSON"), std::string::npos);
  EXPECT_NE(faults["newer.json"].find("version 7, newer than this tool reads"), std::string::npos);
  EXPECT_NE(faults["huge.json"].find("larger than 64 KiB"), std::string::npos);
  EXPECT_EQ(faults["twin.json"],
            "twin.json is not used: it gives the name \"STREET\", which street.json gives already; rename or remove one "
            "of them.");
  EXPECT_NE(faults["folder.json"].find("is not a regular file"), std::string::npos);
  EXPECT_NE(faults["pipe.json"].find("is not a regular file"), std::string::npos);
  // Names are compared without regard to letter case, and the usable street.json is found, not its
  // refused twin.
  ASSERT_NE(library.Find("street"), nullptr);
  EXPECT_EQ(library.Find("street")->file, "street.json");
  EXPECT_EQ(library.FreeName("Street"), "Street (2)");
  EXPECT_EQ(library.FreeName("Other"), "Other");
  ASSERT_TRUE(AddLibraryFile(Folder(), Sample(std::string(32, 'x'))).has_value());
  std::string kanji;
  for (int i = 0; i < 32; ++i) kanji += "字";
  ASSERT_TRUE(AddLibraryFile(Folder(), Sample(kanji)).has_value());
  const Library full = ReadLibrary(Folder());
  // The suffix " (2)" takes four of the 32 characters allowed, so the name is first shortened to
  // 28. For the kanji name that is 28 * 3 = 84 bytes, as the limit counts characters.
  EXPECT_EQ(full.FreeName(std::string(32, 'x')), std::string(28, 'x') + " (2)") << "still a name the board can hold";
  EXPECT_EQ(full.FreeName(kanji), kanji.substr(0, 28 * 3) + " (2)") << "cut between whole characters";
}

TEST_F(LibraryFolderTest, MissingFolderIsAnEmptyLibraryAndAFolderThatCannotBeMadeSaysWhy) {
  const Library none = ReadLibrary(PathOf("nowhere"));
  EXPECT_TRUE(none.entries.empty());
  EXPECT_EQ(none.fault, "");
  WriteBytes(PathOf("file"), "x");
  EXPECT_FALSE(MakeLibraryFolder(PathOf("file/profiles")));
  // Read right after the call, since a later library call may overwrite errno.
  EXPECT_EQ(errno, ENOTDIR);
  EXPECT_TRUE(MakeLibraryFolder(PathOf("a/b/c")));
  struct stat info {};
  ASSERT_EQ(::stat(PathOf("a/b/c").c_str(), &info), 0);
  // The folder is open to its owner only; the mask drops the file type bits from the mode.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(LibraryFolderTest, NamesThatMakeTheSameFileNameGetTheirOwnFile) {
  EXPECT_EQ(AddLibraryFile(Folder(), Sample("SF6 ranked")), "sf6-ranked.json");
  // The exclamation mark leaves a trailing dash that is trimmed, so the stem equals the first one.
  // The three names still differ as names, so only the file name needs a number.
  EXPECT_EQ(AddLibraryFile(Folder(), Sample("sf6 RANKED!")), "sf6-ranked-2.json");
  EXPECT_EQ(AddLibraryFile(Folder(), Sample("sf6/ranked")), "sf6-ranked-3.json");
  EXPECT_EQ(ReadLibrary(Folder()).entries.size(), 3u);
}

TEST_F(LibraryFolderTest, ConcurrentSavesLeaveWholeFiles) {
  // Two writers replace one file while a reader reads it: the reader only ever sees a whole profile.
  const std::string file = *AddLibraryFile(Folder(), Sample("Street"));
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done) {
      std::string bytes;
      LibraryProfile read;
      std::string error;
      // Only a read that succeeded is judged; text that then fails to parse counts as torn.
      if (ReadBoundedFile(Folder() + "/" + file, bytes, kLibraryFileCap) == ReadStatus::Ok &&
          !ReadLibraryText(bytes, read, error)) {
        ++torn;
      }
    }
  });
  std::vector<std::thread> writers;
  for (int w = 0; w < 2; ++w) {
    writers.emplace_back([&, w] {
      // The two names differ in length, so writing in place could leave the tail of the longer
      // text behind the shorter one. The file keeps its name even when the profile inside is
      // called differently. w is captured by value because the loop goes on changing it.
      for (int i = 0; i < 40; ++i) EXPECT_TRUE(ReplaceLibraryFile(Folder(), file, Sample(w == 0 ? "Street" : "Street 2")));
    });
  }
  for (std::thread& writer : writers) writer.join();
  // Set only after both writers have finished, so the reader overlaps all 80 replacements. It is
  // joined before torn is read, which makes the count final.
  done = true;
  reader.join();
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(ReadLibrary(Folder()).entries.size(), 1u) << "no temporary file is left";
}
