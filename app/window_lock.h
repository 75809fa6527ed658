// The window's hold on the board lock it shares with korvo-tavrel-cli. Once taken it is kept
// for as long as the window runs. While a command-line run holds it, the board counts as not
// yet available: the step that needed the board is run again once the lock comes free.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "device/board_lock.h"

class WindowLock : public QObject {
 public:
  static constexpr int kRetryMs = 500;

  // An empty path: no lock (tests and the demo, which share no board).
  WindowLock(const std::string& path, QObject* parent);
  ~WindowLock() override;

  // True when the window may use the board now. Otherwise `retry` runs, once, when the lock
  // has been taken after the holder let go; a later refusal replaces an earlier retry.
  bool TakeOrRetry(std::function<void()> retry);
  bool held() const { return lock_ && lock_->held(); }
  QTimer* retry_timer() { return &timer_; }

 private:
  bool TakeNow();
  void Retry();

  std::unique_ptr<BoardLock> lock_;
  std::function<void()> retry_;
  QTimer timer_;
};
