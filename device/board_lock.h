// The lock that gives one program at a time a board: an advisory flock on the board's device
// node itself (/dev/hidrawN). Every program that opens the node sees the same lock, whoever
// started it and whatever its environment (sudo, su, cron, no XDG_RUNTIME_DIR). The kernel drops
// it when the holder ends, however it ends. Who holds it is found in /proc/locks.
#pragma once

#include <string>

// A file of the user's session: $XDG_RUNTIME_DIR/<stem>.<extension>, or
// /tmp/<stem>-<uid>.<extension> without a runtime folder.
std::string RuntimeFilePath(const std::string& stem, const std::string& extension);

class BoardLock {
 public:
  BoardLock() = default;
  ~BoardLock();
  BoardLock(const BoardLock&) = delete;
  BoardLock& operator=(const BoardLock&) = delete;

  // Takes the lock on the node without waiting; true when this lock holds it (again). False
  // when another open file holds it (holder() says who) or the node cannot be locked (error()).
  bool TryAcquire(const std::string& node_path);
  void Release();
  bool held() const { return fd_ >= 0; }

  // After a refusal: the holder as "korvo-tavrel-cli backup - (pid 4242)", or empty when the
  // system does not say.
  const std::string& holder() const { return holder_; }
  // Why the node could not be locked (it cannot be opened, or flock failed); empty otherwise.
  const std::string& error() const { return error_; }
  // The node held, or last asked for.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string holder_;
  std::string error_;
  int fd_ = -1;
};

// The process holding an flock on the file, as "command arguments (pid N)" on one line (control
// characters shown as '?'), or empty when none is listed. The row is the one that names the
// file's device and inode in `locks_table` (the kernel's /proc/locks; tests give their own).
std::string LockHolder(const std::string& path, const std::string& locks_table = "/proc/locks");
