#include "app/window_lock.h"

#include <QCoreApplication>
#include <utility>

namespace {

std::string HolderName() {
  return "the configuration window (pid " + std::to_string(QCoreApplication::applicationPid()) + ")";
}

}  // namespace

WindowLock::WindowLock(const std::string& path, QObject* parent) : QObject(parent) {
  if (!path.empty()) lock_ = std::make_unique<BoardLock>(path);
  timer_.setObjectName("BoardLockRetryTimer");
  timer_.setInterval(kRetryMs);
  connect(&timer_, &QTimer::timeout, this, &WindowLock::Retry);
}

WindowLock::~WindowLock() { timer_.stop(); }

// Free when taken now, and when the lock file cannot be opened at all: a window that never
// reached the board over a missing lock folder would help nobody.
bool WindowLock::TakeNow() { return !lock_ || lock_->TryAcquire(HolderName()) || !lock_->error().empty(); }

bool WindowLock::TakeOrRetry(std::function<void()> retry) {
  if (TakeNow()) return true;
  retry_ = std::move(retry);
  timer_.start();
  return false;
}

void WindowLock::Retry() {
  if (!TakeNow()) return;
  timer_.stop();
  if (std::function<void()> retry = std::exchange(retry_, nullptr)) retry();
}
