#include "config/games_rules.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "config/file_io.h"
#include "config/names.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

// The error of one rule line, or empty when it is a good rule (then stored in `rule`).
std::string ParseRuleLine(std::string_view line, const std::vector<GameRule>& earlier, GameRule& rule) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "expected \"process name = slot\"";
  const std::string_view name = Trimmed(line.substr(0, equals));
  const std::string_view slot_text = Trimmed(line.substr(equals + 1));
  if (name.empty()) return "the process name is missing before \"=\"";
  const std::optional<int> slot = ParseSlot(slot_text);
  if (!slot) {
    return Quoted(slot_text) + " is not a slot; slots are one/1..one/4, 360/1..360/4, og/1..og/4 or 1..12";
  }
  const auto same = std::find_if(earlier.begin(), earlier.end(), [name](const GameRule& r) { return SameText(r.name, name); });
  if (same != earlier.end()) return Quoted(name) + " already has a rule";
  rule = {std::string(name), *slot};
  return {};
}

}  // namespace

GameRules ParseGameRules(std::string_view text) {
  GameRules result;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    GameRule rule;
    std::string error = ParseRuleLine(line, result.rules, rule);
    if (!error.empty()) {
      result.error_line = number;
      result.error = std::move(error);
      result.rules.clear();
      return result;
    }
    result.rules.push_back(std::move(rule));
  }
  return result;
}

GameRules ReadGameRules(const std::string& path) {
  std::string text;
  errno = 0;
  if (ReadWholeFile(path, text) == ReadStatus::Failed) {
    GameRules failed;
    failed.error = std::strerror(errno != 0 ? errno : EIO);
    return failed;
  }
  return ParseGameRules(text);
}
