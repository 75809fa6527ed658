// The lock both front ends hold while they talk to the board, so their exchanges never cross.
// An advisory flock on a small file; the holder writes who it is into the file, so the one
// that is refused can say who has the board.
#pragma once

#include <string>

// A file of the user's session: $XDG_RUNTIME_DIR/<stem>.<extension>, or
// /tmp/<stem>-<uid>.<extension> without a runtime folder.
std::string RuntimeFilePath(const std::string& stem, const std::string& extension);

// $XDG_RUNTIME_DIR/korvo-arcade.lock, or /tmp/korvo-arcade-<uid>.lock without a runtime folder.
std::string DefaultBoardLockPath();

class BoardLock {
 public:
  explicit BoardLock(std::string path);
  ~BoardLock();
  BoardLock(const BoardLock&) = delete;
  BoardLock& operator=(const BoardLock&) = delete;

  // Takes the lock without waiting and records `holder` ("the configuration window (pid 42)").
  // False when another holder has it (see holder()) or the file cannot be opened (see error()).
  bool TryAcquire(const std::string& holder);
  void Release();
  bool held() const { return fd_ >= 0; }

  // Who holds the lock, as the holder recorded it, after a refused TryAcquire; may be empty.
  const std::string& holder() const { return holder_; }
  // Why the lock file could not be opened; empty when it was opened.
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string holder_;
  std::string error_;
  int fd_ = -1;
};
