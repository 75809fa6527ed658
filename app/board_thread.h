// The board's exchanges off the window's event loop. A worker thread owns the transport and every
// link it opens, and runs each call on them in the order the calls come. The window's thread
// hands a call over and waits for its result in a local event loop, so the window goes on
// painting, and answering its socket and the desktop, while the board takes its time. The
// commands still run on the window's thread, one call after the other: the frames, their order
// and their pacing do not change.
//
// While a call or a wait is under way the board is busy: the window starts no other exchange
// (its timers and events wait for WhenIdle), and input to the window is dropped, as nothing on
// the screens may react during a job. During the live poll (Polling), input is kept instead and
// delivered once the poll's call has ended, so a click on the main screen still counts.
#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "device/transport.h"

class BoardThread final : public QObject {
 public:
  // `transport` and `clock` outlive this object; the transport is only used on the worker thread.
  BoardThread(Transport& transport, Clock& clock, QObject* parent = nullptr);
  ~BoardThread() override;
  BoardThread(const BoardThread&) = delete;
  BoardThread& operator=(const BoardThread&) = delete;

  // The transport whose calls, and those of the links it opens, run on the worker thread.
  Transport& transport() { return *transport_; }
  // The window's clock: its sleeps count as the board's work, like the calls.
  Clock& clock() { return *clock_; }

  // A call or a sleep is under way.
  bool busy() const { return depth_ > 0; }
  // The call under way is the live poll's.
  bool polling() const { return busy() && polling_ > 0; }

  // Runs `fn` at once when the board is not busy; otherwise from the event loop once it is no
  // longer busy. A `key` given again replaces what still waits under it; nullptr adds always.
  void WhenIdle(const void* key, std::function<void()> fn);

  // While one lives, the calls are the live poll's.
  class Polling {
   public:
    explicit Polling(BoardThread& board) : board_(board) { ++board_.polling_; }
    ~Polling() { --board_.polling_; }
    Polling(const Polling&) = delete;
    Polling& operator=(const Polling&) = delete;

   private:
    BoardThread& board_;
  };

  // Runs `work` on the worker thread and returns once it has run; the calling thread's event
  // loop runs meanwhile.
  void Run(const std::function<void()>& work);
  // Runs `work` on the worker thread and blocks until it has run, without an event loop: for
  // the short close of a link, which must end before the board's lock is given up.
  void RunBlocking(const std::function<void()>& work);

  // Marks the board busy while it lives (a call, or one of the clock's sleeps).
  class Busy {
   public:
    explicit Busy(BoardThread& board);
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    BoardThread& board_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunWaiting();

  QThread thread_;
  QObject* worker_ = nullptr;  // lives on thread_; the calls are queued to it
  std::unique_ptr<Transport> transport_;
  std::unique_ptr<Clock> clock_;
  int depth_ = 0;
  int polling_ = 0;
  std::vector<std::pair<const void*, std::function<void()>>> waiting_;
  bool flush_armed_ = false;
};

// The real clock of the window: a sleep waits with the event loop running, so the window stays
// live between the board's exchanges too. Tests keep their counting clock, which does not wait.
class EventLoopClock final : public Clock {
 public:
  void Sleep(int ms) override;
};
