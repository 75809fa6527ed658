// games.conf: the profile each game gets while it runs. One rule a line, "process name = slot";
// a line whose first character other than blanks is '#' is a comment, blank lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct GameRule {
  std::string name;  // as written; matched without regard to letter case
  int slot = 0;
};

struct GameRules {
  std::vector<GameRule> rules;
  std::string error;   // empty when accepted; else what is wrong (or why the file could not be read)
  int error_line = 0;  // 1-based line of the fault; 0 when the file could not be read
  bool ok() const { return error.empty(); }
};

GameRules ParseGameRules(std::string_view text);

// Reads and parses the file. A missing file holds no rules; for an unreadable one `error` has the
// system's words.
GameRules ReadGameRules(const std::string& path);
