#include "device/window_link.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>

#include "config/names.h"

namespace {

struct KindWord {
  WindowRequestKind kind;
  std::string_view word;
};
constexpr KindWord kKindWords[] = {
    {WindowRequestKind::Select, "select"}, {WindowRequestKind::Game, "game"}, {WindowRequestKind::End, "end"}};
constexpr std::string_view kUserChoice = "-";

struct AnswerWord {
  WindowAnswer answer;
  WindowReply::Status status;
  std::string_view word;
};
constexpr AnswerWord kAnswerWords[] = {{WindowAnswer::Done, WindowReply::Done, "done"},
                                       {WindowAnswer::Held, WindowReply::Held, "held"},
                                       {WindowAnswer::Failed, WindowReply::Failed, "failed"}};

std::string OneLine(std::string_view text, size_t limit) {
  std::string line(text.substr(0, limit));
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return line;
}

// Splits off the first word (up to a blank) of `text`.
std::string_view TakeWord(std::string_view& text) {
  const size_t blank = std::min(text.find(' '), text.size());
  const std::string_view word = text.substr(0, blank);
  text = text.substr(std::min(blank + 1, text.size()));
  return word;
}

class Socket {
 public:
  Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Qt's local server binds an abstract name either to its exact length or padded with zero bytes
// to the whole address (depending on its version); both are tried.
bool ConnectAbstract(int fd, const std::string& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.size() + 1 > sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const socklen_t exact = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  for (socklen_t length : {exact, static_cast<socklen_t>(sizeof address)}) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return true;
    if (errno != ECONNREFUSED) return false;
  }
  return false;
}

bool SendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Reads up to the first line end; false when the time runs out or the peer closes first.
bool ReceiveLine(int fd, int timeout_ms, std::string& line) {
  using Steady = std::chrono::steady_clock;
  const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(timeout_ms);
  std::array<char, 256> chunk;
  while (line.find('\n') == std::string::npos && line.size() < kMaxWindowLineBytes) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    if (left <= 0) return false;
    pollfd waiting{fd, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    line.append(chunk.data(), static_cast<size_t>(n));
  }
  line = line.substr(0, line.find('\n'));
  return true;
}

WindowReply ParseAnswer(std::string_view line) {
  const std::string_view word = TakeWord(line);
  for (const AnswerWord& row : kAnswerWords) {
    if (word == row.word) return {row.status, OneLine(line, kMaxWindowLineBytes)};
  }
  return {WindowReply::NoAnswer, "the window gave an answer this program does not know"};
}

}  // namespace

std::string WindowSocketName() { return std::string(kWindowInstanceName) + "-" + std::to_string(::getuid()); }

std::string FormatWindowRequest(const WindowRequest& request) {
  std::string line;
  for (const KindWord& row : kKindWords) {
    if (row.kind == request.kind) line = row.word;
  }
  line += " ";
  line += request.slot < 0 ? std::string(kUserChoice) : SlotName(request.slot);
  if (request.kind != WindowRequestKind::Select) {
    line += ' ';
    line += OneLine(request.game, kMaxGameNameBytes);
  }
  return line;
}

std::optional<WindowRequest> ParseWindowRequest(std::string_view line) {
  if (line.size() > kMaxWindowLineBytes) return std::nullopt;
  const std::string_view word = TakeWord(line);
  const auto row = std::find_if(std::begin(kKindWords), std::end(kKindWords),
                                [word](const KindWord& r) { return r.word == word; });
  if (row == std::end(kKindWords)) return std::nullopt;
  WindowRequest request;
  request.kind = row->kind;
  const std::string_view slot_text = TakeWord(line);
  if (request.kind == WindowRequestKind::End && slot_text == kUserChoice) {
    request.slot = -1;
  } else {
    const std::optional<int> slot = ParseSlot(slot_text);
    if (!slot) return std::nullopt;
    request.slot = *slot;
  }
  if (request.kind == WindowRequestKind::Select) return line.empty() ? std::optional(request) : std::nullopt;
  if (line.empty()) return std::nullopt;
  request.game = OneLine(line, kMaxGameNameBytes);
  return request;
}

std::string FormatWindowAnswer(WindowAnswer answer, const std::string& sentence) {
  for (const AnswerWord& row : kAnswerWords) {
    if (row.answer == answer) return sentence.empty() ? std::string(row.word) : std::string(row.word) + " " + OneLine(sentence, kMaxWindowLineBytes - 10);
  }
  return {};
}

bool PeerIsSameUser(int socket_fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(socket_fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer) return false;
  return peer.uid == ::getuid();
}

WindowReply AskWindow(const std::string& socket_name, const WindowRequest& request, int timeout_ms) {
  Socket socket;
  if (socket.fd() < 0 || !ConnectAbstract(socket.fd(), socket_name) || !PeerIsSameUser(socket.fd())) {
    return {WindowReply::NoWindow, {}};
  }
  std::string answer;
  if (!SendAll(socket.fd(), FormatWindowRequest(request) + "\n")) {
    return {WindowReply::NoAnswer, "the request could not be sent to the configuration window"};
  }
  if (!ReceiveLine(socket.fd(), timeout_ms, answer)) {
    return {WindowReply::NoAnswer, "the configuration window did not answer"};
  }
  return ParseAnswer(answer);
}
