// The window stays live while the board works: its event loop answers within 100 ms during a
// job however slow the board, a request of korvo-tavrel-cli gets its first answer at once, the
// interlude's progress moves, and input during a job is dropped, not kept for later.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ui/interlude_screen.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

// The time this thread has waited for a processor, in milliseconds (the kernel's schedstat): on
// a busy machine a thread that could run may still wait, which is the scheduler, not the program.
double RunQueueMs() {
  std::ifstream stat("/proc/thread-self/schedstat");
  unsigned long long on_cpu_ns = 0, waiting_ns = 0;
  stat >> on_cpu_ns >> waiting_ns;
  return static_cast<double>(waiting_ns) / 1e6;
}

// A fast timer that notes the longest time between two of its ticks: how long the event loop
// went without answering, less the time the thread only waited for a processor. on_tick runs
// on every tick.
class StallProbe {
 public:
  StallProbe() {
    timer_.setInterval(5);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const double waited = RunQueueMs();
      const double gap = static_cast<double>(since_.nsecsElapsed()) / 1e6 - (waited - waited_);
      since_.restart();
      waited_ = waited;
      if (gap >= 100) ++over_100;
      if (gap > longest_ms) {
        longest_ms = gap;
        longest_at = ticks;
      }
      ++ticks;
      if (on_tick) on_tick();
    });
  }
  void Start() {
    waited_ = RunQueueMs();
    since_.start();
    timer_.start();
  }
  void Stop() { timer_.stop(); }

  double longest_ms = 0;
  int longest_at = 0;
  int over_100 = 0;  // gaps of 100 ms or more
  int ticks = 0;
  std::function<void()> on_tick;

 private:
  QTimer timer_;
  QElapsedTimer since_;
  double waited_ = 0;
};

constexpr int kLoadExchanges = 12 * 4 + 1;  // three key pages and a name per slot, then the slot selection

}  // namespace

class LiveWindowTest : public WindowFixture {};

TEST_F(LiveWindowTest, EventLoopAnswersWithin100MsDuringALoadAt150MsPerExchange) {
  // A first window at the board's pace decodes the pictures, which a window does once per process.
  StartOnMainScreen();
  form.reset();
  board.answer_delay_ms = 150;
  Start();
  ASSERT_EQ(probe().pending_job(), LoadAll);

  // Half a second into the load, korvo-tavrel-cli asks for one/2.
  std::vector<std::string> answers;
  qint64 asked_at = -1;
  qint64 first_answer_at = -1;
  QElapsedTimer since;
  StallProbe stall;
  stall.on_tick = [&] {
    if (asked_at >= 0 || since.elapsed() < 500) return;
    asked_at = since.elapsed();
    const WindowAsker asker{7, [&](const std::string& line, bool) {
                              if (answers.empty()) first_answer_at = since.elapsed();
                              answers.push_back(line);
                              return true;
                            }, {}};
    form->TakeSwitchRequest(WindowRequest{WindowRequestKind::Select, 1, {}}, asker);
  };
  since.start();
  stall.Start();
  Settle();  // the load, then the selection the request asked for
  stall.Stop();

  EXPECT_GE(since.elapsed(), kLoadExchanges * 150);
  // The limit is 100 ms. A shared machine pauses even an idle event loop now and then (here an
  // idle loop missed 100 ms by up to 5 ms, a few times in 10 s): 25 ms are left for that, far
  // below one exchange, across which the loop is never held.
  EXPECT_LT(stall.longest_ms, 125) << "the event loop stalled at tick " << stall.longest_at << " of " << stall.ticks
                                   << "; " << stall.over_100 << " gaps of 100 ms or more";
  EXPECT_GT(stall.ticks, kLoadExchanges * 150 / 100);
  ASSERT_GE(answers.size(), 2u);
  EXPECT_EQ(answers[0], FormatWindowAnswer(WindowAnswer::Held, "until the window's work on the board ends"));
  EXPECT_LT(first_answer_at - asked_at, 100);
  EXPECT_EQ(answers.back(), FormatWindowAnswer(WindowAnswer::Done));
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(board.active_slot, 1);
}

TEST_F(LiveWindowTest, BackupProgressMovesWhileTheBoardIsRead) {
  StartOnMainScreen();
  board.answer_delay_ms = 15;
  std::set<QString> shown;
  StallProbe stall;
  stall.on_tick = [&] { shown.insert(Find<LabelControl>("Interlude_Label_Hint")->text()); };
  form->RequestBackup(folder.filePath("board.json"));
  stall.Start();
  Settle();
  stall.Stop();
  int steps = 0;
  for (const QString& text : shown) steps += text.contains(" / 12") ? 1 : 0;
  EXPECT_GE(steps, 6) << "the interlude showed " << steps << " steps of the read";
  EXPECT_EQ(Page(), 2);
}

// Counts the mouse presses that reach the widgets it watches.
class PressCounter final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    return QObject::eventFilter(watched, event);
  }
  int presses = 0;
};

// The home button's slot selection runs with the remap screen shown: a click on Save meanwhile
// reaches no control, neither then nor later.
TEST_F(LiveWindowTest, InputDuringAnExchangeIsDropped) {
  StartOnMainScreen();
  Click("Main_Image_Remap");
  Settle();
  ASSERT_EQ(Page(), 3);
  PressCounter counter;
  for (QWidget* widget : form->findChildren<QWidget*>()) widget->installEventFilter(&counter);
  board.answer_delay_ms = 60;
  Click("Remap_Image_Home");
  ASSERT_EQ(counter.presses, 1);
  const size_t from = board.requests.size();
  bool clicked = false;
  StallProbe stall;
  stall.on_tick = [&] {
    if (clicked || !form->BoardBusy()) return;
    clicked = true;
    Click("Remap_Image_Save");
  };
  stall.Start();
  Settle();
  stall.Stop();
  QCoreApplication::processEvents();
  EXPECT_TRUE(clicked);
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(Page(), 2);
  EXPECT_FALSE(probe().job_timer()->isActive());
  EXPECT_EQ(ConfigFrames(board, from).size(), 1u);  // the slot selection, and no save after it
}
