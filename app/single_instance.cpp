/*
 * Holds an flock so that one process per user has the window, and serves a Unix socket for later
 * starts and slot requests. NotifyRunning tries the lock and, if another process has it, sends
 * that process one line; Listen binds the socket only with the lock held. The Qt event loop then
 * drives the rest: AcceptAll registers connections, OnReadable collects a first line, and TakeLine
 * raises the window or passes a request to handler_, which replies through Answer. Callbacks carry
 * a connection's id, not a pointer, so one that comes after CloseConnection finds nothing in
 * connections_.
 */
#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// An activation token is a short printable string; anything else is not one.
bool IsPrintableAscii(const QByteArray& bytes) {
  // A space (0x20) fails too. Where char is signed, a byte such as 0xC3 is -61 and fails the lower
  // bound; where it is unsigned, the upper one. Empty input passes, so Activate tests for that
  // itself.
  for (char c : bytes)
    if (c < 0x21 || c > 0x7E) return false;
  return true;
}

bool OutOfDescriptors(int error) { return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM; }

}  // namespace

// Has no destructor of its own: CloseConnection must close the descriptor and dispose of the
// notifier and timer.
struct SingleInstance::Connection {
  int fd = -1;
  QSocketNotifier* notifier = nullptr;
  // Limits only the wait for the first line; it is stopped once that arrives, so a waiting request
  // may take longer.
  QTimer* deadline = nullptr;
  std::string buffer;
  bool line_taken = false;  // the first line arrived; what follows is not read
  bool waiting = false;     // a request whose last answer is still to come
};

// The paths are built from folder_, which must therefore stay declared before them. An empty
// folder leaves both empty, and TakeLock and Listen then refuse.
SingleInstance::SingleInstance(std::string folder, const char* instance_name, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      socket_path_(folder_.empty() ? std::string() : WindowSocketPath(folder_, instance_name)),
      lock_path_(folder_.empty() ? std::string() : WindowLockPath(folder_, instance_name)) {}

SingleInstance::~SingleInstance() {
  while (!connections_.empty()) CloseConnection(connections_.begin()->first);
  // The notifier goes before its descriptor is closed, so that Qt never watches a closed or reused
  // number.
  delete listen_notifier_;
  if (listen_fd_ >= 0) {
    ::close(listen_fd_);
    ::unlink(socket_path_.c_str());  // still this instance's: the lock is held until below
  }
  // Closing the descriptor releases the lock. Done any earlier, a new instance could bind its
  // socket and have the file unlinked from under it.
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool SingleInstance::TakeLock() {
  // flock belongs to the open file, so opening the path a second time would conflict with this
  // process's own lock.
  if (lock_fd_ >= 0) return true;
  if (lock_path_.empty()) return false;
  // O_CLOEXEC keeps a started program from inheriting the descriptor and holding the lock after
  // this process ends. O_NONBLOCK keeps the open from hanging on a special file.
  const int fd = ::open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return false;
  int taken;
  while ((taken = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (taken != 0) {
    ::close(fd);
    return false;
  }
  lock_fd_ = fd;
  return true;
}

bool SingleInstance::NotifyRunning(const QByteArray& activation_token) {
  // A lock taken here is kept, and Listen later finds it already held.
  if (lock_path_.empty() || TakeLock()) return false;
  if (errno != EWOULDBLOCK) return false;  // no lock to be had at all: this process starts, and Listen says why
  const int fd = ConnectToOwnListener(socket_path_);
  bool sent = false;
  if (fd >= 0) {
    // The token is cut to the limit the receiver applies, the newline not counted. An empty token
    // still sends a bare newline.
    const std::string line = activation_token.left(static_cast<qsizetype>(kMaxWindowLineBytes)).toStdString() + "\n";
    // The send does not block, so a stuck window cannot hold up this process. A partial send
    // counts as not sent, since the line would lack its end.
    sent = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(line.size());
    ::close(fd);
  }
  if (!sent) {
    std::fprintf(stderr, "%s: the window is open already, but did not take the request to come to the front.\n",
                 program_invocation_short_name);
  }
  return true;
}

bool SingleInstance::Listen() {
  if (folder_.empty()) return false;
  if (!TakeLock()) {
    // Saved at once, because the output calls may change errno.
    const int error = errno;
    std::fprintf(stderr, "%s: the window's lock %s cannot be taken (%s); korvo-tavrel-cli cannot reach the window.\n",
                 program_invocation_short_name, lock_path_.c_str(),
                 error == EWOULDBLOCK ? "another window holds it" : std::strerror(error));
    return false;
  }
  if (Bind()) return true;
  const int error = errno;
  std::fprintf(stderr, "%s: the window's socket %s cannot be opened (%s); korvo-tavrel-cli cannot reach the window.\n",
               program_invocation_short_name, socket_path_.c_str(), std::strerror(error));
  return false;
}

bool SingleInstance::Bind() {
  socklen_t length = 0;
  const sockaddr_un address = SocketFileAddress(socket_path_, length);
  if (length == 0) {
    // No system call failed here, so errno is set by hand for the message in Listen.
    errno = ENAMETOOLONG;
    return false;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The lock is this process's: a socket file left there is a window's that ended.
  ::unlink(socket_path_.c_str());
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    const int error = errno;
    ::close(fd);
    // Restores the error of bind or listen, which close may have overwritten.
    errno = error;
    return false;
  }
  // Set only after bind and listen succeeded, so listening() is never true for a half-opened
  // socket.
  listen_fd_ = fd;
  listen_notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(listen_notifier_, &QSocketNotifier::activated, this, &SingleInstance::AcceptAll);
  return true;
}

// Qt's own local server closes its listener for good when accept fails; here the listener stays
// and takes connections again after a pause.
void SingleInstance::AcceptAll() {
  for (;;) {
    // At the cap, further connections wait in the listener's queue until one closes.
    if (connections_.size() >= kMaxConnections) {
      // A queued connection keeps the listener readable; left enabled, the notifier would fire
      // without end. CloseConnection turns it on again.
      listen_notifier_->setEnabled(false);
      full_ = true;
      return;
    }
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // ECONNABORTED means that one peer left the queue early; the next may still be good.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (OutOfDescriptors(errno)) PauseAccepting();
      return;
    }
    // Another user's connection is closed before a byte is read or sent.
    if (!PeerIsSameUser(fd)) {
      ::close(fd);
      continue;
    }
    // Ids count up, unlike descriptor numbers, which the system reuses; a late callback cannot hit
    // a newer connection.
    const int id = next_id_++;
    auto connection = std::make_unique<Connection>();
    connection->fd = fd;
    connection->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(connection->notifier, &QSocketNotifier::activated, this, [this, id] { OnReadable(id); });
    connection->deadline = new QTimer(this);
    connection->deadline->setSingleShot(true);
    connection->deadline->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
    connection->deadline->setInterval(kLineDeadlineMs);
    connect(connection->deadline, &QTimer::timeout, this, [this, id] { CloseConnection(id); });
    connection->deadline->start();
    connections_.emplace(id, std::move(connection));
  }
}

// The connection that could not be accepted stays queued and would wake the notifier at once,
// hence the pause. If descriptors are still short afterwards, AcceptAll pauses again.
void SingleInstance::PauseAccepting() {
  listen_notifier_->setEnabled(false);
  QTimer::singleShot(kAcceptPauseMs, this, [this] {
    listen_notifier_->setEnabled(true);
    AcceptAll();
  });
}

void SingleInstance::OnReadable(int id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  Connection& connection = *found->second;
  std::array<char, 512> chunk;
  bool peer_gone = false;
  for (;;) {
    // Reads until the socket is empty even after the first line, both to notice the peer's end and
    // to stop leftover bytes from waking the notifier again.
    const ssize_t n = ::recv(connection.fd, chunk.data(), chunk.size(), 0);
    if (n > 0) {
      // Only the first line is read; a longer one is refused below.
      if (!connection.line_taken && connection.buffer.size() <= kMaxWindowLineBytes + 1) {
        connection.buffer.append(chunk.data(), static_cast<size_t>(n));
      }
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes is an orderly close; EAGAIN only means nothing more has come yet.
    peer_gone = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  if (!connection.line_taken) {
    const size_t end = connection.buffer.find('\n');
    // Exactly kMaxWindowLineBytes without a newline may still be completed by the next byte; one
    // byte more cannot be.
    if (end == std::string::npos && (peer_gone || connection.buffer.size() > kMaxWindowLineBytes)) {
      return CloseConnection(id);
    }
    if (end != std::string::npos) {
      connection.line_taken = true;
      connection.deadline->stop();
      // Copied out because TakeLine may destroy the connection and its buffer. A later instance
      // sends its line and closes at once, so a complete line is handled even when peer_gone is
      // set.
      const std::string line = connection.buffer.substr(0, end);
      connection.buffer.clear();
      TakeLine(id, line, peer_gone);  // may close the connection
      return;
    }
  }
  if (peer_gone) {
    // Read before CloseConnection frees the connection. Only a request still owed an answer is
    // reported to gone_.
    const bool waiting = connection.waiting;
    CloseConnection(id);
    if (waiting && gone_) gone_(id);
  }
}

void SingleInstance::TakeLine(int id, const std::string& line, bool peer_gone) {
  // A line over the limit can get here when its newline came in the same read.
  if (line.size() > kMaxWindowLineBytes) return CloseConnection(id);
  const std::optional<WindowRequest> request = ParseWindowRequest(line);
  if (!request) {
    // An activation gets no answer, so the connection is freed before the window is touched.
    CloseConnection(id);
    return Activate(QByteArray::fromStdString(line));
  }
  // An asker that went away before its request was read has given it up.
  if (peer_gone || !handler_) return CloseConnection(id);
  // Must come before the handler, which may answer at once and so remove the connection.
  connections_.at(id)->waiting = true;
  handler_(*request, WindowAsker{id, [this, id](const std::string& answer, bool last) { return Answer(id, answer, last); },
                                 [this, id] { return StillAsks(id); }});
}

bool SingleInstance::Answer(int id, const std::string& line, bool last) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return false;
  const std::string bytes = line + "\n";
  const ssize_t written = ::send(found->second->fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  const bool sent = written == static_cast<ssize_t>(bytes.size());
  // A failed or partial send closes the connection too. gone_ is not called then; the handler
  // learns of it from the false result.
  if (last || !sent) CloseConnection(id);
  return sent;
}

bool SingleInstance::StillAsks(int id) const {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return false;
  char c;
  // MSG_PEEK leaves the byte in place for OnReadable. Having nothing to read counts as still
  // asking.
  const ssize_t n = ::recv(found->second->fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
  return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR));
}

void SingleInstance::CloseConnection(int id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  std::unique_ptr<Connection> connection = std::move(found->second);
  // Out of the map first, so a second close of the same id does nothing.
  connections_.erase(found);
  connection->notifier->setEnabled(false);
  // Deferred, because this may be running inside a signal of that very notifier or timer.
  connection->notifier->deleteLater();
  connection->deadline->stop();
  connection->deadline->deleteLater();
  ::close(connection->fd);
  if (full_) {
    full_ = false;
    // Accepting resumes from the event loop, not inside the caller. As full_ is already cleared,
    // several closes in a row schedule it once.
    QTimer::singleShot(0, this, [this] {
      if (full_ || listen_fd_ < 0) return;
      listen_notifier_->setEnabled(true);
      AcceptAll();
    });
  }
}

void SingleInstance::Activate(const QByteArray& activation_token) {
  // An unusable token does not stop the window from coming forward; it is just not passed on, and
  // the signal carries an empty one.
  const bool usable = !activation_token.isEmpty() && IsPrintableAscii(activation_token);
  if (usable) qputenv("XDG_ACTIVATION_TOKEN", activation_token);  // read by Qt's Wayland plugin
  if (window_) {
    if (window_->isMinimized()) window_->showNormal();
    window_->raise();
    window_->activateWindow();
  }
  emit activated(usable ? activation_token : QByteArray());
}
