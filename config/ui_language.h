// The interface languages and the rule that picks one from the locale, without Qt. The language
// also picks the code page of profile names (config/codepage.h) and the translation file.
#pragma once

#include <span>
#include <string_view>

// The numbers of the first two are those the window has always used (1 Traditional Chinese,
// 2 English); functions take the language as an int.
enum Language : int {
  kTraditionalChinese = 1,
  kEnglish = 2,
  kSimplifiedChinese = 3,
  kJapanese = 4,
  kKorean = 5,
  kSpanish = 6,
  kBrazilianPortuguese = 7,
};

// Every interface language, English first.
std::span<const Language> AllLanguages();

// The name of a language's translation file and of Qt's own ("zh_TW", "ja", "pt_BR"; "en" for
// English), as in translations/korvo_<name>.ts. Unknown numbers give English's.
const char* LanguageFileName(int language);

// True for the languages written with CJK characters (both Chinese, Japanese, Korean), whose
// texts are set in the window's CJK fonts; false for the Latin-script ones.
bool IsCjkLanguage(int language);

// The language a locale name asks for: "zh_TW.UTF-8@euro", "zh-Hant-HK" -> Traditional
// Chinese; "zh_CN", "zh_SG", "zh-Hans" -> Simplified Chinese; "ja", "ko", "es", "pt" with any
// region -> Japanese, Korean, Spanish, Brazilian Portuguese; "en_*" and anything else -> English.
int UiLanguageFromLocaleName(std::string_view name);

// The language the environment asks for, in gettext's order: the locale of messages is LC_ALL,
// else LC_MESSAGES, else LANG (the first set and not empty). When it is "C" or "POSIX", or
// none is set, the text is untranslated: English, whatever LANGUAGE says. Otherwise LANGUAGE, a
// colon-separated list of preferences, decides when set (its first entry naming one of the
// languages above, English included, wins; none gives English), else the locale of messages.
// (Qt 6 reads LANGUAGE before the locale and does not make the exception for "C"; gettext does,
// and the tool follows gettext, as the rest of the desktop does.)
int UiLanguageFromEnvironment();
