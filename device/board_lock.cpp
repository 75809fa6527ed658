#include "board_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kHolderLimit = 200;

std::string ReadHolder(int fd) {
  char text[kHolderLimit];
  const ssize_t n = ::pread(fd, text, sizeof text, 0);
  if (n <= 0) return {};
  std::string holder(text, static_cast<size_t>(n));
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0')) holder.pop_back();
  return holder;
}

void WriteHolder(int fd, const std::string& holder) {
  const std::string line = holder + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, line.data(), line.size(), 0);
}

}  // namespace

std::string RuntimeFilePath(const std::string& stem, const std::string& extension) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return std::string(runtime) + "/" + stem + "." + extension;
  return "/tmp/" + stem + "-" + std::to_string(::getuid()) + "." + extension;
}

std::string DefaultBoardLockPath() { return RuntimeFilePath("korvo-arcade", "lock"); }

BoardLock::BoardLock(std::string path) : path_(std::move(path)) {}

BoardLock::~BoardLock() { Release(); }

bool BoardLock::TryAcquire(const std::string& holder) {
  if (held()) return true;
  holder_.clear();
  error_.clear();
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error_ = std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    holder_ = ReadHolder(fd);
    ::close(fd);
    return false;
  }
  WriteHolder(fd, holder);
  fd_ = fd;
  return true;
}

void BoardLock::Release() {
  if (fd_ < 0) return;
  [[maybe_unused]] const int emptied = ::ftruncate(fd_, 0);  // nobody's name stays behind
  ::close(fd_);  // closing drops the flock
  fd_ = -1;
}
