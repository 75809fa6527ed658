#include "config/message.h"

#include "config/names.h"

std::string Untranslated(const char* english) { return english; }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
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
