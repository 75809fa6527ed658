// A stand-in for the open window's socket: listens on a socket file of its own, takes one
// request line per connection and gives the answer set for it.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/window_link.h"

class FakeWindow {
 public:
  explicit FakeWindow(std::string answer) : answer_(std::move(answer)) {
    static std::atomic<int> count{0};
    name_ = "/tmp/korvo-test-window-" + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".socket";
    ::unlink(name_.c_str());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t length = 0;
    const sockaddr_un address = SocketFileAddress(name_, length);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd_, 4) != 0) return;
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeWindow() {
    ::shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
    ::unlink(name_.c_str());
  }

  const std::string& name() const { return name_; }
  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> hold(mutex_);
    return lines_;
  }

 private:
  void Serve() {
    for (;;) {
      const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (peer < 0) return;
      std::string line;
      char c;
      while (::recv(peer, &c, 1, 0) == 1 && c != '\n') line += c;
      {
        std::lock_guard<std::mutex> hold(mutex_);
        lines_.push_back(line);
      }
      if (!answer_.empty()) (void)!::send(peer, (answer_ + "\n").data(), answer_.size() + 1, MSG_NOSIGNAL);
      ::close(peer);
    }
  }

  std::string answer_;  // empty: the connection is closed without an answer
  std::string name_;
  int fd_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};
