// The main window's life: construction, first screen, close, the screen set-ups it wires,
// the scheduling entry points and device arrival and removal.
#include "app/form1.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSocketNotifier>

#include "app/window_lock.h"
#include "app/application.h"
#include "config/tables.h"
#include "device/commands.h"
#include "device/udev_rule.h"
#include "ui/board_files.h"
#include "ui/console_select_screen.h"
#include "ui/form2.h"
#include "ui/interlude_screen.h"
#include "ui/kit.h"
#include "ui/layout_screen.h"
#include "ui/main_screen.h"
#include "ui/remap_screen.h"
#include "ui/turbo_screen.h"

#ifdef KORVO_HAVE_RESOURCES
#include "resources/resources.h"
#endif

namespace {

constexpr int kClientWidth = kWindowWidth;
constexpr int kClientHeight = kWindowHeight;
// Given to the model only at start-up without a settings file; a board that arrives later keeps
// the console already in the model.
constexpr int kConsoleAtFirstStart = 2;

// Pages of PageControl1, by index.
constexpr const char* kPageNames[] = {
    "InterludeTabSheet", "ConsoleSelectTabSheet", "MainTabSheet",
    "RemapTabSheet",     "TurboTabSheet",         "LayoutTabSheet",
};

// Ties a timer's field in TForm1 to its name, interval and handler. Construction and every stop of
// all timers loop over the table, so a new timer needs only a row here besides its members.
struct TimerSpec {
  QTimer* TForm1::*member;
  const char* name;
  int interval_ms;
  void (TForm1::*handler)();
};
constexpr TimerSpec kTimers[] = {
    {&TForm1::Timer1, "Timer1", 30, &TForm1::Timer1Timer},
    {&TForm1::Timer2, "Timer2", 250, &TForm1::Timer2Timer},
    {&TForm1::Timer3, "Timer3", 50, &TForm1::Timer3Timer},
    {&TForm1::Timer4, "Timer4", 30, &TForm1::Timer4Timer},
};

void InitResourcesOnce() {
#ifdef KORVO_HAVE_RESOURCES
  // A local static is initialised once per process, so further windows do not register the
  // resources again.
  static const bool done = [] {
    InitKorvoResources();
    return true;
  }();
  (void)done;
#endif
}

}  // namespace

// The resources come first, since the icon is looked up in them. Pages and timers are built before
// anything can show a screen, as ShowMainScreen uses both. No board is opened here; that is left
// to FormCreate.
TForm1::TForm1(const Environment& env, QWidget* parent) : QWidget(parent), env_(env) {
  InitResourcesOnce();
  setObjectName("TForm1");
  setWindowTitle(kWindowTitle);
  // Fixed size: no maximise button. Minimising stays possible; a second start restores the window.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  if (QFile::exists(":/APP_ICON")) setWindowIcon(QIcon(":/APP_ICON"));

  BuildPages();
  BuildTimers();
  CentreOnScreen();
  UiLanguage = env_.ui_language;
  WatchHotplug();
  board_lock_ = new WindowLock(env_.board_lock_path, this);
  Form2 = new TForm2(*this);
}

TForm1::~TForm1() {
  // The timers are children of the window and are deleted only after its members, the screens
  // among them; stopped here, none stays active while those go.
  for (const TimerSpec& t : kTimers) (this->*t.member)->stop();
}

void TForm1::BuildPages() {
  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(0, 0, kClientWidth, kClientHeight);  // the pages fill the window
  // The position in this array, in kPageNames and in the stacked widget is the same number, and
  // each screen below is built on its page by it. A page added or moved must change in all these
  // places.
  QWidget* pages[std::size(kPageNames)];
  for (size_t i = 0; i < std::size(kPageNames); ++i) {
    pages[i] = new QWidget(PageControl1);
    pages[i]->setObjectName(kPageNames[i]);
    PageControl1->addWidget(pages[i]);
  }
  interlude = std::make_unique<InterludeScreen>(*this, pages[0]);
  console_select = std::make_unique<ConsoleSelectScreen>(*this, pages[1]);
  main_screen = std::make_unique<MainScreen>(*this, pages[2]);
  remap = std::make_unique<RemapScreen>(*this, pages[3]);
  turbo = std::make_unique<TurboScreen>(*this, pages[4]);
  layout = std::make_unique<LayoutScreen>(*this, pages[5]);
  AddBoardMenu(*this, pages[2]);
  PageControl1->setCurrentIndex(1);  // the design's page until the first screen replaces it
}

void TForm1::BuildTimers() {
  for (const TimerSpec& t : kTimers) {
    QTimer* timer = new QTimer(this);
    timer->setObjectName(t.name);
    timer->setInterval(t.interval_ms);
    connect(timer, &QTimer::timeout, this, t.handler);
    this->*t.member = timer;
  }
}

void TForm1::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // Centred on the whole screen, including its offset on a desktop of several: a 1920 wide screen
  // starting at x = 0 puts an 800 wide window at 960 - 400 = 560.
  move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
}

void TForm1::WatchHotplug() {
  // Without a source or a valid descriptor the window still works, but does not notice a board
  // being plugged in or removed.
  if (!env_.hotplug || env_.hotplug->fd() < 0) return;
  hotplug_notifier_ = new QSocketNotifier(env_.hotplug->fd(), QSocketNotifier::Read, this);
  connect(hotplug_notifier_, &QSocketNotifier::activated, this, &TForm1::DrainHotplug);
}

void TForm1::DrainHotplug() {
  for (const HotplugEvent& e : env_.hotplug->Drain()) OnDeviceChange(e.event, e.device_type);
}

// Takes the lock before it searches, and is its own retry: once the lock can be had, everything
// from the job reset onward runs again. The settings path must be set before
// ShowScreenForNewBoard, which tests that file.
void TForm1::FormCreate() {
  pending_job = NoJob;
  start_directory = env_.start_directory;
  settings_file_path = start_directory + "/setting.ini";
  if (!board_lock_->TakeOrRetry([this] { FormCreate(); })) {
    ShowInterlude(Instructions);  // a command-line run has the board; start again once it ends
    return;
  }
  OpenResult found = SearchBoard();
  if (found.link) {
    channel.board_handle = std::move(found.link);
    ShowScreenForNewBoard(true);
    return;
  }
  ShowInterlude(Instructions);
  if (board_status == OpenStatus::NoAccess) ReportNoAccess();
}

void TForm1::FormClose() {
  // Stopped before the link closes, so that no poll or pending job starts on a channel without a
  // board.
  for (const TimerSpec& t : kTimers) (this->*t.member)->stop();
  channel.board_handle.reset();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

// Keeps the result of the latest search in the members that the instructions and the permission
// note draw on. The rule path is emptied unless access was refused, so an old one does not linger.
OpenResult TForm1::SearchBoard() {
  OpenResult found = env_.transport->OpenBoard(kBoardVendorId, kBoardProductId);
  board_status = found.status;
  board_path = found.path;
  board_error = found.error;
  udev_rule_path = found.status == OpenStatus::NoAccess ? FindUdevRule(env_.udev_rule_folders) : std::string();
  return found;
}

void TForm1::ShowScreenForNewBoard(bool first_start) {
  if (QFileInfo(settings_file_path).isFile()) {
    ShowInterlude(Loading);
    pending_job = LoadAll;
    // The job waits for the timer, which gives the event loop time to paint the interlude before
    // the board is kept busy.
    Timer2->start();
    return;
  }
  model.setting_path = QFile::encodeName(settings_file_path).toStdString();
  if (first_start) model.console_type = kConsoleAtFirstStart;
  ShowConsoleSelect(model.console_type, model.button_layout_type);
}

void TForm1::ReportNoAccess() {
  if (no_access_reported_) return;
  // Set at the first report and not cleared here, so plugging the same board in again does not
  // repeat the message.
  no_access_reported_ = true;
  const QString text = PermissionNote(UiLanguage, board_path, udev_rule_path);
  QTimer::singleShot(0, this, [this, text] { dialogs().Message(this, text); });
}

void TForm1::ShowInterlude(int mode) { interlude->SetUp(mode); }

void TForm1::ShowSavingProgress(int index, int count) { interlude->ShowProgress(index, count); }

void TForm1::ShowConsoleSelect(int console, int direction) { console_select->SetUp(console, direction); }

void TForm1::ShowMainScreen(int console, int profile, int direction) {
  main_screen->SetUp(console, profile, direction);
  // Both live views poll over the same channel, so the layout screen's timer is stopped when the
  // main screen's runs.
  Timer1->start();
  Timer4->stop();
}

// Only one job is held. A second request before the timer fires replaces the first and starts the
// 250 ms anew.
void TForm1::RequestJob(DeviceJob job, int interlude_mode) {
  ShowInterlude(interlude_mode);
  pending_job = job;
  Timer2->start();
}

bool TForm1::RequestAction(PageAction action, PictureControl* control, std::string_view mark_picture) {
  // While an action is pending, a further click is refused before its picture is changed.
  // Otherwise the marked picture shows for the timer's 50 ms before the action is taken up.
  if (Timer3->isActive()) return false;
  if (control && !mark_picture.empty()) SetNamedPicture(control, mark_picture);
  pending_action = action;
  Timer3->start();
  return true;
}

Outcome TForm1::SelectActiveSlot() {
  // The main screen is shown whatever the outcome, which also restarts the poll that ActivateSlot
  // stopped; the caller has to deal with a failure.
  const Outcome outcome = ActivateSlot();
  ShowMainScreen(model.console_type, model.profile_index, model.button_layout_type);
  return outcome;
}

Outcome TForm1::ActivateSlot() {
  Timer1->stop();
  const Outcome outcome = SelectActiveSlotExchange(channel, clock(), model);
  // Changed only on an answer, so after a failure it still names the slot the board last
  // confirmed.
  if (outcome == Outcome::Answered) active_slot = SlotNumber(model.console_type, model.profile_index);
  return outcome;
}

void TForm1::CheckSelection(Outcome outcome) {
  if (outcome == Outcome::BoardGone) return BoardLost();
  if (outcome == Outcome::Answered) return;
  const int asked = SlotNumber(model.console_type, model.profile_index);
  // Falls back only when a slot was confirmed on this same console; -1 means none is known. The
  // message below still names the slot asked for, as `asked` was computed before the index
  // changes.
  if (active_slot >= 0 && active_slot / kProfileCount == model.console_type && active_slot != asked) {
    model.profile_index = active_slot % kProfileCount;
    ShowMainScreen(model.console_type, model.profile_index, model.button_layout_type);
  }
  TellFailure(Failure::SwitchNotTaken, asked);
}

// Forgets the confirmed slot as well, since the next board may have another one selected, and
// stops both polls before the instructions appear.
void TForm1::BoardLost() {
  channel.board_handle.reset();
  active_slot = -1;
  Timer1->stop();
  Timer4->stop();
  ShowInterlude(Instructions);
}

void TForm1::Timer1Timer() {
  // The pictures are refreshed only when the poll returns true, so a tick without that costs no
  // repaint.
  if (PollInputState(channel, model)) main_screen->RefreshLiveKeyPictures();
}

void TForm1::Timer4Timer() {
  if (PollInputState(channel, model)) layout->LiveTick();
}

void TForm1::OnDeviceChange(uint32_t event, uint32_t device_type) {
  if (event == kDeviceArrival && device_type == kDeviceTypeInterface && !channel.board_handle) {
    // The retry carries the same event, so a board that arrived while the lock was held elsewhere
    // is opened later as if just plugged in. Until then the screen stays as it is.
    if (!board_lock_->TakeOrRetry([this, event, device_type] { OnDeviceChange(event, device_type); })) return;
    OpenResult found = SearchBoard();
    if (found.link) {
      channel.board_handle = std::move(found.link);
      ShowScreenForNewBoard(false);
    } else if (board_status == OpenStatus::NoAccess) {
      ShowInterlude(Instructions);  // the instructions now carry the permission line
      ReportNoAccess();
    }
    return;
  }
  if (event == kDeviceRemoveComplete && channel.board_handle) {
    // Searches only to learn whether a board is left; the link it may open closes when `found`
    // goes out of scope.
    OpenResult found = SearchBoard();
    if (found.link) return;  // another board of the kind is still there: keep the held one
    BoardLost();
  }
}
