// Arrival and removal of HID interfaces, as the two device-change events the window handles.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

constexpr uint32_t kDeviceArrival = 0x8000;
constexpr uint32_t kDeviceRemoveComplete = 0x8004;
constexpr uint32_t kDeviceTypeInterface = 5;

struct HotplugEvent {
  uint32_t event = 0;        // kDeviceArrival or kDeviceRemoveComplete
  uint32_t device_type = 0;  // kDeviceTypeInterface for HID interfaces
};

// A source with a pollable descriptor; the window watches fd() and calls Drain() when it is readable.
class HotplugSource {
 public:
  virtual ~HotplugSource() = default;
  virtual int fd() const = 0;  // -1 when no source is available
  virtual std::vector<HotplugEvent> Drain() = 0;
};

// libudev monitor on the "hidraw" subsystem: add -> arrival, remove -> removal complete.
// Returns a source whose fd() is -1 when udev is not available (containers); it never fails loudly.
std::unique_ptr<HotplugSource> MakeUdevHotplugSource();
