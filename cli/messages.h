// The command line's messages in the interface language, from the window's translation files
// (translations/*.ts), turned into a table at build time so that the program needs no Qt.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "config/message.h"

struct CliTranslation {
  const char* language;     // the translation file's name: "zh_TW", "ja", "pt_BR"
  const char* source;       // the English message
  const char* translation;  // UTF-8
};
extern const CliTranslation kCliTranslations[];  // ends with a row of null pointers

// The message in the interface language (English when it has no translation), with %1, %2, …
// replaced by the arguments in turn.
std::string Say(int ui_language, const char* english, std::initializer_list<std::string_view> args = {});

// The translation into the interface language, for config/'s messages.
Translate CliTranslate(int ui_language);
