// Whole-file reads and crash-safe whole-file replacement for the settings and
// profile files. Plain POSIX; no Qt.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "config/message.h"

enum class ReadStatus {
  Ok,
  Missing,     // no such file (bytes left empty)
  Failed,      // permission, I/O: errno says why
  NotRegular,  // a folder, FIFO, device or socket: never opened for more than a look
  TooLarge,    // larger than the cap of its kind
};

// The most bytes read from each kind of outside file, far above any real one.
inline constexpr size_t kBackupFileCap = 1024 * 1024;   // a real backup is about 20 KB
inline constexpr size_t kGameRulesFileCap = 256 * 1024;
inline constexpr size_t kProfileFileCap = 4 * 1024;     // a profile file is 109 bytes
inline constexpr size_t kSettingsFileCap = 256 * 1024;  // setting.ini is about 2 KB

// Reads a whole regular file of at most `cap` bytes into `bytes`. The file is opened without
// blocking (a FIFO or device neither blocks nor is read) and is read only up to the cap, so
// a file that grows while read is refused rather than read without end. On anything but Ok,
// `bytes` is empty.
ReadStatus ReadBoundedFile(const std::string& path, std::string& bytes, size_t cap);

// Up to `cap` bytes of a stream that holds no more (standard input): TooLarge when it holds
// more, Failed on a read error.
ReadStatus ReadBoundedStream(std::istream& in, std::string& bytes, size_t cap);

// A cap as people read it: "1 MiB", "256 KiB", "4 KiB", "100 B".
std::string CapText(size_t cap);

// The sentence that tells why the file at `path` was not read (any status but Ok), naming the
// file and, for TooLarge, the cap; for Failed with the system's words for errno.
std::string FileRefusal(const Translate& translate, ReadStatus status, const std::string& path, size_t cap);

// Replaces the file at `path` with `bytes`: writes a temporary file in the same
// folder, flushes it to disk, then renames it over the old file, so readers see
// either the old or the new contents, never a partial file. On failure the old
// file is untouched, the temporary file is removed, and errno says why.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// Creates the file at `path` with `bytes` only when no file is there: writes a temporary file in
// the same folder, flushes it, then links it into place, so the file appears whole or not at all
// and two writers never both take one name. False with errno set (EEXIST when the name is taken).
bool CreateFileAtomically(const std::string& path, const std::string& bytes);
