// One running instance per user: the first instance listens on a local socket in the abstract
// namespace; a later one hands over its activation token and ends without a window. The same
// socket takes the slot requests of korvo-tavrel-cli (device/window_link.h).
//
// Anyone may connect to an abstract socket or bind its name first, so both ends look at the
// peer's user: a later instance sends nothing to a listener of another user and starts as the
// first; the listener closes a connection of another user at once, before reading a byte. It
// keeps a handful of connections at most, drops one that sends no whole line in time, and keeps
// listening when the process runs out of file descriptors. When another program holds the name,
// the window starts without the socket, says so on stderr and takes the name once it is free.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "device/window_link.h"
#include "ui/game_slots.h"

class QSocketNotifier;
class QTimer;
class QWidget;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // Connections open at once; more are closed as they come.
  static constexpr size_t kMaxConnections = 8;
  // A connection that sends no whole line in this time is closed.
  static constexpr int kLineDeadlineMs = 2000;
  // After the process ran out of file descriptors, connections are taken again after this pause.
  static constexpr int kAcceptPauseMs = 200;
  // While another program holds the name, it is tried again this often.
  static constexpr int kBindRetryMs = 2000;

  // The socket is named "<base_name>-<uid>", so each user has one instance.
  explicit SingleInstance(const QString& base_name, QObject* parent = nullptr);
  ~SingleInstance() override;

  const QString& name() const { return name_; }

  // True when a running instance of this user took the token; this process should then end.
  bool NotifyRunning(const QByteArray& activation_token);
  // Starts answering later instances and requests. False when the socket cannot be had, after
  // saying why on stderr; when another program holds the name, it is tried again later.
  bool Listen();
  bool listening() const { return listen_fd_ >= 0; }
  size_t connection_count() const { return connections_.size(); }
  // The window brought to the front when a later instance of this user starts.
  void SetWindow(QWidget* window) { window_ = window; }
  // A slot request (MainWindow::TakeSwitchRequest) and the end of an asker's connection before
  // its last answer (MainWindow::DropSwitchRequest).
  using RequestHandler = std::function<void(const WindowRequest&, WindowAsker)>;
  void SetRequestHandler(RequestHandler handler) { handler_ = std::move(handler); }
  void SetAskerGoneHandler(std::function<void(int asker)> handler) { gone_ = std::move(handler); }

 signals:
  void activated(const QByteArray& activation_token);

 private:
  struct Connection;

  bool Bind();
  void AcceptAll();
  void PauseAccepting();
  void OnReadable(int id);
  // The whole first line of the connection: a request, or a later instance's activation token.
  void TakeLine(int id, const std::string& line, bool peer_gone);
  bool Answer(int id, const std::string& line, bool last);
  // False once the asker closed its connection, though the window may not have read that yet.
  bool StillAsks(int id) const;
  void CloseConnection(int id);
  void Activate(const QByteArray& activation_token);

  QString name_;
  int listen_fd_ = -1;
  QSocketNotifier* listen_notifier_ = nullptr;
  QTimer* bind_retry_ = nullptr;
  std::map<int, std::unique_ptr<Connection>> connections_;
  int next_id_ = 1;
  QPointer<QWidget> window_;
  RequestHandler handler_;
  std::function<void(int)> gone_;
};
