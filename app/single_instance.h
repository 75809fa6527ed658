// One running instance per user: the first instance takes a lock in the user's private folder
// (device/window_link.h) and listens on a socket file beside it; a later one finds the lock
// taken, hands over its activation token and ends without a window, whether or not the first
// one answers (a busy or flooded window never leads to a second one). The same socket takes the
// slot requests of korvo-tavrel-cli.
//
// Only the user can open the folder. The listener still looks at each peer's user and closes a
// connection of another user at once, before reading a byte. It keeps a handful of connections
// at most, drops one that sends no whole line in time, and keeps listening when the process runs
// out of file descriptors.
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
  // Connections open at once; more wait in the listener's queue until one closes.
  static constexpr size_t kMaxConnections = 8;
  // A connection that sends no whole line in this time is closed.
  static constexpr int kLineDeadlineMs = 2000;
  // After the process ran out of file descriptors, connections are taken again after this pause.
  static constexpr int kAcceptPauseMs = 200;
  // The lock and the socket are "<instance_name>.lock" and "<instance_name>.socket" in `folder`,
  // the user's private folder; with no folder, there is neither.
  SingleInstance(std::string folder, const char* instance_name, QObject* parent = nullptr);
  ~SingleInstance() override;

  // The socket file's path.
  const std::string& name() const { return socket_path_; }

  // True when another instance of this user holds the lock: the token was handed to it (if it
  // answered) and this process should end. False when this process took the lock.
  bool NotifyRunning(const QByteArray& activation_token);
  // Starts answering later instances and requests, once the lock is this process's. False when
  // the socket cannot be had, after saying why on stderr.
  bool Listen();
  bool holds_lock() const { return lock_fd_ >= 0; }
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

  bool TakeLock();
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

  std::string folder_;
  std::string socket_path_;
  std::string lock_path_;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  QSocketNotifier* listen_notifier_ = nullptr;
  bool full_ = false;  // at the cap: the listener waits for a connection to close
  std::map<int, std::unique_ptr<Connection>> connections_;
  int next_id_ = 1;
  QPointer<QWidget> window_;
  RequestHandler handler_;
  std::function<void(int)> gone_;
};
