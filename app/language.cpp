// The interface language: Traditional Chinese for Chinese as used in Taiwan, English otherwise.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "app/application.h"
#include "app/main_window.h"
#include "config/ui_language.h"

int UiLanguageFromLocaleName(const QString& name) { return UiLanguageFromLocaleName(name.toStdString()); }

int DetectUiLanguage() {
  const QStringList languages = QLocale::system().uiLanguages();
  if (!languages.isEmpty() && languages.first() != "C") return UiLanguageFromLocaleName(languages.first());
  return UiLanguageFromEnvironment();
}

QTranslator* InstallQtTranslations(int ui_language) {
  if (ui_language != 1 || !QCoreApplication::instance()) return nullptr;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}
