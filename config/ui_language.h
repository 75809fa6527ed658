// The interface language rule without Qt: Traditional Chinese (1) for Chinese as used in
// Taiwan, English (2) otherwise. The language also picks the code page of profile names.
#pragma once

#include <string_view>

// "zh_TW.UTF-8@euro", "zh-Hant-TW" -> 1; anything else -> 2.
int UiLanguageFromLocaleName(std::string_view name);

// The first language the environment asks for, in the order gettext reads it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
int UiLanguageFromEnvironment();
