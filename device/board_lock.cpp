#include "board_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr size_t kCommandLimit = 48;  // characters of the holder's command line shown: one line on the screen

// "fd:01:123456": how /proc/locks names a file (device major and minor in hex, inode).
std::string LockedFileId(const struct stat& file) {
  char id[64];
  std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(file.st_dev), minor(file.st_dev),
                static_cast<unsigned long long>(file.st_ino));
  return id;
}

// The pid of the FLOCK line that names the file, or 0.
long FlockHolderPid(const std::string& locks_table, const std::string& file_id) {
  std::ifstream locks(locks_table);
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, id;
    long pid = 0;
    if (!(fields >> number >> kind)) continue;
    if (kind == "->") fields >> kind;  // a waiter; ours never wait
    if (kind != "FLOCK" || !(fields >> mode >> access >> pid >> id)) continue;
    if (id == file_id && pid > 0) return pid;
  }
  return 0;
}

// "korvo-tavrel-cli show og/1": the program's file name and its arguments.
std::string CommandLine(long pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  while (!raw.empty() && raw.back() == '\0') raw.pop_back();
  const size_t program_end = raw.find('\0');
  const size_t slash = raw.rfind('/', program_end);
  std::string text = slash == std::string::npos ? raw : raw.substr(slash + 1);
  for (char& c : text) {
    if (c == '\0') {
      c = ' ';
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      c = '?';
    }
  }
  if (text.size() > kCommandLimit) text = text.substr(0, kCommandLimit) + "...";
  return text;
}

}  // namespace

std::string LockHolder(const std::string& path, const std::string& locks_table) {
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) return {};
  const long pid = FlockHolderPid(locks_table, LockedFileId(file));
  if (pid <= 0) return {};
  const std::string command = CommandLine(pid);
  return (command.empty() ? "a program" : command) + " (pid " + std::to_string(pid) + ")";
}

std::string RuntimeFilePath(const std::string& stem, const std::string& extension) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return std::string(runtime) + "/" + stem + "." + extension;
  return "/tmp/" + stem + "-" + std::to_string(::getuid()) + "." + extension;
}
BoardLock::~BoardLock() { Release(); }

bool BoardLock::TryAcquire(const std::string& node_path) {
  if (held() && node_path == path_) return true;
  Release();
  path_ = node_path;
  holder_.clear();
  error_.clear();
  // Read-only is enough for a lock; the node is opened the same way as the board itself is.
  const int fd = ::open(node_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error_ = std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      holder_ = LockHolder(node_path);
    } else {
      error_ = std::strerror(why);
    }
    return false;
  }
  fd_ = fd;
  return true;
}

void BoardLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the flock
  fd_ = -1;
}
