#include "cli/messages.h"

#include <cstring>

#include "config/ui_language.h"

namespace {

const char* Translated(int ui_language, const char* english) {
  const char* language = LanguageFileName(ui_language);
  for (const CliTranslation* row = kCliTranslations; row->source != nullptr; ++row) {
    if (std::strcmp(row->language, language) == 0 && std::strcmp(row->source, english) == 0) return row->translation;
  }
  return english;
}

}  // namespace

std::string Say(int ui_language, const char* english, std::initializer_list<std::string_view> args) {
  const std::string_view pattern = Translated(ui_language, english);
  std::string out;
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
