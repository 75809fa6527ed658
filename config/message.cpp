/*
 * Builds the sentences and lists shown to a person and cuts outside text to a bounded length. A
 * pattern is translated first and filled afterwards, so a translation may put its placeholders in
 * another order. Lists are folded item by item through the same filling step, and the slot
 * messages are built on top of them. Cutting counts UTF-8 characters rather than bytes. Nothing is
 * kept between calls.
 */
#include "config/message.h"

#include "config/names.h"

std::string Untranslated(const char* english) { return english; }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A character below '0' wraps to a huge number and fails the range test, as does 0 for a '%'
    // at the very end. One digit is read, so "%10" is argument 1 followed by "0".
    const size_t number = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '0') : 0;
    if (pattern[i] == '%' && number >= 1 && number <= args.size()) {
      out += *(args.begin() + (number - 1));
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …

bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The length in bytes of text's first max_chars characters (all of it when shorter).
size_t PrefixBytes(std::string_view text, size_t max_chars) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (Continues(text[i])) continue;
    // The count is compared before it grows: for "añb" and max_chars 2, 'b' at byte 3 is met with
    // chars at 2, so 3 bytes are kept.
    if (chars++ == max_chars) return i;
  }
  return text.size();
}

}  // namespace

std::string Bounded(std::string_view text, size_t max_chars) {
  const size_t keep = PrefixBytes(text, max_chars);
  if (keep == text.size()) return std::string(text);
  return std::string(text.substr(0, keep)) + std::string(kEllipsis);
}

std::string BoundedMessage(std::string_view text) {
  size_t end = 0;  // the end of the first kMessageLines lines, with the last one's line end
  for (size_t line = 0; line < kMessageLines && end < text.size(); ++line) {
    const size_t next = text.find('\n', end);
    end = next == std::string_view::npos ? text.size() : next + 1;
  }
  const std::string_view lines = text.substr(0, end);
  std::string shown = Bounded(lines, kMessageChars);
  if (end < text.size() && shown.size() == lines.size()) shown += kEllipsis;  // cut by the lines only
  return shown;
}

std::string Say(const Translate& translate, const char* english, std::initializer_list<std::string_view> args) {
  return Fill(translate(english), args);
}

namespace {

//: Between two items of a list, "one/1, og/2".
const char* const kListJoin = QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1, %2");
//: Before the last of a list of choices, "5, 10, 15, 20 or 25".
const char* const kChoiceJoin = QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 or %2");

std::string Joined(const Translate& translate, const std::vector<std::string>& items, const char* last_join) {
  if (items.empty()) return {};
  const std::string join = translate(kListJoin);
  std::string text = items.front();
  for (size_t i = 1; i < items.size(); ++i) {
    // The items 5, 10, 15 become "5, 10" and then "5, 10 or 15"; with two items the first join is
    // already the last. Fill does not scan inserted text again, so a "%1" inside an item stays as
    // it is.
    text = Fill(i + 1 == items.size() ? translate(last_join) : join, {text, items[i]});
  }
  return text;
}

}  // namespace

std::string ItemList(const Translate& translate, const std::vector<std::string>& items) {
  return Joined(translate, items, kListJoin);
}

std::string ChoiceList(const Translate& translate, const std::vector<std::string>& items) {
  return Joined(translate, items, kChoiceJoin);
}

std::string SlotChoices(const Translate& translate) {
  std::vector<std::string> ranges;
  for (const std::string_view family : ConsoleShortNames) {
    ranges.push_back(std::string(family) + "/1.." + std::string(family) + "/" + std::to_string(kProfileCount));
  }
  ranges.push_back("1.." + std::to_string(kSlotCount));
  return ChoiceList(translate, ranges);
}

std::string NotASlot(const Translate& translate, std::string_view text) {
  return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a slot; slots are %2."),
             {text, SlotChoices(translate)});
}
