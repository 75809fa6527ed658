#include "ui_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The languages, with the primary subtag of a locale name that asks for each. Chinese is told
// apart by script or region (kChineseForms); every other match ignores the region.
struct LanguageRow {
  Language language;
  const char* file_name;
  const char* subtag;  // lower case; nullptr for the Chinese forms
  bool cjk;
};

const std::array<LanguageRow, 7> kLanguages = {{
    {kEnglish, "en", "en", false},
    {kTraditionalChinese, "zh_TW", nullptr, true},
    {kSimplifiedChinese, "zh_CN", nullptr, true},
    {kJapanese, "ja", "ja", true},
    {kKorean, "ko", "ko", true},
    {kSpanish, "es", "es", false},
    {kBrazilianPortuguese, "pt_BR", "pt", false},
}};

const LanguageRow& RowOf(int language) {
  for (const LanguageRow& row : kLanguages)
    if (row.language == language) return row;
  return kLanguages.front();
}

// The script or region subtag after "zh" that picks a written form of Chinese.
struct ChineseForm {
  const char* subtag;  // lower case
  Language language;
};
const std::array<ChineseForm, 6> kChineseForms = {{
    {"hant", kTraditionalChinese},
    {"tw", kTraditionalChinese},
    {"hk", kTraditionalChinese},
    {"hans", kSimplifiedChinese},
    {"cn", kSimplifiedChinese},
    {"sg", kSimplifiedChinese},
}};

// "zh_TW.UTF-8@euro" -> {"zh", "tw"}; "zh-Hant-TW" -> {"zh", "hant", "tw"}.
std::vector<std::string> Subtags(std::string_view name) {
  std::string tag(name.substr(0, name.find_first_of(".@")));
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
  std::vector<std::string> subtags;
  size_t start = 0;
  while (start <= tag.size()) {
    const size_t end = std::min(tag.find_first_of("_-", start), tag.size());
    subtags.push_back(tag.substr(start, end - start));
    start = end + 1;
  }
  return subtags;
}

// The language a locale name asks for, if it is one of ours.
std::optional<Language> KnownLanguage(std::string_view name) {
  const std::vector<std::string> subtags = Subtags(name);
  if (subtags.front() == "zh") {
    // the first subtag after "zh" that names a form decides ("zh-Hant-CN" is Traditional)
    for (size_t i = 1; i < subtags.size(); ++i) {
      for (const ChineseForm& form : kChineseForms)
        if (subtags[i] == form.subtag) return form.language;
    }
    return std::nullopt;
  }
  for (const LanguageRow& row : kLanguages)
    if (row.subtag && subtags.front() == row.subtag) return row.language;
  return std::nullopt;
}

const char* NonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::span<const Language> AllLanguages() {
  static const std::array<Language, kLanguages.size()> all = [] {
    std::array<Language, kLanguages.size()> languages{};
    for (size_t i = 0; i < kLanguages.size(); ++i) languages[i] = kLanguages[i].language;
    return languages;
  }();
  return all;
}

const char* LanguageFileName(int language) { return RowOf(language).file_name; }

bool IsCjkLanguage(int language) { return RowOf(language).cjk; }

int UiLanguageFromLocaleName(std::string_view name) { return KnownLanguage(name).value_or(kEnglish); }

int UiLanguageFromEnvironment() {
  const char* messages = nullptr;  // the locale of messages, as setlocale takes it
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if ((messages = NonEmptyVariable(variable)) != nullptr) break;
  }
  // gettext ignores LANGUAGE when the locale of messages is "C" (POSIX is the same locale, and
  // no variable at all means it too): such a session asked for untranslated text.
  if (messages == nullptr || std::string_view(messages) == "C" || std::string_view(messages) == "POSIX") return kEnglish;
  if (const char* preferences = NonEmptyVariable("LANGUAGE")) {
    std::string_view list(preferences);
    while (!list.empty()) {
      const size_t colon = std::min(list.find(':'), list.size());
      if (const std::optional<Language> known = KnownLanguage(list.substr(0, colon))) return *known;
      list.remove_prefix(std::min(colon + 1, list.size()));
    }
    return kEnglish;
  }
  return UiLanguageFromLocaleName(messages);
}
