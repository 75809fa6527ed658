// The interface language: Traditional Chinese for Chinese as used in Taiwan, English otherwise.
#include <QLocale>
#include <QStringList>

#include "app/main_window.h"
#include "config/ui_language.h"

int UiLanguageFromLocaleName(const QString& name) { return UiLanguageFromLocaleName(name.toStdString()); }

int DetectUiLanguage() {
  const QStringList languages = QLocale::system().uiLanguages();
  if (!languages.isEmpty() && languages.first() != "C") return UiLanguageFromLocaleName(languages.first());
  return UiLanguageFromEnvironment();
}
