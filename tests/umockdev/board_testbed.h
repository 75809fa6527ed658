// A umockdev testbed holding boards as the kernel shows them: the USB device, its interfaces,
// the HID devices with their report descriptors and the hidraw nodes. The program's real hidapi
// and libudev read it through the preload library (the test runs under umockdev-wrapper).
//
//   BoardTestbed bed;
//   SimulatedBoard board;
//   Node& vendor = bed.AddNode({.name = "hidraw41", .interface = 1, .board = &board});
//   bed.Plug(vendor);          // the uevent "add" of its hidraw node
//
// Behind each node a handler answers hidapi's ioctls from the node's report descriptor and takes
// its writes: the 65-byte frames go to the simulated board, whose 64-byte answers are written to
// the node's pty, where hidapi's poll() and read() find them as on a real hidraw node. A node
// without a board (a keyboard interface) takes writes and never answers.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/sim_board.h"
#include "device/transport.h"

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlBase UMockdevIoctlBase;

enum class Collection { Vendor, Keyboard };

struct NodeSpec {
  std::string name;            // "hidraw41"
  int interface = 0;           // the USB interface number
  Collection collection = Collection::Vendor;
  SimulatedBoard* board = nullptr;  // answers the frames; none: writes are taken, nothing answers
  int usb_device = 1;          // which USB device of the testbed (1-1, 1-2, ...)
};

struct Node {
  NodeSpec spec;
  std::string hidraw_syspath;  // /sys/devices/.../hidraw/<name>
  std::string dev_path;        // /dev/<name>
  int pty_master = -1;
  // Set from the test's thread while no exchange runs; read by the handler's thread.
  std::atomic<int> open_errno{0};   // when set, the open fails with this error (hidapi's descriptor ioctl)
  std::atomic<bool> present{true};  // cleared: writes fail with ENODEV, as on an unplugged board
  // Runs on the handler's thread after each frame the board took (index from 0); the test's thread
  // waits inside hidapi meanwhile.
  std::function<void(int index)> after_write;
  std::mutex frames_lock;
  std::vector<Frame> frames;  // every frame written to the node, as hidapi wrote it
  UMockdevIoctlBase* handler = nullptr;
};

class BoardTestbed {
 public:
  BoardTestbed();  // fails the test (ADD_FAILURE) when not under the umockdev preload
  ~BoardTestbed();
  BoardTestbed(const BoardTestbed&) = delete;
  BoardTestbed& operator=(const BoardTestbed&) = delete;

  // Adds the node (and its USB device and interface when new); not yet announced.
  Node& AddNode(const NodeSpec& spec);
  // The uevents of the hidraw node: "add", or "remove" after which the node's files are gone.
  void Plug(const Node& node);
  void Unplug(Node& node);
  // The device node file disappears while sysfs still lists the interface.
  void RemoveDeviceFile(const Node& node);
  // Mode bits of the node as an unprivileged user sees them; the testbed opened to every user.
  void SetNodeMode(const Node& node, unsigned mode);
  std::vector<Frame> Frames(Node& node);

  UMockdevTestbed* testbed() const { return testbed_; }
  std::string root() const;

 private:
  UMockdevTestbed* testbed_ = nullptr;
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<int> usb_devices_;
  std::vector<std::string> interfaces_;
};

// True when this process runs with umockdev's preload library.
bool UnderUmockdevPreload();
