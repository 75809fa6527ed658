/*
 * Translates between the numbers used inside the program and the names a person types or reads.
 * Slots count from 0 inside and from 1 in text, while keys and functions share one range of codes.
 * Parsers return nothing for text they do not know, leaving the message to the caller. The
 * function parser compares against the names that FunctionName produces, so the table of labels
 * serves both directions.
 */
#include "names.h"

#include <algorithm>
#include <charconv>

#include "tables.h"

namespace {

// Remap screen labels by ButtonCode; empty where no screen shows the code.
constexpr std::array<std::string_view, kKeyCount> kShownFunctionNames = {
    "",   "LSB", "RSB", "",  "D-UP", "D-RIGHT", "D-DOWN", "D-LEFT", "LT", "RT", "LB", "RB",
    "Y",  "B",   "A",   "X", "",     "",        "",       "",       "",   "",   "NONE", ""};
constexpr std::string_view kUnshownPrefix = "KEY";

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "3x", " 3" and "+3" are refused, and so is a value too
  // large for int. A minus sign does parse, so callers check the lower bound themselves.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// ASCII only, whatever the locale: std::tolower would also fold single bytes of other letters in
// a Latin-1 locale, and split UTF-8 names differently from one locale to the next.
bool SameText(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // With both ends given, std::equal also compares the lengths, so "o" does not match "og".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

const std::array<std::string_view, kConsoleCount> ConsoleShortNames = {"one", "360", "og"};

std::string SlotName(int slot) {
  // Slot 5 with four profiles per console gives 5 / 4 = 1, "360", and 5 % 4 + 1 = 2, hence
  // "360/2". The slot indexes the array unchecked, so it must lie in 0..kSlotCount - 1.
  return std::string(ConsoleShortNames[slot / kProfileCount]) + "/" + std::to_string(slot % kProfileCount + 1);
}

std::optional<int> ParseSlot(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    const std::optional<int> number = ParseNumber(text);
    if (!number || *number < 1 || *number > kSlotCount) return std::nullopt;
    return *number - 1;
  }
  const std::optional<int> profile = ParseNumber(text.substr(slash + 1));
  if (!profile || *profile < 1 || *profile > kProfileCount) return std::nullopt;
  for (int console = 0; console < kConsoleCount; ++console) {
    if (SameText(text.substr(0, slash), ConsoleShortNames[console])) return SlotNumber(console, *profile - 1);
  }
  return std::nullopt;
}

std::string FunctionName(ButtonCode code) {
  if (code < 0 || code >= kKeyCount) return "?";
  if (!kShownFunctionNames[code].empty()) return std::string(kShownFunctionNames[code]);
  return std::string(kUnshownPrefix) + std::to_string(code);
}

std::string KeyName(ButtonCode key) {
  if (key == kNoFunction) return std::string(kUnshownPrefix) + std::to_string(key);
  return FunctionName(key);
}

std::string AllFunctionNames() {
  std::string names;
  for (ButtonCode code = 0; code < kKeyCount; ++code) names += (code == 0 ? "" : ", ") + FunctionName(code);
  return names;
}

std::optional<ButtonCode> ParseFunction(std::string_view text, bool allow_default) {
  // "DEFAULT" is no code of the table, so without allow_default it falls through the loop and
  // gives nothing.
  if (allow_default && SameText(text, kDefaultChoiceName)) return kOwnFunction;
  // Named once: a library of many files parses 24 names in each.
  static const std::array<std::string, kKeyCount> kNames = [] {
    std::array<std::string, kKeyCount> names;
    for (ButtonCode code = 0; code < kKeyCount; ++code) names[code] = FunctionName(code);
    return names;
  }();
  for (ButtonCode code = 0; code < kKeyCount; ++code) {
    if (SameText(text, kNames[code])) return code;
  }
  return std::nullopt;
}

std::optional<ButtonCode> ParseKey(std::string_view text) {
  // Labels come first, the numbered form second. "KEY22" is not in the label table, where code 22
  // is "NONE", so it is the second half that reads it; "KEY5" likewise gives the key also called
  // "D-RIGHT".
  if (const std::optional<ButtonCode> key = ParseFunction(text, false)) return key;
  // The text must be longer than the prefix, so a bare "KEY" is refused before its number is
  // parsed.
  if (text.size() <= kUnshownPrefix.size() || !SameText(text.substr(0, kUnshownPrefix.size()), kUnshownPrefix)) {
    return std::nullopt;
  }
  const std::optional<int> number = ParseNumber(text.substr(kUnshownPrefix.size()));
  if (!number || *number < 0 || *number >= kKeyCount) return std::nullopt;
  return *number;
}
