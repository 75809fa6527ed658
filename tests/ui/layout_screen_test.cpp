// The layout screen: dragging key pictures, the swap offer and its indicator, Confirm, All
// Default, Home and the live highlight, driven by mouse events on the arrangement area.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <vector>

#include "config/tables.h"
#include "ui/kit.h"
#include "ui/layout_screen.h"
#include "window_fixture.h"

namespace {

// Top-left of the arrangement area within the page.
constexpr QPoint kZoneOrigin(48, 152);

// The key pictures in hit-test and search order, with the ButtonCode each stands for.
struct KeyName {
  const char* name;
  ButtonCode code;
};
constexpr std::array<KeyName, 14> kKeys = {{
    {"Layout_Image_DUp", 4},  {"Layout_Image_DLeft", 7}, {"Layout_Image_DDown", 6}, {"Layout_Image_DRight", 5},
    {"Layout_Image_X", 15},   {"Layout_Image_Y", 12},    {"Layout_Image_A", 14},    {"Layout_Image_B", 13},
    {"Layout_Image_RB", 11},  {"Layout_Image_LB", 10},   {"Layout_Image_RT", 9},    {"Layout_Image_LT", 8},
    {"Layout_Image_RSB", 2},  {"Layout_Image_LSB", 1},
}};

// Two rows of seven pictures, 14 px apart, in search order: row 1 at top 250, row 2 at top 340.
// The default arrangement has overlapping pictures; this one leaves every corner of the area free.
LayoutPositions SpacedLayout() {
  LayoutPositions positions{};
  for (int k = 0; k < 14; ++k) positions[kKeys[k].code] = {58 + 90 * (k % 7), k < 7 ? 250 : 340};
  return positions;
}

// The same two rows shifted, so the stick layout differs from every other arrangement used here.
LayoutPositions StickLayout() {
  LayoutPositions positions = SpacedLayout();
  for (ButtonCode code : SettingsKeyOrder) positions[code].y += 20;
  return positions;
}

QByteArray LayoutSection(const char* section, const LayoutPositions& positions) {
  QByteArray text = QByteArray("[") + section + "]\n";
  for (ButtonCode code : SettingsKeyOrder) {
    const QByteArray stem(SettingsKeyStems[code].data(), qsizetype(SettingsKeyStems[code].size()));
    text += stem + "_POS_X=" + QByteArray::number(positions[code].x) + "\n";
    text += stem + "_POS_Y=" + QByteArray::number(positions[code].y) + "\n";
  }
  return text;
}

QByteArray SettingsText(const LayoutPositions& buttons, const LayoutPositions& stick) {
  return "[ConsoleSelect]\nconsole_type=0\nbutton_layout_type=0\nprofile_Index=0\n" +
         LayoutSection("Button_Layout", buttons) + LayoutSection("Stick_Layout", stick);
}

LayoutPositions StoredButtonLayout(const QString& path, int layout) {
  Tavrel_Key_Data stored;
  stored.ReadSettings(path.toStdString());
  return stored.layout_positions[layout];
}

}  // namespace

class LayoutTest : public WindowFixture {
 public:
  // Loads with the given saved arrangements and opens the layout screen from the main screen.
  void OpenLayout(const LayoutPositions& buttons = SpacedLayout(), const LayoutPositions& stick = StickLayout()) {
    WriteSettings(SettingsText(buttons, stick));
    Start();
    Settle();
    ASSERT_EQ(Page(), 2);
    Click("Main_Image_Layout");
    Settle();
    ASSERT_EQ(Page(), 5);
  }

  LayoutScreen& Screen() { return *probe().layout(); }
  QWidget* Zone() { return Find<QWidget>("Layout_Image_MoveZone"); }
  PictureControl* Key(int index) { return Find<PictureControl>(kKeys[index].name); }
  QWidget* DragImage() { return Find<QWidget>("m_imgDrag"); }
  // Centre of a key picture, in the area's coordinates.
  QPoint CentreOf(int index) { return Key(index)->geometry().center() + QPoint(1, 1) - kZoneOrigin; }
  std::vector<QPoint> Positions() {
    std::vector<QPoint> out;
    for (int k = 0; k < 14; ++k) out.push_back(Key(k)->pos());
    return out;
  }
  bool IndicatorVisible(bool visible) {
    for (const char* name : {"Layout_Image_Src", "Layout_Image_Dec", "Layout_Image_Swap", "Layout_Label_Swappable"})
      if (Find<QWidget>(name)->isVisible() != visible) return false;
    return true;
  }

  // Mouse events straight to the area, with the buttons held as a real drag would carry them.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(Zone()->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(Zone(), &event);
  }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Send(QEvent::MouseButtonPress, at, button, button);
  }
  void Move(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  // Presses on the centre of a key picture, moves through the points, releases at `release`.
  void Drag(int index, std::vector<QPoint> moves, QPoint release) {
    Press(CentreOf(index));
    for (QPoint at : moves) Move(at);
    Release(release);
  }
};

// --- dragging onto empty space ---

struct DropCase {
  QPoint release;         // in the area's coordinates; the drag's only move goes there too
  QPoint dropped;         // the picture's top-left after the drop
  QPoint while_dragging;  // the drag image's top-left before the release
};

TEST_F(LayoutTest, DropOnEmptySpacePutsTheCentreAtTheReleasePointWithinTheMargins) {
  OpenLayout();
  const DropCase cases[] = {
      {{352, 328}, {362, 441}, {362, 441}},     // inside the margins: centre at the release point
      {{-100, -100}, {58, 162}, {58, 162}},     // left and top margins of 10
      {{2000, -100}, {601, 162}, {601, 162}},   // right margin: 50 plus half the width
      {{-100, 2000}, {58, 448}, {58, 466}},     // bottom: 32 plus half the height while moving, 50 at the drop
      {{2000, 2000}, {601, 448}, {601, 466}},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "release at " << c.release.x() << "," << c.release.y());
    std::vector<QPoint> expected = Positions();
    expected[0] = c.dropped;
    Press(CentreOf(0));
    Move(c.release);
    EXPECT_TRUE(DragImage()->isVisible());
    EXPECT_EQ(DragImage()->pos(), c.while_dragging);
    EXPECT_FALSE(Screen().swap_pending);
    Release(c.release);
    EXPECT_EQ(Positions(), expected);
    EXPECT_FALSE(DragImage()->isVisible());
    EXPECT_TRUE(IndicatorVisible(false));
    EXPECT_EQ(probe().edit().selected_key, -1);
    EXPECT_TRUE(probe().edit().changes_pending);
  }
}

// --- swapping ---

TEST_F(LayoutTest, SwapExchangesThePositionsWhateverTheReleasePoint) {
  board.SetKey(0, 4, 14, false, 20);  // the up key sends A: its picture shows A, the indicator shows up
  OpenLayout();
  ASSERT_EQ(Key(0)->pictureName, "PNG_BUTTON_A");
  std::vector<QPoint> expected = Positions();
  std::swap(expected[0], expected[1]);

  Press(CentreOf(0));
  EXPECT_TRUE(DragImage()->isVisible());
  EXPECT_EQ(DragImage()->pos(), Key(0)->pos());
  Move(CentreOf(1));
  EXPECT_TRUE(Screen().swap_pending);
  EXPECT_EQ(Screen().swap_target, 1);
  EXPECT_TRUE(IndicatorVisible(true));
  EXPECT_EQ(Find<PictureControl>("Layout_Image_Src")->pictureName, "PNG_BUTTON_DUP");
  EXPECT_EQ(Find<PictureControl>("Layout_Image_Dec")->pictureName, "PNG_BUTTON_DLEFT");
  Grab("layout_swap_offered");

  Release({2000, 2000});
  EXPECT_EQ(Positions(), expected);
  EXPECT_FALSE(Screen().swap_pending);
  EXPECT_TRUE(IndicatorVisible(false));
  EXPECT_FALSE(DragImage()->isVisible());
  EXPECT_EQ(probe().edit().selected_key, -1);
}

// The up key's centre is at (48, 137) in the area; its left neighbour starts at x 148 and the
// picture below it at y 340.
struct TouchCase {
  QPoint move;
  int target;
};

TEST_F(LayoutTest, TouchingEdgesOfferASwap) {
  OpenLayout();
  const std::vector<QPoint> start = Positions();
  const TouchCase cases[] = {
      {{61, 137}, -1},  // right edge at 147, one pixel short of the neighbour
      {{62, 137}, 1},   // right edge at 148 touches the neighbour's left edge
      {{48, 148}, -1},  // bottom edge at 339
      {{48, 149}, 7},   // bottom edge at 340 touches the picture below
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "move to " << c.move.x() << "," << c.move.y());
    Press(CentreOf(0));
    Move(c.move);
    EXPECT_EQ(Screen().swap_target, c.target);
    EXPECT_EQ(Screen().swap_pending, c.target != -1);
    EXPECT_TRUE(IndicatorVisible(c.target != -1));
    const QPoint home(48, 137);
    Move(home);  // back over its own place: no offer, and the drop puts it where it was
    Release(home);
    EXPECT_EQ(Positions(), start);
  }
}

TEST_F(LayoutTest, FirstTargetIsKeptWhileItStillOverlaps) {
  OpenLayout();
  std::vector<QPoint> expected = Positions();
  std::swap(expected[0], expected[2]);
  const QPoint over_both(190, 137);  // covers the left key (earlier in the order) and the down key

  Press(CentreOf(0));
  Move(over_both);
  EXPECT_EQ(Screen().swap_target, 1);  // a fresh search finds the earlier picture
  Move({48, 137});
  EXPECT_EQ(Screen().swap_target, -1);
  Move(CentreOf(2));
  EXPECT_EQ(Screen().swap_target, 2);
  Move(over_both);
  EXPECT_EQ(Screen().swap_target, 2);  // the first target stays
  Release(over_both);
  EXPECT_EQ(Positions(), expected);
}

TEST_F(LayoutTest, MovingBackOverItsOwnPlaceWithdrawsTheOffer) {
  OpenLayout();
  const std::vector<QPoint> start = Positions();
  const QPoint over_own_and_up(110, 137);  // covers the up key and the left key's own place

  Press(CentreOf(1));
  Move(CentreOf(2));
  ASSERT_EQ(Screen().swap_target, 2);
  Move(over_own_and_up);
  EXPECT_EQ(Screen().swap_target, -1);  // withdrawn; the up key is not tried in this move
  EXPECT_FALSE(Screen().swap_pending);
  EXPECT_TRUE(IndicatorVisible(false));
  Move(over_own_and_up);
  EXPECT_EQ(Screen().swap_target, 0);  // the next move searches again
  const QPoint own_centre = start[1] + QPoint(38, 39) - kZoneOrigin;
  Move(own_centre);
  EXPECT_EQ(Screen().swap_target, -1);
  Release(own_centre);
  EXPECT_EQ(Positions(), start);
  EXPECT_TRUE(probe().edit().changes_pending);
}

// Whether any two of the stored positions put one key's disc over another's (pictures of the
// size shown, their centres closer than a width).
bool AnyTwoOverlap(const LayoutPositions& positions, QSize size) {
  for (size_t a = 0; a < kKeys.size(); ++a)
    for (size_t b = a + 1; b < kKeys.size(); ++b) {
      const Position& p = positions[kKeys[a].code];
      const Position& q = positions[kKeys[b].code];
      const int dx = p.x - q.x, dy = p.y - q.y;
      if (dx * dx + dy * dy < size.width() * size.width()) return true;
    }
  return false;
}

// A quick drag gives few moves: on the default arrangement, X's first steps cover Y (offered),
// and the last one lands on B while still touching X's own place, which withdraws the offer.
// The drop itself must still not leave X over B.
TEST_F(LayoutTest, QuickDragOntoADiagonalNeighbourSwapsAndConfirmLeavesNoKeyOverAnother) {
  OpenLayout(DefaultLayoutPositions[0], StickLayout());
  const int x = 4, b = 7;
  std::vector<QPoint> expected = Positions();
  std::swap(expected[x], expected[b]);
  const QPoint from = CentreOf(x), to = CentreOf(b);
  Drag(x, {from + (to - from) / 4, from + (to - from) / 2, from + (to - from) * 3 / 4, to}, to);
  EXPECT_EQ(Positions(), expected);

  Click("Layout_Label_Save");
  Settle();
  ASSERT_EQ(Page(), 2);
  LayoutPositions stored = StoredButtonLayout(SettingsPath(), 0);
  EXPECT_FALSE(AnyTwoOverlap(stored, Key(0)->size()));
  LayoutPositions swapped = DefaultLayoutPositions[0];
  std::swap(swapped[15], swapped[13]);
  EXPECT_EQ(stored, swapped);
}

// A drop on a key with no swap offered swaps the two; where even the swap would leave a key over
// another (a stored arrangement with two keys already on one another), the dragged key goes back.
TEST_F(LayoutTest, DropOverAKeyWithoutAnOfferSwapsOrPutsTheKeyBack) {
  LayoutPositions crowded = SpacedLayout();
  crowded[13] = {crowded[4].x + 30, crowded[4].y};  // B sits half over the up key
  OpenLayout(crowded);
  const std::vector<QPoint> start = Positions();
  // X (row 1's fifth) jumps straight onto the up key: the swap would put X beside B, over it.
  Press(CentreOf(4));
  Screen().drag_moved = true;  // as if moves came that touched nothing
  Release(CentreOf(0));
  EXPECT_EQ(Positions(), start);

  // RB jumps straight onto LB, their neighbours clear: the two swap.
  std::vector<QPoint> expected = start;
  std::swap(expected[8], expected[9]);
  Press(CentreOf(8));
  Screen().drag_moved = true;
  Release(CentreOf(9));
  EXPECT_EQ(Positions(), expected);
}

// --- what counts as a change ---

TEST_F(LayoutTest, PressWithoutMovementChangesNothing) {
  OpenLayout();
  const std::vector<QPoint> start = Positions();

  Press(CentreOf(3));
  EXPECT_TRUE(Screen().dragging);
  EXPECT_EQ(probe().edit().selected_key, 3);
  EXPECT_EQ(DragImage()->pos(), start[3]);
  Release(CentreOf(3) + QPoint(200, 0));  // the release point of a click plays no part
  EXPECT_FALSE(Screen().dragging);
  EXPECT_EQ(probe().edit().selected_key, -1);
  EXPECT_FALSE(DragImage()->isVisible());
  EXPECT_EQ(Positions(), start);
  EXPECT_FALSE(probe().edit().changes_pending);

  // With nothing changed, Confirm does nothing, not even its pressed picture.
  Click("Layout_Label_Save");
  EXPECT_FALSE(probe().action_timer()->isActive());
  EXPECT_EQ(Find<PictureControl>("Layout_Image_Save")->pictureName, "PNG_BUTTON_SAVE");
}

TEST_F(LayoutTest, RightButtonIsIgnored) {
  OpenLayout();
  const std::vector<QPoint> start = Positions();
  Press(CentreOf(0), Qt::RightButton);
  EXPECT_FALSE(Screen().dragging);
  Move({300, 300});
  Release({300, 300}, Qt::RightButton);
  EXPECT_EQ(Positions(), start);
  EXPECT_FALSE(probe().edit().changes_pending);

  Press(CentreOf(0));
  Move({300, 330});
  Release({300, 330}, Qt::RightButton);  // a right release does not end a left drag
  EXPECT_TRUE(Screen().dragging);
  EXPECT_EQ(Key(0)->pos(), start[0]);
  Release({300, 330});
  EXPECT_EQ(Key(0)->pos(), QPoint(310, 443));
}

TEST_F(LayoutTest, AnyMovementSetsChangesPendingEvenBackToTheStart) {
  OpenLayout();
  const std::vector<QPoint> start = Positions();
  Drag(0, {CentreOf(0) + QPoint(1, 0), CentreOf(0)}, CentreOf(0));
  EXPECT_EQ(Positions(), start);
  EXPECT_TRUE(probe().edit().changes_pending);
  Click("Layout_Label_Save");
  EXPECT_EQ(probe().pending_action(), LayoutSave);
}

// --- Confirm, All Default and Home ---

TEST_F(LayoutTest, ConfirmAfterASwapStoresBothPositionsAndTheOtherScreensFollow) {
  OpenLayout();
  Drag(0, {CentreOf(6)}, CentreOf(6));  // the up key and A trade places
  LayoutPositions expected = SpacedLayout();
  std::swap(expected[4], expected[14]);

  Click("Layout_Label_Save");
  EXPECT_TRUE(Find<PictureControl>("Layout_Image_Save")->pictureName == "PNG_BUTTON_SAVE_MARK");
  Settle();
  ASSERT_EQ(Page(), 2);
  EXPECT_FALSE(probe().edit().changes_pending);
  EXPECT_EQ(StoredButtonLayout(SettingsPath(), 0), expected);
  EXPECT_EQ(StoredButtonLayout(SettingsPath(), 1), StickLayout());
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("[Button_Layout]") && text.contains("[Stick_Layout]"));

  const QPoint up(expected[4].x, expected[4].y), a(expected[14].x, expected[14].y);
  EXPECT_EQ(Find<QWidget>("Main_Image_D_Up")->pos(), up);
  EXPECT_EQ(Find<QWidget>("Main_Image_A")->pos(), a);
  Click("Main_Image_Remap");
  Settle();
  ASSERT_EQ(Page(), 3);
  EXPECT_EQ(Find<QWidget>("Remap_Image_DUp")->pos(), up);
  EXPECT_EQ(Find<QWidget>("Remap_Image_A")->pos(), a);
  Click("Remap_Image_Home");
  Settle();
  Click("Main_Image_Turbo");
  Settle();
  ASSERT_EQ(Page(), 4);
  EXPECT_EQ(Find<QWidget>("Turbo_Image_DUp")->pos(), up);
  EXPECT_EQ(Find<QWidget>("Turbo_Image_A")->pos(), a);
}

TEST_F(LayoutTest, AllDefaultThenHomeKeepsTheSavedLayout) {
  OpenLayout();
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();

  Click("Layout_Image_All_Default");
  Settle();
  EXPECT_TRUE(probe().edit().changes_pending);
  for (int k = 0; k < 14; ++k) {
    const Position& p = DefaultLayoutPositions[0][kKeys[k].code];
    EXPECT_EQ(Key(k)->pos(), QPoint(p.x, p.y)) << kKeys[k].name;
  }
  Click("Layout_Image_Home");
  Settle();
  ASSERT_EQ(Page(), 2);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  EXPECT_EQ(form->model().layout_positions[0], SpacedLayout());

  Click("Main_Image_Layout");  // the next entry starts again from the saved arrangement
  Settle();
  ASSERT_EQ(Page(), 5);
  EXPECT_EQ(Key(0)->pos(), QPoint(58, 250));
  EXPECT_FALSE(probe().edit().changes_pending);
}

TEST_F(LayoutTest, AllDefaultThenConfirmSavesTheDefaultsOfBothLayouts) {
  OpenLayout();
  Click("Layout_Image_All_Default");
  Settle();
  Click("Layout_Label_Save");
  Settle();
  ASSERT_EQ(Page(), 2);
  EXPECT_EQ(StoredButtonLayout(SettingsPath(), 0), DefaultLayoutPositions[0]);
  EXPECT_EQ(StoredButtonLayout(SettingsPath(), 1), DefaultLayoutPositions[1]);
}

// --- live highlight ---

TEST_F(LayoutTest, HeldKeyLightsItsMappedPictureExceptWhileDragging) {
  board.SetKey(0, 4, 14, false, 20);  // the up key sends A
  OpenLayout();
  ASSERT_TRUE(probe().layout_live_poll()->isActive());
  EXPECT_FALSE(probe().main_live_poll()->isActive());

  board.held_keys = 1u << 4;
  ASSERT_TRUE(Tick(probe().layout_live_poll()));
  EXPECT_EQ(Key(0)->pictureName, "PNG_BUTTON_A_MARK");
  EXPECT_EQ(Key(1)->pictureName, "PNG_BUTTON_DLEFT");

  Press(CentreOf(1));  // a drag starts from unlit pictures and keeps them so
  EXPECT_EQ(Key(0)->pictureName, "PNG_BUTTON_A");
  ASSERT_TRUE(Tick(probe().layout_live_poll()));
  Move({300, 330});
  ASSERT_TRUE(Tick(probe().layout_live_poll()));
  EXPECT_EQ(Key(0)->pictureName, "PNG_BUTTON_A");
  Release({300, 330});

  Tick(probe().layout_live_poll());
  EXPECT_EQ(Key(0)->pictureName, "PNG_BUTTON_A_MARK");
  board.held_keys = 0;
  Tick(probe().layout_live_poll());
  EXPECT_EQ(Key(0)->pictureName, "PNG_BUTTON_A");

  // The real timer does the same within its 30 ms tick.
  board.held_keys = 1u << 14;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Key(6)->pictureName == "PNG_BUTTON_A_MARK"; }, 500));
}

// --- a press while All Default is pending ---

// The reset runs 50 ms after its click; a drag begun in between must not outlive it.
TEST_F(LayoutTest, AllDefaultEndsADragBegunWhileItWasPending) {
  OpenLayout();
  Click("Layout_Image_All_Default");
  Press(CentreOf(6));
  ASSERT_TRUE(Screen().dragging);
  Settle();  // the reset runs
  EXPECT_FALSE(Screen().dragging);
  EXPECT_EQ(probe().edit().selected_key, -1);
  EXPECT_FALSE(DragImage()->isVisible());
  const std::vector<QPoint> defaults = Positions();
  Move(CentreOf(0));
  Release(CentreOf(0));
  EXPECT_EQ(Positions(), defaults);
  EXPECT_TRUE(IndicatorVisible(false));
}

// --- the keyboard ---

TEST_F(LayoutTest, KeyboardMoveWithCtrlArrowsThenConfirmStoresThePosition) {
  WriteSettings(SettingsText(SpacedLayout(), StickLayout()));
  Start();
  Settle();
  UseKeyboard();
  TabTo("Main_Image_Layout");
  KeyClick(Qt::Key_Return);
  Settle();
  ASSERT_EQ(Page(), 5);

  TabTo("Layout_Image_A");
  const QPoint start = Key(6)->pos();
  KeyClick(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Key(6)->pos(), start + QPoint(1, 0));
  KeyClick(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Key(6)->pos(), start + QPoint(1, 10));
  EXPECT_FALSE(DragImage()->isVisible());
  EXPECT_EQ(Focused(), "Layout_Image_A");
  EXPECT_TRUE(Key(6)->FocusRingShown());

  TabTo("Layout_Label_Save");
  KeyClick(Qt::Key_Return);
  Settle();
  ASSERT_EQ(Page(), 2);
  LayoutPositions expected = SpacedLayout();
  expected[14] = {expected[14].x + 1, expected[14].y + 10};
  EXPECT_EQ(StoredButtonLayout(SettingsPath(), 0), expected);
}

TEST_F(LayoutTest, KeyboardMovesKeepTheDragsMarginsAndSwapRule) {
  OpenLayout();
  UseKeyboard();
  // Left edge: the first key sits at x 58, the area's margin; a move left changes nothing.
  TabTo("Layout_Image_DUp");
  const QPoint first = Key(0)->pos();
  KeyClick(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Key(0)->pos(), first);
  // Bottom: dropped pictures keep 50 px above the area's bottom, as a drop does.
  for (int i = 0; i < 30; ++i) KeyClick(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Key(0)->pos().y(), kZoneOrigin.y() + 385 - Key(0)->height() / 2 - 50);

  // Steps right until it touches the next key of its row: the two swap, as a drag would.
  OpenLayout();
  TabTo("Layout_Image_DUp");
  const QPoint left = Key(1)->pos();
  QPoint before_step = Key(0)->pos();
  for (int i = 0; i < 20 && Key(0)->pos() != left; ++i) {
    before_step = Key(0)->pos();
    KeyClick(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  }
  EXPECT_EQ(Key(0)->pos(), left);
  EXPECT_EQ(Key(1)->pos(), before_step);  // where the moved key was when the step began
}

TEST_F(LayoutTest, EnterOnOneKeyThenAnotherSwapsThem) {
  OpenLayout();
  UseKeyboard();
  const std::vector<QPoint> start = Positions();
  TabTo("Layout_Image_DUp");
  KeyClick(Qt::Key_Return);
  EXPECT_EQ(Key(0)->pictureName, "PNG_BUTTON_DUP_MARK");
  EXPECT_TRUE(Key(0)->IsChosen());
  EXPECT_EQ(probe().edit().selected_key, 0);
  KeyClick(Qt::Key_Right);  // arrows move the focus between keys
  EXPECT_EQ(Focused(), "Layout_Image_DLeft");
  KeyClick(Qt::Key_Space);
  EXPECT_EQ(Key(0)->pos(), start[1]);
  EXPECT_EQ(Key(1)->pos(), start[0]);
  EXPECT_EQ(Key(0)->pictureName, "PNG_BUTTON_DUP");
  EXPECT_FALSE(Key(0)->IsChosen());
  EXPECT_EQ(probe().edit().selected_key, -1);
  EXPECT_TRUE(probe().edit().changes_pending);

  KeyClick(Qt::Key_Return);  // the same key twice withdraws the choice
  KeyClick(Qt::Key_Return);
  EXPECT_EQ(Key(1)->pos(), start[0]);
  EXPECT_EQ(probe().edit().selected_key, -1);
}
