// The application object of both programs: shows an exception that leaves an event handler
// in a message box instead of ending the process.
#pragma once

#include <QApplication>
#include <QMessageBox>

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
