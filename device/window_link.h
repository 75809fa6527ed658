// Requests to the open configuration window over its local socket, which holds the board while
// it runs. One line from the asker:
//   select SLOT          the user's choice, as a click on the profile would make it
//   game SLOT NAME       the game NAME in force holds SLOT; not the user's choice
//   game SLOT NAME<TAB>PROFILE
//                        the same, with the profile library's PROFILE put onto SLOT first
//   end SLOT NAME        the game NAME ended and none runs; back to SLOT, or with "-" to the user's choice
// A window that follows the record of running games (device/game_record.h) takes game and end as
// word that the record changed, and applies the record's rule; one without a record keeps the
// games these lines tell of.
// The window answers at once, with the last line of its answer or with
//   held until SENTENCE  it is carried out once the window is ready (its job ended, the user is
//                        back on the main screen); the last line follows then
// and the last line is one of
//   done                 the board holds what was asked
//   noboard              the window holds no board; nothing was done
//   failed SENTENCE      the window's words on what went wrong
// A held request is dropped when its asker closes the connection before it is carried out, and
// a request whose asker has gone before the window read it is never carried out. Both sides
// talk only to a peer of the same user, through a socket file in the user's private folder.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <optional>
#include <string>
#include <string_view>

// The user's private folder: $XDG_RUNTIME_DIR/korvo-arcade, or without XDG_RUNTIME_DIR
// /tmp/korvo-arcade-UID. It is made with mode 0700 and, before each use, must be a folder (not a
// link) owned by the user that nobody else may open. It holds the window's sockets, the lock that
// makes the window single, and the record of running games (device/game_record.h).
struct PrivateFolder {
  std::string path;   // empty when refused
  std::string error;  // why it was refused: one sentence naming the folder
};
// `runtime_dir` is XDG_RUNTIME_DIR's value (empty or unset: the folder in /tmp).
PrivateFolder OpenPrivateFolder(const char* runtime_dir);
// Why the folder cannot be used (empty when it can): a folder of this user, no link, mode 0700.
std::string PrivateFolderFault(const std::string& path);

// The window's files in the private folder: "<name>.socket" and "<name>.lock"; the demo window
// has its own.
inline constexpr char kWindowInstanceName[] = "window";
inline constexpr char kDemoWindowInstanceName[] = "demo-window";
std::string WindowSocketPath(const std::string& folder, const char* instance_name = kWindowInstanceName);
std::string WindowLockPath(const std::string& folder, const char* instance_name = kWindowInstanceName);

enum class WindowRequestKind { Select, Game, End };

struct WindowRequest {
  WindowRequestKind kind = WindowRequestKind::Select;
  int slot = -1;     // for End: -1 means the user's choice
  std::string game;  // Game and End: the game's name
  std::string profile{};  // Game: the library profile put onto the slot first; empty when none
  bool operator==(const WindowRequest&) const = default;
};

// The longest line either side sends or takes, without its end. A longer line is refused.
inline constexpr size_t kMaxWindowLineBytes = 400;
inline constexpr size_t kMaxGameNameBytes = 200;
inline constexpr size_t kMaxProfileNameBytes = 32 * 4;  // a library name: 32 characters of UTF-8
static_assert(sizeof "game 360/4 " - 1 + kMaxGameNameBytes + 1 + kMaxProfileNameBytes <= kMaxWindowLineBytes,
              "a game's line with its profile fits");

// The line without its end; a game name is cut to kMaxGameNameBytes and control characters in it
// become blanks, so it stays one line.
std::string FormatWindowRequest(const WindowRequest& request);
std::optional<WindowRequest> ParseWindowRequest(std::string_view line);

enum class WindowAnswer { Done, Held, NoBoard, Failed };
std::string FormatWindowAnswer(WindowAnswer answer, const std::string& sentence = {});

// What became of a request sent to the window.
struct WindowReply {
  enum Status { NoWindow, Done, Held, NoBoard, Failed, NoAnswer } status = NoWindow;
  std::string sentence;  // Held: until what; Failed: the window's words; NoAnswer: what went wrong
};
WindowReply ParseWindowAnswer(std::string_view line);

// A connection to the window that holds a request. Closing it (the destructor) withdraws a
// request the window still holds.
class WindowConnection {
 public:
  WindowConnection() = default;
  explicit WindowConnection(int fd) : fd_(fd) {}
  ~WindowConnection();
  WindowConnection(WindowConnection&& other) noexcept : fd_(other.fd_), received_(std::move(other.received_)) {
    other.fd_ = -1;
  }
  WindowConnection& operator=(WindowConnection&& other) noexcept;
  WindowConnection(const WindowConnection&) = delete;
  WindowConnection& operator=(const WindowConnection&) = delete;

  bool open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Waits up to timeout_ms for the window's next answer line.
  WindowReply Await(int timeout_ms);
  void Close();

 private:
  int fd_ = -1;
  std::string received_;  // read past the last answer taken
};

// Connects to the window's socket file and, only when its listener runs as this user, sends the
// request and waits up to timeout_ms for the first answer. NoWindow when nothing listens there
// or the listener belongs to another user (then not a byte is sent). When the answer is Held,
// `held` receives the connection, which waits for the last answer.
WindowReply AskWindow(const std::string& socket_path, const WindowRequest& request, int timeout_ms,
                      WindowConnection* held = nullptr);

// A connected socket to the socket file whose listener runs as this user, or -1.
int ConnectToOwnListener(const std::string& socket_path);

// The address of a socket file; `length` is 0 when the path does not fit.
sockaddr_un SocketFileAddress(const std::string& path, socklen_t& length);
// The address of an abstract socket name, to its exact length; `length` is 0 when the name does
// not fit. Only the tests' neighbours use the abstract namespace now.
sockaddr_un AbstractAddress(const std::string& name, socklen_t& length);

// True when the peer of a connected local socket runs as this process's user.
bool PeerIsSameUser(int socket_fd);
