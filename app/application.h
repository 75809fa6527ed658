// The application object of both programs: shows an exception that leaves an event handler
// in a message box instead of ending the process.
#pragma once

#include <QApplication>

// The title of the main window and of every dialog and message box it opens, in both languages.
// The program's internal name (the application name) marks the running instance only.
inline constexpr char kWindowTitle[] = "Korvo Arcade Configuration Tool";

class KorvoApplication : public QApplication {
 public:
  KorvoApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
