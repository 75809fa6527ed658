// Another local user for the socket tests: as root, a forked child that becomes `nobody`, and the
// plain socket calls such a child makes.
#pragma once

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "device/window_link.h"

// Runs `body` in a child that dropped to the user `nobody`; the child exits with its result.
inline pid_t RunAsNobody(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(4);
  ::_exit(body());
}

// Whether the child has ended; its exit status is kept for ChildStatus.
inline std::map<pid_t, int>& EndedChildren() {
  static std::map<pid_t, int> ended;
  return ended;
}
inline bool ChildEnded(pid_t child) {
  if (EndedChildren().count(child)) return true;
  int status = 0;
  if (::waitpid(child, &status, WNOHANG) != child) return false;
  EndedChildren()[child] = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}
inline int ChildStatus(pid_t child) { return ChildEnded(child) ? EndedChildren()[child] : -1; }

inline int ConnectAbstractName(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  socklen_t length;
  const sockaddr_un address = AbstractAddress(name, length);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return fd;
  ::close(fd);
  return -1;
}

inline int ListenAbstractName(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  socklen_t length;
  const sockaddr_un address = AbstractAddress(name, length);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(fd, 8) == 0) return fd;
  ::close(fd);
  return -1;
}

inline int ListenSocketFile(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  socklen_t length;
  const sockaddr_un address = SocketFileAddress(path, length);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(fd, 8) == 0) return fd;
  ::close(fd);
  return -1;
}

inline int ConnectSocketFile(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  socklen_t length;
  const sockaddr_un address = SocketFileAddress(path, length);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return fd;
  ::close(fd);
  return -1;
}

// Waits up to timeout_ms for the child to end; false when it still runs.
inline bool ChildEndsWithin(pid_t child, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!ChildEnded(child)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    ::usleep(10000);
  }
  return true;
}

inline int AcceptWithin(int fd, int timeout_ms) {
  pollfd waiting{fd, POLLIN, 0};
  if (::poll(&waiting, 1, timeout_ms) != 1) return -1;
  return ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
}

// 0 when every connection was closed by its peer without a byte; 1 when a byte came; 2 when one
// was still open after timeout_ms.
inline int ReadsNothingUntilClosed(const std::vector<int>& fds, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (int fd : fds) {
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return 2;
      pollfd waiting{fd, POLLIN, 0};
      if (::poll(&waiting, 1, static_cast<int>(left)) != 1) continue;
      char c;
      const ssize_t n = ::recv(fd, &c, 1, 0);
      if (n > 0) return 1;
      if (n == 0 || errno != EINTR) break;
    }
  }
  return 0;
}
