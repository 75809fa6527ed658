/*
 * Turns the text of a rules file into a list of GameRule, all or nothing: the first faulty line
 * drops the rules gathered so far and leaves its message and number. ReadGameRules fetches the
 * text under a cap, ParseGameRules walks it line by line, and ParseRuleLine checks one line
 * against the set of folded names that the parse carries along to catch duplicates.
 */
#include "config/games_rules.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "config/file_io.h"
#include "config/names.h"
#include "config/profile_library.h"

namespace {

// '\r' counts as a blank so that lines ending in "\r\n" parse like those ending in "\n".
constexpr std::string_view kBlanks = " \t\r";
// The word between the slot and a library profile's name.
constexpr std::string_view kProfileWord = "profile";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For "  a b " first is 2 and the last non-blank is 4, so 3 characters remain: "a b".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The name as SameText compares it.
std::string Folded(std::string_view name) {
  std::string folded(name);
  // Taking unsigned char keeps bytes above 0x7F from reaching tolower as negative values, which it
  // does not accept.
  std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) { return std::tolower(c); });
  return folded;
}

// The error of one rule line, or empty when it is a good rule (then stored in `rule`). `names`
// holds the folded names of the rules before it.
std::string ParseRuleLine(std::string_view line, std::unordered_set<std::string>& names, const Translate& translate,
                          GameRule& rule) {
  // The first '=' splits the line, so a process name cannot contain one, while a later '=' stays
  // in the text after it.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "expected \"process name = slot\"."));
  }
  const std::string_view name = Trimmed(line.substr(0, equals));
  std::string_view slot_text = Trimmed(line.substr(equals + 1));
  if (name.empty()) {
    return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the process name is missing before \"=\"."));
  }
  std::string_view profile;
  if (const size_t blank = slot_text.find_first_of(kBlanks); blank != std::string_view::npos) {
    std::string_view rest = Trimmed(slot_text.substr(blank));
    slot_text = slot_text.substr(0, blank);
    // The word must end the text or be followed by a blank, so "3 profiles X" is refused. In "3
    // profile My Pad" the slot is "3" and the name "My Pad".
    if (rest.substr(0, kProfileWord.size()) != kProfileWord ||
        (rest.size() > kProfileWord.size() && kBlanks.find(rest[kProfileWord.size()]) == std::string_view::npos)) {
      return Say(translate,
                 QT_TRANSLATE_NOOP("korvo-tavrel-cli", "expected \"process name = slot\" or \"process name = slot profile NAME\"."));
    }
    profile = Trimmed(rest.substr(kProfileWord.size()));
    if (std::string fault = LibraryNameFault(std::string(profile), translate); !fault.empty()) {
      return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the profile's name cannot be used: %1."), {fault});
    }
  }
  const std::optional<int> slot = ParseSlot(slot_text);
  if (!slot) return NotASlot(translate, slot_text);
  // Inserted last, once the rest of the line has passed; the insert doubles as the duplicate test,
  // so "Game" after "game" is refused.
  if (!names.insert(Folded(name)).second) {
    return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" already has a rule."), {name});
  }
  rule = {std::string(name), *slot, std::string(profile)};
  return {};
}

}  // namespace

GameRules ParseGameRules(std::string_view text, const Translate& translate) {
  GameRules result;
  std::unordered_set<std::string> names;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // Without the npos case, end + 1 would wrap to 0 and a last line lacking '\n' would be parsed
    // forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number matches the line an editor
    // shows.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    GameRule rule;
    std::string error = ParseRuleLine(line, names, translate, rule);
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

GameRules ReadGameRules(const std::string& path, const Translate& translate) {
  std::string text;
  const ReadStatus status = ReadBoundedFile(path, text, kGameRulesFileCap);
  // The empty result has no error, so ok() holds and a missing file is no fault.
  if (status == ReadStatus::Missing) return {};
  if (status != ReadStatus::Ok) {
    GameRules refused;
    // error_line keeps its 0, which tells a refused file from a faulty line.
    refused.error = FileRefusal(translate, status, path, kGameRulesFileCap);
    return refused;
  }
  return ParseGameRules(text, translate);
}
