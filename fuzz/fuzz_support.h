// Helpers shared by the fuzz targets: a board link fed from the fuzz input, a clock that
// only counts, an in-memory file with a path, and a check that aborts with a message.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "device/transport.h"

#define FUZZ_CHECK(cond)                                                      \
  do {                                                                        \
    if (!(cond)) {                                                            \
      std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                           \
    }                                                                         \
  } while (0)

// Consumes the fuzz input front to back; past its end every read gives 0.
class ByteSource {
 public:
  ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// A board link whose behaviour comes from the fuzz input. Each write takes one byte: most
// values write the whole frame, a few are short or an error. Each read takes one control
// byte: an expired read (0xFC: a failed link), an answer that repeats the last request's header (so that matching
// answers are frequent), or an answer whose header comes from the input too; the rest of
// the answer is taken from the input. Once the input is used up every read expires.
class FuzzLink final : public BoardLink {
 public:
  explicit FuzzLink(ByteSource& in) : in_(in) {}

  int Write(const Frame& frame) override {
    ++writes;
    last_request_ = frame;
    const uint8_t control = in_.Next();
    if (control == 0xFE) return 10;
    if (control == 0xFF) return -1;
    return kFrameSize;
  }

  LinkRead Read(Frame& frame, int timeout_ms) override {
    ++(timeout_ms > 0 ? reads : drains);
    if (in_.empty()) return LinkRead::TimedOut;
    const uint8_t control = in_.Next();
    if (control == 0xFC) return LinkRead::Failed;
    if (control % 4 == 0) return LinkRead::TimedOut;
    Frame answer{};
    int first_payload = 1;
    if (control % 4 != 3) {  // echo the request's header
      for (int i = 1; i <= 4; ++i) answer[i] = last_request_[i];
      first_payload = 5;
    }
    for (int i = first_payload; i < kFrameSize; ++i) answer[i] = in_.Next();
    answer[0] = in_.Next();  // the report id is not examined; anything may stand there
    frame = answer;
    return LinkRead::Report;
  }

  int writes = 0;
  int reads = 0;   // reads that wait for an answer
  int drains = 0;  // reads that do not: the queue emptied before a request

 private:
  ByteSource& in_;
  Frame last_request_{};
};

// An anonymous in-memory file reachable by a path, rewritten for each input.
class MemFile {
 public:
  MemFile() : fd_(memfd_create("korvo-fuzz", 0)) {
    if (fd_ < 0) {
      std::perror("memfd_create");
      std::abort();
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~MemFile() { close(fd_); }
  const std::string& Put(const uint8_t* data, size_t size) {
    if (ftruncate(fd_, 0) != 0) std::abort();
    size_t done = 0;
    while (done < size) {
      const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) std::abort();
      done += static_cast<size_t>(n);
    }
    return path_;
  }

 private:
  int fd_;
  std::string path_;
};
