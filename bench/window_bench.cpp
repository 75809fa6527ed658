// The window figures: start-up to the first shown screen, peak memory after loading, the cost
// of the main screen's live poll tick, and the longest the event loop goes unanswered during a
// load. Offscreen, simulated board, real sleeps (waited with the event loop running, as the
// window's own clock does).
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

#include "app/board_thread.h"
#include "app/main_window.h"
#include "bench.h"
#include "device/sim_board.h"
#include "tests/event_loop_ping.h"
#include "tests/main_window_probe.h"
#include "ui/main_screen.h"

namespace {

constexpr uint32_t kAllKeys = 0xFFFFFF;
constexpr double kPollIntervalMs = 30;

class NoDialogs final : public Dialogs {
 public:
  std::optional<QString> SaveFile(QWidget*, const QString&, const QString&, FileKind) override { return std::nullopt; }
  std::optional<QString> OpenFile(QWidget*, const QString&, FileKind) override { return std::nullopt; }
  void Message(QWidget*, const QString&) override {}
  bool Confirm(QWidget*, const QString&) override { return false; }
};

// The content the demo board holds: remapped keys, turbo keys and named profiles.
void FillDemoBoard(SimulatedBoard& board) {
  board.SetKey(8, 4, 14, false, 20);
  board.SetKey(8, 5, 4, false, 20);
  board.SetKey(8, 10, 22, false, 20);
  for (int key : {0, 1, 6}) board.SetKey(8, key, key, true, 50);
  board.SetKey(9, 2, 2, true, 50);
  board.SetName(8, "Street");
  board.SetName(9, "Tekken 8");
  board.SetName(0, "Street");
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs the event loop until the window is exposed and the pending paints are done.
void WaitShown(MainWindow& form) {
  form.show();
  for (int i = 0; i < 100000 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct Rig {
  SimulatedBoard board;
  std::unique_ptr<Transport> transport;
  EventLoopClock clock;
  NoDialogs dialogs;
  Environment env;

  Rig() {
    FillDemoBoard(board);
    transport = board.MakeTransport();
    env.transport = transport.get();
    env.clock = &clock;
    env.dialogs = &dialogs;
    env.ui_language = kEnglish;
    env.start_directory = QDir::currentPath();
  }
};

// Construct + Start + show until the first page is on the screen. The loading interlude
// is the first screen here (board present, settings file present).
double StartUp(Rig& rig, std::unique_ptr<MainWindow>& form) {
  const auto start = bench::Steady::now();
  form = std::make_unique<MainWindow>(rig.env);
  form->Start();
  WaitShown(*form);
  return bench::MsSince(start);
}

// Per-tick time of PollInputState + RefreshLiveKeyPictures, with the paints it causes.
// Returns the median of batches, in microseconds per tick.
double TickMicros(MainWindow& form, SimulatedBoard& board, bool every_key_changes, int ticks) {
  std::vector<double> batches;
  MainScreen& main_screen = *MainWindowProbe(form).main_screen();
  constexpr int kBatch = 50;
  for (int b = 0; b < ticks / kBatch; ++b) {
    const auto start = bench::Steady::now();
    for (int i = 0; i < kBatch; ++i) {
      if (every_key_changes) board.held_keys = (board.held_keys == 0) ? kAllKeys : 0;
      if (PollInputState(MainWindowProbe(form).channel(), form.model())) main_screen.RefreshLiveKeyPictures();
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    batches.push_back(bench::MsSince(start) * 1e3 / kBatch);
  }
  return bench::Median(batches);
}

// Lets the main screen's live poll run on the real event loop for `seconds` and returns the process CPU time
// as a share of one core, in percent.
double PollingCpuPercent(MainWindow& form, SimulatedBoard& board, bool every_key_changes, double seconds,
                         int& ticks) {
  board.held_keys = 0;
  ticks = 0;
  QTimer* live_poll = MainWindowProbe(form).main_live_poll();
  QMetaObject::Connection toggle = QObject::connect(live_poll, &QTimer::timeout, [&] {
    ++ticks;
    if (every_key_changes) board.held_keys = (board.held_keys == 0) ? kAllKeys : 0;
  });
  live_poll->start();
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  const double cpu0 = bench::ProcessCpuMs();
  const auto start = bench::Steady::now();
  loop.exec();
  const double cpu = bench::ProcessCpuMs() - cpu0;
  const double wall = bench::MsSince(start);
  live_poll->stop();
  QObject::disconnect(toggle);
  return 100.0 * cpu / wall;
}

// Runs the armed job at once instead of on the job timer's tick.
void RunArmedJob(MainWindow& form) {
  const MainWindowProbe probe(form);
  probe.job_timer()->stop();
  probe.RunTick(probe.job_timer());
}

// The longest time the event loop took to answer a ping while the armed load ran, measured from
// inside the program, with the board answering each read after `delay_ms`. And the load's time.
struct Stall {
  double longest_ms = 0;
  int answers = 0;
  double load_ms = 0;
};
Stall LoadStall(Rig& rig, int delay_ms) {
  std::unique_ptr<MainWindow> form;
  StartUp(rig, form);
  rig.board.answer_delay_ms = delay_ms;
  Stall stall;
  EventLoopPing ping;
  ping.Start();
  const auto start = bench::Steady::now();
  RunArmedJob(*form);
  stall.load_ms = bench::MsSince(start);
  ping.Stop();
  stall.longest_ms = ping.longest_ms;
  stall.answers = ping.answers;
  rig.board.answer_delay_ms = 0;
  return stall;
}

}  // namespace

int RunWindowBenchmarks(const bench::Options& options, int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const long rss_before_qt = PeakRssKb();
  QApplication app(argc, argv);
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(folder.path());
  {
    QFile settings(folder.filePath("setting.ini"));
    if (!settings.open(QIODevice::WriteOnly)) return 1;
    settings.write("[ConsoleSelect]\nconsole_type=2\nbutton_layout_type=0\nprofile_Index=0\n");
  }

  std::printf("# window: offscreen (%s), demo board content\n", qPrintable(QGuiApplication::platformName()));
  Rig rig;
  std::unique_ptr<MainWindow> form;

  // Cold start: the first window of the process decodes its pictures.
  const double cold_ms = StartUp(rig, form);
  const int first_page = MainWindowProbe(*form).pages()->currentIndex();
  const auto load_start = bench::Steady::now();
  RunArmedJob(*form);  // the armed LoadAll job, with real sleeps
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  const double load_job_ms = bench::MsSince(load_start);
  const long rss_loaded = PeakRssKb();
  form.reset();

  std::vector<double> warm;
  for (int run = 0; run < options.runs; ++run) {
    warm.push_back(StartUp(rig, form));
    form.reset();
  }
  std::printf("%-28s %9.1f ms  (first window of the process, first page %d)\n", "start-up, cold", cold_ms,
              first_page);
  std::printf("%-28s median %9.1f ms  (runs %zu, min %.1f, max %.1f)\n", "start-up, warm", bench::Median(warm),
              warm.size(), bench::Min(warm), bench::Max(warm));
  std::printf("%-28s %9.1f ms  floor 850.0 ms  ratio %.4f  (window LoadAll job incl. main screen)\n",
              "load job in the window", load_job_ms, load_job_ms / 850.0);
  std::printf("%-28s %9.1f MB  (before QApplication %.1f MB)\n", "peak RSS after loading", rss_loaded / 1024.0,
              rss_before_qt / 1024.0);

  // The event loop during a load: at the board's pace, and at 150 ms per exchange. Its answer to
  // a ping posted from another thread, as a desktop's ping reaches it; waits for a processor are
  // left out.
  for (const int delay_ms : {0, 150}) {
    std::vector<double> longest;
    double load_ms = 0;
    int answers = 0;
    for (int run = 0; run < 3; ++run) {
      const Stall stall = LoadStall(rig, delay_ms);
      longest.push_back(stall.longest_ms);
      load_ms = stall.load_ms;
      answers = stall.answers;
    }
    std::printf("%-28s median %6.1f ms  limit 100.0 ms  (runs 3, max %.1f; load %.0f ms, %d answers, "
                "board answers after %d ms)\n",
                delay_ms == 0 ? "event-loop stall, load" : "event-loop stall, slow load", bench::Median(longest),
                bench::Max(longest), load_ms, answers, delay_ms);
  }

  // The live poll on the main screen.
  StartUp(rig, form);
  RunArmedJob(*form);
  MainWindowProbe(*form).main_live_poll()->stop();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (const int page = MainWindowProbe(*form).pages()->currentIndex(); page != 2) {
    std::printf("FAIL: the main screen is not shown after loading (page %d)\n", page);
    return 1;
  }
  rig.board.held_keys = 0;
  TickMicros(*form, rig.board, false, 200);  // warm the picture cache and the code paths
  TickMicros(*form, rig.board, true, 200);
  rig.board.held_keys = 0;
  const double idle_us = TickMicros(*form, rig.board, false, 2000);
  const double busy_us = TickMicros(*form, rig.board, true, 2000);
  std::printf("%-28s median %9.2f us  = %.3f %% of one core at 30 ms\n", "poll tick, nothing changed", idle_us,
              idle_us / (kPollIntervalMs * 1e3) * 100);
  std::printf("%-28s median %9.2f us  = %.3f %% of one core at 30 ms  (ratio to idle %.1f)\n",
              "poll tick, every key changed", busy_us, busy_us / (kPollIntervalMs * 1e3) * 100, busy_us / idle_us);

  int ticks = 0;
  const double idle_cpu = PollingCpuPercent(*form, rig.board, false, options.poll_seconds, ticks);
  std::printf("%-28s %9.3f %% of one core  (%d ticks in %.1f s, event loop included)\n", "CPU polling, idle",
              idle_cpu, ticks, options.poll_seconds);
  const double busy_cpu = PollingCpuPercent(*form, rig.board, true, options.poll_seconds, ticks);
  std::printf("%-28s %9.3f %% of one core  (%d ticks in %.1f s, event loop included)\n",
              "CPU polling, all keys toggle", busy_cpu, ticks, options.poll_seconds);

  form.reset();
  QDir::setCurrent(previous);
  return 0;
}
