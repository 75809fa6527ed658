// WindowFixture: the main window against a simulated board, offscreen, in a temporary folder.
//
//   class RemapTest : public WindowFixture {};
//   TEST_F(RemapTest, SavesAKey) {
//     WriteSettings("[ConsoleSelect]\nconsole_type=0\n");  // optional: "setting.ini" in the folder
//     board.SetKey(0, 4, 14, false, 20);                   // optional: the board's content
//     Start();                    // builds MainWindow (UiLanguage 2 unless Start(1)), shows it, form->Start()
//     Settle();                   // runs the armed page action and device job until both are idle
//     Click("Main_Image_Remap");  // a real mouse click on the centre of the named control
//     Settle();
//     EXPECT_EQ(Page(), 3);
//   }
//
// What it gives:
//   folder        a QTemporaryDir that is the current directory while the test runs
//   board         SimulatedBoard, present; board.requests records every frame sent to it.
//                 Unplug()/Plug() reach form->OnHotplug at once.
//   clock         counts the sleeps of the commands instead of waiting
//   dialogs       scripted file dialogs: push answers onto save_answers / open_answers
//                 (std::nullopt = Cancel); what was offered is in save_offers / open_folders;
//                 every message text is appended to messages; questions are answered from
//                 confirm_answers (No when empty) and recorded in questions; a list to choose
//                 from is answered from choose_answers (Cancel when empty), offered in choose_offers;
//                 a line to type is answered from text_answers (Cancel when empty), offered in text_offers
//   library       the profile library's folder, "library" in the folder (not made until a save)
//   udev_rule_folders  the folders the window looks in for the udev rule (none unless set)
//   form          the window, after Start()
//   hotplug       a HotplugSource the window watches (set before Start); none by default
//   lock_board    the window locks the board's node (set before Start, with board.node_path a file)
// Helpers:
//   Find<T>(name)        a control by objectName anywhere in the window (nullptr when missing)
//   Click(name)          mouse click on the control's centre; where a label lies over a picture,
//                        clicking either name lands on the label, as a real click would
//   DoubleClick(name, between)  a double click as Qt delivers it: press, release, (between()),
//                        double-click, release
//   UseKeyboard()        makes the window active, so that keys go to its focused control
//   KeyClick(key, mods)  a key press and release at the focused control, as the keyboard sends it
//   TabTo(name)          Tab until the named control has the focus (fails after a full round)
//   Focused()            objectName of the focused control
//   Tick(timer)          runs the timer's handler once if the timer is active; false otherwise
//   Settle()             Tick(action timer) / Tick(job timer) until both are idle
//   Shows(name, picture) whether the picture control shows the named picture
//   Page()               index of the visible page
//   probe()              the window's private parts: timers, page stack, screens, what is armed
//   Grab(name)           saves the window to <build>/screenshots/<name>.png; returns the path
//   SettingsPath()       the path of "setting.ini" in the folder; WriteSettings(text) writes it
//   ConfigFrames(board, from)  the board's configuration requests since request `from`
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "device/sim_board.h"
#include "tests/main_window_probe.h"

class ScriptedDialogs final : public Dialogs {
 public:
  struct SaveOffer {
    QString folder;
    QString file_name;
    FileKind kind = FileKind::Profile;
  };
  std::optional<QString> SaveFile(QWidget* parent, const QString& folder, const QString& file_name,
                                  FileKind kind) override;
  std::optional<QString> OpenFile(QWidget* parent, const QString& folder, FileKind kind) override;
  void Message(QWidget* parent, const QString& text) override;
  bool Confirm(QWidget* parent, const QString& text) override;
  std::optional<int> Choose(QWidget* parent, const QString& text, const QStringList& lines, int current) override;
  std::optional<QString> AskText(QWidget* parent, const QString& text, const QString& initial) override;

  std::deque<std::optional<QString>> save_answers;  // an empty queue answers Cancel
  std::deque<std::optional<QString>> open_answers;
  std::function<void()> while_open;  // runs while an open dialog is shown (the window's events go on)
  std::vector<SaveOffer> save_offers;
  QStringList open_folders;
  std::vector<FileKind> open_kinds;
  QStringList messages;
  std::deque<bool> confirm_answers;  // an empty queue answers No
  QStringList questions;
  std::deque<std::optional<int>> choose_answers;  // an empty queue answers Cancel
  struct ChooseOffer {
    QString text;
    QStringList lines;
    int current = -1;
  };
  std::vector<ChooseOffer> choose_offers;
  std::deque<std::optional<QString>> text_answers;  // an empty queue answers Cancel
  struct TextOffer {
    QString text;
    QString initial;
  };
  std::vector<TextOffer> text_offers;
};

// Requests of the configuration command since `from` (name writes, key page writes, reads).
std::vector<Frame> ConfigFrames(const SimulatedBoard& board, size_t from);

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Public so that helper functions of the tests can use them too.
  void Start(int ui_language = 2);
  // Writes a settings file choosing console and profile, starts, and runs the load to the main screen.
  void StartOnMainScreen(int console = 0, int profile = 0, int ui_language = 2);

  template <class T>
  T* Find(const char* name) const {
    return form->findChild<T*>(QString::fromUtf8(name));
  }
  void Click(const char* name);
  void DoubleClick(const char* name, const std::function<void()>& between = {});
  void UseKeyboard();
  void KeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void TabTo(const char* name);
  QString Focused() const;
  bool Tick(QTimer* timer);
  MainWindowProbe probe() const { return MainWindowProbe(*form); }
  void Settle();
  bool Shows(const char* control, std::string_view picture) const;
  int Page() const;
  QString Grab(const QString& name) const;
  QString SettingsPath() const;
  void WriteSettings(const QByteArray& text) const;

  QTemporaryDir folder;
  QString previous_directory;
  SimulatedBoard board;
  std::unique_ptr<Transport> transport;
  CountingClock clock;
  ScriptedDialogs dialogs;
  bool lock_board = false;  // the window takes no board lock unless set
  std::string library;  // the profile library's folder (set in SetUp)
  std::vector<std::string> udev_rule_folders;  // where the window looks for the udev rule: nowhere by default
  HotplugSource* hotplug = nullptr;  // the window's source of device arrival and removal: none by default
  std::string game_record;  // the record of running games the window follows: none by default
  std::unique_ptr<MainWindow> form;
};
