/*
 * Finds a message by language and exact English text in the build-time table, then fills in its
 * arguments; both public functions share this search, which returns the English itself when no row
 * matches.
 */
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
  return Fill(Translated(ui_language, english), args);
}

Translate CliTranslate(int ui_language) {
  return [ui_language](const char* english) { return std::string(Translated(ui_language, english)); };
}
