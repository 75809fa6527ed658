// The board over hidapi (hidraw backend).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "transport.h"

std::unique_ptr<Transport> MakeHidTransport();

// One collection of the board as hidapi enumerates it. On hidraw a node with several top-level
// collections is listed once per collection, each time with the same path.
struct HidInterface {
  std::string path;
  uint16_t usage_page = 0;
  int interface_number = -1;
};

// Usage pages from here up are vendor-defined: the board's configuration collection has one,
// a keyboard, mouse or gamepad collection of the same board does not.
constexpr uint16_t kVendorUsagePageFirst = 0xFF00;

// The nodes to try, each path once: nodes with a vendor-defined collection first, then the
// rest, each group in enumeration order.
std::vector<std::string> OpenOrder(const std::vector<HidInterface>& interfaces);

// hidraw delivers the 64 report bytes without the report id. ReadReport reads one report
// through `read` (hid_read_timeout's shape: buffer, length, time limit; returns the byte
// count, 0 when the time limit expired, -1 on error) and stores it at frame[1..64] with
// frame[0] = 0. TimedOut when the limit expired (or nothing came), Failed on an error.
using ReportReader = std::function<int(uint8_t* buffer, size_t length, int timeout_ms)>;
LinkRead ReadReport(const ReportReader& read, Frame& frame, int timeout_ms);
