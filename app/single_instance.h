// One running instance per user: the first instance listens on a local socket in the abstract
// namespace; a later one hands over its activation token and ends without a window. The same
// socket takes the slot requests of korvo-tavrel-cli (device/window_link.h), from programs of
// the same user only, and answers each with one line.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "device/window_link.h"

class QLocalServer;
class QWidget;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // The socket is named "<base_name>-<uid>", so each user has one instance.
  explicit SingleInstance(const QString& base_name, QObject* parent = nullptr);
  ~SingleInstance() override;

  const QString& name() const { return name_; }

  // True when a running instance answered and received the token; this process should then end.
  bool NotifyRunning(const QByteArray& activation_token, int timeout_ms = 1000);
  // Starts answering later instances. False when the name is held by someone else.
  bool Listen();
  // The window brought to the front when a later instance starts.
  void SetWindow(QWidget* window) { window_ = window; }
  // Answers a slot request with its answer line (MainWindow::TakeSwitchRequest).
  using RequestHandler = std::function<std::string(const WindowRequest&)>;
  void SetRequestHandler(RequestHandler handler) { handler_ = std::move(handler); }

 signals:
  void activated(const QByteArray& activation_token);

 private:
  void OnConnection();
  void Activate(const QByteArray& activation_token);

  QString name_;
  QLocalServer* server_ = nullptr;
  QPointer<QWidget> window_;
  RequestHandler handler_;
};
