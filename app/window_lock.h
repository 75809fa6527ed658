// The window's hold on the board: the lock on the board's device node that korvo-tavrel-cli
// takes too. Once taken it is kept until the board is lost. While a command holds it, the window
// does not use the board: it waits, says who holds it, and runs the step that needed the board
// again once the lock is taken.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "device/board_lock.h"

class WindowLock : public QObject {
 public:
  static constexpr int kRetryMs = 500;

  // Not enabled: no lock (tests and the demo, whose boards are no device nodes).
  WindowLock(bool enabled, QObject* parent);
  ~WindowLock() override;

  // True when the window may use the board at `node` now. Otherwise `retry` runs, once, when the
  // lock on it has been taken (or locking failed anew); a later refusal replaces an earlier retry.
  bool TakeOrRetry(const std::string& node, std::function<void()> retry);
  // The board is gone: its lock is let go and nothing waits for it.
  void Release();
  // Waiting for the board: who holds it (empty when the system does not say), or why its node
  // could not be locked.
  bool waiting() const { return timer_.isActive(); }
  const std::string& holder() const { return lock_.holder(); }
  const std::string& error() const { return lock_.error(); }
  const std::string& node() const { return lock_.path(); }
  QTimer* retry_timer() { return &timer_; }

 private:
  void Retry();

  bool enabled_;
  BoardLock lock_;
  std::function<void()> retry_;
  QTimer timer_;
};
