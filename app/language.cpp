// The interface language: Traditional Chinese for Chinese as used in Taiwan, English otherwise.
#include <QLocale>
#include <QStringList>

#include "app/form1.h"

int UiLanguageFromLocaleName(const QString& name) {
  // "zh_TW.UTF-8@euro" -> "zh_tw"; "zh-Hant-TW" -> "zh_hant_tw"
  const QString tag = name.section('.', 0, 0).section('@', 0, 0).replace('-', '_').toLower();
  return (tag == "zh_tw" || tag == "zh_hant_tw") ? 1 : 2;
}

namespace {

// The first language the user asked for, from the environment in the order gettext reads it.
QString LanguageFromEnvironment() {
  const QString language = qEnvironmentVariable("LANGUAGE").section(':', 0, 0);
  if (!language.isEmpty()) return language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return value;
  }
  return {};
}

}  // namespace

int DetectUiLanguage() {
  const QStringList languages = QLocale::system().uiLanguages();
  if (!languages.isEmpty() && languages.first() != "C") return UiLanguageFromLocaleName(languages.first());
  return UiLanguageFromLocaleName(LanguageFromEnvironment());
}
