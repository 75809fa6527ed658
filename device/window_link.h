// Requests to the open configuration window over its local socket, which holds the board while
// it runs. One line each way:
//   select SLOT          the user's choice, as a click on the profile would make it
//   game SLOT NAME       SLOT is in force while the game NAME runs; not the user's choice
//   end SLOT NAME        the game NAME ended; back to SLOT, or with "-" to the user's choice
// answered by "done", "held" (carried out once the user is back on the main screen) or
// "failed SENTENCE". Both sides take requests only from a peer of the same user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The window listens on "<kWindowInstanceName>-<uid>" in the abstract socket namespace.
inline constexpr char kWindowInstanceName[] = "Korvo_Tavrel";
std::string WindowSocketName();

enum class WindowRequestKind { Select, Game, End };

struct WindowRequest {
  WindowRequestKind kind = WindowRequestKind::Select;
  int slot = -1;     // for End: -1 means the user's choice
  std::string game;  // Game and End: the game's name
  bool operator==(const WindowRequest&) const = default;
};

// The line without its end; a game name is cut to kMaxGameNameBytes and control characters in it
// become blanks, so it stays one line.
std::string FormatWindowRequest(const WindowRequest& request);
std::optional<WindowRequest> ParseWindowRequest(std::string_view line);
inline constexpr size_t kMaxGameNameBytes = 200;
inline constexpr size_t kMaxWindowLineBytes = 300;

enum class WindowAnswer { Done, Held, Failed };
std::string FormatWindowAnswer(WindowAnswer answer, const std::string& sentence = {});

// What became of a request sent to the window.
struct WindowReply {
  enum Status { NoWindow, Done, Held, Failed, NoAnswer } status = NoWindow;
  std::string sentence;  // Failed: the window's words; NoAnswer: what went wrong
};

// Connects to the window's socket, sends the request and waits up to timeout_ms for its answer.
// NoWindow when nothing listens there or the listener belongs to another user.
WindowReply AskWindow(const std::string& socket_name, const WindowRequest& request, int timeout_ms);

// True when the peer of a connected local socket runs as this process's user.
bool PeerIsSameUser(int socket_fd);
