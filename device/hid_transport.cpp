/*
 * Finds the board's HID nodes through hidapi, opens one and carries frames over it. OpenBoard
 * enumerates the interfaces, sorts their paths with OpenOrder and returns the first node that
 * opens, wrapped in a HidLink that owns the handle. When a node does not open, WhyRefused works
 * out the reason from hidapi's text and a second, plain open. Incoming reports pass through
 * ReadReport, which takes the reading function as an argument and so needs no device itself.
 */
#include "hid_transport.h"

#include <fcntl.h>
#include <hidapi/hidapi.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

constexpr size_t kReportSize = kFrameSize - 1;  // the board's report without the report id

std::string Narrow(const wchar_t* text) {
  std::string out;
  for (; text && *text; ++text) out.push_back(*text < 0x80 ? static_cast<char>(*text) : '?');
  return out;
}

struct Refusal {
  OpenRefusal kind = OpenRefusal::Failed;
  std::string text;
};

// Why hidapi could not open a path: what open() says about the node now (refused, gone), else a
// failure of hidapi's own steps after the open (hidapi's text, or the error number it left).
Refusal WhyRefused(const char* path, int open_errno) {
  // A failed open leaves no device to ask, so the null argument fetches hidapi's global error
  // text.
  const std::string hid_text = Narrow(hid_error(nullptr));
  const int fd = ::open(path, O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, since the calls below may change errno.
    const int error_number = errno;
    return {RefusalOf(error_number), std::strerror(error_number)};
  }
  ::close(fd);
  // hidapi's text for no error is "Success", which would explain nothing here. The errno of the
  // failed open is used instead, or EIO if that is 0.
  const bool said = !hid_text.empty() && hid_text != "Success";
  return {OpenRefusal::Failed, said ? hid_text : std::strerror(open_errno != 0 ? open_errno : EIO)};
}

// hid_open_path, with errno as the open left it.
hid_device* OpenPath(const std::string& path, int& open_errno) {
  // Successful calls need not reset errno, so without this an older error could be taken for the
  // reason of this open.
  errno = 0;
  hid_device* device = hid_open_path(path.c_str());
  open_errno = errno;
  return device;
}

std::vector<HidInterface> BoardInterfaces(uint16_t vendor_id, uint16_t product_id) {
  std::vector<HidInterface> interfaces;
  hid_device_info* all = hid_enumerate(vendor_id, product_id);
  for (const hid_device_info* info = all; info; info = info->next) {
    // hidapi takes an id of 0 as a wildcard; the repeated test keeps exact matches only.
    if (info->vendor_id != vendor_id || info->product_id != product_id || !info->path) continue;
    interfaces.push_back({info->path, info->usage_page, info->interface_number});
  }
  hid_free_enumeration(all);
  return interfaces;
}

class HidLink final : public BoardLink {
 public:
  explicit HidLink(hid_device* device) : device_(device) {}
  ~HidLink() override { hid_close(device_); }
  HidLink(const HidLink&) = delete;
  HidLink& operator=(const HidLink&) = delete;

  // The frame goes out with the report id in its first byte, as hid_write expects; Read gets
  // reports without it and shifts them by one.
  int Write(const Frame& frame) override { return hid_write(device_, frame.data(), frame.size()); }

  LinkRead Read(Frame& frame, int timeout_ms) override {
    return ReadReport(
        [this](uint8_t* buffer, size_t length, int limit) { return hid_read_timeout(device_, buffer, length, limit); },
        frame, timeout_ms);
  }

 private:
  hid_device* device_;
};

class HidTransport final : public Transport {
 public:
  OpenResult OpenBoard(uint16_t vendor_id, uint16_t product_id) override {
    OpenResult result;
    if (hid_init() != 0) {
      result.error = Narrow(hid_error(nullptr));
      return result;
    }
    for (const std::string& path : OpenOrder(BoardInterfaces(vendor_id, product_id))) {
      int open_errno = 0;
      if (hid_device* device = OpenPath(path, open_errno)) {
        // A success returns a fresh result, so a refusal noted for an earlier node is dropped.
        return {OpenStatus::Opened, std::make_unique<HidLink>(device), path, {}};
      }
      // Keep the first node that failed, so the caller can say why.
      if (result.status == OpenStatus::NotFound) Refuse(result, path, open_errno);
    }
    return result;
  }

  OpenResult OpenBoardAt(const std::string& path) override {
    OpenResult result;
    if (hid_init() != 0) {
      result.error = Narrow(hid_error(nullptr));
      return result;
    }
    // For a path that is not listed, result.path stays empty and no open is tried.
    if (!IsBoardPath(path)) return result;
    result.path = path;
    int open_errno = 0;
    if (hid_device* device = OpenPath(path, open_errno)) {
      result.status = OpenStatus::Opened;
      result.link = std::make_unique<HidLink>(device);
    } else {
      Refuse(result, path, open_errno);
    }
    return result;
  }

  std::vector<BoardEntry> ListBoards(uint16_t vendor_id, uint16_t product_id) override {
    std::vector<BoardEntry> boards;
    if (hid_init() != 0) return boards;
    hid_device_info* all = hid_enumerate(vendor_id, product_id);
    for (const hid_device_info* info = all; info; info = info->next) {
      if (!info->path) continue;
      BoardEntry entry{info->path, info->vendor_id, info->product_id, OpenStatus::Opened, {}};
      int open_errno = 0;
      // Opened and closed again at once, just to learn whether access is possible; the list holds
      // no open handles.
      if (hid_device* device = OpenPath(info->path, open_errno)) {
        hid_close(device);
      } else {
        const Refusal refused = WhyRefused(info->path, open_errno);
        entry.status = OpenStatus::NoAccess;
        entry.error = refused.text;
        entry.refusal = refused.kind;
      }
      boards.push_back(std::move(entry));
    }
    hid_free_enumeration(all);
    return boards;
  }

 private:
  static void Refuse(OpenResult& result, const std::string& path, int open_errno) {
    const Refusal refused = WhyRefused(path.c_str(), open_errno);
    result.status = OpenStatus::NoAccess;
    result.path = path;
    result.error = refused.text;
    result.refusal = refused.kind;
  }

  // Only an interface of the board may be opened by path: another device would get our frames.
  static bool IsBoardPath(const std::string& path) {
    bool found = false;
    hid_device_info* all = hid_enumerate(kBoardVendorId, kBoardProductId);
    for (const hid_device_info* info = all; info; info = info->next) {
      // The text must match exactly: another name for the same node, such as a symbolic link, is
      // not found.
      if (info->path && path == info->path) found = true;
    }
    hid_free_enumeration(all);
    return found;
  }
};

}  // namespace

LinkRead ReadReport(const ReportReader& read, Frame& frame, int timeout_ms) {
  uint8_t report[kReportSize] = {};
  const int count = read(report, kReportSize, timeout_ms);
  if (count < 0) return LinkRead::Failed;
  if (count == 0) return LinkRead::TimedOut;
  // Cleared only once a report came, so a timeout or an error leaves the frame as it was. A
  // 10-byte report fills frame[1] to frame[10] and the rest stays 0.
  frame.fill(0);
  std::copy_n(report, std::min<size_t>(static_cast<size_t>(count), kReportSize), frame.begin() + 1);
  return LinkRead::Report;
}

std::vector<std::string> OpenOrder(const std::vector<HidInterface>& interfaces) {
  std::vector<std::string> vendor, other;
  auto listed = [&](const std::string& path) {
    return std::find(vendor.begin(), vendor.end(), path) != vendor.end() ||
           std::find(other.begin(), other.end(), path) != other.end();
  };
  // Vendor nodes need a pass of their own, because a node may list its keyboard collection first.
  // With B (0x0001), A (0x0001), A (0xFF00), this pass takes A, the next adds B, and the result is
  // A, B. A single pass would have put A among the others before its vendor collection was seen.
  for (const HidInterface& entry : interfaces) {
    if (entry.usage_page < kVendorUsagePageFirst || listed(entry.path)) continue;
    vendor.push_back(entry.path);
  }
  for (const HidInterface& entry : interfaces) {
    if (!listed(entry.path)) other.push_back(entry.path);
  }
  vendor.insert(vendor.end(), other.begin(), other.end());
  return vendor;
}

std::unique_ptr<Transport> MakeHidTransport() { return std::make_unique<HidTransport>(); }
