// How long the window's event loop takes to answer, measured as a desktop measures it with its
// ping: another thread posts a ping to the event loop, waits for the answer, and posts the next.
// A posted event wakes the loop at once, so an answer is late only when the loop is busy, not
// when the machine is slow to fire one of the loop's own timers (an idle virtual machine may
// fire a 5 ms timer 100 ms late). Time the loop's thread only waited for a processor is left
// out: that is a busy machine's share, not the program's.
//
// Used by the window's tests and by the benchmark. Start and Stop on the event loop's thread;
// read the figures after Stop.
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <QObject>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

class EventLoopPing {
 public:
  EventLoopPing() = default;
  ~EventLoopPing() { Stop(); }
  EventLoopPing(const EventLoopPing&) = delete;
  EventLoopPing& operator=(const EventLoopPing&) = delete;

  void Start() {
    loop_tid_ = static_cast<long>(::syscall(SYS_gettid));
    stop_ = false;
    answered_ = true;
    pinger_ = std::thread([this] { Pings(); });
  }

  // A ping still unanswered counts as answered now: a loop that never turned is late by it.
  void Stop() {
    if (!pinger_.joinable()) return;
    stop_ = true;
    pinger_.join();
    if (!answered_) Answer(Clock::time_point(Clock::duration(sent_)), sent_waited_);
  }

  double longest_ms = 0;  // the longest answer
  int answers = 0;        // pings answered
  int over_100 = 0;       // answers of 100 ms or more
  int longest_at = 0;     // which answer was the longest

 private:
  using Clock = std::chrono::steady_clock;

  // The time the loop's thread has waited for a processor, in milliseconds (the kernel's schedstat).
  double LoopRunQueueMs() const {
    std::ifstream stat("/proc/self/task/" + std::to_string(loop_tid_) + "/schedstat");
    unsigned long long on_cpu_ns = 0, waiting_ns = 0;
    stat >> on_cpu_ns >> waiting_ns;
    return static_cast<double>(waiting_ns) / 1e6;
  }

  // One ping under way at a time, as a desktop does: the next goes once the last is answered.
  void Pings() {
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (!answered_) continue;
      answered_ = false;
      const auto sent = Clock::now();
      const double waited = LoopRunQueueMs();
      sent_ = sent.time_since_epoch().count();
      sent_waited_ = waited;
      QMetaObject::invokeMethod(
          &receiver_,
          [this, sent, waited] {
            if (!stop_) Answer(sent, waited);
          },
          Qt::QueuedConnection);
    }
  }

  void Answer(Clock::time_point sent, double waited) {
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    const double own = took - (LoopRunQueueMs() - waited);
    if (own >= 100) ++over_100;
    if (own > longest_ms) {
      longest_ms = own;
      longest_at = answers;
    }
    ++answers;
    answered_ = true;
  }

  QObject receiver_;  // lives on the loop's thread: the pings are answered there
  long loop_tid_ = 0;
  std::thread pinger_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> answered_{true};
  std::atomic<Clock::rep> sent_{0};  // when the ping under way was sent
  std::atomic<double> sent_waited_{0};
};
