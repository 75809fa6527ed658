// The platform seam of the board link: find and open the board, write one
// 65-byte frame, read one frame with a time limit, close.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr uint16_t kBoardVendorId = 0x0C12;
constexpr uint16_t kBoardProductId = 0x0BF7;
constexpr int kFrameSize = 65;  // byte 0 report id, bytes 1..64 the board's report
using Frame = std::array<uint8_t, kFrameSize>;

// Time limits of one read attempt, in milliseconds.
constexpr int kConfigReadTimeoutMs = 10;
constexpr int kLiveReadTimeoutMs = 25;

// What one read attempt gave: a report, nothing within the time limit (hidapi's 0), or an
// error of the link itself (hidapi's -1: the board was removed or the node failed).
enum class LinkRead { Report, TimedOut, Failed };

// One open board interface. Closing is destruction.
class BoardLink {
 public:
  virtual ~BoardLink() = default;
  // Writes the whole frame (report id first); returns the bytes written, 65 on success, -1 on error.
  virtual int Write(const Frame& frame) = 0;
  // Reads one report into frame[1..64] with frame[0] = 0; frame is left alone unless a report came.
  virtual LinkRead Read(Frame& frame, int timeout_ms) = 0;
};

enum class OpenStatus {
  Opened,
  NotFound,  // no interface with the board's vendor and product
  NoAccess,  // the board is present but none of its interfaces could be opened
};

// Why a board that was found could not be opened. Only a refusal (EACCES, EPERM) is a matter of
// permission and of the udev rule.
enum class OpenRefusal {
  NoPermission,  // the system refused this user
  NodeGone,      // the device node vanished between the search and the open (ENOENT, ENODEV)
  Failed,        // the node is there and may be opened, but opening the board failed otherwise
};

// The refusal an open() error number stands for.
OpenRefusal RefusalOf(int error_number);

struct OpenResult {
  OpenStatus status = OpenStatus::NotFound;
  std::unique_ptr<BoardLink> link;  // set when Opened
  std::string path;                 // device path of the board (opened, or the one that failed)
  std::string error;                // why opening failed, for NoAccess
  OpenRefusal refusal = OpenRefusal::NoPermission;  // what kind of failure, for NoAccess
};

// One board interface found by a search, and whether it could be opened.
struct BoardEntry {
  std::string path;
  uint16_t vendor_id = 0;
  uint16_t product_id = 0;
  OpenStatus status = OpenStatus::NotFound;  // Opened or NoAccess
  std::string error;                         // why it could not be opened
  OpenRefusal refusal = OpenRefusal::NoPermission;  // what kind of failure, for NoAccess
};

class Transport {
 public:
  virtual ~Transport() = default;
  // Opens the first interface that matches vendor and product and can be opened, trying those
  // with a vendor-defined usage page first; path names the node opened (or the first refused).
  virtual OpenResult OpenBoard(uint16_t vendor_id, uint16_t product_id) = 0;
  // Opens the board interface at this device path (one of several boards). By default: the board
  // OpenBoard finds, when its path is this one.
  virtual OpenResult OpenBoardAt(const std::string& path);
  // Every interface with the board's vendor and product, each tried once and closed again.
  // By default: what OpenBoard finds.
  virtual std::vector<BoardEntry> ListBoards(uint16_t vendor_id, uint16_t product_id);
};

// Waits between exchanges go through this, so tests can count them without waiting.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Sleep(int ms) = 0;
};

class RealClock final : public Clock {
 public:
  void Sleep(int ms) override;
};

// Records the waits instead of sleeping: tests and fuzzing count them without waiting.
class CountingClock final : public Clock {
 public:
  void Sleep(int ms) override {
    waits.push_back(ms);
    total_ms += ms;
  }
  std::vector<int> waits;
  long long total_ms = 0;
};

// The single open board and the one buffer every read fills.
struct DeviceChannel {
  std::unique_ptr<BoardLink> board_handle;
  Frame input_report{};
};
