// The window's texts in the interface language, from the translations embedded at build time.
#pragma once

#include <QTranslator>
#include <string>

// Installs the translation of one interface language (a Language of config/ui_language.h) on
// the application for as long as it lives. English, the source language, installs nothing.
class InterfaceTranslation {
 public:
  explicit InterfaceTranslation(int language);
  ~InterfaceTranslation();
  InterfaceTranslation(const InterfaceTranslation&) = delete;
  InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

  // False when the language has a translation and it could not be loaded.
  bool ok() const { return ok_; }

 private:
  QTranslator translator_;
  bool installed_ = false;
  bool ok_ = true;
};

// The embedded translation file of a language (":/translations/korvo_ja.qm"); empty for English.
QString TranslationFile(int language);

// The installed translation of a text of config/ (the "korvo-tavrel-cli" context), as UTF-8: the
// Translate that config/'s readers take in the window.
std::string TranslateConfigText(const char* english);
