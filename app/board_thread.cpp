/*
 * Moves the board's blocking calls to one worker thread while the window's thread waits in a
 * nested event loop. A call on the wrapped transport or link goes through BoardThread::Run, which
 * queues the work to an object living on that thread. Each such call, and each sleep of the
 * wrapped clock, raises a depth count; once it is back at zero, the functions held by WhenIdle run
 * from the event loop. The application-wide event filter reads the same count to drop input. Count
 * and waiting list belong to the window's thread and have no mutex, so the worker must not touch
 * them.
 */
#include "app/board_thread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace {

// What a person does to the window: dropped while the board works on a job.
constexpr QEvent::Type kInputEvents[] = {
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::Wheel,
    QEvent::KeyPress,         QEvent::KeyRelease,         QEvent::ShortcutOverride,    QEvent::Shortcut,
    QEvent::ContextMenu,      QEvent::TouchBegin,         QEvent::TouchUpdate,         QEvent::TouchEnd,
    QEvent::TabletPress,      QEvent::TabletRelease,
};

bool IsInput(QEvent::Type type) { return std::find(std::begin(kInputEvents), std::end(kInputEvents), type) != std::end(kInputEvents); }

// A link whose calls run on the worker thread; closing it (destruction) too.
class ThreadedLink final : public BoardLink {
 public:
  ThreadedLink(BoardThread& board, std::unique_ptr<BoardLink> inner) : board_(board), inner_(std::move(inner)) {}
  ~ThreadedLink() override {
    // Blocking rather than Run: no event is handled while the link is half gone, and it is closed
    // by the time the destructor returns.
    board_.RunBlocking([this] { inner_.reset(); });
  }
  ThreadedLink(const ThreadedLink&) = delete;
  ThreadedLink& operator=(const ThreadedLink&) = delete;

  int Write(const Frame& frame) override {
    int written = -1;
    board_.Run([this, &frame, &written] { written = inner_->Write(frame); });
    return written;
  }

  LinkRead Read(Frame& frame, int timeout_ms) override {
    // The worker fills a copy, so the caller's frame does not change under the window's thread
    // while that runs events. It is copied back whatever the result.
    Frame read_into = frame;
    LinkRead read = LinkRead::Failed;
    board_.Run([this, &read_into, &read, timeout_ms] { read = inner_->Read(read_into, timeout_ms); });
    frame = read_into;
    return read;
  }

 private:
  BoardThread& board_;
  std::unique_ptr<BoardLink> inner_;
};

class ThreadedTransport final : public Transport {
 public:
  ThreadedTransport(BoardThread& board, Transport& inner) : board_(board), inner_(inner) {}

  OpenResult OpenBoard(uint16_t vendor_id, uint16_t product_id) override {
    return Opened([&] { return inner_.OpenBoard(vendor_id, product_id); });
  }

  OpenResult OpenBoardAt(const std::string& path) override {
    return Opened([&] { return inner_.OpenBoardAt(path); });
  }

  std::vector<BoardEntry> ListBoards(uint16_t vendor_id, uint16_t product_id) override {
    std::vector<BoardEntry> boards;
    board_.Run([&] { boards = inner_.ListBoards(vendor_id, product_id); });
    return boards;
  }

 private:
  OpenResult Opened(const std::function<OpenResult()>& open) {
    OpenResult result;
    board_.Run([&] { result = open(); });
    // Wrapped so that later reads, writes and the close also go to the worker; a failed open
    // passes through with its null link.
    if (result.link) result.link = std::make_unique<ThreadedLink>(board_, std::move(result.link));
    return result;
  }

  BoardThread& board_;
  Transport& inner_;
};

// The window's clock: each sleep marks the board busy, so nothing starts an exchange in it.
class BusyClock final : public Clock {
 public:
  BusyClock(BoardThread& board, Clock& inner) : board_(board), inner_(inner) {}
  void Sleep(int ms) override {
    const BoardThread::Busy busy(board_);
    inner_.Sleep(ms);
  }

 private:
  BoardThread& board_;
  Clock& inner_;
};

}  // namespace

BoardThread::BoardThread(Transport& transport, Clock& clock, QObject* parent)
    : QObject(parent),
      worker_(new QObject),
      transport_(std::make_unique<ThreadedTransport>(*this, transport)),
      clock_(std::make_unique<BusyClock>(*this, clock)) {
  thread_.setObjectName("board");
  worker_->moveToThread(&thread_);
  thread_.start();
  QCoreApplication::instance()->installEventFilter(this);
}

BoardThread::~BoardThread() {
  // The thread must have ended before the worker object is deleted from this one, or a queued call
  // could still be running on it.
  thread_.quit();
  thread_.wait();
  delete worker_;
}

BoardThread::Busy::Busy(BoardThread& board) : board_(board) { ++board_.depth_; }

BoardThread::Busy::~Busy() {
  if (--board_.depth_ > 0 || board_.waiting_.empty() || board_.flush_armed_) return;
  board_.flush_armed_ = true;
  // Not called directly: this destructor runs inside Run, before the caller has its result. The
  // flag keeps several calls that end in a row from queueing more than one flush.
  QTimer::singleShot(0, &board_, [board = &board_] { board->RunWaiting(); });
}

void BoardThread::WhenIdle(const void* key, std::function<void()> fn) {
  if (!busy()) return fn();
  if (key) {
    for (auto& entry : waiting_) {
      // The new function takes the old one's place in the line: after keys A, B and A again, the
      // second A runs first, then B.
      if (entry.first == key) {
        entry.second = std::move(fn);
        return;
      }
    }
  }
  waiting_.emplace_back(key, std::move(fn));
}

// From the event loop: another call may have begun meanwhile, whose end comes back here.
void BoardThread::RunWaiting() {
  flush_armed_ = false;
  if (busy()) return;
  // The list is emptied before the functions run, because one of them may start a call and so add
  // new entries through WhenIdle.
  const auto waiting = std::exchange(waiting_, {});
  for (const auto& entry : waiting) entry.second();
}

void BoardThread::Run(const std::function<void()>& work) {
  const Busy busy(*this);
  QEventLoop loop;
  QMetaObject::invokeMethod(
      worker_,
      [&work, &loop] {
        work();
        // Posted to the loop's own thread, so the quit is not lost when the work ends before exec
        // has begun. Run returns only after it, which keeps the captured references valid.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
  // The live poll keeps input for after its call; a job's input is dropped by eventFilter.
  loop.exec(polling_ > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

void BoardThread::RunBlocking(const std::function<void()>& work) {
  // A blocking call queued to a stopped thread would never return, and one queued from the worker
  // to itself would deadlock; both run in place.
  if (!thread_.isRunning() || QThread::currentThread() == &thread_) return work();
  QMetaObject::invokeMethod(worker_, work, Qt::BlockingQueuedConnection);
}

bool BoardThread::eventFilter(QObject* watched, QEvent* event) {
  // Returning true swallows the event for good. While polling it passes, since Run's event loop is
  // already holding user input back.
  if (depth_ > 0 && polling_ == 0 && IsInput(event->type())) return true;
  return QObject::eventFilter(watched, event);
}

void EventLoopClock::Sleep(int ms) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(ms);
  loop.exec();
}
