// Keyboard and screen-reader access through the window: Tab and Enter without a mouse event,
// arrow keys, Escape, the focus ring, the accessible names of every screen; and double clicks,
// whose second press must not click again.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTest>
#include <span>

#include "ui/name_dialog.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

// Counts the mouse events the application delivers.
class MouseWatch : public QObject {
 public:
  // An event filter on the application object sees events before their receivers do, so one watch
  // covers the main window and any dialog.
  MouseWatch() { qApp->installEventFilter(this); }
  ~MouseWatch() override { qApp->removeEventFilter(this); }
  int events = 0;

 protected:
  // Returning false lets each event go on to its receiver, so watching changes nothing. A press
  // that a control ignores comes through here again for its parent, so the count is only good for
  // a comparison with zero.
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove)
      ++events;
    return false;
  }
};

// What a screen reader reads from each control of the page whose name starts with the prefix:
// name, description and state. A change of any of these is announced.
QStringList ReaderView(const QWidget& window, const QString& prefix) {
  // The search goes through all descendants, hidden ones too, in child order. Two views can be
  // compared as whole lists as long as no control is added, removed or restacked between them.
  QStringList view;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->objectName().startsWith(prefix)) continue;
    // The query takes a non-const object, hence the cast, though the control is only read. Qt owns
    // the interface, so it is not deleted here.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
    const QAccessible::State state = iface->state();
    // The entry ends in three digits for focused, pressed and checked: a chosen control that has
    // neither the focus nor a press ends in "|001".
    view << control->objectName() + "|" + iface->text(QAccessible::Name) + "|" +
                iface->text(QAccessible::Description) + "|" + QString::number(state.focused) +
                QString::number(state.pressed) + QString::number(state.checked);
  }
  return view;
}

}  // namespace

// Adds keyboard steps and accessibility queries to the window fixture. The helpers that take a
// name use the control without a null check, so the name must be that of an existing control of
// the right type.
class KeyboardTest : public WindowFixture {
 public:
  // Opens a screen from the main screen with Tab and Enter.
  void OpenWithKeyboard(const char* button, int page) {
    // Enter only queues the action, and Settle lets it run, so the page is compared after that. A
    // failed ASSERT here leaves this helper only: the calling test goes on, on the wrong screen.
    TabTo(button);
    KeyClick(Qt::Key_Return);
    Settle();
    ASSERT_EQ(Page(), page);
  }
  bool RingShown(const char* name) const { return Find<KitControl>(name)->FocusRingShown(); }
  // Both flags are needed for true. A control that is no choice at all therefore reads as not
  // chosen, so EXPECT_FALSE on this does not prove that the control is checkable.
  bool Chosen(const char* name) const {
    const QAccessible::State state = QAccessible::queryAccessibleInterface(Find<QWidget>(name))->state();
    return state.checkable && state.checked;
  }
};

// Remaps D-DOWN to A and saves, using Return, Space and the keypad's Enter on the way, then reads
// the result back from the simulated board. The mouse watch proves that no step fell back on a
// mouse event.
TEST_F(KeyboardTest, RemapWithTheKeyboardAloneSavesTheNewRecord) {
  MouseWatch mouse;
  StartOnMainScreen();
  UseKeyboard();
  // The temporary byte array lives until the end of the full expression, which is long enough for
  // the lookup.
  const KitControl* first = Find<KitControl>(Focused().toUtf8().constData());
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->FocusRingShown());  // no ring before the keyboard is used

  TabTo("Main_Image_Remap");
  EXPECT_TRUE(RingShown("Main_Image_Remap"));
  KeyClick(Qt::Key_Return);  // as a click: the pressed picture, then the action 50 ms later
  EXPECT_TRUE(Shows("Main_Image_Remap", "PNG_BUTTON_REMAP_MARK"));
  // The action is still pending here, and the page changes only once Settle has let it run.
  EXPECT_EQ(probe().pending_action(), OpenRemap);
  Settle();
  ASSERT_EQ(Page(), 3);

  TabTo("Remap_Image_DDown");
  KeyClick(Qt::Key_Space);
  // Keys are numbered from 0, and D-DOWN is 6. The same index is read back from the board after
  // the save.
  EXPECT_EQ(probe().edit().selected_key, 6);
  EXPECT_TRUE(Chosen("Remap_Image_DDown"));  // a reader hears the chosen key and its function
  EXPECT_TRUE(Chosen("Remap_Image_Set_DDown"));
  TabTo("Remap_Image_Set_A");
  // The keypad's Enter has a key code of its own, different from Return, so a control has to
  // accept both.
  KeyClick(Qt::Key_Enter, Qt::KeypadModifier);
  TabTo("Remap_Label_Save");
  // The label takes the focus and the ring while the picture behind it shows the press, so the two
  // have to act as one button.
  EXPECT_TRUE(RingShown("Remap_Label_Save"));
  KeyClick(Qt::Key_Return);
  EXPECT_TRUE(Shows("Remap_Image_Save", "PNG_BUTTON_SAVE_MARK"));
  Settle();

  EXPECT_EQ(Page(), 2);
  // Key 6 now sends 14, the code of A. Key 4, D-UP, still sends its own code 4, so the save
  // changed only the chosen key.
  EXPECT_EQ(board.Key(0, 6).mapped_code, 14);
  EXPECT_EQ(board.Key(0, 4).mapped_code, 4);
  EXPECT_EQ(mouse.events, 0);
}

TEST_F(KeyboardTest, TabFollowsTheReadingOrderPanelByPanel) {
  StartOnMainScreen();
  UseKeyboard();
  const QStringList main_order = {"Main_Image_Edit",  "Main_Image_Menu", "Main_Image_Profile1", "Main_Image_Profile2",
                                  "Main_Image_Profile3", "Main_Image_Profile4", "Main_Image_Remap",
                                  "Main_Image_Turbo", "Main_Image_Expro",    "Main_Image_Import",
                                  "Main_Image_Layout", "Main_Label_ChooseConsole"};
  TabTo("Main_Image_Edit");
  // The focus is already on the first entry, so the walk compares from the second one on.
  for (const QString& next : main_order.mid(1)) {
    KeyClick(Qt::Key_Tab);
    EXPECT_EQ(Focused(), next);
  }
  KeyClick(Qt::Key_Tab);
  EXPECT_EQ(Focused(), main_order.first());  // round again
  // Qt reports Shift+Tab as a key of its own, Backtab. From the first control it must wrap round
  // to the last.
  KeyClick(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), main_order.last());

  OpenWithKeyboard("Main_Image_Turbo", 4);
  const QStringList turbo_tail = {"Turbo_Image_SpeedAdd", "Turbo_Image_SpeedDec", "Turbo_Image_Home",
                                  "Turbo_Image_Clean", "Turbo_Label_Save"};
  TabTo("Turbo_Image_LSB");  // first in the key panel's top row
  // The key panel has fourteen keys. Starting on LSB, thirteen Tabs end on the last one, and the
  // next Tab has to leave the panel for SpeedAdd. The order among the keys themselves is not
  // compared.
  for (int i = 0; i < 13; ++i) KeyClick(Qt::Key_Tab);  // the other thirteen keys
  for (const QString& next : turbo_tail) {
    KeyClick(Qt::Key_Tab);
    EXPECT_EQ(Focused(), next);
  }
}

// One step of a walk: each key is pressed where the step before it left the focus, so the order of
// the rows matters.
struct ArrowStepCase {
  Qt::Key key;
  const char* focused;  // after the key
};

TEST_F(KeyboardTest, ArrowKeysMoveBetweenChoicesAndBetweenKeys) {
  StartOnMainScreen();
  UseKeyboard();
  OpenWithKeyboard("Main_Image_Remap", 3);
  TabTo("Remap_Image_Set_DUp");
  // The walk is a closed loop: D-UP, down to D-DOWN, right to B, a second Right that stays, up to
  // A, and left to D-UP again.
  const ArrowStepCase steps[] = {
      {Qt::Key_Down, "Remap_Image_Set_DDown"}, {Qt::Key_Right, "Remap_Image_Set_B"},
      {Qt::Key_Right, "Remap_Image_Set_B"},  // nothing further right: the focus stays
      {Qt::Key_Up, "Remap_Image_Set_A"},       {Qt::Key_Left, "Remap_Image_Set_DUp"},
  };
  for (const ArrowStepCase& step : steps) {
    KeyClick(step.key);
    EXPECT_EQ(Focused(), step.focused);
  }
  // Moving by arrow key has to bring the ring along, just as Tab does.
  EXPECT_TRUE(RingShown("Remap_Image_Set_DUp"));

  // Keys stay among the key pictures (first layout: LSB at 465,165 and RSB at 555,165).
  TabTo("Remap_Image_LSB");
  KeyClick(Qt::Key_Right);
  EXPECT_EQ(Focused(), "Remap_Image_RSB");
  KeyClick(Qt::Key_Left);
  EXPECT_EQ(Focused(), "Remap_Image_LSB");
}

TEST_F(KeyboardTest, EscapeActsAsHomeOnTheEditingScreens) {
  struct Case {
    const char* button;
    int page;
    const char* home;
    const char* pressed;
  };
  const Case cases[] = {
      {"Main_Image_Remap", 3, "Remap_Image_Home", "PNG_REMAP_HOME_MARK"},
      {"Main_Image_Turbo", 4, "Turbo_Image_Home", "PNG_REMAP_HOME_MARK"},
      {"Main_Image_Layout", 5, "Layout_Image_Home", "PNG_REMAP_HOME_MARK"},
  };
  // The window starts once for all the cases, so each round relies on Escape having brought the
  // main screen back.
  StartOnMainScreen();
  UseKeyboard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    OpenWithKeyboard(c.button, c.page);
    KeyClick(Qt::Key_Escape);
    // Escape goes through the Home button: its pressed picture shows first, and the page changes
    // only after Settle.
    EXPECT_TRUE(Shows(c.home, c.pressed));
    Settle();
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(Focused(), c.button);  // back where the screen was opened from
  }
  KeyClick(Qt::Key_Escape);  // the main screen has no Home: nothing happens
  EXPECT_EQ(probe().pending_action(), NoAction);
}

// In a session that has only used the mouse, Escape is a key used: the focus shows at once. Left
// from the last profile, with nothing to its left, keeps the focus there.
TEST_F(KeyboardTest, EscapeShowsTheFocusAndLeftFromAProfileStays) {
  StartOnMainScreen();
  UseKeyboard();
  Click("Main_Image_Turbo");
  Settle();
  ASSERT_EQ(Page(), 4);
  // Qt sets this attribute on a window once the keyboard has moved its focus. Clearing it
  // recreates a session with the mouse only, so the ring expected below has to come from the
  // Escape key.
  form->setAttribute(Qt::WA_KeyboardFocusChange, false);  // only the mouse so far
  KeyClick(Qt::Key_Escape);
  Settle();
  ASSERT_EQ(Page(), 2);
  // A null focus widget gives a null result here too, so the ASSERT covers both no focus at all
  // and focus on something that is not a KitControl.
  const auto* focus = dynamic_cast<KitControl*>(QApplication::focusWidget());
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->FocusRingShown()) << qPrintable(focus->objectName());

  TabTo("Main_Image_Profile4");
  KeyClick(Qt::Key_Left);
  EXPECT_EQ(Focused(), "Main_Image_Profile4");
  // Up does move, which shows that the arrow keys work here and that Left stayed only for want of
  // a target.
  KeyClick(Qt::Key_Up);
  EXPECT_EQ(Focused(), "Main_Image_Profile3");
}

TEST_F(KeyboardTest, ActivationRunsOncePerPressAndIgnoresAutoRepeat) {
  StartOnMainScreen();
  UseKeyboard();
  OpenWithKeyboard("Main_Image_Turbo", 4);
  TabTo("Turbo_Image_DUp");
  // Press and release are sent apart so that a repeat can arrive while the key is still down, as
  // it does when a user holds Space.
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
  // The last argument marks the event as an auto-repeat.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
  QApplication::sendEvent(QApplication::focusWidget(), &repeat);
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
  // A repeat that counted would toggle a second time and leave turbo off, so "on" proves a single
  // toggle.
  EXPECT_TRUE(form->model().edit_keys[4].turbo_on);
  EXPECT_EQ(Find<QWidget>("Turbo_Image_DUp")->accessibleName(), "Key D-UP: sends D-UP, turbo on at 25 hits a second");
}

// --- screen readers ---

struct NameRow {
  // The expected role and name of one control. The names are UTF-8 text, and language 1 reads zh
  // while any other value reads en.
  const char* control;
  QAccessible::Role role;
  const char* en;
  const char* zh;
};

// A missing control or interface ends the function at that row and leaves the later rows
// unchecked, while a wrong role or name is reported and the loop goes on.
void ExpectNames(const WindowFixture& fixture, std::span<const NameRow> rows, int ui_language) {
  for (const NameRow& row : rows) {
    SCOPED_TRACE(row.control);
    QWidget* control = fixture.Find<QWidget>(row.control);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), row.role);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(ui_language == 1 ? row.zh : row.en));
    // The role alone is not enough: a screen reader can only operate a button that also offers the
    // press action.
    if (row.role == QAccessible::Button) {
      ASSERT_NE(iface->actionInterface(), nullptr);
      EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
  }
}

class AccessibleNamesTest : public KeyboardTest {
 public:
  // Slot 1 (console 0, profile 2) is named "Tekken"; key D-UP of slot 0 sends A with turbo.
  void Load(int ui_language) {
    // The board is filled before the window starts, because the names on the screens come from
    // what the window loads from it.
    board.SetName(1, "Tekken");
    board.SetKey(0, 4, 14, true, 20);
    StartOnMainScreen(0, 0, ui_language);
  }
};

// The three console names are the same in both languages, while the direction choices, the confirm
// button and the title are translated.
const NameRow kConsoleSelectNames[] = {
    {"ConsoleSelect_Image_Original", QAccessible::Button, "Xbox Original", "Xbox Original"},
    {"ConsoleSelect_Image_X360", QAccessible::Button, "Xbox 360", "Xbox 360"},
    {"ConsoleSelect_Image_X1", QAccessible::Button, "Xbox One Series X|S", "Xbox One Series X|S"},
    {"ConsoleSelect_Image_DButton", QAccessible::Button, "Button", "以按鍵操控方向"},
    {"ConsoleSelect_Image_DStick", QAccessible::Button, "Stick", "以搖桿操控方向"},
    {"ConsoleSelect_Label_Confirm", QAccessible::Button, "Confirm", "確認"},
    {"ConsoleSelect_Label_Title1", QAccessible::StaticText, "Choose the type of console and panel layout",
     "選擇主機與面板布局種類"},
};

// The keys on this screen only show their state, so their role is Graphic and no press action is
// asked of them. On the editing screens the same keys are buttons.
const NameRow kMainNames[] = {
    {"Main_Image_Edit", QAccessible::Button, "Edit profile name", "編輯配置名稱"},
    {"Main_Image_Menu", QAccessible::Button, "Board menu", "設備選單"},
    {"Main_Image_Profile2", QAccessible::Button, "Profile 2: Tekken", "配置 2：Tekken"},
    {"Main_Image_Remap", QAccessible::Button, "Remap", "按鈕定義"},
    {"Main_Image_Turbo", QAccessible::Button, "Turbo", "連發設定"},
    {"Main_Image_Expro", QAccessible::Button, "Export", "資料匯出"},
    {"Main_Image_Import", QAccessible::Button, "Import", "資料匯入"},
    {"Main_Image_Layout", QAccessible::Button, "Layout", "按鈕擺設"},
    {"Main_Label_ChooseConsole", QAccessible::Button, "Choose Console", "選擇主機"},
    {"Main_Image_D_Up", QAccessible::Graphic, "Key D-UP: sends A, turbo on", "按鍵 D-UP：送出 A，連發開啟"},
    {"Main_Image_LSB", QAccessible::Graphic, "Key LSB: sends LSB, turbo off", "按鍵 LSB：送出 LSB，連發關閉"},
};

// A key is named by what it sends, not only by its position: D-UP reads "sends A" because Load
// remapped it.
const NameRow kRemapNames[] = {
    {"Remap_Image_DUp", QAccessible::Button, "Key D-UP: sends A, turbo on", "按鍵 D-UP：送出 A，連發開啟"},
    {"Remap_Image_Set_A", QAccessible::Button, "Function: A", "功能：A"},
    {"Remap_Image_Set_NULL", QAccessible::Button, "Function: no function", "功能：無功能"},
    {"Remap_Image_Set_Default", QAccessible::Button, "Function: default", "功能：默認設定"},
    {"Remap_Image_Home", QAccessible::Button, "Home", "回主頁"},
    {"Remap_Image_All_Default", QAccessible::Button, "All Default", "默認設定"},
    {"Remap_Label_Save", QAccessible::Button, "Save", "儲存"},
};

// Only on this screen does the name of a key with turbo on include the speed.
const NameRow kTurboNames[] = {
    {"Turbo_Image_DUp", QAccessible::Button, "Key D-UP: sends A, turbo on at 25 hits a second",
     "按鍵 D-UP：送出 A，連發開啟，每秒 25 次"},
    {"Turbo_Image_SpeedAdd", QAccessible::Button, "Turbo speed up", "加快連發速度"},
    {"Turbo_Image_SpeedDec", QAccessible::Button, "Turbo speed down", "減慢連發速度"},
    {"Turbo_Image_Home", QAccessible::Button, "Home", "回主頁"},
    {"Turbo_Image_Clean", QAccessible::Button, "All Clean", "全關閉"},
    {"Turbo_Label_Save", QAccessible::Button, "Save", "儲存"},
};

// The save label of this screen reads "Confirm", unlike the "Save" of the remap and turbo screens.
const NameRow kLayoutNames[] = {
    {"Layout_Image_DUp", QAccessible::Button, "Key D-UP: sends A, turbo on", "按鍵 D-UP：送出 A，連發開啟"},
    {"Layout_Image_Home", QAccessible::Button, "Home", "回主頁"},
    {"Layout_Image_All_Default", QAccessible::Button, "All Default", "默認設定"},
    {"Layout_Label_Save", QAccessible::Button, "Confirm", "確認"},
};

const NameRow kNameDialogNames[] = {
    {"Edit1", QAccessible::EditableText, "Edit config name", "編輯配置名稱"},
    {"Label1", QAccessible::Button, "Confirm", "確認"},
};

TEST_F(AccessibleNamesTest, EveryScreenInBothLanguages) {
  // Load starts the window again for each language, English (2) first and then Chinese (1).
  for (int ui_language : {2, 1}) {
    SCOPED_TRACE(ui_language);
    Load(ui_language);
    ExpectNames(*this, kMainNames, ui_language);
    EXPECT_TRUE(Chosen("Main_Image_Profile1"));
    EXPECT_FALSE(Chosen("Main_Image_Profile2"));
    // The tables differ in length, so each is wrapped in a span. That gives the three tuples one
    // type, which a braced list in a range-for needs.
    for (auto [button, page, rows] : {std::tuple{"Main_Image_Remap", 3, std::span<const NameRow>(kRemapNames)},
                                      std::tuple{"Main_Image_Turbo", 4, std::span<const NameRow>(kTurboNames)},
                                      std::tuple{"Main_Image_Layout", 5, std::span<const NameRow>(kLayoutNames)}}) {
      Click(button);
      Settle();
      ASSERT_EQ(Page(), page);
      ExpectNames(*this, rows, ui_language);
      // The next round clicks a button of the main screen, so each editing screen has to be left
      // first.
      KeyClick(Qt::Key_Escape);
      Settle();
    }
    Click("Main_Image_Edit");
    Settle();
    ExpectNames(*this, kNameDialogNames, ui_language);
    // The main screen takes no input while the dialog is up, so it has to go before the next
    // click. Hiding it confirms nothing, and the name stays as it was.
    probe().name_dialog()->hide();
    Click("Main_Label_ChooseConsole");
    Settle();
    ASSERT_EQ(Page(), 1);
    ExpectNames(*this, kConsoleSelectNames, ui_language);
    // Load starts with console 0, which this screen shows as Xbox One Series X|S.
    EXPECT_TRUE(Chosen("ConsoleSelect_Image_X1"));
    EXPECT_FALSE(Chosen("ConsoleSelect_Image_X360"));
  }
}

TEST_F(AccessibleNamesTest, TooltipsInBothLanguages) {
  struct Row {
    const char* control;
    const char* en;
    const char* zh;
  };
  const Row main_rows[] = {
      {"Main_Image_Edit", "Edit the profile name", "編輯配置名稱"},
      {"Main_Image_Menu", "Back up or restore the whole board, and About", "備份或還原整個設備，以及關於本工具"},
      {"Main_Image_Remap", "Change the function each key sends", "更改每個按鍵送出的功能"},
      {"Main_Label_ChooseConsole", "Choose the console and the direction control", "選擇主機與方向控制類型"},
  };
  const Row turbo_rows[] = {
      {"Turbo_Image_SpeedAdd", "Faster turbo", "加快連發速度"},
      {"Turbo_Image_SpeedDec", "Slower turbo", "減慢連發速度"},
  };
  // The turbo tooltips are read only after that screen has been opened, and the next round starts
  // from the main screen again through Load.
  for (int ui_language : {2, 1}) {
    Load(ui_language);
    for (const Row& row : main_rows)
      EXPECT_EQ(Find<QWidget>(row.control)->toolTip(), QString::fromUtf8(ui_language == 1 ? row.zh : row.en));
    Click("Main_Image_Turbo");
    Settle();
    for (const Row& row : turbo_rows)
      EXPECT_EQ(Find<QWidget>(row.control)->toolTip(), QString::fromUtf8(ui_language == 1 ? row.zh : row.en));
  }
  // These are checked only for having some text, in the language of the last round, Chinese.
  for (const char* name : {"Main_Image_Expro", "Main_Image_Import", "Main_Image_Layout", "Main_Image_Turbo"})
    EXPECT_FALSE(Find<QWidget>(name)->toolTip().isEmpty()) << name;
}

TEST_F(AccessibleNamesTest, AShortenedProfileNameIsWholeInItsTooltip) {
  // Each console has four profiles, so slot 5 is console 1, profile 2: 1 * 4 + 1. The start below
  // selects that same profile.
  board.SetName(5, "Tekken 8 Ranked Sets");
  StartOnMainScreen(1, 1, 2);
  // A precondition: if the list had room for the whole name, the tooltip would prove nothing.
  ASSERT_TRUE(Find<LabelControl>("Main_Label_Profile2")->text().endsWith("...")) << "the list shortens it";
  for (const char* control : {"Main_Label_Profile2", "Main_Image_Profile2"})
    EXPECT_EQ(Find<QWidget>(control)->toolTip(), "Profile 2: Tekken 8 Ranked Sets") << control;
  // The header shows the name alone, so its tooltip has no "Profile 2:" in front.
  EXPECT_EQ(Find<QWidget>("Main_Label_ProfileName")->toolTip(), "Tekken 8 Ranked Sets") << "the header cuts it";
}

TEST_F(AccessibleNamesTest, PressActionClicksAndHeldKeysChangeNothingAReaderWouldAnnounce) {
  Load(2);
  // This is the way a screen reader presses a button, with neither a key nor a mouse event. It has
  // to give the same pressed picture and pending action as a click.
  QAccessibleInterface* turbo = QAccessible::queryAccessibleInterface(Find<QWidget>("Main_Image_Turbo"));
  turbo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(probe().pending_action(), OpenTurbo);
  EXPECT_TRUE(Shows("Main_Image_Turbo", "PNG_BUTTON_TURBO_MARK"));
  Settle();
  ASSERT_EQ(Page(), 4);
  Click("Turbo_Image_DDown");  // a real change is heard
  EXPECT_EQ(Find<QWidget>("Turbo_Image_DDown")->accessibleName(), "Key D-DOWN: sends D-DOWN, turbo on at 25 hits a second");
  KeyClick(Qt::Key_Escape);
  Settle();
  ASSERT_EQ(Page(), 2);

  // Held keys light up on the main screen and on the layout screen, in silence.
  const QStringList main_before = ReaderView(*form, "Main_");
  // Bit n of held_keys stands for key n, so 1 << 6 holds down D-DOWN.
  board.held_keys = 1u << 6;
  probe().main_live_poll()->start();
  ASSERT_TRUE(Tick(probe().main_live_poll()));
  // The lit picture shows that the poll did see the key. Without this check the equal views could
  // come from a poll that did nothing.
  EXPECT_TRUE(Shows("Main_Image_D_Down", "PNG_BUTTON_DDOWN_MARK"));
  EXPECT_EQ(ReaderView(*form, "Main_"), main_before);
  // The key is released before the screen changes, so that the layout view is taken with nothing
  // held.
  board.held_keys = 0;

  Click("Main_Image_Layout");
  Settle();
  const QStringList layout_before = ReaderView(*form, "Layout_");
  board.held_keys = 1u << 6;
  ASSERT_TRUE(Tick(probe().layout_live_poll()));
  EXPECT_TRUE(Shows("Layout_Image_DDown", "PNG_BUTTON_DDOWN_MARK"));
  EXPECT_EQ(ReaderView(*form, "Layout_"), layout_before);
}

// --- double clicks ---

class DoubleClickTest : public WindowFixture {};

// A human double click leaves time for the 50 ms action between its two presses.
TEST_F(DoubleClickTest, SpeedButtonsMoveOneLevel) {
  StartOnMainScreen();
  Click("Main_Image_Turbo");
  Settle();
  const int start = probe().edit().turbo_speed_level;
  // At level 0 the speed could not go down, and the test would fail for the wrong reason.
  ASSERT_GT(start, 0);
  // The callback runs between the two presses, so the first press has already acted when the
  // second arrives. A second press that counted would end at start - 2.
  DoubleClick("Turbo_Image_SpeedDec", [this] { Settle(); });
  Settle();
  EXPECT_EQ(probe().edit().turbo_speed_level, start - 1);
  DoubleClick("Turbo_Image_SpeedAdd", [this] { Settle(); });
  Settle();
  EXPECT_EQ(probe().edit().turbo_speed_level, start);
}

TEST_F(DoubleClickTest, TurboKeyTogglesOnce) {
  StartOnMainScreen();
  Click("Main_Image_Turbo");
  Settle();
  // There is no wait between the presses here. Two toggles would cancel out and leave turbo off,
  // so "on" means that exactly one counted.
  DoubleClick("Turbo_Image_A");
  EXPECT_TRUE(form->model().edit_keys[14].turbo_on);
}

TEST_F(DoubleClickTest, ProfileIsSelectedOnce) {
  StartOnMainScreen();
  // Selecting the same profile twice leaves the same profile_index, so only the number of requests
  // sent to the board can reveal a second selection.
  const size_t before = board.requests.size();
  DoubleClick("Main_Image_Profile2", [this] { Settle(); });
  Settle();
  EXPECT_EQ(form->model().profile_index, 1);
  const size_t one_selection = board.requests.size() - before;
  // Rules out a comparison of zero with zero further down.
  ASSERT_GT(one_selection, 0u);

  const size_t again = board.requests.size();
  Click("Main_Image_Profile3");
  Settle();
  EXPECT_EQ(board.requests.size() - again, one_selection);  // a single click costs the same
  // A double click on a label counts once as well.
  const size_t label_before = board.requests.size();
  // Profile 3 is selected by now, so going back to profile 1 is a real change and costs a full
  // selection.
  DoubleClick("Main_Label_Profile1", [this] { Settle(); });
  Settle();
  EXPECT_EQ(board.requests.size() - label_before, one_selection);
}

// --- the focus ring ---

// The ring is drawn over the picture only while the control has the keyboard's focus; the
// screenshots of both languages go to build/screenshots (focus_ring_en, focus_ring_zh).
TEST_F(KeyboardTest, FocusRingIsDrawnOverThePictureAfterKeyboardUseOnly) {
  for (int ui_language : {2, 1}) {
    StartOnMainScreen(0, 0, ui_language);
    UseKeyboard();
    auto* remap = Find<PictureControl>("Main_Image_Remap");
    // Taken before the control has had the focus, as the reference for the later pictures.
    const QImage plain = remap->grab().toImage();
    Click("Main_Image_Remap");  // the mouse gives the focus but shows no ring
    Settle();
    EXPECT_FALSE(Find<KitControl>("Main_Image_Remap")->FocusRingShown());
    KeyClick(Qt::Key_Escape);  // a key: from now on the focus shows
    Settle();
    ASSERT_EQ(Page(), 2);
    // Escape returns the focus to the button that opened the screen, so the ring is now part of
    // its picture.
    EXPECT_NE(remap->grab().toImage(), plain);

    // Leaving and coming back makes the second ring the work of Tab rather than of the return from
    // the other screen.
    TabTo("Main_Image_Turbo");
    TabTo("Main_Image_Remap");
    const QImage ringed = remap->grab().toImage();
    EXPECT_NE(ringed, plain);
    // The sample lies two pixels in from the left edge at half height, where the yellow ring
    // covers the picture. Comparing rgb() values leaves out the internal colour format, which a
    // QColor comparison would include.
    EXPECT_EQ(ringed.pixelColor(2, ringed.height() / 2).rgb(), QColor(255, 214, 0).rgb());
    Grab(ui_language == 1 ? "focus_ring_zh" : "focus_ring_en");
  }
}

TEST_F(KeyboardTest, NameDialogByKeyboardAndTheMainScreenStaysInertBeneathIt) {
  StartOnMainScreen();
  UseKeyboard();
  TabTo("Main_Image_Edit");
  KeyClick(Qt::Key_Return);
  Settle();
  ASSERT_TRUE(probe().name_dialog()->isVisible());
  for (const char* name : {"Main_Image_Remap", "Main_Image_Profile2", "Main_Label_ChooseConsole"}) {
    // The key goes straight to the control, past the focus, so the test does not depend on the
    // dialog holding the keyboard.
    QTest::keyClick(Find<QWidget>(name), Qt::Key_Return);  // as if the main window had the keyboard
    EXPECT_EQ(probe().pending_action(), NoAction) << name;
  }
  // Return on Profile2 could have acted without leaving a pending action, so the selected profile
  // is checked as well.
  EXPECT_EQ(form->model().profile_index, 0);

  // In the dialog, Tab leads from the name to Confirm, which takes Space as a click.
  QLineEdit* edit = probe().name_dialog()->Edit1;
  // The focus chain is a ring that also holds widgets Tab skips, so those are stepped over. Coming
  // back to the edit field ends the loop, and the comparison then fails instead of hanging.
  QWidget* next = edit->nextInFocusChain();
  while (next != edit && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, probe().name_dialog()->Label1);
  edit->setText("Ryu");
  QTest::keyClick(probe().name_dialog()->Label1, Qt::Key_Space);
  ASSERT_TRUE(probe().name_dialog()->confirm_timer->isActive());
  // Calls the timer's handler directly instead of waiting for it; the line before has shown that
  // the timer was running.
  probe().name_dialog()->OnConfirmTick();
  Settle();
  EXPECT_FALSE(probe().name_dialog()->isVisible());
  EXPECT_EQ(board.Name(0), "Ryu");
  // Closing the dialog has to give the main screen its input back.
  EXPECT_TRUE(Find<QWidget>("Main_Image_Remap")->isEnabled());
}

// The board menu has a button of its own beside the pencil, which the keyboard reaches too.
TEST_F(KeyboardTest, TheBoardMenuOpensFromItsButton) {
  StartOnMainScreen();
  UseKeyboard();
  TabTo("Main_Image_Menu");
  KeyClick(Qt::Key_Space);
  // Checked without Settle, so the menu has to open at once. It also has to open without blocking,
  // or the test would never get past the key.
  ASSERT_TRUE(probe().board_menu()->isVisible());
  // Closed first, so that the menu seen after the click can only have been opened by the click.
  probe().board_menu()->close();

  Click("Main_Image_Menu");
  EXPECT_TRUE(probe().board_menu()->isVisible()) << "a click opens it as well";
  probe().board_menu()->close();
}
