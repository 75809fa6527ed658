/*
 * Listens on a udev monitor and turns the messages queued there into arrival and removal events.
 * The constructor either completes the chain of context, monitor and descriptor or leaves it all
 * empty, with fd() at -1 and Drain() returning nothing. A caller can wait until fd() is readable
 * and then call Drain(), which empties the queue.
 */
#include <libudev.h>

#include <cstring>

#include "hotplug.h"

namespace {

// Watches the "hidraw" subsystem; every added or removed node becomes one event.
class UdevHotplugSource final : public HotplugSource {
 public:
  UdevHotplugSource() {
    udev_ = udev_new();
    if (!udev_) return;
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    // The filter is added before receiving is enabled, because enabling is what installs it on the
    // socket.
    if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0) {
      Release();
      return;
    }
    fd_ = udev_monitor_get_fd(monitor_);  // udev opens it non-blocking
    if (fd_ < 0) Release();
  }
  ~UdevHotplugSource() override { Release(); }
  UdevHotplugSource(const UdevHotplugSource&) = delete;
  UdevHotplugSource& operator=(const UdevHotplugSource&) = delete;

  int fd() const override { return fd_; }

  std::vector<HotplugEvent> Drain() override {
    std::vector<HotplugEvent> events;
    if (!monitor_) return events;
    // Ends at the null that a non-blocking monitor gives once its queue is empty; other actions,
    // such as "change", are taken off the queue without an event.
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
      const char* action = udev_device_get_action(device);
      if (action && std::strcmp(action, "add") == 0) {
        events.push_back({kDeviceArrival, kDeviceTypeInterface});
      } else if (action && std::strcmp(action, "remove") == 0) {
        events.push_back({kDeviceRemoveComplete, kDeviceTypeInterface});
      }
      udev_device_unref(device);
    }
    return events;
  }

 private:
  void Release() {
    if (monitor_) udev_monitor_unref(monitor_);
    if (udev_) udev_unref(udev_);
    monitor_ = nullptr;
    udev_ = nullptr;
    fd_ = -1;
  }

  udev* udev_ = nullptr;
  udev_monitor* monitor_ = nullptr;
  int fd_ = -1;
};

}  // namespace

std::unique_ptr<HotplugSource> MakeUdevHotplugSource() { return std::make_unique<UdevHotplugSource>(); }
