// The main window's life: construction, the pages and the timers, the screens' set-ups, the
// scheduling of actions and jobs, and what the screens ask of it.
#include "app/main_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSocketNotifier>
#include <QStackedWidget>
#include <QTimer>

#include "app/application.h"
#include "app/board_thread.h"
#include "app/window_lock.h"
#include "config/tables.h"
#include "ui/board_files.h"
#include "ui/console_select_screen.h"
#include "ui/interlude_screen.h"
#include "ui/kit.h"
#include "ui/layout_screen.h"
#include "ui/main_screen.h"
#include "ui/name_dialog.h"
#include "ui/remap_screen.h"
#include "ui/turbo_screen.h"

#ifdef KORVO_HAVE_RESOURCES
#include "resources/resources.h"
#endif

namespace {

constexpr int kClientWidth = kWindowWidth;
constexpr int kClientHeight = kWindowHeight;

// The pages' objectNames, by index.
constexpr const char* kPageNames[] = {
    "InterludeTabSheet", "ConsoleSelectTabSheet", "MainTabSheet",
    "RemapTabSheet",     "TurboTabSheet",         "LayoutTabSheet",
};

// The window's parts keep the design's names as objectNames, so a search for those still finds them.
constexpr const char* kWindowName = "TForm1";
constexpr const char* kPageStackName = "PageControl1";
constexpr const char* kMainLivePollName = "Timer1";
constexpr const char* kJobTimerName = "Timer2";
constexpr const char* kActionTimerName = "Timer3";
constexpr const char* kLayoutLivePollName = "Timer4";

// The static local runs the registration once per process, on the first call, however many windows
// are built. Without KORVO_HAVE_RESOURCES the function is empty.
void InitResourcesOnce() {
#ifdef KORVO_HAVE_RESOURCES
  static const bool done = [] {
    InitKorvoResources();
    return true;
  }();
  (void)done;
#endif
}

}  // namespace

// Sets up the parts without starting a timer or opening the board; that is left to Start. The
// transport and the clock are dereferenced here, so neither may be null, while a null hotplug
// source is accepted. env_ is a copy, but its pointers still refer to the caller's objects, which
// must outlive the window.
MainWindow::MainWindow(const Environment& env, QWidget* parent)
    : QWidget(parent),
      env_(env),
      board_(std::make_unique<BoardThread>(*env.transport, *env.clock)),
      translation_(env.ui_language) {
  InitResourcesOnce();
  setObjectName(kWindowName);
  setWindowTitle(kWindowTitle);
  // Fixed size: no maximise button. Minimising stays possible; a second start restores the window.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  // The path exists only once the resources are registered, hence the call at the top; in a build
  // without them the window keeps the default icon.
  if (QFile::exists(":/APP_ICON")) setWindowIcon(QIcon(":/APP_ICON"));

  language_ = env_.ui_language;
  BuildPages();
  BuildTimers();
  CentreOnScreen();
  WatchHotplug();
  board_lock_ = new WindowLock(env_.lock_board, this);
  // Takes the main screen by reference, so it can only be made after BuildPages.
  name_dialog_ = new NameDialog(*this, *main_screen_, this);
}

// The timers are children of the window and are deleted by the base class, after the screens and
// the board thread have gone; stopping them first keeps a tick from reaching those.
MainWindow::~MainWindow() { StopTimers(); }

// Makes one empty widget per name, then lets each screen fill its own. The order of kPageNames
// must match the Page enum, since both index the same array: kRemapPage is 3 and has to meet
// "RemapTabSheet". The remap, turbo and layout screens share the one edit_.
void MainWindow::BuildPages() {
  pages_ = new QStackedWidget(this);
  pages_->setObjectName(kPageStackName);
  pages_->setGeometry(0, 0, kClientWidth, kClientHeight);  // the pages fill the window
  QWidget* pages[std::size(kPageNames)];
  for (size_t i = 0; i < std::size(kPageNames); ++i) {
    pages[i] = new QWidget(pages_);
    pages[i]->setObjectName(kPageNames[i]);
    pages_->addWidget(pages[i]);
  }
  interlude_ = std::make_unique<InterludeScreen>(*this, pages[kInterludePage]);
  console_select_ = std::make_unique<ConsoleSelectScreen>(*this, pages[kConsoleSelectPage]);
  main_screen_ = std::make_unique<MainScreen>(*this, pages[kMainPage]);
  remap_ = std::make_unique<RemapScreen>(*this, edit_, pages[kRemapPage]);
  turbo_ = std::make_unique<TurboScreen>(*this, edit_, pages[kTurboPage]);
  layout_ = std::make_unique<LayoutScreen>(*this, edit_, pages[kLayoutPage]);
  board_menu_ = AddBoardMenu(*this, pages[kMainPage]);
  pages_->setCurrentIndex(kConsoleSelectPage);  // the design's page until the first screen replaces it
}

// Creates the timers from a table and leaves them stopped. None is made single shot here, so a
// started timer keeps ticking until something calls stop on it.
void MainWindow::BuildTimers() {
  struct TimerSpec {
    QTimer** timer;
    const char* name;
    int interval_ms;
    void (MainWindow::*tick)();
  };
  const TimerSpec timers[] = {
      {&main_live_poll_, kMainLivePollName, 30, &MainWindow::PollMainScreen},
      {&job_timer_, kJobTimerName, 250, &MainWindow::RunPendingJob},
      {&action_timer_, kActionTimerName, 50, &MainWindow::RunPendingAction},
      {&layout_live_poll_, kLayoutLivePollName, 30, &MainWindow::PollLayoutScreen},
      {&held_switch_timer_, "HeldSwitchTimer", 500, &MainWindow::TryHeldSwitch},
      {&game_record_timer_, "GameRecordTimer", 1000, &MainWindow::CheckGameRecord},
  };
  for (const TimerSpec& spec : timers) {
    QTimer* timer = new QTimer(this);
    timer->setObjectName(spec.name);
    timer->setInterval(spec.interval_ms);
    connect(timer, &QTimer::timeout, this, spec.tick);
    *spec.timer = timer;
  }
}

// Centres on the whole primary screen, panels included. For a screen 1920 wide that begins at x
// 1920 and a window 800 wide, x becomes 1920 + 960 - 400 = 2480. With no screen the window stays
// where it is.
void MainWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
}

void MainWindow::WatchHotplug() {
  // Without a source, or with one that has no descriptor, the notifier stays null and no plugging
  // events arrive.
  if (!env_.hotplug || env_.hotplug->fd() < 0) return;
  hotplug_notifier_ = new QSocketNotifier(env_.hotplug->fd(), QSocketNotifier::Read, this);
  connect(hotplug_notifier_, &QSocketNotifier::activated, this, &MainWindow::DrainHotplug);
}

// The events are taken at once, so the notifier rests; OnHotplug holds them while the board works.
void MainWindow::DrainHotplug() {
  for (const HotplugEvent& e : env_.hotplug->Drain()) OnHotplug(e);
}

Clock& MainWindow::clock() { return board_->clock(); }

bool MainWindow::BoardBusy() const { return board_->busy(); }

void MainWindow::WhenBoardIdle(std::function<void()> fn) { board_->WhenIdle(nullptr, std::move(fn)); }

// For a caller that must give way: on true it returns, as fn will run later; on false fn was not
// run and the caller goes on itself. WhenBoardIdle differs in that it takes charge of fn in both
// cases.
bool MainWindow::Later(std::function<void()> fn) {
  if (!board_->busy()) return false;
  board_->WhenIdle(nullptr, std::move(fn));
  return true;
}

// Also disarms a job or action that was requested but has not run yet, so JobUnderWay and
// ActionUnderWay turn false.
void MainWindow::StopTimers() {
  for (QTimer* timer : {main_live_poll_, job_timer_, action_timer_, layout_live_poll_, held_switch_timer_, game_record_timer_}) {
    timer->stop();
  }
}

// The order matters: the polls stop before the link they use is dropped, and the lock is released
// last, so another program cannot take the board while this link is still open.
void MainWindow::Stop() {
  StopTimers();
  channel_.board_handle.reset();
  board_lock_->Release();
}

// A close asked for while the board works on a call waits until the call has ended: the link
// cannot go from under the command that uses it.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (board_->busy()) {
    event->ignore();
    // close() comes back through this handler, so the busy test is made again before anything is
    // released.
    board_->WhenIdle(this, [this] { close(); });
    return;
  }
  Stop();
  QWidget::closeEvent(event);
}

// --- the screens ---

void MainWindow::TurnTo(Page page) {
  pages_->setCurrentIndex(page);
  FocusPage(pages_->widget(page));
}

// Turns the page directly instead of through TurnTo, so the interlude is not given the keyboard
// focus.
void MainWindow::ShowInterlude(int mode) {
  interlude_->SetUp(mode);
  pages_->setCurrentIndex(kInterludePage);
}

void MainWindow::ShowProgress(int mode, int index, int count) { interlude_->ShowProgress(mode, index, count); }

void MainWindow::ShowConsoleSelect(int console, int direction) {
  console_select_->SetUp(console, direction);
  TurnTo(kConsoleSelectPage);
}

// The screen is set up before its page is turned to, so its earlier contents do not show. Stopping
// the layout poll here matters on the way back from the layout screen, as nothing in BeginEditing
// stops it.
void MainWindow::ShowMainScreen(int console, int profile, int direction) {
  main_screen_->SetUp(console, profile, direction);
  TurnTo(kMainPage);
  main_live_poll_->start();
  layout_live_poll_->stop();
}

void MainWindow::BeginEditing() {
  main_live_poll_->stop();
  // Assigned in place: the editing screens hold a reference to edit_, which stays valid. It has to
  // happen before their SetUp, or they would start from the previous edits.
  edit_ = {};
}

void MainWindow::OpenRemapScreen() {
  BeginEditing();
  remap_->SetUp();
  TurnTo(kRemapPage);
}

void MainWindow::OpenTurboScreen() {
  BeginEditing();
  turbo_->SetUp();
  TurnTo(kTurboPage);
}

void MainWindow::OpenLayoutScreen() {
  BeginEditing();
  layout_->SetUp();
  TurnTo(kLayoutPage);
  layout_live_poll_->start();
}

// A poll tick that comes while the board is busy is skipped, as a tick of a busy loop was.
void MainWindow::PollMainScreen() {
  if (board_->busy()) return;
  // Lives to the end of the function, so it covers both the exchange and the redraw after it.
  const BoardThread::Polling polling(*board_);
  if (PollInputState(channel_, model_)) main_screen_->RefreshLiveKeyPictures();
}

void MainWindow::PollLayoutScreen() {
  if (board_->busy()) return;
  const BoardThread::Polling polling(*board_);
  if (PollInputState(channel_, model_)) layout_->LiveTick();
}

// --- what the screens ask for ---

bool MainWindow::RequestAction(PageAction action, PictureControl* pressed, std::string_view mark) {
  // The running timer doubles as the busy flag. A second press within the 50 ms is refused before
  // its picture or pending_action_ is touched, so the first action stands.
  if (action_timer_->isActive()) return false;
  if (pressed && !mark.empty()) SetNamedPicture(pressed, mark);
  pending_action_ = action;
  // The action runs from the tick, not from here, which gives the event loop time to paint the
  // pressed picture.
  action_timer_->start();
  return true;
}

bool MainWindow::ActionUnderWay() const { return action_timer_->isActive(); }

// Unlike RequestAction this does not refuse: a later request replaces the pending job and restarts
// the wait. A job asked for at 0 ms and another at 100 ms leave only the second, run at about 350
// ms.
void MainWindow::RequestJob(DeviceJob job, int interlude_mode) {
  ShowInterlude(interlude_mode);
  pending_job_ = job;
  job_timer_->start();
}

bool MainWindow::JobUnderWay() const { return job_timer_->isActive(); }

// Like the requests below, stores what the job needs before arming it, as the job itself carries
// only a number.
void MainWindow::RequestBackup(QString path) {
  pending_backup_path_ = std::move(path);
  RequestJob(BackUpWholeBoard, Loading);
}

void MainWindow::RequestRestoreCheck(Backup backup) {
  // Replaces anything left of an earlier restore; the second part starts empty because the board
  // has not been read yet.
  pending_restore_ = PendingRestore{std::move(backup), {}};
  RequestJob(ReadForRestore, Loading);  // the board is compared as it is now
}

void MainWindow::RequestRestore(PendingRestore restore) {
  pending_restore_ = std::move(restore);
  RequestJob(RestoreWholeBoard, Saving);
}

void MainWindow::RequestCopyWithoutTurbo(int from, int to) {
  // The order is source, then destination; swapped, the copy would overwrite the wrong slot.
  pending_copy_ = std::pair(from, to);
  RequestJob(CopyWithoutTurbo, Saving);
}

void MainWindow::RequestLibraryLoad(PendingLibraryLoad load) {
  pending_library_load_ = std::move(load);
  RequestJob(LoadLibraryProfile, Saving);
}

void MainWindow::OpenBoardMenu(QPoint global) { PopupBoardMenu(*this, *board_menu_, global); }

void MainWindow::StopLivePoll() { main_live_poll_->stop(); }

bool MainWindow::MainScreenShown() const { return pages_->currentIndex() == kMainPage; }

std::optional<std::string> MainWindow::HeldBoardPath() const {
  // The handle decides, not the path: board_path_ may still name a board from the last search when
  // none is held.
  if (!channel_.board_handle) return std::nullopt;
  return board_path_;
}

QString MainWindow::AccessNote() const {
  // Empty for every other outcome, NotFound included, so the caller can test the text itself.
  if (board_status_ != OpenStatus::NoAccess) return {};
  return OpenFailureNote(board_refusal_, board_path_, board_error_, udev_rule_path_);
}

QString MainWindow::BoardLockWaitNote() const {
  if (!board_lock_->waiting()) return {};
  return BoardLockNote(board_lock_->node(), board_lock_->holder(), board_lock_->error());
}
