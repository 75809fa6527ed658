#include "app/single_instance.h"

#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <memory>

namespace {

// An activation token is a short printable string; anything longer is not one.
constexpr qsizetype kMaxTokenBytes = 1024;

bool IsPrintableAscii(const QByteArray& bytes) {
  for (char c : bytes)
    if (c < 0x21 || c > 0x7E) return false;
  return true;
}

}  // namespace

SingleInstance::SingleInstance(const QString& base_name, QObject* parent)
    : QObject(parent), name_(base_name + "-" + QString::number(getuid())) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::NotifyRunning(const QByteArray& activation_token, int timeout_ms) {
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(name_);
  if (!socket.waitForConnected(timeout_ms)) return false;
  socket.write(activation_token.left(kMaxTokenBytes));
  socket.write("\n");
  socket.waitForBytesWritten(timeout_ms);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeout_ms);
  return true;
}

bool SingleInstance::Listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
  return server_->listen(name_);
}

void SingleInstance::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    // A slot request is answered as soon as its line is complete; an activation token is taken
    // when the later instance disconnects.
    auto take = [this, socket, buffer, answered] {
      if (*answered) return;
      buffer->append(socket->readAll());
      if (buffer->size() > kMaxTokenBytes + 1) buffer->truncate(kMaxTokenBytes + 1);
      const qsizetype end = buffer->indexOf('\n');
      if (end < 0) return;
      const std::optional<WindowRequest> request = ParseWindowRequest(buffer->left(end).toStdString());
      if (!request) return;
      *answered = true;
      // Anyone may connect to an abstract socket: only a program of this user is heard.
      if (handler_ && PeerIsSameUser(static_cast<int>(socket->socketDescriptor()))) {
        socket->write(QByteArray::fromStdString(handler_(*request) + "\n"));
        socket->flush();
      }
      socket->disconnectFromServer();
    };
    auto finish = [this, socket, buffer, answered, take] {
      take();
      socket->disconnect(this);
      socket->deleteLater();
      if (*answered) return;
      const qsizetype end = buffer->indexOf('\n');
      Activate(end < 0 ? *buffer : buffer->left(end));
    };
    connect(socket, &QLocalSocket::readyRead, this, take);
    connect(socket, &QLocalSocket::disconnected, this, finish);
    if (socket->state() == QLocalSocket::UnconnectedState) finish();
  }
}

void SingleInstance::Activate(const QByteArray& activation_token) {
  const bool usable = !activation_token.isEmpty() && activation_token.size() <= kMaxTokenBytes &&
                      IsPrintableAscii(activation_token);
  if (usable) qputenv("XDG_ACTIVATION_TOKEN", activation_token);  // read by Qt's Wayland plugin
  if (window_) {
    if (window_->isMinimized()) window_->showNormal();
    window_->raise();
    window_->activateWindow();
  }
  emit activated(usable ? activation_token : QByteArray());
}
