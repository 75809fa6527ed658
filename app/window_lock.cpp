#include "app/window_lock.h"

#include <utility>

WindowLock::WindowLock(bool enabled, QObject* parent) : QObject(parent), enabled_(enabled) {
  timer_.setObjectName("BoardLockRetryTimer");
  timer_.setInterval(kRetryMs);
  connect(&timer_, &QTimer::timeout, this, &WindowLock::Retry);
}

WindowLock::~WindowLock() { timer_.stop(); }

bool WindowLock::TakeOrRetry(const std::string& node, std::function<void()> retry) {
  if (!enabled_ || lock_.TryAcquire(node)) {
    timer_.stop();
    return true;
  }
  retry_ = std::move(retry);
  timer_.start();
  return false;
}

void WindowLock::Release() {
  timer_.stop();
  retry_ = nullptr;
  lock_.Release();
}

// A lock that could not be taken for another reason than a holder (the node went away, say) is
// not waited for here: the step runs again and finds the board anew.
void WindowLock::Retry() {
  if (!lock_.TryAcquire(lock_.path()) && lock_.error().empty()) return;
  timer_.stop();
  if (std::function<void()> retry = std::exchange(retry_, nullptr)) retry();
}
