/*
 * Carries one-line requests and answers between an asker and the configuration window over a local
 * stream socket. On the asking side, AskWindow connects, checks the listener's user, sends the
 * formatted request and waits for a first answer; a held request lives on in the WindowConnection
 * handed back. The Format and Parse functions are pairs built on shared word tables, so both
 * directions use the same words. The folder functions decide where the socket and lock files may
 * lie, and have to accept the folder before a path is built from it.
 */
#include "device/window_link.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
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
// FormatWindowAnswer searches this table by answer and ParseWindowAnswer by word. NoWindow and
// NoAnswer have no row, since the asking side makes them up itself when no usable answer came.
constexpr AnswerWord kAnswerWords[] = {{WindowAnswer::Done, WindowReply::Done, "done"},
                                       {WindowAnswer::Held, WindowReply::Held, "held"},
                                       {WindowAnswer::NoBoard, WindowReply::NoBoard, "noboard"},
                                       {WindowAnswer::Failed, WindowReply::Failed, "failed"}};

// Cuts to `limit` bytes and blanks control characters, so no text can bring in a line end or a tab
// that the line format would take for its own: "a\tb" becomes "a b".
std::string OneLine(std::string_view text, size_t limit) {
  std::string line(text.substr(0, limit));
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return line;
}

// Splits off the first word (up to a blank) of `text`.
std::string_view TakeWord(std::string_view& text) {
  // Without a blank, find gives npos and the clamp makes the whole text the word: "game 3" yields
  // "game" and leaves "3", while "done" yields "done" and leaves nothing.
  const size_t blank = std::min(text.find(' '), text.size());
  const std::string_view word = text.substr(0, blank);
  text = text.substr(std::min(blank + 1, text.size()));
  return word;
}

bool SendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a closed peer show up as an error return; otherwise SIGPIPE would by
    // default end the process. A send may take just part of the bytes, hence the loop.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Takes the next line out of `buffer`, reading more into it as needed; false when the time runs
// out, the line is too long or the peer closes first.
bool ReceiveLine(int fd, int timeout_ms, std::string& buffer, std::string& line) {
  using Steady = std::chrono::steady_clock;
  // The deadline is fixed once, so a peer that sends a byte now and then cannot stretch the wait.
  const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(timeout_ms);
  std::array<char, 256> chunk;
  size_t end;
  while ((end = buffer.find('\n')) == std::string::npos) {
    if (buffer.size() > kMaxWindowLineBytes) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    if (left <= 0) return false;
    pollfd waiting{fd, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    // MSG_DONTWAIT keeps recv from blocking past the deadline should poll report data that is not
    // there; the loop then waits again for the time left.
    const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n <= 0) return false;
    buffer.append(chunk.data(), static_cast<size_t>(n));
  }
  line = buffer.substr(0, end);
  // Bytes after the line end stay in `buffer` for the next call. A "held" line and its last answer
  // can arrive in one read, and the second must not be lost.
  buffer.erase(0, end + 1);
  // Checked again here because the last chunk can complete a line that is too long: 390 bytes
  // without an end pass the check in the loop, and 256 more may follow.
  return line.size() <= kMaxWindowLineBytes;
}

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%03o", static_cast<unsigned>(mode & 0777));
  return text;
}

}  // namespace

std::string PrivateFolderFault(const std::string& path) {
  struct stat info {};
  // lstat does not follow a link in the last part of the path, which is what lets the next check
  // see one.
  if (::lstat(path.c_str(), &info) != 0) return "the folder " + path + " cannot be opened: " + std::strerror(errno) + ".";
  if (S_ISLNK(info.st_mode)) return "the folder " + path + " is a link; it is not used.";
  if (!S_ISDIR(info.st_mode)) return path + " is not a folder; it is not used.";
  if (info.st_uid != ::getuid()) return "the folder " + path + " belongs to another user; it is not used.";
  // The mode must be exactly 0700, so 0750 is refused, and so is the stricter 0500.
  if ((info.st_mode & 0777) != 0700) return "others may open the folder " + path + " (mode " + ModeText(info.st_mode) + ", not 700); it is not used.";
  return {};
}

PrivateFolder OpenPrivateFolder(const char* runtime_dir) {
  // An empty or relative value counts as unset, so the path does not depend on the working
  // directory.
  const bool runtime = runtime_dir != nullptr && runtime_dir[0] == '/';
  const std::string path = runtime ? std::string(runtime_dir) + "/korvo-arcade"
                                   : "/tmp/korvo-arcade-" + std::to_string(::getuid());
  // An entry that already exists is no error yet; PrivateFolderFault decides whether it can be
  // used, and also looks at a folder just made.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    return {{}, "the folder " + path + " cannot be made: " + std::strerror(errno) + "."};
  }
  std::string fault = PrivateFolderFault(path);
  if (!fault.empty()) return {{}, std::move(fault)};
  return {path, {}};
}

std::string WindowSocketPath(const std::string& folder, const char* instance_name) {
  return folder + "/" + instance_name + ".socket";
}

std::string WindowLockPath(const std::string& folder, const char* instance_name) {
  return folder + "/" + instance_name + ".lock";
}

std::string FormatWindowRequest(const WindowRequest& request) {
  std::string line;
  for (const KindWord& row : kKindWords) {
    if (row.kind == request.kind) line = row.word;
  }
  line += " ";
  line += request.slot < 0 ? std::string(kUserChoice) : SlotName(request.slot);
  if (request.kind != WindowRequestKind::Select) {
    line += ' ';
    // OneLine turns tabs in the name into blanks, so the first tab in the line is the one that
    // starts the profile.
    line += OneLine(request.game, kMaxGameNameBytes);
  }
  if (request.kind == WindowRequestKind::Game && !request.profile.empty()) {
    line += '\t';
    line += OneLine(request.profile, kMaxProfileNameBytes);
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
  // "-" is taken as the user's choice for End alone; with the other kinds it goes to ParseSlot
  // like any slot text.
  if (request.kind == WindowRequestKind::End && slot_text == kUserChoice) {
    request.slot = -1;
  } else {
    const std::optional<int> slot = ParseSlot(slot_text);
    if (!slot) return std::nullopt;
    request.slot = *slot;
  }
  if (request.kind == WindowRequestKind::Select) return line.empty() ? std::optional(request) : std::nullopt;
  // What remains is the name with its blanks, so "game SLOT My Game" needs no quoting. A missing
  // name is refused.
  if (line.empty()) return std::nullopt;
  if (const size_t tab = line.find('\t'); tab != std::string_view::npos) {
    // A tab is refused in an End line, and in a Game line when no profile follows it.
    if (request.kind != WindowRequestKind::Game || tab + 1 == line.size()) return std::nullopt;
    request.profile = OneLine(line.substr(tab + 1), kMaxProfileNameBytes);
    line = line.substr(0, tab);
    if (line.empty()) return std::nullopt;
  }
  request.game = OneLine(line, kMaxGameNameBytes);
  return request;
}

std::string FormatWindowAnswer(WindowAnswer answer, const std::string& sentence) {
  for (const AnswerWord& row : kAnswerWords) {
    if (row.answer != answer) continue;
    const std::string word(row.word);
    // Leaves room for the word and one blank: "failed" takes 6 bytes, so the sentence gets at most
    // 400 - 6 - 1 = 393.
    return sentence.empty() ? word : word + " " + OneLine(sentence, kMaxWindowLineBytes - word.size() - 1);
  }
  return {};
}

WindowReply ParseWindowAnswer(std::string_view line) {
  // A line over the limit becomes an empty word, which matches no row and ends as NoAnswer.
  const std::string_view word = line.size() <= kMaxWindowLineBytes ? TakeWord(line) : std::string_view();
  for (const AnswerWord& row : kAnswerWords) {
    if (!word.empty() && word == row.word) return {row.status, OneLine(line, kMaxWindowLineBytes)};
  }
  return {WindowReply::NoAnswer, "the window gave an answer this program does not know"};
}

sockaddr_un SocketFileAddress(const std::string& path, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  length = 0;
  // The path needs room for its end byte. One with a zero byte inside is refused, since the system
  // would read it as a shorter path.
  if (path.empty() || path.size() + 1 > sizeof address.sun_path || path.find('\0') != std::string::npos) return address;
  std::memcpy(address.sun_path, path.data(), path.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return address;
}

sockaddr_un AbstractAddress(const std::string& name, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  length = 0;
  if (name.size() + 1 > sizeof address.sun_path) return address;
  // The name starts at the second byte; the zero left in the first marks it as abstract. Each byte
  // within `length` belongs to such a name, so no end byte is counted.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

bool PeerIsSameUser(int socket_fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  // The kernel supplies these credentials, so they do not rest on anything the peer sends.
  if (::getsockopt(socket_fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer) return false;
  return peer.uid == ::getuid();
}

int ConnectToOwnListener(const std::string& socket_path) {
  socklen_t length = 0;
  const sockaddr_un address = SocketFileAddress(socket_path, length);
  if (length == 0) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // A listener of another user is no window of ours: not a byte goes to it.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || !PeerIsSameUser(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

WindowConnection::~WindowConnection() { Close(); }

WindowConnection& WindowConnection::operator=(WindowConnection&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    received_ = std::move(other.received_);
    // Without this both objects would close the same descriptor, and the moved-from one would end
    // the connection just handed over.
    other.fd_ = -1;
  }
  return *this;
}

void WindowConnection::Close() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second Close harmless, such as the destructor's after an explicit one.
  fd_ = -1;
}

WindowReply WindowConnection::Await(int timeout_ms) {
  std::string answer;
  if (fd_ < 0 || !ReceiveLine(fd_, timeout_ms, received_, answer)) {
    return {WindowReply::NoAnswer, "the configuration window did not answer"};
  }
  return ParseWindowAnswer(answer);
}

WindowReply AskWindow(const std::string& socket_path, const WindowRequest& request, int timeout_ms,
                      WindowConnection* held) {
  WindowConnection connection(ConnectToOwnListener(socket_path));
  if (!connection.open()) return {WindowReply::NoWindow, {}};
  if (!SendAll(connection.fd(), FormatWindowRequest(request) + "\n")) {
    return {WindowReply::NoAnswer, "the request could not be sent to the configuration window"};
  }
  const WindowReply reply = connection.Await(timeout_ms);
  // Moving the connection out keeps the request alive. In the other cases, including Held with no
  // `held` given, it closes on return, which withdraws a request still held.
  if (reply.status == WindowReply::Held && held) *held = std::move(connection);
  return reply;
}
