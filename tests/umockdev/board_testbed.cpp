/*
 * Describes boards to umockdev as sysfs text and plays the kernel's part behind their hidraw
 * nodes. AddNode creates the device tree and the pty, then connects two handlers that receive the
 * Node's address as their user data, so a Node must stay at one address until its handler is
 * detached. A write then passes through HandleWrite to the simulated board, and the answers return
 * through the pty master. The handlers run on another thread than the test, and frames_lock guards
 * the recorded frames between the two.
 */
#include "board_testbed.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

constexpr char kBus[] = "/devices/pci0000:00/0000:00:14.0/usb1";
constexpr char kHidName[] = "Korvo Tavrel";
constexpr int kHidrawMajor = 240;

// The board's configuration collection: vendor page 0xFF00, 64-byte input and output reports.
const std::vector<uint8_t> kVendorDescriptor = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00,
                                                0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x40, 0x09, 0x01,
                                                0x81, 0x02, 0x95, 0x40, 0x09, 0x01, 0x91, 0x02, 0xC0};
// A boot keyboard: generic desktop page, usage keyboard.
const std::vector<uint8_t> kKeyboardDescriptor = {
    0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15, 0x00, 0x25, 0x01,
    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x06, 0x75, 0x08, 0x26, 0xFF, 0x00, 0x19, 0x00, 0x2A,
    0xFF, 0x00, 0x81, 0x00, 0xC0};

// Used both for the sysfs attribute and for the ioctl answers, so the two views of a node agree.
const std::vector<uint8_t>& DescriptorOf(const Node& node) {
  return node.spec.collection == Collection::Vendor ? kVendorDescriptor : kKeyboardDescriptor;
}

// Two digits for each byte, leading zero kept: 0x06 becomes "06". The third char of the buffer
// holds the terminating zero.
std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string out;
  char pair[3];
  for (uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", b);
    out += pair;
  }
  return out;
}

std::string UsbDevice(int device) { return std::string(kBus) + "/1-" + std::to_string(device); }
// Device 1 with interface 1 gives kBus followed by "/1-1/1-1:1.1".
std::string Interface(const NodeSpec& spec) {
  return UsbDevice(spec.usb_device) + "/1-" + std::to_string(spec.usb_device) + ":1." + std::to_string(spec.interface);
}

// The result is what the caller's ioctl() or write() returns; error_number becomes its errno when
// the result is -1.
void Complete(UMockdevIoctlClient* client, long result, int error_number) {
  umockdev_ioctl_client_complete(client, result, error_number);
}

// hidapi's ioctls on open: the descriptor's size, then (0.14) the descriptor, the raw info, the name.
gboolean HandleIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
  Node& node = *static_cast<Node*>(data);
  const gulong request = umockdev_ioctl_client_get_request(client);
  UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
  const std::vector<uint8_t>& descriptor = DescriptorOf(node);
  GError* error = nullptr;
  // The ioctl's argument is a pointer in the client process. Resolving it maps the size bytes it
  // points to, and the update copies the answer there. A pointer that cannot be resolved fails the
  // ioctl with EFAULT.
  auto answer = [&](const void* bytes, size_t size) {
    UMockdevIoctlData* target = umockdev_ioctl_data_resolve(arg, 0, size, &error);
    if (!target) {
      g_clear_error(&error);
      return Complete(client, -1, EFAULT);
    }
    umockdev_ioctl_data_update(target, 0, static_cast<guint8*>(const_cast<void*>(bytes)), static_cast<gint>(size));
    Complete(client, 0, 0);
  };
  // Must stand before the plain size branch, which matches the same request. The size is the first
  // thing asked, so an error here ends the open before anything else is read.
  if (request == HIDIOCGRDESCSIZE && node.open_errno != 0) {
    Complete(client, -1, node.open_errno);
  } else if (request == HIDIOCGRDESCSIZE) {
    const int size = static_cast<int>(descriptor.size());
    answer(&size, sizeof size);
  } else if (request == HIDIOCGRDESC) {
    // The whole structure is sent, so it starts zeroed: the bytes of value after the descriptor
    // are then 0 and not stack contents.
    hidraw_report_descriptor report{};
    report.size = static_cast<__u32>(descriptor.size());
    std::copy(descriptor.begin(), descriptor.end(), report.value);
    answer(&report, sizeof report);
  } else if (request == HIDIOCGRAWINFO) {
    // Bus type 3 is USB, the same as the 0003 in HID_ID. The casts are there because the
    // structure's id fields are signed 16-bit.
    const hidraw_devinfo info{3, static_cast<__s16>(kBoardVendorId), static_cast<__s16>(kBoardProductId)};
    answer(&info, sizeof info);
  } else {
    // Other requests, a query for the name included, are refused as a driver refuses an ioctl it
    // does not know.
    Complete(client, -1, ENOTTY);
  }
  return TRUE;
}

// One frame as hidapi wrote it: the board takes it, and each answer goes to the pty as a report.
gboolean HandleWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
  Node& node = *static_cast<Node*>(data);
  UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
  // Tested before the frame is recorded, so a write after Unplug leaves no entry in frames and
  // reaches neither the board nor after_write.
  if (!node.present) {
    Complete(client, -1, ENODEV);
    return TRUE;
  }
  Frame frame{};
  const size_t length = static_cast<size_t>(arg->data_len);
  // A write shorter than a frame is filled up with zeros, a longer one is cut.
  std::copy_n(arg->data, std::min(length, frame.size()), frame.begin());
  size_t index = 0;
  {
    // Held only while recording. The mutex is not recursive, so after_write can call Frames() only
    // because the lock is released by then.
    std::lock_guard<std::mutex> hold(node.frames_lock);
    node.frames.push_back(frame);
    index = node.frames.size() - 1;
  }
  long written = static_cast<long>(length);
  if (SimulatedBoard* board = node.spec.board) {
    // The writer sees the smaller of its own length and the board's result, so a negative result
    // from the board reaches it as a failed write.
    written = std::min<long>(written, board->Receive(frame));
    Frame answer;
    // All answers are queued in the pty before the write completes, so a read right after it finds
    // them. The first byte of a frame is the report number, which a hidraw read does not deliver
    // for unnumbered reports, hence 64 bytes from data() + 1.
    while (board->Answer(answer)) {
      if (::write(node.pty_master, answer.data() + 1, kFrameSize - 1) != kFrameSize - 1) ADD_FAILURE() << "pty write";
    }
  }
  // Runs before the write completes: what it changes is in force when the writer continues.
  if (node.after_write) node.after_write(static_cast<int>(index));
  Complete(client, written, 0);
  return TRUE;
}

}  // namespace

// LD_PRELOAD may list several libraries, so the name is searched for anywhere in it.
bool UnderUmockdevPreload() {
  const char* preload = std::getenv("LD_PRELOAD");
  return preload && std::strstr(preload, "libumockdev-preload") != nullptr;
}

BoardTestbed::BoardTestbed() {
  if (!UnderUmockdevPreload()) {
    ADD_FAILURE() << "not under umockdev's preload library: run the test through umockdev-wrapper";
    return;
  }
  testbed_ = umockdev_testbed_new();
}

// Handlers are detached while the nodes they point to and the testbed still exist; the nodes
// themselves are freed after this body. The testbed is null when the constructor gave up.
BoardTestbed::~BoardTestbed() {
  for (const auto& node : nodes_) {
    if (node->handler) {
      umockdev_testbed_detach_ioctl(testbed_, node->dev_path.c_str(), nullptr);
      g_object_unref(node->handler);
    }
  }
  if (testbed_) g_object_unref(testbed_);
}

std::string BoardTestbed::root() const {
  // The returned string belongs to the caller and is freed once copied.
  gchar* dir = umockdev_testbed_get_root_dir(testbed_);
  std::string out = dir;
  g_free(dir);
  return out;
}

// The reference stays valid when more nodes are added, because nodes_ holds pointers and only
// those move. A failed step marks the test as failed but still returns the node.
Node& BoardTestbed::AddNode(const NodeSpec& spec) {
  auto owned = std::make_unique<Node>();
  Node& node = *owned;
  node.spec = spec;
  std::string description;
  // A second node of the same USB device adds only what is new below it; the device's own path is
  // described once. Parents come before children in the text.
  if (std::find(usb_devices_.begin(), usb_devices_.end(), spec.usb_device) == usb_devices_.end()) {
    usb_devices_.push_back(spec.usb_device);
    description += "P: " + UsbDevice(spec.usb_device) +
                   "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: PRODUCT=c12/bf7/100\n"
                   "A: idVendor=0c12\nA: idProduct=0bf7\nA: bcdDevice=0100\nA: manufacturer=Korvo\n"
                   "A: product=Tavrel\nA: serial=K" +
                   std::to_string(spec.usb_device) + "\nA: busnum=1\nA: devnum=" + std::to_string(spec.usb_device + 1) +
                   "\n\n";
  }
  const std::string interface = Interface(spec);
  if (std::find(interfaces_.begin(), interfaces_.end(), interface) == interfaces_.end()) {
    interfaces_.push_back(interface);
    char number[4];
    std::snprintf(number, sizeof number, "%02d", spec.interface);
    description += "P: " + interface + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nE: INTERFACE=3/0/0\n" +
                   "A: bInterfaceNumber=" + number + "\nA: bInterfaceClass=03\n\n";
  }
  char hid_name[32];
  // nodes_ never shrinks, not even on Unplug, so each HID device gets its own number: the first is
  // "0003:0C12:0BF7.0001".
  std::snprintf(hid_name, sizeof hid_name, "0003:0C12:0BF7.%04zX", nodes_.size() + 1);
  const std::string hid = interface + "/" + hid_name;
  description += "P: " + hid +
                 "\nE: SUBSYSTEM=hid\nE: DRIVER=hid-generic\nE: HID_ID=0003:00000C12:00000BF7\nE: HID_NAME=" +
                 kHidName + "\nE: HID_UNIQ=K" + std::to_string(spec.usb_device) +
                 "\nE: HID_PHYS=usb-0000:00:14.0-" + std::to_string(spec.usb_device) + "/input" +
                 std::to_string(spec.interface) + "\nH: report_descriptor=" + Hex(DescriptorOf(node)) + "\n\n";
  const std::string hidraw = hid + "/hidraw/" + spec.name;
  // "hidraw41" gives "41". The name must contain a digit, otherwise substr throws.
  const std::string minor = spec.name.substr(spec.name.find_first_of("0123456789"));
  description += "P: " + hidraw + "\nN: " + spec.name + "\nL: device=../../../" + hid_name +
                 "\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/" + spec.name + "\nE: MAJOR=" + std::to_string(kHidrawMajor) +
                 "\nE: MINOR=" + minor + "\n";
  GError* error = nullptr;
  if (!umockdev_testbed_add_from_string(testbed_, description.c_str(), &error)) {
    ADD_FAILURE() << "testbed: " << error->message;
    g_clear_error(&error);
  }
  node.hidraw_syspath = "/sys" + hidraw;
  node.dev_path = "/dev/" + spec.name;
  node.pty_master = umockdev_testbed_get_dev_fd(testbed_, node.dev_path.c_str());
  termios raw{};
  if (node.pty_master < 0 || tcgetattr(node.pty_master, &raw) != 0) {
    ADD_FAILURE() << "no pty behind " << node.dev_path;
  } else {
    // In the default mode the terminal layer would echo, wait for a newline and translate bytes
    // such as 0x0D.
    cfmakeraw(&raw);  // reports are bytes, not lines
    tcsetattr(node.pty_master, TCSANOW, &raw);
  }
  // Both signals are connected before the handler is attached, so no request can arrive without
  // its callback.
  node.handler = umockdev_ioctl_base_new();
  g_signal_connect(node.handler, "handle-ioctl", G_CALLBACK(HandleIoctl), &node);
  g_signal_connect(node.handler, "handle-write", G_CALLBACK(HandleWrite), &node);
  if (!umockdev_testbed_attach_ioctl(testbed_, node.dev_path.c_str(), node.handler, &error)) {
    ADD_FAILURE() << "handler: " << error->message;
    g_clear_error(&error);
  }
  nodes_.push_back(std::move(owned));
  return node;
}

void BoardTestbed::Plug(const Node& node) { umockdev_testbed_uevent(testbed_, node.hidraw_syspath.c_str(), "add"); }

void BoardTestbed::Unplug(Node& node) {
  // Cleared first, so that a handle still open fails its writes from here on. The uevent goes out
  // while sysfs still has the device it names, and the files go last.
  node.present = false;
  umockdev_testbed_uevent(testbed_, node.hidraw_syspath.c_str(), "remove");
  umockdev_testbed_remove_device(testbed_, node.hidraw_syspath.c_str());
  RemoveDeviceFile(node);
}

void BoardTestbed::RemoveDeviceFile(const Node& node) {
  const std::string file = root() + node.dev_path;
  // A file that is already gone is fine, since this also runs after the device was removed from
  // the testbed.
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) ADD_FAILURE() << "unlink " << file;
}

void BoardTestbed::SetNodeMode(const Node& node, unsigned mode) {
  const std::string top = root();
  // Another user has to get through the root folder before the node's own mode can decide
  // anything.
  if (::chmod(top.c_str(), 0755) != 0) ADD_FAILURE() << "chmod " << top;
  // The preload connects every process that opens a node to the handler's socket, failing
  // hard when it may not: the sockets are open to all, the node's own mode decides.
  namespace fs = std::filesystem;
  std::error_code error;
  // With the error code, a missing "ioctl" folder gives an empty loop instead of an exception.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top + "/ioctl", error)) {
    fs::permissions(entry.path(), fs::perms::all, fs::perm_options::add, error);
  }
  const std::string file = top + node.dev_path;  // a link to the pty: the pty's mode changes
  if (::chmod(file.c_str(), mode) != 0) ADD_FAILURE() << "chmod " << file;
}

std::vector<Frame> BoardTestbed::Frames(Node& node) {
  // Returns a copy made under the lock, so the caller can walk it while the handler's thread
  // appends.
  std::lock_guard<std::mutex> hold(node.frames_lock);
  return node.frames;
}
