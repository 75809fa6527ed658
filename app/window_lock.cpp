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

bool WindowLock::TakeOrRetry(std::function<void()> retry) {
  if (!lock_ || lock_->TryAcquire(HolderName())) return true;
  retry_ = std::move(retry);
  timer_.start();
  return false;
}

void WindowLock::Retry() {
  if (!lock_->TryAcquire(HolderName())) return;
  timer_.stop();
  if (std::function<void()> retry = std::exchange(retry_, nullptr)) retry();
}
