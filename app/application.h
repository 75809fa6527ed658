// The application object of both programs: shows an exception that leaves an event handler
// in a message box instead of ending the process.
#pragma once

#include <QApplication>
#include <QMessageBox>

class QTranslator;

// The title of the main window and of every dialog and message box it opens, in both languages.
// The program's internal name (the application name) marks the running instance only.
inline constexpr char kWindowTitle[] = "Korvo Arcade Configuration Tool";

// Every message box of both programs: the window's title and `text` shown as plain text, never
// read as markup, since it may quote names, values and paths from outside. Returns the button
// pressed.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);

class KorvoApplication : public QApplication {
 public:
  KorvoApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Qt's own texts (the buttons of message boxes, the file dialogs) in the interface language, from
// Debian's qt6-translations-l10n; 1 Traditional Chinese. The translator installed in the
// application, which owns it, or none: English needs none, and without the package Qt's texts
// stay English.
QTranslator* InstallQtTranslations(int ui_language);
