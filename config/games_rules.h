// games.conf: the profile each game gets while it runs. One rule a line, "process name = slot",
// or "process name = slot profile NAME" to put the profile library's NAME onto the slot first
// (everything after "profile " is the name, blanks inside it included); a line whose first
// character other than blanks is '#' is a comment, blank lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/message.h"

struct GameRule {
  std::string name;  // as written; matched without regard to letter case
  int slot = 0;
  std::string profile{};  // the library profile put onto the slot first; empty when none
  bool operator==(const GameRule&) const = default;
};

struct GameRules {
  std::vector<GameRule> rules;
  std::string error;   // empty when accepted; else a sentence in the reader's language
  int error_line = 0;  // 1-based line of the fault; 0 when the file itself was refused
  bool ok() const { return error.empty(); }
};

// Linear in the text's size.
GameRules ParseGameRules(std::string_view text, const Translate& translate = Untranslated);

// Reads (a regular file of at most kGameRulesFileCap bytes) and parses the file. A missing file
// holds no rules; of a refused one `error` names the file and what is wrong.
GameRules ReadGameRules(const std::string& path, const Translate& translate = Untranslated);
