// Whole-file reads and crash-safe whole-file replacement for the settings and
// profile files. Plain POSIX; no Qt.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

enum class ReadStatus { Ok, Missing, Failed };

// Reads the file into `bytes`, at most `limit` bytes from its start. A file that
// does not exist is Missing (bytes left empty); any other failure (permission, a
// directory, I/O) is Failed.
ReadStatus ReadFilePrefix(const std::string& path, std::string& bytes, size_t limit);

inline ReadStatus ReadWholeFile(const std::string& path, std::string& bytes) {
  return ReadFilePrefix(path, bytes, std::numeric_limits<size_t>::max());
}

// Replaces the file at `path` with `bytes`: writes a temporary file in the same
// folder, flushes it to disk, then renames it over the old file, so readers see
// either the old or the new contents, never a partial file. On failure the old
// file is untouched, the temporary file is removed, and errno says why.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);
