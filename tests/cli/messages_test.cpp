// Every message a reader of the backup file, of games.conf and of outside files can give, in
// every interface language: each text it is made of has its translation, and a translated
// sentence is not left in English.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli/messages.h"
#include "config/backup_file.h"
#include "config/file_io.h"
#include "config/games_rules.h"
#include "config/profile_library.h"
#include "config/ui_language.h"

namespace {

using Json = nlohmann::ordered_json;

// A backup every check accepts.
Json GoodBackup() {
  // The name fields and the text members keep the defaults of Backup; just the keys need values
  // here. This backup has to pass, because a fault of its own could be reported in place of the
  // one an edit adds.
  Backup backup;
  for (ProfileStatus& profile : backup.profiles) {
    for (int k = 0; k < kKeyCount; ++k) {
      // The last key takes code 0 as its function while the others keep their own code; the
      // library sample further down uses the same mapping.
      profile.keys[k].mapped_code = k == kKeyCount - 1 ? 0 : k;
      profile.keys[k].turbo_speed = 20;
    }
  }
  return Json::parse(WriteBackupText(backup, kEnglish));
}

using Edit = std::function<void(Json&)>;

// The backup with one fault, as text.
std::string Faulty(const Edit& edit) {
  // Each call builds a new backup, so one edit never carries over into the next case.
  Json json = GoodBackup();
  edit(json);
  return json.dump(1);
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Every fault the backup reader names, one case each.
std::vector<std::string> FaultyBackups() {
  // These texts cannot come from editing a parsed document: broken JSON, nesting nine deep, one
  // byte over the file cap, and members written twice, which a parsed object would not keep. The
  // long array holds 20,001 numbers, and counting the array itself 20,002 values, past the cap of
  // 16,384.
  const std::string good = GoodBackup().dump(1);
  std::vector<std::string> texts = {
      "{\"format\": ",
      "445255818e4515555",
      "[1]",
      std::string(9, '[') + std::string(9, ']'),
      std::string(kBackupFileCap + 1, ' '),
      "[0" + Repeated(",0", 20000) + "]",
      std::string(good).insert(1, "\"slots\": [],"),
      std::string(good).insert(good.find("\"turbo\""), "\"turbo\": true, "),
  };
  // Indexing a json object with a name it lacks adds that member, so these names must match what
  // WriteBackupText writes, or an edit stops hitting its target. Of the name_hex cases, 66 digits
  // make 33 bytes, one more than the 32 of a name, and "41ff" is an A followed by 0xFF, the byte
  // that ends a name on the board.
  const std::vector<Edit> edits = {
      [](Json& j) { j["format"] = "other"; },
      [](Json& j) { j["version"] = 2; },
      [](Json& j) { j["version"] = 0; },
      [](Json& j) { j["version"] = "1"; },
      [](Json& j) { j.erase("slots"); },
      [](Json& j) { j["slots"] = 1; },
      [](Json& j) { j["slots"][0] = 1; },
      [](Json& j) { j["slots"][0].erase("console"); },
      [](Json& j) { j["slots"][0]["console"] = 1; },
      [](Json& j) { j["slots"][0]["profile"] = 9; },
      [](Json& j) { j["slots"][1] = j["slots"][0]; },
      [](Json& j) { j["slots"].erase(1); },
      [](Json& j) { j["slots"][0]["name_hex"] = "xyz"; },
      [](Json& j) { j["slots"][0]["name_hex"] = std::string(66, 'a'); },
      [](Json& j) { j["slots"][0]["name_hex"] = "41ff"; },
      [](Json& j) { j["slots"][0]["name"] = "other"; },
      [](Json& j) {
        // With name_hex gone the text alone decides, and U+4E00 has no byte in the English code
        // page. Left in place, name_hex would make this a mismatch case instead.
        j["slots"][0].erase("name_hex");
        j["slots"][0]["name"] = "\u4e00";
      },
      [](Json& j) { j["slots"][0]["keys"] = 1; },
      [](Json& j) { j["slots"][0]["keys"][0] = 1; },
      [](Json& j) { j["slots"][0]["keys"][0].erase("key"); },
      [](Json& j) { j["slots"][0]["keys"][0]["key"] = "JUMP"; },
      [](Json& j) { j["slots"][0]["keys"][1]["key"] = "KEY0"; },
      [](Json& j) { j["slots"][0]["keys"].erase(3); },
      [](Json& j) { j["slots"][0]["keys"][0]["function"] = "JUMP"; },
      [](Json& j) { j["slots"][0]["keys"][0]["turbo"] = 1; },
      [](Json& j) { j["slots"][0]["keys"][0]["speed"] = 140; },
      [](Json& j) { j["slots"][0]["keys"][0]["function"] = "KEY23"; },
      [](Json& j) {
        // Both changes are needed: the case is turbo switched on for a key whose function is NONE.
        j["slots"][0]["keys"][0]["function"] = "NONE";
        j["slots"][0]["keys"][0]["turbo"] = true;
      },
  };
  for (const Edit& edit : edits) texts.push_back(Faulty(edit));
  return texts;
}

// The text with its first `from` replaced by `to`.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
  // The text must contain `from`. If it does not, find gives npos and replace throws
  // std::out_of_range, so a stale pattern ends the test rather than passing on an unedited text.
  return text.replace(text.find(from), from.size(), to);
}

// Every fault of games.conf and every refusal of an outside file.
std::vector<std::function<std::string(const Translate&)>> OtherMessages() {
  // Each entry is a function that waits for its Translate, so the same case can be run again for
  // each language.
  std::vector<std::function<std::string(const Translate&)>> messages;
  // In turn: no equals sign, no process name, an unknown slot, and one name twice in different
  // case.
  for (const char* rules : {"a og/1", " = og/1", "a = og/9", "a = 1\nA = 2"}) {
    messages.push_back([rules](const Translate& t) { return ParseGameRules(rules, t).error; });
  }
  for (const ReadStatus status : {ReadStatus::NotRegular, ReadStatus::TooLarge, ReadStatus::Missing}) {
    // The status is handed over directly, so no oversized or irregular file has to be set up.
    messages.push_back([status](const Translate& t) { return FileRefusal(t, status, "/x", kBackupFileCap); });
  }
  // The profile library's reader: its own faults, and the backup's key checks at its top level.
  LibraryProfile street;
  street.name = "Street";
  for (int k = 0; k < kKeyCount; ++k) street.keys[k] = {k, k == kKeyCount - 1 ? 0 : k, 20, false, false};
  const std::string library = WriteLibraryText(street);
  // The first text is a bare foreign format; the others are the written library with one piece
  // replaced. The patterns include the writer's spacing after the colon. Turning KEY3 into KEY0
  // leaves KEY0 twice and KEY3 absent.
  const std::vector<std::string> libraries = {
      "{\"format\": \"other\"}",
      Edited(library, "\"Street\"", "\"\""),
      Edited(library, "\"Street\"", "\"   \""),
      Edited(library, "\"Street\"", "\"" + std::string(40, 'x') + "\""),
      Edited(library, "\"version\": 1", "\"version\": 9"),
      Edited(library, "\"key\": \"KEY3\"", "\"key\": \"KEY0\""),
  };
  for (const std::string& text : libraries) {
    // The text is captured by value because the function runs after `libraries` is gone.
    messages.push_back([text](const Translate& t) {
      LibraryProfile profile;
      std::string error;
      EXPECT_FALSE(ReadLibraryText(text, profile, error, t)) << text.substr(0, 200);
      return error;
    });
  }
  messages.push_back([](const Translate& t) { return ChoiceList(t, {"5", "10", "15", "20", "25"}); });
  messages.push_back([](const Translate& t) { return ItemList(t, {"one/1", "og/2", "og/3"}); });
  return messages;
}

// A sentence (three words or more) left in English would be a missing translation; a place
// ("slot %1") or punctuation ("%1: %2") may read the same in a language.
bool IsSentence(const char* source) {
  // Words count only if they begin with a letter, so "slot %1" gives 1 and "%1: %2" gives 0. In
  // `expected "process name = slot"` the quoted word and the equals sign drop out, leaving
  // expected, name and slot: 3, a sentence.
  std::istringstream words(source);
  int count = 0;
  for (std::string word; words >> word;) count += std::isalpha(static_cast<unsigned char>(word.front())) ? 1 : 0;
  return count >= 3;
}

// Looks in the table itself, so a missing row shows as nullptr whatever CliTranslate returns for
// it. The scan relies on a closing row with a null source.
const char* TableTranslation(const char* language, const char* source) {
  for (const CliTranslation* row = kCliTranslations; row->source != nullptr; ++row) {
    if (std::strcmp(row->language, language) == 0 && std::strcmp(row->source, source) == 0) return row->translation;
  }
  return nullptr;
}

TEST(MessagesTest, EveryReachableMessageIsWholeInEveryLanguage) {
  std::vector<std::function<std::string(const Translate&)>> messages = OtherMessages();
  for (const std::string& text : FaultyBackups()) {
    messages.push_back([text](const Translate& t) {
      Backup backup;
      std::string error;
      // kEnglish stays fixed as the language of the names in the backup; the language of the
      // message comes from `t` alone.
      EXPECT_FALSE(ReadBackupText(text, kEnglish, backup, error, t)) << text.substr(0, 200);
      return error;
    });
  }
  std::set<std::string> sources;
  for (const Language language : AllLanguages()) {
    if (language == kEnglish) continue;
    const char* name = LanguageFileName(language);
    for (size_t i = 0; i < messages.size(); ++i) {
      // The number in the trace follows the order of the list: 0 to 14 come from OtherMessages, 15
      // onward from FaultyBackups.
      SCOPED_TRACE(std::string(name) + ", message " + std::to_string(i));
      const Translate cli = CliTranslate(language);
      // This wrapper stands between the reader and the real translation: it notes each source
      // text, checks its row, then returns what CliTranslate gives, so `said` is the finished
      // message.
      const std::string said = messages[i]([&](const char* source) {
        sources.insert(source);
        const char* translation = TableTranslation(name, source);
        EXPECT_NE(translation, nullptr) << "no translation of \"" << source << "\"";
        if (translation != nullptr && IsSentence(source)) {
          EXPECT_STRNE(translation, source) << "left in English";
        }
        return cli(source);
      });
      EXPECT_FALSE(said.empty());
      // These English words in a finished message point to a piece that was put in without passing
      // through the translation.
      EXPECT_EQ(said.find(" or "), std::string::npos) << said;
      EXPECT_EQ(said.find("the "), std::string::npos) << said;
    }
  }
  // A set, so a text asked for in several languages counts once.
  EXPECT_GE(sources.size(), 40u) << "the cases reach the readers' messages";
}

}  // namespace
