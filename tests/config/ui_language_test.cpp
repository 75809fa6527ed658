/*
 * Checks how a locale name, or the environment, is turned into one of seven interface languages,
 * and which code page and file name belong to each. The first test runs names through the lookup
 * functions one by one. The second sets the locale variables for each case through a guard object,
 * so the process gets its own values back before the next case starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "config/codepage.h"
#include "config/ui_language.h"

namespace {

// One row per locale name: the language it asks for, that language's code page and files.
TEST(UiLanguage, LocaleGivesLanguageCodePageAndFiles) {
  struct Case {
    const char* locale;
    int language;
    const char* code_page;
    const char* file_name;
  };
  // The encoding and any modifier after it are ignored: zh_TW.Big5@x still gives CP950. Chinese
  // needs a region or script that decides between the two forms, so plain zh and zh_MY give
  // English. The language part is compared whole, which is why jam is not taken for ja. Regions of
  // Spanish and Portuguese do not matter.
  const Case cases[] = {
      {"zh_TW.UTF-8", kTraditionalChinese, "CP950", "zh_TW"},
      {"zh_TW.Big5@x", kTraditionalChinese, "CP950", "zh_TW"},
      {"zh-Hant-TW", kTraditionalChinese, "CP950", "zh_TW"},
      {"zh_HK.UTF-8", kTraditionalChinese, "CP950", "zh_TW"},
      {"zh-Hant-HK", kTraditionalChinese, "CP950", "zh_TW"},
      {"zh_CN.UTF-8", kSimplifiedChinese, "CP936", "zh_CN"},
      {"zh_CN.GB18030", kSimplifiedChinese, "CP936", "zh_CN"},
      {"zh_SG", kSimplifiedChinese, "CP936", "zh_CN"},
      {"zh-Hans-CN", kSimplifiedChinese, "CP936", "zh_CN"},
      {"ja_JP.UTF-8", kJapanese, "CP932", "ja"},
      {"ja", kJapanese, "CP932", "ja"},
      {"ko_KR.EUC-KR", kKorean, "CP949", "ko"},
      {"es_ES.UTF-8", kSpanish, "WINDOWS-1252", "es"},
      {"es_MX", kSpanish, "WINDOWS-1252", "es"},
      {"pt_BR.UTF-8", kBrazilianPortuguese, "WINDOWS-1252", "pt_BR"},
      {"pt_PT.UTF-8", kBrazilianPortuguese, "WINDOWS-1252", "pt_BR"},
      {"en_US.UTF-8", kEnglish, "WINDOWS-1252", "en"},
      {"en_GB", kEnglish, "WINDOWS-1252", "en"},
      {"fr_FR.UTF-8", kEnglish, "WINDOWS-1252", "en"},
      {"de", kEnglish, "WINDOWS-1252", "en"},
      {"zh", kEnglish, "WINDOWS-1252", "en"},
      {"zh_MY", kEnglish, "WINDOWS-1252", "en"},
      {"jam", kEnglish, "WINDOWS-1252", "en"},
      {"C", kEnglish, "WINDOWS-1252", "en"},
      {"C.UTF-8", kEnglish, "WINDOWS-1252", "en"},
      {"POSIX", kEnglish, "WINDOWS-1252", "en"},
      {"", kEnglish, "WINDOWS-1252", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const int language = UiLanguageFromLocaleName(c.locale);
    EXPECT_EQ(language, c.language);
    EXPECT_STREQ(NarrowCodePageName(language), c.code_page);
    EXPECT_STREQ(LanguageFileName(language), c.file_name);
    // In this table the languages outside the Western code page are exactly the CJK ones, so the
    // expected flag follows from the code page column.
    EXPECT_EQ(IsCjkLanguage(language), std::string(c.code_page) != "WINDOWS-1252");
  }
  EXPECT_EQ(AllLanguages().size(), 7u);
  EXPECT_EQ(AllLanguages().front(), kEnglish);
}

// Sets the four variables for one case and puts the old values back afterwards.
class Environment {
 public:
  // A variable that the case does not list is removed, not left alone, so the settings of the
  // machine running the test cannot affect the result.
  explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      // The old text is copied before Set runs, as changing the variable may invalidate the
      // pointer from getenv. Unset and empty are kept apart, because the restore has to tell them
      // apart too.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      Set(name, values.contains(name) ? values.at(name) : std::nullopt);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value);
  }
  // A copy would restore the variables a second time, possibly in the middle of a later case.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(UiLanguage, EnvironmentIsReadInGettextsOrder) {
  struct Case {
    std::map<std::string, std::optional<std::string>> variables;
    int language;
  };
  // The first non-empty value of LC_ALL, LC_MESSAGES and LANG gives the locale. Unless that is the
  // C locale, a non-empty LANGUAGE then replaces it, and the first supported entry in its list
  // wins: fr:de:zh_TW:ko skips two and gives Traditional Chinese. English counts as supported, so
  // en_GB:ja stops there. A list without a supported entry gives English and does not fall back to
  // LANG.
  const Case cases[] = {
      {{{"LANG", "ja_JP.UTF-8"}}, kJapanese},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, kKorean},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, kSpanish},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", ""}}, kJapanese},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "zh_CN"}}, kSimplifiedChinese},
      {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "pt_BR:en"}}, kBrazilianPortuguese},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:en"}}, kJapanese},
      // The C locale means untranslated text, whatever LANGUAGE says, as gettext has it.
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "C"}, {"LANGUAGE", "ja:en"}}, kEnglish},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "POSIX"}, {"LANGUAGE", "ja"}}, kEnglish},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "C"}, {"LANGUAGE", "ja"}}, kEnglish},
      {{{"LANG", "C"}, {"LANGUAGE", "pt_BR:en"}}, kEnglish},
      {{{"LANGUAGE", "ja"}}, kEnglish},  // no locale at all is the C locale
      {{{"LANG", "C"}, {"LC_ALL", "ja_JP.UTF-8"}, {"LANGUAGE", "ko"}}, kKorean},
      {{{"LANG", "C"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, kJapanese},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr:de:zh_TW:ko"}}, kTraditionalChinese},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en_GB:ja"}}, kEnglish},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr"}}, kEnglish},
      {{{"LANG", "ko_KR.UTF-8"}, {"LANGUAGE", ""}}, kKorean},
      {{}, kEnglish},
  };
  for (const Case& c : cases) {
    // Lives until the end of this loop pass, so the variables are still set when the next line
    // reads them.
    Environment environment(c.variables);
    EXPECT_EQ(UiLanguageFromEnvironment(), c.language) << ::testing::PrintToString(c.variables);
  }
}

}  // namespace
