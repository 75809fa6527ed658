// The window over the real hidapi and the real udev monitor, against a testbed's boards.
//
//   class T : public UmockdevWindow {};
//   TEST_F(T, Loads) {
//     WriteSettings(...);
//     Start();
//     PlugIn(1);                               // USB device 1-1: keyboard and vendor interfaces
//     ASSERT_TRUE(SpinUntil([&] { return Page() == 2; }));
//   }
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>
#include <string>

#include "board_testbed.h"
#include "device/hid_transport.h"
#include "device/hotplug.h"
#include "window_fixture.h"

class UmockdevWindow : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    bed = std::make_unique<BoardTestbed>();
    transport = MakeHidTransport();
    monitor = MakeUdevHotplugSource();  // after the testbed: its socket is the testbed's
    ASSERT_GE(monitor->fd(), 0);
    hotplug = monitor.get();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    monitor.reset();
    bed.reset();
  }

  // The keyboard interface (0) and the board's vendor interface (1) of USB device `usb`, with
  // `board` behind the vendor node; announced with their "add" uevents when `plug`.
  struct Interfaces {
    Node* keyboard = nullptr;
    Node* vendor = nullptr;
  };
  Interfaces PlugIn(int usb, bool plug = true) {
    const std::string base = "hidraw" + std::to_string(38 + 2 * usb);
    Interfaces added;
    added.keyboard = &bed->AddNode({base, 0, Collection::Keyboard, nullptr, usb});
    added.vendor = &bed->AddNode({"hidraw" + std::to_string(39 + 2 * usb), 1, Collection::Vendor, &board, usb});
    if (plug) {
      bed->Plug(*added.keyboard);
      bed->Plug(*added.vendor);
    }
    return added;
  }
  void PullOut(const Interfaces& interfaces) {
    bed->Unplug(*interfaces.keyboard);
    bed->Unplug(*interfaces.vendor);
  }

  // Runs the event loop (the monitor's socket, the timers) and the armed jobs until `done`, for
  // at most `limit_ms`; whether `done` came.
  bool SpinUntil(const std::function<bool()>& done, int limit_ms = 5000) {
    QElapsedTimer clock_on_wall;
    clock_on_wall.start();
    while (!done() && clock_on_wall.elapsed() < limit_ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      Settle();
      QThread::msleep(5);
    }
    return done();
  }

  std::unique_ptr<BoardTestbed> bed;
  std::unique_ptr<HotplugSource> monitor;
};
