#include "ui_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

int UiLanguageFromLocaleName(std::string_view name) {
  // "zh_TW.UTF-8@euro" -> "zh_tw"; "zh-Hant-TW" -> "zh_hant_tw"
  std::string tag(name.substr(0, name.find_first_of(".@")));
  std::replace(tag.begin(), tag.end(), '-', '_');
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
  return (tag == "zh_tw" || tag == "zh_hant_tw") ? 1 : 2;
}

int UiLanguageFromEnvironment() {
  const char* language = std::getenv("LANGUAGE");
  if (language && *language) {
    const std::string_view first(language);
    return UiLanguageFromLocaleName(first.substr(0, first.find(':')));
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return UiLanguageFromLocaleName(value);
  }
  return UiLanguageFromLocaleName("");
}
