/*
 * Drives the real main window against a simulated board, one small step at a time, and checks
 * after each step that window, board and settings file still agree. Draw and Replay both run the
 * free Play, which builds a World from the seed, starts it and stops at the first violation.
 * World::Play performs a user action or arms a board fault, runs the pending timers by hand, ends
 * expired faults and then checks. The watched link reports traffic to the World, so that a lost
 * acknowledgement can be told from a wrong model. Shrink relies on the same seed and steps
 * repeating the same run.
 */
#include "soak_engine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <array>
#include <deque>
#include <exception>
#include <memory>
#include <random>
#include <sstream>

#include "app/main_window.h"
#include "config/codepage.h"
#include "config/tables.h"
#include "device/commands.h"
#include "device/sim_board.h"
#include "ui/board_files.h"
#include "ui/editing_kit.h"
#include "ui/kit.h"
#include "ui/name_dialog.h"
#include "tests/main_window_probe.h"

namespace soak {
namespace {

// --- the steps ---

struct KindInfo {
  Kind kind;
  const char* name;
};

// NameOf indexes this table by the enum value, so the rows must stand in the order of Kind. Decode
// searches it by name, so renaming a row makes step lists written earlier lose that step.
constexpr KindInfo kKinds[] = {
    {Kind::ClickProfile, "ClickProfile"}, {Kind::OpenRemap, "OpenRemap"},
    {Kind::RemapKey, "RemapKey"},         {Kind::RemapAllDefault, "RemapAllDefault"},
    {Kind::OpenTurbo, "OpenTurbo"},       {Kind::ToggleTurbo, "ToggleTurbo"},
    {Kind::SpeedUp, "SpeedUp"},           {Kind::SpeedDown, "SpeedDown"},
    {Kind::TurboClean, "TurboClean"},     {Kind::Save, "Save"},
    {Kind::Home, "Home"},                 {Kind::OpenRename, "OpenRename"},
    {Kind::ConfirmName, "ConfirmName"},   {Kind::Export, "Export"},
    {Kind::Import, "Import"},             {Kind::BoardMenu, "BoardMenu"},
    {Kind::OpenLayout, "OpenLayout"},
    {Kind::LayoutDrag, "LayoutDrag"},     {Kind::LayoutAllDefault, "LayoutAllDefault"},
    {Kind::ChooseConsole, "ChooseConsole"}, {Kind::PickConsole, "PickConsole"},
    {Kind::PickDirection, "PickDirection"}, {Kind::Confirm, "Confirm"},
    {Kind::LivePoll, "LivePoll"},         {Kind::Key, "Key"},
    {Kind::DropAnswers, "DropAnswers"},
    {Kind::GoSilent, "GoSilent"},         {Kind::Stale, "Stale"},
    {Kind::ShortWrite, "ShortWrite"},     {Kind::IgnoreWrites, "IgnoreWrites"},
    {Kind::UnplugMidJob, "UnplugMidJob"}, {Kind::Unplug, "Unplug"},
    {Kind::Plug, "Plug"},
};
// Catches a kind added without a row. Two swapped rows still pass, and NameOf would then give each
// the other's name.
static_assert(std::size(kKinds) == static_cast<size_t>(Kind::kCount));

const char* NameOf(Kind kind) { return kKinds[static_cast<size_t>(kind)].name; }

// The key pictures of the editing screens share their names' endings, in one order.
constexpr std::array<const char*, 14> kKeySuffixes = {"LSB", "RSB", "DUp", "DRight", "DDown", "DLeft", "LT",
                                                      "RT",  "LB",  "RB",  "Y",   "B",      "A",     "X"};
// The endings of the Remap_Image_Set_ pictures, chosen by a step's b. A recorded step keeps only
// the index, so a changed order makes an old list click something else.
constexpr std::array<const char*, 16> kChoiceSuffixes = {"DUp", "DDown", "DLeft", "DRight", "LB", "LT",
                                                         "RSB", "NULL",  "A",     "B",      "X",  "Y",
                                                         "RB",  "RT",    "LSB",   "Default"};
// The main screen's key pictures and the key each stands for.
struct MainKey {
  const char* name;
  // Index into the profile's keys array, used by CheckMainScreen to find the setting that the
  // picture must show.
  int code;
};
constexpr std::array<MainKey, 14> kMainKeys = {{
    {"Main_Image_D_Up", 4}, {"Main_Image_D_Left", 7}, {"Main_Image_D_Down", 6}, {"Main_Image_D_Right", 5},
    {"Main_Image_X", 15},   {"Main_Image_Y", 12},     {"Main_Image_A", 14},     {"Main_Image_B", 13},
    {"Main_Image_RB", 11},  {"Main_Image_LB", 10},    {"Main_Image_RT", 9},     {"Main_Image_LT", 8},
    {"Main_Image_RSB", 2},  {"Main_Image_LSB", 1},
}};

// Names typed into the name dialog: plain, empty, the longest typed, wide characters, path signs.
constexpr std::array<const char*, 6> kNames = {"Fight", "", "ABCDEFGHIJKLMNOP", "連發設定一", "a/b\\c", "  x  "};

// The keys a keyboard user presses, sent to the control that has the focus.
struct KeyPress {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};
const std::array<KeyPress, 9> kKeyPresses = {{{Qt::Key_Tab, Qt::NoModifier, "Tab"},
                                             {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
                                             {Qt::Key_Return, Qt::NoModifier, "Enter"},
                                             {Qt::Key_Space, Qt::NoModifier, "Space"},
                                             {Qt::Key_Escape, Qt::NoModifier, "Esc"},
                                             {Qt::Key_Left, Qt::NoModifier, "Left"},
                                             {Qt::Key_Right, Qt::NoModifier, "Right"},
                                             {Qt::Key_Up, Qt::NoModifier, "Up"},
                                             {Qt::Key_Down, Qt::NoModifier, "Down"}}};

// The remainder lets a hand-written step carry a number past the table: 10 % 9 is 1, Shift+Tab.
// Act and Describe both come here, so the description names the key really pressed.
const KeyPress& KeyPressOf(const Step& step) { return kKeyPresses[static_cast<size_t>(step.a) % kKeyPresses.size()]; }

// Indexes in the window's page stack. Page 0 has no constant here; it is the screen with the hint
// text that CheckScreenTakesInput reads.
constexpr int kMainPage = 2, kRemapPage = 3, kTurboPage = 4, kLayoutPage = 5, kConsolePage = 1;

// The Save and Home controls by page.
struct PageControls {
  int page;
  const char* save;
  const char* home;
  const char* reset;
};
constexpr PageControls kPageControls[] = {
    {kRemapPage, "Remap_Label_Save", "Remap_Image_Home", "Remap_Image_All_Default"},
    {kTurboPage, "Turbo_Label_Save", "Turbo_Image_Home", "Turbo_Image_Clean"},
    {kLayoutPage, "Layout_Label_Save", "Layout_Image_Home", "Layout_Image_All_Default"},
};

// Null on pages without these controls, such as the main and console pages; Act then lets Save and
// Home do nothing.
const PageControls* ControlsOf(int page) {
  for (const PageControls& c : kPageControls)
    if (c.page == page) return &c;
  return nullptr;
}

// Builds an object name from screen and index: ("Turbo", 16) gives 16 % 14 = 2, so
// "Turbo_Image_DUp". The index must not be negative for the result to follow the table's order.
std::string KeyName(const char* screen, int index) {
  return std::string(screen) + "_Image_" + kKeySuffixes[static_cast<size_t>(index) % kKeySuffixes.size()];
}

// --- the window's dialogs, answered by the step ---

class SoakDialogs final : public Dialogs {
 public:
  std::optional<QString> SaveFile(QWidget*, const QString&, const QString&, FileKind) override {
    return Take(save_answer);
  }
  std::optional<QString> OpenFile(QWidget*, const QString&, FileKind) override { return Take(open_answer); }
  // Texts are gathered for the whole run and never shown, so nothing waits for a user. Check finds
  // those of one step by comparing with messages_before_.
  void Message(QWidget*, const QString& text) override { messages << text; }
  // A Yes is used up by the first question; a second one in the same step gets No.
  bool Confirm(QWidget*, const QString&) override { return std::exchange(confirm_answer, false); }

  std::optional<QString> save_answer;  // nothing: Cancel
  std::optional<QString> open_answer;
  bool confirm_answer = false;  // No
  QStringList messages;

 private:
  // Hands the answer out once and leaves Cancel behind, so one step cannot answer two file
  // questions with the same path.
  static std::optional<QString> Take(std::optional<QString>& answer) { return std::exchange(answer, std::nullopt); }
};

// --- the world ---

class World;

// Why the window cannot know what the board holds in a slot: the board took a write whose
// acknowledgement was lost.
enum class Unknowable { No, LostAcknowledgement };

// The window's link to the board, watched: which writes the board took but whose
// acknowledgement never reached the window.
class WatchedLink final : public BoardLink {
 public:
  // Owns the inner link but only refers to the World, which therefore has to outlive every link
  // the window holds.
  WatchedLink(std::unique_ptr<BoardLink> inner, World& world) : inner_(std::move(inner)), world_(world) {}
  int Write(const Frame& frame) override;
  LinkRead Read(Frame& frame, int timeout_ms) override;

 private:
  std::unique_ptr<BoardLink> inner_;
  World& world_;
};

// Puts a WatchedLink around each link the board gives out, so a board opened again after a removal
// is watched as well.
class WatchedTransport final : public Transport {
 public:
  WatchedTransport(std::unique_ptr<Transport> inner, World& world) : inner_(std::move(inner)), world_(world) {}
  OpenResult OpenBoard(uint16_t vendor_id, uint16_t product_id) override {
    OpenResult result = inner_->OpenBoard(vendor_id, product_id);
    // A failed opening has no link to wrap, and its result goes back unchanged.
    if (result.link) result.link = std::make_unique<WatchedLink>(std::move(result.link), world_);
    return result;
  }

 private:
  std::unique_ptr<Transport> inner_;
  World& world_;
};

// Holds the board, the window and all that the window borrows from its Environment. The window is
// declared after the folder, board, transport, clock and dialogs, so that they outlive it. Play
// needs a successful Start first, because the steps and checks use form_ without testing it.
class World {
 public:
  explicit World(uint64_t seed);
  ~World();

  // Starts the window; a violation at start is returned.
  std::optional<std::string> Start();
  // Plays one step and lets the timers run; then checks every invariant.
  std::optional<std::string> Play(const Step& step);
  // Depends on the page shown and on whether the board is plugged in, so the next step can be
  // drawn only after the previous one was played.
  Step DrawStep(std::mt19937_64& rng) const;
  const Figures& figures() const { return figures_; }

  // From the watched link: a write leaves, an answer arrives.
  void WriteLeaves();
  void AnswerArrives(const Frame& answer);

 private:
  void Act(const Step& step);
  void Inject(const Step& step);
  bool Settle();
  void EndOfStep();
  bool Click(const char* name);
  bool Click(const std::string& name) { return Click(name.c_str()); }
  void Drag(int from, int to);
  void UseBoardMenu(int what, bool yes);
  bool IgnoreRequest(const Frame& request);
  // Made anew for each use and valid only while form_ exists, that is after Start has built the
  // window.
  MainWindowProbe Probe() const { return MainWindowProbe(*form_); }
  int Page() const { return Probe().pages()->currentIndex(); }
  QString Path(const char* file) const { return folder_.path() + "/" + file; }

  std::vector<std::string> Check();
  void CheckModelIsBoard(std::vector<std::string>& out);
  std::string Difference(int slot) const;
  void CheckMainScreen(std::vector<std::string>& out);
  void CheckSettingsFile(std::vector<std::string>& out);
  void CheckScreenTakesInput(std::vector<std::string>& out);

  // Holds setting.ini and the files the steps write. It lasts for the whole run, so an Import or a
  // restore can open what an earlier step saved.
  QTemporaryDir folder_;
  SimulatedBoard board_;
  std::unique_ptr<Transport> transport_;
  CountingClock clock_;
  SoakDialogs dialogs_;
  std::unique_ptr<MainWindow> form_;
  // The board's callback only queues here. Settle delivers the events after the action, so the
  // window does not hear of a removal in the middle of a request.
  std::deque<HotplugEvent> hotplug_;
  Language ui_language_ = kEnglish;

  // Board faults that last a number of steps.
  int silent_steps_ = 0;
  // Zero means the fault is off. EndOfStep counts this down and clears the board's flag when it
  // reaches zero.
  int stale_steps_ = 0;
  int ignore_steps_ = 0;
  // 0 ignores writes outside the name section, 1 ignores writes to the name section, 2 ignores
  // configuration requests of both directions. It has meaning only while ignore_steps_ is above
  // zero.
  int ignore_kind_ = 0;
  // Configuration requests left until the board is removed, or zero when nothing is armed. It
  // counts requests and not steps, so it can stay armed over several steps.
  int unplug_countdown_ = 0;

  // A write the board took and whose acknowledgement the window has not read yet (slot); a
  // write the board ignored (slot); and per slot why the window cannot know what the board
  // holds there, when it cannot.
  int unacknowledged_write_ = -1;
  // A slot's mark stays until CheckModelIsBoard finds model and board equal again, for instance
  // after the window has read the slot anew.
  std::array<Unknowable, kSlotCount> unknowable_{};

  std::vector<std::string> write_violations_;  // found while the board received a request
  // Number of messages at the beginning of the step; those from this index on belong to the step.
  qsizetype messages_before_ = 0;
  Figures figures_;
};

// A different content in every slot: codes (the own-function code 23 and no function too),
// turbo flags, speeds and names of several kinds.
void FillBoard(SimulatedBoard& board, std::mt19937_64& rng) {
  // The third name is already 32 characters long before a slot number may be added, which tries
  // the length limit; the fourth holds bytes outside ASCII.
  const std::array<std::string, 5> names = {"", "Slot", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "\xB3\x73\xB5\x6F",
                                            "P"};
  for (int slot = 0; slot < SimulatedBoard::kSlots; ++slot) {
    for (int key = 0; key < kKeyCount; ++key) {
      // In 24 of 30 draws the key gets a code from 0 to 23, otherwise its own number, so that keys
      // left at their own function occur too.
      const int code = static_cast<int>(rng() % 30) < 24 ? static_cast<int>(rng() % 24) : key;
      board.SetKey(slot, key, code, rng() % 4 == 0, static_cast<int>(TurboSpeedValues[rng() % 5]));
    }
    board.SetName(slot, names[rng() % names.size()] + (rng() % 2 ? std::to_string(slot) : ""));
  }
}

// The offscreen platform's note on every raise() of the name dialog says nothing about the window.
void QuietRaiseNotes() {
  // The static makes the installation happen once for the process. Shrink builds thousands of
  // Worlds, and a second installation would return this same handler as the previous one, which
  // would then call itself without end.
  static const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains("does not support raise()")) return;
        if (previous) previous(type, context, text);
      });
}

// Settings writes reach the disk (fsync) on every profile click; in memory a step costs no I/O wait.
QString FolderTemplate() {
  // On Linux this folder is kept in memory. Where it does not exist or cannot be written, the
  // ordinary temporary folder serves. QTemporaryDir replaces the six X with letters of its own, so
  // runs side by side do not share files.
  const QDir memory("/dev/shm");
  return memory.exists() && QFileInfo(memory.path()).isWritable() ? memory.filePath("korvo-soak-XXXXXX")
                                                                  : QDir::temp().filePath("korvo-soak-XXXXXX");
}

// The draws are taken from one generator in a set order. A draw added or moved here changes what
// follows it, and recorded seeds would then start from a different board, language or settings
// file.
World::World(uint64_t seed) : folder_(FolderTemplate()) {
  QuietRaiseNotes();
  std::mt19937_64 rng(seed);
  FillBoard(board_, rng);
  ui_language_ = rng() % 3 == 0 ? kTraditionalChinese : kEnglish;
  // One seed in four starts without a settings file, so the window's start without one is tried as
  // well.
  if (rng() % 4 != 0) {
    QFile file(Path("setting.ini"));
    if (file.open(QIODevice::WriteOnly))
      file.write(QString("[ConsoleSelect]\nconsole_type=%1\nbutton_layout_type=%2\nprofile_Index=%3\n")
                     .arg(rng() % 3)
                     .arg(rng() % 2)
                     .arg(rng() % 4)
                     .toUtf8());
  }
  board_.record_requests = false;
  // This and the next callback capture this World; the destructor takes them off the board before
  // the window goes.
  board_.ignores = [this](const Frame& request) { return IgnoreRequest(request); };
  board_.on_hotplug = [this](const HotplugEvent& e) { hotplug_.push_back(e); };
  transport_ = std::make_unique<WatchedTransport>(board_.MakeTransport(), *this);
}

// The earlier write has to be closed before the frame goes on. The board's answer to IgnoreRequest
// records the new write, and closing afterwards would mark that one as lost.
int WatchedLink::Write(const Frame& frame) {
  world_.WriteLeaves();
  return inner_->Write(frame);
}

LinkRead WatchedLink::Read(Frame& frame, int timeout_ms) {
  const LinkRead read = inner_->Read(frame, timeout_ms);
  // A read that does not wait only empties the queue before a request; what it finds answers nothing.
  if (read == LinkRead::Report && timeout_ms > 0) world_.AnswerArrives(frame);
  return read;
}

// The write before this one was taken by the board but never acknowledged to the window.
void World::WriteLeaves() {
  // Runs for every frame sent, reads included, and once at the end of a step. If a write is still
  // open by then, its acknowledgement was not seen in time and its slot becomes uncertain.
  // Clearing the number afterwards keeps a write from being marked twice.
  if (unacknowledged_write_ >= 0) unknowable_[static_cast<size_t>(unacknowledged_write_)] = Unknowable::LostAcknowledgement;
  unacknowledged_write_ = -1;
}

// The window takes any write answer as the acknowledgement of its write.
void World::AnswerArrives(const Frame& answer) {
  // Bytes 1 and 2 carry command and direction. An answer to a read leaves the write open; the slot
  // of a write answer is not compared.
  if (answer[1] != ConfigCommand || answer[2] != kDirWrite) return;
  unacknowledged_write_ = -1;
}

// The board lets go of its callbacks first, so requests or events during Stop no longer reach this
// object. The name dialog is hidden before the window stops. Without a Start there is no window,
// hence the test.
World::~World() {
  board_.on_hotplug = nullptr;
  board_.ignores = nullptr;
  if (form_) {
    Probe().name_dialog()->hide();
    form_->Stop();
  }
  form_.reset();
}

std::optional<std::string> World::Start() {
  Environment env;
  // The window gets plain pointers to members of this World, which keeps their ownership.
  env.transport = transport_.get();
  env.clock = &clock_;
  env.dialogs = &dialogs_;
  env.ui_language = ui_language_;
  // The same folder the constructor wrote setting.ini to, and the one CheckSettingsFile reads.
  env.start_directory = folder_.path();
  form_ = std::make_unique<MainWindow>(env);
  form_->Start();
  form_->show();
  if (!QTest::qWaitForWindowExposed(form_.get())) return "the window was not exposed";
  form_->activateWindow();
  (void)QTest::qWaitForWindowActive(form_.get(), 1000);  // keyboard steps need the focus
  // With a = 0 this step polls nothing and holds no keys; it only settles the work that Start
  // armed and runs the checks. It counts as a step, which the free Play takes off again.
  return Play(Step{Kind::LivePoll, 0, 0});
}

// The board's side of every request: the faults that take requests off the wire, and the
// check that no unread slot is written.
bool World::IgnoreRequest(const Frame& request) {
  // Returning true makes the board ignore the request. Writes are counted and checked before any
  // fault applies, so a write to an unread slot is reported even when it would be dropped anyway.
  const bool config = request[1] == ConfigCommand;
  const bool write = config && request[2] == kDirWrite;
  const int slot = request[3];
  if (write) {
    ++figures_.writes;
    ++figures_.checks;
    if (slot < kSlotCount && form_ && !form_->model().slot_read[slot])
      write_violations_.push_back("a write (section " + std::to_string(request[4]) + ") to slot " +
                                  std::to_string(slot) + ", which is not marked read");
  }
  // With the countdown at 3, two configuration requests pass and the third removes the board and
  // is lost itself. Reads count as well as writes. Returning here also keeps that write from being
  // recorded as taken.
  if (config && unplug_countdown_ > 0 && --unplug_countdown_ == 0) {
    board_.Unplug();  // the removal reaches the window through the event queue, after the job
    return true;
  }
  const bool name = request[4] == kNameSection;
  // The comparison pairs the two write faults with their sections: kind 1 matches when the section
  // is the name, kind 0 when it is not. Kind 2 drops reads too.
  if (config && ignore_steps_ > 0 && (ignore_kind_ == 2 || (write && (ignore_kind_ == 1) == name))) {
    return true;
  }
  // Reached only by writes the board takes. From here the slot counts as unacknowledged until
  // AnswerArrives sees a write answer.
  if (write && slot < kSlotCount) unacknowledged_write_ = slot;
  return false;
}

// True means that a click was sent, not that the named control got it. A control that does not
// exist or is not visible gives false, which is how a step on the wrong screen comes to do
// nothing.
bool World::Click(const char* name) {
  QWidget* control = form_->findChild<QWidget*>(QString::fromUtf8(name));
  if (!control || !control->isVisible()) return false;
  const QPoint at = control->mapTo(form_.get(), control->rect().center());
  // The click goes to whatever lies on top at the control's centre, as with a real mouse. If
  // something covers the control, the cover gets the click.
  QWidget* target = form_->childAt(at);
  if (!target) return false;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form_.get(), at));
  return true;
}

// A choice in the main page's context menu. Where the menu would not open (another screen, a
// job under way) the step does nothing.
void World::UseBoardMenu(int what, bool yes) {
  // what selects the case: 0 backup to board.json, 1 backup cancelled, 2 restore from board.json,
  // 3 restore from a file made here, 4 restore cancelled. Answers are laid out before the menu is
  // tested; if it is not available, EndOfStep withdraws them.
  if (what == 0) dialogs_.save_answer = Path("board.json");
  if (what == 2) dialogs_.open_answer = Path("board.json");
  if (what == 3) {
    QFile file(Path("rejected.json"));
    if (file.open(QIODevice::WriteOnly)) file.write(R"({"format": "korvo-arcade-backup", "version": 2})");
    dialogs_.open_answer = Path("rejected.json");
  }
  dialogs_.confirm_answer = yes;
  if (!BoardMenuAvailable(*form_)) return;
  Probe().board_menu()->findChild<QAction*>(what < 2 ? "Main_Menu_Backup" : "Main_Menu_Restore")->trigger();
  // Settle watches only hotplug events and timers. A call still waiting in the event queue would
  // escape it and run during a later step.
  QCoreApplication::sendPostedEvents(form_.get(), QEvent::MetaCall);  // the work queued for after the menu
}

// A drag on the layout screen's arrangement area, from one key picture's centre to another's
// or to a free point, with the button held as a real drag carries it.
void World::Drag(int from, int to) {
  auto* zone = form_->findChild<QWidget*>("Layout_Image_MoveZone");
  if (!zone || !zone->isVisible()) return;
  // Both positions are relative to the parent widget, so their difference is a point in the zone's
  // own coordinates, provided key and zone have the same parent.
  auto centre = [&](int index) {
    auto* key = form_->findChild<QWidget*>(QString::fromStdString(KeyName("Layout", index)));
    return key->geometry().center() - zone->pos();
  };
  const QPoint start = centre(from);
  // Targets from 14 on are spread by the remainders over x from -30 to 669 and y from -30 to 409,
  // so some lie outside the zone. For 19, x is 703 % 700 - 30 = -27 and y is 1007 % 440 - 30 = 97,
  // a point left of it.
  const QPoint end = to < 14 ? centre(to) : QPoint((to * 37) % 700 - 30, (to * 53) % 440 - 30);
  // Sending straight to the zone imitates the mouse grab of a real drag, where the pressed widget
  // keeps receiving moves outside its area.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(zone->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(zone, &event);
  };
  send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  // For a move, Qt expects no button as the cause and the pressed one as held; on release the
  // button is the cause and no longer held.
  send(QEvent::MouseMove, (start + end) / 2, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

// Every step may be played on every screen: what finds no visible control, dialog or focus does
// nothing. Shrink needs this, since removing steps often leaves later ones on another page.
void World::Act(const Step& step) {
  const PageControls* page = ControlsOf(Page());
  switch (step.kind) {
    case Kind::ClickProfile:
      Click((step.b ? "Main_Label_Profile" : "Main_Image_Profile") + std::to_string(step.a % 4 + 1));
      break;
    case Kind::OpenRemap: Click("Main_Image_Remap"); break;
    case Kind::RemapKey:
      // The choice is clicked only when the click on the key was sent, because it applies to the
      // key picked just before.
      if (Click(KeyName("Remap", step.a)))
        Click(std::string("Remap_Image_Set_") + kChoiceSuffixes[static_cast<size_t>(step.b) % kChoiceSuffixes.size()]);
      break;
    case Kind::RemapAllDefault: Click("Remap_Image_All_Default"); break;
    case Kind::OpenTurbo: Click("Main_Image_Turbo"); break;
    case Kind::ToggleTurbo: Click(KeyName("Turbo", step.a)); break;
    case Kind::SpeedUp: Click("Turbo_Image_SpeedAdd"); break;
    case Kind::SpeedDown: Click("Turbo_Image_SpeedDec"); break;
    case Kind::TurboClean: Click("Turbo_Image_Clean"); break;
    case Kind::Save:
      if (page) Click(page->save);
      break;
    case Kind::Home:
      if (page) Click(page->home);
      break;
    case Kind::OpenRename: Click("Main_Image_Edit"); break;
    case Kind::ConfirmName: {
      NameDialog* dialog = Probe().name_dialog();
      if (!dialog->isVisible()) break;
      dialog->Edit1->setText(QString::fromUtf8(kNames[static_cast<size_t>(step.a) % kNames.size()]));
      // b selects the way out: 0 clicks Label1, 1 presses Enter, 2 presses Esc.
      if (step.b % 3 == 0) QTest::mouseClick(dialog->Label1, Qt::LeftButton);
      else QTest::keyClick(dialog->Edit1, step.b % 3 == 1 ? Qt::Key_Return : Qt::Key_Escape);
      break;
    }
    case Kind::Export:
      // Case 1 sets no answer and so means Cancel. Case 2 names a folder that no step here
      // creates, to try a save that fails.
      if (step.a % 3 == 0) dialogs_.save_answer = Path("export.bin");
      if (step.a % 3 == 2) dialogs_.save_answer = Path("missing/export.bin");
      Click("Main_Image_Expro");
      break;
    case Kind::Import: {
      // 0 opens whatever an earlier Export left, which may be nothing; 1 a new valid file; 2 an
      // 11-byte text; 3 cancels.
      const int variant = step.a % 4;
      if (variant == 1) {
        // Seeded from the step alone, so the same step writes the same file in a replay, whatever
        // was drawn or removed before it.
        std::mt19937_64 rng(static_cast<uint64_t>(step.b));
        Tavrel_Key_Data file;
        for (KeySetting& key : file.CurrentProfile().keys) {
          key.mapped_code = static_cast<int>(rng() % 24);
          key.turbo_on = rng() % 3 == 0;
          key.turbo_speed = static_cast<int>(TurboSpeedValues[rng() % 5]);
        }
        file.CurrentProfile().profile_name = "Imp" + std::to_string(step.b % 1000);
        (void)file.WriteProfileFile(Path("import.bin").toStdString());
      } else if (variant == 2) {
        QFile file(Path("short.bin"));
        if (file.open(QIODevice::WriteOnly)) file.write("Korvo short");
      }
      const char* files[] = {"export.bin", "import.bin", "short.bin"};
      // Variant 3 has no file name, and leaving the answer unset is its Cancel. The test also
      // keeps the index inside the array.
      if (variant < 3) dialogs_.open_answer = Path(files[variant]);
      dialogs_.confirm_answer = true;  // the question before the write: Yes
      Click("Main_Image_Import");
      break;
    }
    case Kind::BoardMenu: UseBoardMenu(step.a % 5, step.b % 2 == 1); break;
    case Kind::OpenLayout: Click("Main_Image_Layout"); break;
    case Kind::LayoutDrag: Drag(step.a % 14, step.b); break;
    case Kind::LayoutAllDefault: Click("Layout_Image_All_Default"); break;
    case Kind::ChooseConsole: Click("Main_Label_ChooseConsole"); break;
    case Kind::PickConsole: {
      constexpr const char* consoles[] = {"ConsoleSelect_Image_X1", "ConsoleSelect_Image_X360",
                                          "ConsoleSelect_Image_Original"};
      Click(consoles[step.a % 3]);
      break;
    }
    case Kind::PickDirection:
      Click(step.a % 2 ? "ConsoleSelect_Image_DStick" : "ConsoleSelect_Image_DButton");
      break;
    case Kind::Confirm: Click("ConsoleSelect_Label_Confirm"); break;
    case Kind::LivePoll:
      // The mask keeps 24 bits. The keys stay held on the board until a later LivePoll sets
      // others, since EndOfStep does not release them.
      board_.held_keys = static_cast<uint32_t>(step.b) & 0xFFFFFF;
      for (int i = 0; i < step.a; ++i) {
        // Activity is asked again for each tick, because a tick may stop its timer. A stopped
        // timer means that the window is not polling on that screen.
        if (Probe().main_live_poll()->isActive()) Probe().RunTick(Probe().main_live_poll());
        if (Probe().layout_live_poll()->isActive()) Probe().RunTick(Probe().layout_live_poll());
      }
      break;
    case Kind::Key: {
      const KeyPress& press = KeyPressOf(step);
      // b gives one to three presses: b = 2 presses three times. The focus is looked up before
      // each press, since Tab moves it and other keys may close the control that had it.
      for (int i = 0; i <= step.b % 3; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        QTest::keyClick(focus, press.key, press.modifiers);
      }
      break;
    }
    default: break;
  }
}

// Only arms the fault; the window meets it in Settle or in later steps. The lower limits of 1 and
// 0 keep a hand-written step with a zero or negative number meaningful.
void World::Inject(const Step& step) {
  ++figures_.faults;
  switch (step.kind) {
    // Adds to the answers still to be lost: two steps of 2 lose four. This fault ends when it is
    // used up, not with time.
    case Kind::DropAnswers: board_.drop_answers += std::clamp(step.a, 1, 3); break;
    case Kind::GoSilent:
      board_.silent = true;
      // The arming step counts as the first: with 3, the fault covers this step and the next two.
      // A new GoSilent replaces the remaining count.
      silent_steps_ = std::max(1, step.a);
      break;
    case Kind::Stale:
      board_.stale_first = true;
      stale_steps_ = std::max(1, step.a);
      break;
    case Kind::ShortWrite: board_.short_write_after = std::max(0, step.a); break;
    case Kind::IgnoreWrites:
      ignore_steps_ = std::max(1, step.a);
      ignore_kind_ = step.b % 3;
      break;
    case Kind::UnplugMidJob: unplug_countdown_ = std::max(1, step.a); break;
    case Kind::Unplug:
      // Tested because a drawn or shortened list may remove the board twice in a row, or plug in
      // one that is already there.
      if (board_.present()) board_.Unplug();
      break;
    case Kind::Plug:
      if (!board_.present()) board_.Plug();
      break;
    default: break;
  }
}

// Runs what the step armed: removal and arrival messages, the name dialog's confirmation,
// page actions and device jobs, until nothing is pending. False when they never settle.
bool World::Settle() {
  // Timers are ticked by hand, so no time has to pass. Each round runs at most one action or job
  // tick, which gives a step up to 64 of them. The live poll timers do not count as pending;
  // LivePoll steps tick those.
  for (int round = 0; round < 64; ++round) {
    bool ran = false;
    while (!hotplug_.empty()) {
      // Copied and taken off before the call, so that an event raised while the window handles
      // this one is queued behind it and still delivered.
      const HotplugEvent event = hotplug_.front();
      hotplug_.pop_front();
      form_->OnHotplug(event);
      ran = true;
    }
    if (Probe().name_dialog()->confirm_timer->isActive()) {
      Probe().name_dialog()->OnConfirmTick();
      ran = true;
    }
    // An action goes before a job. A job armed by the action, or waiting beside it, gets its turn
    // in a following round.
    if (Probe().action_timer()->isActive()) {
      Probe().RunTick(Probe().action_timer());
      ran = true;
    } else if (Probe().job_timer()->isActive()) {
      Probe().RunTick(Probe().job_timer());
      ran = true;
    }
    if (!ran) return true;
  }
  return false;
}

// Faults that last some steps wear off; answers the step did not use are withdrawn.
void World::EndOfStep() {
  // Everything has settled, so a write still open will get no answer now. It must be marked before
  // Check compares the slots.
  WriteLeaves();
  if (silent_steps_ > 0 && --silent_steps_ == 0) board_.silent = false;
  if (stale_steps_ > 0 && --stale_steps_ == 0) board_.stale_first = false;
  if (ignore_steps_ > 0) --ignore_steps_;
  dialogs_.save_answer.reset();
  dialogs_.open_answer.reset();
  dialogs_.confirm_answer = false;
}

// The order matters: the message mark and the write violations are reset before anything runs, and
// the checks come after EndOfStep, which marks the last unanswered write. The result is all broken
// invariants of the step in one text, or nothing.
std::optional<std::string> World::Play(const Step& step) {
  ++figures_.steps;
  messages_before_ = dialogs_.messages.size();
  write_violations_.clear();
  bool settled = true;
  try {
    if (IsBoardEvent(step.kind)) Inject(step);
    else Act(step);
    settled = Settle();
  } catch (const std::exception& e) {
    // Returns without the end of step and without checks, since the state is unknown after an
    // exception. The caller stops at any violation, so this World plays no further step.
    return std::string("an exception reached the event loop: ") + e.what();
  } catch (...) {
    return "an exception reached the event loop";
  }
  EndOfStep();
  figures_.messages += dialogs_.messages.size() - messages_before_;
  static const bool trace = qEnvironmentVariableIntValue("KORVO_SOAK_TRACE") != 0;
  if (trace) {
    std::fprintf(stderr, "%s -> page %d%s\n", Describe(step).c_str(), Page(), board_.present() ? "" : " (unplugged)");
    // Only the first line of each message is printed, to keep the trace at one line per entry.
    for (qsizetype i = messages_before_; i < dialogs_.messages.size(); ++i)
      std::fprintf(stderr, "    message: %s\n", qPrintable(dialogs_.messages[i].section('\n', 0, 0)));
  }
  std::vector<std::string> broken = Check();
  // Placed first because what follows may merely come from work cut off halfway.
  if (!settled) broken.insert(broken.begin(), "the job and action timers keep re-arming each other");
  if (broken.empty()) return std::nullopt;
  figures_.violations += static_cast<long long>(broken.size());
  std::string text;
  for (const std::string& b : broken) text += (text.empty() ? "" : "\n  ") + b;
  return text;
}

// --- invariants ---

std::vector<std::string> World::Check() {
  // Starts with what IgnoreRequest noted while the requests came in; the other checks look only at
  // the state at the end.
  std::vector<std::string> out = write_violations_;
  CheckModelIsBoard(out);
  CheckMainScreen(out);
  CheckSettingsFile(out);
  CheckScreenTakesInput(out);
  ++figures_.checks;  // at most one message per step
  if (dialogs_.messages.size() - messages_before_ > 1) {
    std::string texts;
    for (qsizetype i = messages_before_; i < dialogs_.messages.size(); ++i)
      texts += " [" + dialogs_.messages[i].toStdString() + "]";
    out.push_back("more than one message for one step:" + texts);
  }
  return out;
}

// Code 12 at speed 10 reads "12/turbo/10" with turbo and "12/10" without.
std::string Show(const KeyRecord& r) {
  return std::to_string(r.mapped_code) + (r.turbo_on ? "/turbo/" : "/") + std::to_string(r.turbo_speed);
}

// Every slot marked read holds what the board holds, as the board's answer would decode.
// Where the window cannot know what the board holds (see Unknowable), a difference is counted
// apart: a violation only when KORVO_SOAK_STRICT is set.
void World::CheckModelIsBoard(std::vector<std::string>& out) {
  static const bool strict = qEnvironmentVariableIntValue("KORVO_SOAK_STRICT") != 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    ++figures_.checks;
    // A slot not marked read makes no claim about the board, so there is nothing to compare.
    if (!form_->model().slot_read[slot]) continue;
    const std::string difference = Difference(slot);
    Unknowable& unknowable = unknowable_[static_cast<size_t>(slot)];
    if (difference.empty()) {
      // Agreement ends the doubt. A later difference in this slot counts as a full violation
      // again, unless another acknowledgement gets lost.
      unknowable = Unknowable::No;
    } else if (unknowable == Unknowable::No || strict) {
      constexpr const char* why[] = {"", " (the board took a write whose acknowledgement was lost)"};
      out.push_back(difference + why[static_cast<int>(unknowable)]);
    } else {
      // Counts steps and not events: one lost acknowledgement adds one for every step on which the
      // slot still differs.
      ++figures_.lost_acknowledgements;
    }
  }
}

// How the slot in the model differs from the board, or nothing.
std::string World::Difference(int slot) const {
  // Slots are numbered console by console. With kProfileCount at 4, slot 5 is console 5 / 4 = 1
  // and profile 5 % 4 = 1.
  const ProfileStatus& profile =
      form_->model().console_status[slot / kProfileCount].profile_status[slot % kProfileCount];
  for (int k = 0; k < kKeyCount; ++k) {
    std::array<uint8_t, 4> record{};
    EncodeKeyRecord(profile.keys[k], record.data());
    // The model's values go through the board's record format and back before the comparison, so a
    // detail the record cannot carry is not taken for a difference.
    const KeyRecord shown = DecodeKeyRecord(record.data()), held = board_.Key(slot, k);
    if (shown.mapped_code != held.mapped_code || shown.turbo_on != held.turbo_on ||
        shown.turbo_speed != held.turbo_speed)
      return "slot " + std::to_string(slot) + " key " + std::to_string(k) + ": the model has " + Show(shown) +
             ", the board " + Show(held);
  }
  std::array<uint8_t, kNameBytes> field{};
  EncodeNameField(profile.profile_name, field.data());
  const std::string shown = DecodeNameField(field.data()), held = board_.Name(slot);
  // An empty name on the board leaves the tool's own.
  const bool own = held.empty() && (shown.empty() || shown == "Config " + std::to_string(slot % kProfileCount + 1));
  // With four profiles to a console and no name on the board, slot 5 may show an empty name or
  // "Config 2" (5 % 4 + 1). Any other text is a difference.
  if (shown != held && !own)
    return "slot " + std::to_string(slot) + " name: the model has \"" + shown + "\", the board \"" + held + "\"";
  return {};
}

// The main screen shows the model: each key's function and turbo ring (no key at all on a
// profile not read), the profile marked active, and "not read" exactly on the profiles not read.
void World::CheckMainScreen(std::vector<std::string>& out) {
  if (Page() != kMainPage) return;
  const Tavrel_Key_Data& model = form_->model();
  ++figures_.checks;
  const bool read = model.CurrentProfileRead();
  for (const MainKey& key : kMainKeys) {
    const KeySetting& setting = model.CurrentProfile().keys[key.code];
    const auto* picture = form_->findChild<PictureControl*>(key.name);
    // Hidden and read must be opposites, so equal values are the violation. isHidden asks about
    // the picture's own state and does not depend on its parents being visible.
    if (picture->isHidden() == read)
      out.push_back(std::string(key.name) + (read ? " is hidden on a profile read" : " is shown on a profile not read"));
    if (!read) continue;
    const QString ring = setting.turbo_on ? "+RING" : "";
    const QString plain = QString::fromUtf8(FunctionPictureName(setting.mapped_code).data()) + ring;
    const QString lit = QString::fromUtf8(FunctionPictureName(setting.mapped_code, true).data()) + ring;
    // The ordinary and the lit picture both pass, because a held key may be lit at this moment.
    if (picture->pictureName != plain && picture->pictureName != lit)
      out.push_back(std::string(key.name) + " shows " + picture->pictureName.toStdString() + ", the model " +
                    plain.toStdString());
  }
  const QString not_read = ui_language_ == 1 ? QString::fromUtf8("未讀取") : QString("Not read");
  for (int n = 0; n < kProfileCount; ++n) {
    const auto* label = form_->findChild<LabelControl*>(QString("Main_Label_Profile%1").arg(n + 1));
    const bool profile_read = model.slot_read[SlotNumber(model.console_type, n)];
    // Both directions are tested at once: "not read" on a read profile and any other text on an
    // unread one make the two sides equal. Only the current console's profiles have labels here.
    if ((label->text() == not_read) == profile_read)
      out.push_back("Main_Label_Profile" + std::to_string(n + 1) + " shows \"" + label->text().toStdString() +
                    "\" for a profile " + (profile_read ? "read" : "not read"));
    const auto* picture = form_->findChild<PictureControl*>(QString("Main_Image_Profile%1").arg(n + 1));
    // Demands the mark on the active profile and on no other, so a mark left behind after a switch
    // is found too.
    if ((picture->pictureName == "PNG_PROFILE_MARK") != (n == model.profile_index))
      out.push_back("Main_Image_Profile" + std::to_string(n + 1) + " shows " + picture->pictureName.toStdString() +
                    " while profile_Index is " + std::to_string(model.profile_index));
  }
}

// setting.ini, when it exists, parses, and its choices are in range.
void World::CheckSettingsFile(std::vector<std::string>& out) {
  ++figures_.checks;
  QFile file(Path("setting.ini"));
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) return out.push_back("setting.ini cannot be read");
  struct Range {
    const char* key;
    int count;
  };
  constexpr Range kRanges[] = {{"console_type", kConsoleCount}, {"button_layout_type", kLayoutCount},
                               {"profile_index", kProfileCount}};
  QString section;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      // Section and key names are compared in lower case, which lets "profile_Index" from the
      // constructor match "profile_index" in the table.
      section = line.mid(1, line.size() - 2).toLower();
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    bool number = false;
    const int value = eq > 0 ? line.mid(eq + 1).trimmed().toInt(&number) : 0;
    // Comes before the section test, so a line in any section must have a name before the sign and
    // a whole number after it. The first bad line ends the check.
    if (!number) return out.push_back("setting.ini: a line that is not key=number: " + line.toStdString());
    const QString key = line.left(eq).trimmed().toLower();
    if (section != "consoleselect") continue;
    // Valid values run from 0 to count - 1. Keys not in the table may hold any number.
    for (const Range& r : kRanges)
      if (key == r.key && (value < 0 || value >= r.count))
        out.push_back("setting.ini: " + key.toStdString() + "=" + std::to_string(value) + " is out of range");
  }
}

// The window ends the step on a screen that takes input: never "Loading" or "Saving" with no
// job or action pending, never the instructions while it holds the board or while the board is
// there to be opened.
void World::CheckScreenTakesInput(std::vector<std::string>& out) {
  ++figures_.checks;
  if (Page() != 0) return;
  const QString hint = form_->findChild<LabelControl*>("Interlude_Label_Hint")->text();
  const bool busy = hint.startsWith("Loading") || hint.startsWith("Saving");
  // After a full Settle neither timer is active. If Settle gave up, one may still be, and
  // World::Play reports that case itself.
  const bool pending = Probe().job_timer()->isActive() || Probe().action_timer()->isActive();
  if (busy && !pending) out.push_back("stuck on \"" + hint.toStdString() + "\" with nothing pending");
  if (!busy && form_->BoardHeld()) out.push_back("the instructions shown while the board is open");
  if (!busy && board_.present() && hotplug_.empty())
    out.push_back("the instructions shown while the board is plugged in and was announced");
}

// --- drawing ---

struct Weighted {
  Kind kind;
  int weight;
};

// Draws a kind in proportion to its weight by walking down the table. On the remap page the
// weights add up to 92; for r = 52 the first row takes off 50, and the remaining 2 is below 4, so
// RemapAllDefault is drawn. The weights must add up to more than zero.
template <size_t N>
Kind Pick(const std::array<Weighted, N>& table, std::mt19937_64& rng) {
  int total = 0;
  for (const Weighted& w : table) total += w.weight;
  int r = static_cast<int>(rng() % static_cast<uint64_t>(total));
  for (const Weighted& w : table) {
    if (r < w.weight) return w.kind;
    r -= w.weight;
  }
  return table[0].kind;
}

// Weights are relative and need not make 100. These add up to 103, so a profile click comes 25
// times in 103.
constexpr std::array<Weighted, 11> kMainActions = {{{Kind::ClickProfile, 25}, {Kind::OpenRemap, 14},
                                                  {Kind::OpenTurbo, 14}, {Kind::OpenRename, 8},
                                                  {Kind::Export, 6}, {Kind::Import, 9}, {Kind::BoardMenu, 5},
                                                  {Kind::OpenLayout, 7}, {Kind::ChooseConsole, 3},
                                                  {Kind::LivePoll, 4}, {Kind::Key, 8}}};
constexpr std::array<Weighted, 5> kRemapActions = {
    {{Kind::RemapKey, 50}, {Kind::RemapAllDefault, 4}, {Kind::Save, 22}, {Kind::Home, 8}, {Kind::Key, 8}}};
constexpr std::array<Weighted, 7> kTurboActions = {{{Kind::ToggleTurbo, 40}, {Kind::SpeedUp, 10},
                                                   {Kind::SpeedDown, 10}, {Kind::TurboClean, 4},
                                                   {Kind::Save, 22}, {Kind::Home, 8}, {Kind::Key, 8}}};
constexpr std::array<Weighted, 6> kLayoutActions = {{{Kind::LayoutDrag, 40}, {Kind::LayoutAllDefault, 5},
                                                    {Kind::Save, 25}, {Kind::Home, 12}, {Kind::LivePoll, 5},
                                                    {Kind::Key, 8}}};
constexpr std::array<Weighted, 4> kConsoleActions = {
    {{Kind::PickConsole, 30}, {Kind::PickDirection, 20}, {Kind::Confirm, 40}, {Kind::Key, 10}}};
// Also the only source of steps while page 0 is shown, apart from the extra chance of Plug on an
// absent board.
constexpr std::array<Weighted, 8> kBoardEvents = {{{Kind::DropAnswers, 25}, {Kind::GoSilent, 10},
                                                  {Kind::Stale, 10}, {Kind::ShortWrite, 15},
                                                  {Kind::IgnoreWrites, 15}, {Kind::UnplugMidJob, 10},
                                                  {Kind::Unplug, 6}, {Kind::Plug, 9}}};

Step World::DrawStep(std::mt19937_64& rng) const {
  Step step;
  // One roll is tested against rising limits, so the order of the branches sets the shares. With
  // the board present and a normal page, 0 to 14 is a board event, 15 to 18 any action, and the
  // rest suits the page. An open name dialog takes 19 to 84 first: up to 74 it is answered, from
  // 75 a key is pressed.
  const int roll = static_cast<int>(rng() % 100);
  const int page = Page();
  // An absent board is plugged in again in at least 40 of 100 draws, so that a run does not spend
  // most of its steps without one.
  if (!board_.present() && roll < 40) {
    step.kind = Kind::Plug;
  } else if (roll < 15 || page == 0) {
    step.kind = Pick(kBoardEvents, rng);
  } else if (roll < 19) {
    // Any user action but a profile click, on whatever screen is shown.
    step.kind = static_cast<Kind>(rng() % static_cast<uint64_t>(Kind::Confirm) + 1);
  } else if (Probe().name_dialog()->isVisible() && roll < 85) {
    step.kind = roll < 75 ? Kind::ConfirmName : Kind::Key;
  } else {
    switch (page) {
      case kMainPage: step.kind = Pick(kMainActions, rng); break;
      case kRemapPage: step.kind = Pick(kRemapActions, rng); break;
      case kTurboPage: step.kind = Pick(kTurboActions, rng); break;
      case kLayoutPage: step.kind = Pick(kLayoutActions, rng); break;
      case kConsolePage: step.kind = Pick(kConsoleActions, rng); break;
      default: step.kind = Kind::LivePoll; break;
    }
  }
  // Arguments are drawn within the ranges that Act and Inject tell apart. A kind that is not
  // listed takes no argument.
  switch (step.kind) {
    case Kind::ClickProfile: step.a = static_cast<int>(rng() % 4); step.b = static_cast<int>(rng() % 2); break;
    case Kind::RemapKey: step.a = static_cast<int>(rng() % 14); step.b = static_cast<int>(rng() % 16); break;
    case Kind::ToggleTurbo: step.a = static_cast<int>(rng() % 14); break;
    // Four in five confirmations accept the name, by click or Enter; the fifth is b = 2, Esc.
    case Kind::ConfirmName: step.a = static_cast<int>(rng() % kNames.size()); step.b = static_cast<int>(rng() % 10 < 8 ? rng() % 2 : 2); break;
    case Kind::Export: step.a = static_cast<int>(rng() % 3); break;
    case Kind::Import: step.a = static_cast<int>(rng() % 4); step.b = static_cast<int>(rng() % 100000); break;
    case Kind::BoardMenu: step.a = static_cast<int>(rng() % 5); step.b = static_cast<int>(rng() % 2); break;
    case Kind::LayoutDrag: step.a = static_cast<int>(rng() % 14); step.b = static_cast<int>(rng() % 30); break;
    case Kind::PickConsole: step.a = static_cast<int>(rng() % 3); break;
    case Kind::PickDirection: step.a = static_cast<int>(rng() % 2); break;
    // Two polls in three hold no key; the others hold a random set of the lower 16.
    case Kind::LivePoll: step.a = static_cast<int>(rng() % 4); step.b = static_cast<int>(rng() % 3 ? 0 : rng() % 0x10000); break;
    case Kind::Key: step.a = static_cast<int>(rng() % kKeyPresses.size()); step.b = static_cast<int>(rng() % 3); break;
    case Kind::DropAnswers: step.a = static_cast<int>(rng() % 3) + 1; break;
    case Kind::GoSilent: case Kind::Stale: step.a = static_cast<int>(rng() % 3) + 1; break;
    case Kind::ShortWrite: step.a = static_cast<int>(rng() % 4); break;
    case Kind::IgnoreWrites: step.a = static_cast<int>(rng() % 3) + 1; step.b = static_cast<int>(rng() % 3); break;
    case Kind::UnplugMidJob: step.a = static_cast<int>(rng() % 12) + 1; break;
    default: break;
  }
  return step;
}

// With a given list, count is ignored and nothing is drawn. The result holds the steps really
// played, the failing one last.
RunResult Play(uint64_t seed, const std::vector<Step>* given, int count) {
  RunResult result;
  World world(seed);
  // A generator apart from the one that fills the board. A replay draws nothing from it, and the
  // board still starts the same, because that depends on the World's seed alone.
  std::mt19937_64 rng(seed ^ 0x9E3779B97F4A7C15ull);
  if (auto broken = world.Start()) {
    // Step -1 stands for a failure before the first step. Shrink adds one to it and so gets an
    // empty list.
    result.violation = Violation{-1, *broken};
    result.figures = world.figures();
    return result;
  }
  const int total = given ? static_cast<int>(given->size()) : count;
  for (int i = 0; i < total; ++i) {
    const Step step = given ? (*given)[static_cast<size_t>(i)] : world.DrawStep(rng);
    result.steps.push_back(step);
    if (auto broken = world.Play(step)) {
      result.violation = Violation{i, *broken};
      break;
    }
  }
  result.figures = world.figures();
  result.figures.steps -= 1;  // the start
  return result;
}

}  // namespace

// Relies on the enum keeping the board's events together at the end, from DropAnswers on. A user
// action added after that point would be sent to Inject.
bool IsBoardEvent(Kind kind) { return kind >= Kind::DropAnswers && kind < Kind::kCount; }

// Writes "RemapKey:3:12" for key 3 and choice 12; Decode reads the same form back.
std::string Encode(const Step& step) {
  return std::string(NameOf(step.kind)) + ":" + std::to_string(step.a) + ":" + std::to_string(step.b);
}

// Numbers left out stay zero: "Save" gives 0 and 0, "LivePoll:2" gives 2 and 0. The name has to
// match exactly; an unknown one gives nothing.
std::optional<Step> Decode(std::string_view text) {
  const size_t first = text.find(':');
  const std::string_view name = text.substr(0, first);
  for (const KindInfo& info : kKinds) {
    if (name != info.name) continue;
    Step step{info.kind, 0, 0};
    if (first != std::string_view::npos) {
      std::istringstream rest(std::string(text.substr(first + 1)));
      char colon = 0;
      rest >> step.a >> colon >> step.b;
    }
    return step;
  }
  return std::nullopt;
}

// Splits at spaces, commas, tabs and line ends. Two separators in a row make an empty word, which
// decodes to nothing and is skipped; so is a word with an unknown name.
std::vector<Step> DecodeList(std::string_view text) {
  std::vector<Step> steps;
  std::string word;
  auto flush = [&] {
    if (auto step = Decode(word)) steps.push_back(*step);
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == ',' || c == '\n' || c == '\t') flush();
    else word += c;
  }
  // The last word has no separator after it and would otherwise be lost.
  flush();
  return steps;
}

// Uses the same remainders as Act, so the text tells what the step does even for numbers beyond
// the tables. A changed case there has to be changed here too.
std::string Describe(const Step& step) {
  const std::string a = std::to_string(step.a), b = std::to_string(step.b);
  switch (step.kind) {
    case Kind::ClickProfile:
      return "click " + std::string(step.b ? "Main_Label_Profile" : "Main_Image_Profile") + std::to_string(step.a % 4 + 1);
    case Kind::RemapKey:
      return "click " + KeyName("Remap", step.a) + ", then Remap_Image_Set_" +
             kChoiceSuffixes[static_cast<size_t>(step.b) % kChoiceSuffixes.size()];
    case Kind::ToggleTurbo: return "click " + KeyName("Turbo", step.a);
    case Kind::ConfirmName:
      return std::string("type \"") + kNames[static_cast<size_t>(step.a) % kNames.size()] + "\" in Edit1, then " +
             (step.b % 3 == 0 ? "click Label1" : step.b % 3 == 1 ? "Enter" : "Esc");
    case Kind::Export: return "Main_Image_Expro, answering " + std::string(step.a % 3 == 0 ? "export.bin" : step.a % 3 == 1 ? "Cancel" : "missing/export.bin");
    case Kind::Import: {
      constexpr const char* what[] = {"export.bin", "a new valid import.bin", "a short file", "Cancel"};
      return "Main_Image_Import, answering " + std::string(what[step.a % 4]) + " (" + b + ")";
    }
    case Kind::BoardMenu: {
      constexpr const char* what[] = {"Main_Menu_Backup, answering board.json", "Main_Menu_Backup, answering Cancel",
                                      "Main_Menu_Restore, answering board.json",
                                      "Main_Menu_Restore, answering a rejected file",
                                      "Main_Menu_Restore, answering Cancel"};
      return std::string(what[step.a % 5]) + (step.b % 2 ? ", then Yes" : ", then No");
    }
    case Kind::LayoutDrag: return "drag " + KeyName("Layout", step.a) + " to target " + b;
    case Kind::PickConsole: return "pick console picture " + a;
    case Kind::PickDirection: return "pick direction picture " + a;
    case Kind::LivePoll: return "live poll x" + a + ", held keys " + b;
    case Kind::Key: return std::string("press ") + KeyPressOf(step).name + " x" + std::to_string(step.b % 3 + 1);
    case Kind::DropAnswers: return "board: lose the next " + a + " answers";
    case Kind::GoSilent: return "board: silent for " + a + " steps";
    case Kind::Stale: return "board: a foreign answer before each answer for " + a + " steps";
    case Kind::ShortWrite: return "board: cut write " + a + " (from now) short";
    case Kind::IgnoreWrites: {
      constexpr const char* what[] = {"key page writes", "name writes", "every configuration request"};
      return "board: ignore " + std::string(what[step.b % 3]) + " for " + a + " steps";
    }
    case Kind::UnplugMidJob: return "board: removed at configuration request " + a + " from now";
    default: return NameOf(step.kind);
  }
}

Figures& Figures::operator+=(const Figures& other) {
  steps += other.steps;
  faults += other.faults;
  checks += other.checks;
  violations += other.violations;
  messages += other.messages;
  writes += other.writes;
  lost_acknowledgements += other.lost_acknowledgements;
  return *this;
}

RunResult Draw(const RunOptions& options) { return Play(options.seed, nullptr, options.steps); }

RunResult Replay(uint64_t seed, const std::vector<Step>& steps) { return Play(seed, &steps, 0); }

// Removes ever smaller groups of steps and keeps each shorter list that still fails. Any violation
// counts, not necessarily the first one found. A list that does not fail comes back unchanged.
std::vector<Step> Shrink(uint64_t seed, std::vector<Step> steps) {
  RunResult first = Replay(seed, steps);
  if (!first.violation) return steps;
  // Nothing after the failing step is needed, so the list is cut right behind it.
  steps.resize(static_cast<size_t>(first.violation->step + 1));
  // Each attempt replays a whole run with a new window. When the budget is spent, the shortest
  // failing list so far is returned.
  int budget = 3000;
  // Starts with half the list: ten steps are tried in groups of 5, then 2, then 1.
  for (size_t chunk = std::max<size_t>(1, steps.size() / 2); chunk >= 1 && budget > 0; chunk /= 2) {
    for (size_t at = 0; at < steps.size() && budget > 0;) {
      std::vector<Step> fewer = steps;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(at),
                  fewer.begin() + static_cast<std::ptrdiff_t>(std::min(steps.size(), at + chunk)));
      --budget;
      const RunResult r = Replay(seed, fewer);
      // After a successful removal the position stays, because the next group has moved into the
      // gap. Only a group that is needed for the failure is stepped over.
      if (r.violation) {
        // The shorter list may fail earlier than before, and whatever follows that step goes as
        // well.
        fewer.resize(static_cast<size_t>(r.violation->step + 1));
        steps = std::move(fewer);
      } else {
        at += chunk;
      }
    }
    if (chunk == 1) break;
  }
  return steps;
}

}  // namespace soak
