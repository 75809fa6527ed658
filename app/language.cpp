// The interface language follows the locale, by the one rule of config/ui_language.h that the
// command line follows too, so both read and write names in the same code page.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "app/application.h"
#include "app/main_window.h"
#include "config/ui_language.h"

int UiLanguageFromLocaleName(const QString& name) { return UiLanguageFromLocaleName(name.toStdString()); }

Language DetectUiLanguage() { return static_cast<Language>(UiLanguageFromEnvironment()); }

QTranslator* InstallQtTranslations(int ui_language) {
  if (ui_language == kEnglish || !QCoreApplication::instance()) return nullptr;
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QString catalogue = QString("qtbase_") + LanguageFileName(ui_language);
  if (!translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}
