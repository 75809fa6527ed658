// The board over hidapi (hidraw backend).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "transport.h"

std::unique_ptr<Transport> MakeHidTransport();

// hidraw delivers the 64 report bytes without the report id. ReadReport reads one report
// through `read` (hid_read_timeout's shape: buffer, length, time limit; returns the byte
// count, 0 when the time limit expired, -1 on error) and stores it at frame[1..64] with
// frame[0] = 0. TimedOut when the limit expired (or nothing came), Failed on an error.
using ReportReader = std::function<int(uint8_t* buffer, size_t length, int timeout_ms)>;
LinkRead ReadReport(const ReportReader& read, Frame& frame, int timeout_ms);
