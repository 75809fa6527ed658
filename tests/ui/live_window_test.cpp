// The window stays live while the board works: its event loop answers within 100 ms during a
// job however slow the board, a request of korvo-tavrel-cli gets its first answer at once, the
// interlude's progress moves, and input during a job is dropped, not kept for later.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/event_loop_ping.h"
#include "ui/interlude_screen.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

// A fast timer that runs on_tick on each tick: a look at the window as the event loop turns.
class Ticker {
 public:
  explicit Ticker(std::function<void()> on_tick) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, std::move(on_tick));
  }
  void Start() { timer_.start(); }
  void Stop() { timer_.stop(); }

 private:
  QTimer timer_;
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
  QTimer::singleShot(500, form.get(), [&] {
    asked_at = since.elapsed();
    const WindowAsker asker{7, [&](const std::string& line, bool) {
                              if (answers.empty()) first_answer_at = since.elapsed();
                              answers.push_back(line);
                              return true;
                            }, {}};
    form->TakeSwitchRequest(WindowRequest{WindowRequestKind::Select, 1, {}}, asker);
  });
  EventLoopPing ping;
  since.start();
  ping.Start();
  Settle();  // the load, then the selection the request asked for
  ping.Stop();

  EXPECT_GE(since.elapsed(), kLoadExchanges * 150);
  EXPECT_LT(ping.longest_ms, 100) << "answer " << ping.longest_at << " of " << ping.answers << " came late; "
                                  << ping.over_100 << " answers took 100 ms or more";
  EXPECT_GT(ping.answers, kLoadExchanges);  // many answers during each exchange
  ASSERT_GE(asked_at, 0);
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
  Ticker ticker([&] { shown.insert(Find<LabelControl>("Interlude_Label_Hint")->text()); });
  form->RequestBackup(folder.filePath("board.json"));
  ticker.Start();
  Settle();
  ticker.Stop();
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
  Ticker ticker([&] {
    if (clicked || !form->BoardBusy()) return;
    clicked = true;
    Click("Remap_Image_Save");
  });
  ticker.Start();
  Settle();
  ticker.Stop();
  QCoreApplication::processEvents();
  EXPECT_TRUE(clicked);
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(Page(), 2);
  EXPECT_FALSE(probe().job_timer()->isActive());
  EXPECT_EQ(ConfigFrames(board, from).size(), 1u);  // the slot selection, and no save after it
}
