// games.conf: the input is the rules file. Whatever it holds, it is either accepted with rules
// whose names are trimmed, non-empty and each written once (letter case aside), every slot in
// range; or refused with one message naming a line of the file and no rules. Read through the
// bounded reader, the file gives the same answer as its text.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "config/file_io.h"
#include "config/games_rules.h"
#include "config/key_data.h"
#include "config/profile_library.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const GameRules parsed = ParseGameRules(text);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (parsed.ok()) {
    FUZZ_CHECK(parsed.error_line == 0);
    FUZZ_CHECK(static_cast<int>(parsed.rules.size()) <= lines);
    std::unordered_set<std::string> names;
    for (const GameRule& rule : parsed.rules) {
      FUZZ_CHECK(!rule.name.empty());
      FUZZ_CHECK(rule.name.front() != ' ' && rule.name.front() != '\t' && rule.name.front() != '#');
      FUZZ_CHECK(rule.name.back() != ' ' && rule.name.back() != '\t' && rule.name.back() != '\r');
      FUZZ_CHECK(rule.name.find('\n') == std::string::npos && rule.name.find('=') == std::string::npos);
      FUZZ_CHECK(rule.slot >= 0 && rule.slot < kSlotCount);
      FUZZ_CHECK(rule.profile.empty() || LibraryNameFault(rule.profile).empty());
      FUZZ_CHECK(rule.profile.find('\n') == std::string::npos);
      std::string folded = rule.name;
      std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) { return std::tolower(c); });
      FUZZ_CHECK(names.insert(folded).second);
    }
  } else {
    FUZZ_CHECK(parsed.error_line >= 1 && parsed.error_line <= lines);
    FUZZ_CHECK(parsed.rules.empty());
  }

  if (size > kGameRulesFileCap) return 0;  // refused by its size instead
  static MemFile file;
  const GameRules read = ReadGameRules(file.Put(data, size));
  FUZZ_CHECK(read.error == parsed.error && read.error_line == parsed.error_line);
  FUZZ_CHECK(read.rules == parsed.rules);
  return 0;
}
