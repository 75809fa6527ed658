/*
 * Maps a language to its embedded translation file and keeps that file's translator installed on
 * the application from an InterfaceTranslation's constructor to its destructor.
 */
#include "translations.h"

#include <QCoreApplication>
#include <string_view>

#include "config/ui_language.h"

QString TranslationFile(int language) {
  // File names are compared, not language numbers, so any language that shares English's file name
  // loads nothing.
  if (std::string_view(LanguageFileName(language)) == LanguageFileName(kEnglish)) return {};
  return QStringLiteral(":/translations/korvo_%1.qm").arg(QString::fromLatin1(LanguageFileName(language)));
}

InterfaceTranslation::InterfaceTranslation(int language) {
  const QString file = TranslationFile(language);
  if (file.isEmpty()) return;
  ok_ = translator_.load(file);
  if (ok_) installed_ = QCoreApplication::installTranslator(&translator_);
}

InterfaceTranslation::~InterfaceTranslation() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

std::string TranslateConfigText(const char* english) {
  return QCoreApplication::translate("korvo-tavrel-cli", english).toStdString();
}
