// The application object of both programs: shows an exception that leaves an event handler
// in a message box instead of ending the process.
#pragma once

#include <QApplication>

class KorvoApplication : public QApplication {
 public:
  KorvoApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
