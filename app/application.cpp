#include "app/application.h"

#include <QMessageBox>
#include <exception>

#include "config/message.h"

KorvoApplication::KorvoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KorvoApplication::notify(QObject* receiver, QEvent* event) {
  QString text;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    text = QString::fromLocal8Bit(e.what());
  } catch (...) {
    // anything thrown that is not an exception object is shown with an empty message
  }
  ShowMessageBox(nullptr, QMessageBox::Critical, text);
  return false;
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons) {
  // Bounded, so that the box and its buttons stay on the screen whatever the text quotes.
  QMessageBox box(icon, kWindowTitle, QString::fromStdString(BoundedMessage(text.toStdString())), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
