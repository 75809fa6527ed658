/*
 * Reads whole files and streams into a string under a size cap, and writes whole files so that a
 * reader of the path never meets a half-written one. Both writers take one route: a temporary file
 * beside the target, WriteAll, fsync, close, then a rename to replace or a hard link to create,
 * with the folder synced last. The reason for a failure travels in errno, so clean-up saves and
 * restores it, and FileRefusal has to be called before anything else changes it.
 */
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes, so each pass goes on from `done`; a signal that
    // interrupts it before any byte went out just repeats the call.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A name next to the target that no other writer in this or another process uses.
std::string TemporaryName(const std::string& path) {
  // The process id separates processes and the counter separates calls and threads within one, as
  // in "setting.ini.tmp.412.0". Staying in the target's folder keeps both names on one filesystem,
  // which rename and link need.
  static std::atomic<unsigned> counter{0};
  return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

// Opens the temporary file; created with 0666 so the umask applies as for any new
// file, then given the old file's permissions when one is being replaced.
int CreateTemporary(const std::string& temp, const std::string& path) {
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat old {};
  // fchmod is not subject to the umask, so the old mode carries over exactly; passed to open, the
  // same bits would be masked.
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  return fd;
}

// Makes the rename itself durable; best effort, the new contents are already on disk.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // "/a/b" gives "/a", "/b" gives "/" rather than an empty name, and a bare "b" gives the working
  // directory.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

ReadStatus ReadBoundedFile(const std::string& path, std::string& bytes, size_t cap) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  // Every exit after the open goes through here, so the descriptor is closed once and close cannot
  // replace the errno the caller will report.
  const auto done = [fd, &bytes](ReadStatus status) {
    const int reason = errno;
    ::close(fd);
    if (status != ReadStatus::Ok) bytes.clear();
    errno = reason;
    return status;
  };
  struct stat info {};
  // Asking the open descriptor, not the path, means the file checked is the one read even if the
  // path is renamed meanwhile.
  if (::fstat(fd, &info) != 0) return done(ReadStatus::Failed);
  errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;  // the system's words for a writer that meets it
  if (!S_ISREG(info.st_mode)) return done(ReadStatus::NotRegular);
  errno = EFBIG;
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > cap) return done(ReadStatus::TooLarge);
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    // one byte past the cap tells a file that grew beyond it
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, cap + 1 - bytes.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return done(ReadStatus::Failed);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    errno = EFBIG;
    if (bytes.size() > cap) return done(ReadStatus::TooLarge);
  }
  return done(ReadStatus::Ok);
}

ReadStatus ReadBoundedStream(std::istream& in, std::string& bytes, size_t cap) {
  bytes.clear();
  char buffer[16384];
  // A short read sets eofbit and failbit, which ends the loop after its gcount bytes are kept.
  // With a cap of 100, a 100-byte stream is asked for one more byte and ends; a 101-byte one
  // leaves the loop as too large.
  while (in && bytes.size() <= cap) {
    in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, cap + 1 - bytes.size())));
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (bytes.size() > cap) {
    bytes.clear();
    return ReadStatus::TooLarge;
  }
  if (in.bad()) {
    bytes.clear();
    return ReadStatus::Failed;
  }
  return ReadStatus::Ok;
}

std::string CapText(size_t cap) {
  constexpr size_t kKiB = 1024;
  // Only exact multiples get the larger unit, so no cap is rounded: 262144 gives "256 KiB", 1536
  // stays "1536 B".
  if (cap >= kKiB * kKiB && cap % (kKiB * kKiB) == 0) return std::to_string(cap / (kKiB * kKiB)) + " MiB";
  if (cap >= kKiB && cap % kKiB == 0) return std::to_string(cap / kKiB) + " KiB";
  return std::to_string(cap) + " B";
}

std::string FileRefusal(const Translate& translate, ReadStatus status, const std::string& path, size_t cap) {
  switch (status) {
    case ReadStatus::NotRegular:
      return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is not a regular file, so it is not read."), {Bounded(path)});
    case ReadStatus::TooLarge:
      return Say(translate,
                 QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is larger than %2, the limit for this kind of file, so it is not read."),
                 {Bounded(path), CapText(cap)});
    case ReadStatus::Missing:
      return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 does not exist."), {Bounded(path)});
    case ReadStatus::Ok:
    case ReadStatus::Failed:
      break;
  }
  // Copied before the calls below can change errno; EIO stands in when no reason was left, as a
  // stream's failure need not set one.
  const int error = errno != 0 ? errno : EIO;
  return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot read %1: %2."), {Bounded(path), std::strerror(error)});
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string temp = TemporaryName(path);
  int fd = CreateTemporary(temp, path);
  if (fd < 0) return false;
  // The data must be on disk before the rename, or a crash could leave the new name pointing at
  // missing contents.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    const int reason = errno;  // the caller reports why, not what the clean-up met
    ::unlink(temp.c_str());
    errno = reason;
    return false;
  }
  SyncFolderOf(path);
  return true;
}

bool CreateFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string temp = TemporaryName(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // link fails with EEXIST on a taken name, where rename would overwrite it. After success the
  // file has two names, so the temporary one is removed either way.
  if (ok) ok = ::link(temp.c_str(), path.c_str()) == 0;
  const int reason = errno;
  ::unlink(temp.c_str());
  errno = reason;
  if (ok) SyncFolderOf(path);
  return ok;
}
