#include "layout_screen.h"

#include <QKeyEvent>
#include <QPainter>

#include "config/tables.h"
#include "editing_kit.h"
#include "kit.h"
#include "screen_host.h"

// The picture that follows the cursor during a drag: a see-through copy of the dragged key.
// It never takes the mouse, so the arrangement area keeps receiving the drag's events.
class DragImage : public QWidget {
 public:
  explicit DragImage(QWidget* page) : QWidget(page) {
    setObjectName("m_imgDrag");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
  void Start(const QPixmap& picture, QSize size, QPoint top_left) {
    picture_ = picture;
    setGeometry(QRect(top_left, size));
    raise();
    show();
    update();
  }
  void End() {
    hide();
    picture_ = QPixmap();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setOpacity(kOpacity);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  static constexpr double kOpacity = 0.6;
  QPixmap picture_;
};

namespace {

// The arrangement area, in page coordinates.
constexpr QRect kMoveZone(48, 152, 641, 385);
// Margins that keep a dragged picture inside the area.
constexpr int kLeftTopMargin = 10;
constexpr int kRightMargin = 50;
constexpr int kMoveBottomMargin = 32;
constexpr int kDropBottomMargin = 50;

// The key pictures in hit-test and search order, with the ButtonCode each shows.
constexpr std::array<KeyPlace, LayoutScreen::kKeyPictures> kKeyPictureSpecs = {{
    {"Layout_Image_DUp", 4},
    {"Layout_Image_DLeft", 7},
    {"Layout_Image_DDown", 6},
    {"Layout_Image_DRight", 5},
    {"Layout_Image_X", 15},
    {"Layout_Image_Y", 12},
    {"Layout_Image_A", 14},
    {"Layout_Image_B", 13},
    {"Layout_Image_RB", 11},
    {"Layout_Image_LB", 10},
    {"Layout_Image_RT", 9},
    {"Layout_Image_LT", 8},
    {"Layout_Image_RSB", 2},
    {"Layout_Image_LSB", 1},
}};


// The profile label is never shown; the fonts of the labels without one come with their texts.
const HeaderDesign kHeader = {
    "Layout_Image_BKG",
    "Layout_Image_Logo",
    {57, 57},
    "PNG_LAYOUT_LOGO",
    {"Layout_Label_Console", {153, 53, 268, 27}, kLeft, Qt::white, "Arial Black", 19},
    {"Layout_Label_Profile", {380, 55, 270, 27}, kRight, Qt::white, nullptr, 0, false, true},
    {"Layout_Label_Function_Hint", {155, 86, 513, 58}, kLeft, Qt::white, "Arial", 12},
};

// The captions stay centred under their buttons but are 20 px wider and 6 px taller than the
// buttons' 117 x 24, so "All Default" and the Chinese glyphs are not cut (as on the remap screen).
const FooterDesign kFooter = {
    {"Layout_Image_Home", {52, 572}, "PNG_REMAP_HOME", {"Layout_Label_Home", {42, 695, 137, 30}, kCentredTop}},
    {"Layout_Image_All_Default", {182, 572}, "PNG_REMAP_ALL_DEFAULT",
     {"Layout_Label_All_Default", {172, 695, 137, 30}, kCentredTop}},
    "Layout_Image_Save",
    {744, 595},
    {"Layout_Label_Save", {744, 598, 230, 90}, Qt::AlignCenter},
};

const ControlText kControlTexts[] = {
    {"Layout_Image_Home", QT_TRANSLATE_NOOP("Korvo", "Home")},
    {"Layout_Image_All_Default", QT_TRANSLATE_NOOP("Korvo", "All Default")},
};

// Steps of a keyboard move, in pixels.
constexpr int kKeyboardStep = 1;
constexpr int kKeyboardShiftStep = 10;

const LabelDesign kSwappableLabel = {"Layout_Label_Swappable", {723, 159, 251, 71}, Qt::AlignCenter};

const std::array<LabelText, 5> kTexts = {{
    {"Layout_Label_Function_Hint",
     QT_TRANSLATE_NOOP("Korvo",
                       "1. Press and hold the button to move and adjust the layout.\n"
                       "2. Overlapping buttons can swap layout positions."),
     {"微軟正黑體", 11, true}, {"Arial Black", 10, false}},
    {"Layout_Label_Home", QT_TRANSLATE_NOOP("Korvo", "Home"), {"微軟正黑體", 16, true}, {"Arial Black", 16, false}},
    {"Layout_Label_All_Default", QT_TRANSLATE_NOOP("Korvo", "All Default"), {"微軟正黑體", 16, true},
     {"Arial Black", 16, false}},
    {"Layout_Label_Save", QT_TRANSLATE_NOOP("Korvo", "Confirm"), {"微軟正黑體", 24, true}, {"Arial Black", 24, false}},
    {"Layout_Label_Swappable", QT_TRANSLATE_NOOP("Korvo", "Swappable"), {"微軟正黑體", 24, true},
     {"Arial Black", 24, true}},
}};

// Bounds with right = left + width and bottom = top + height.
struct Box {
  int left, top, right, bottom;
};

Box BoxAt(QPoint top_left, int width, int height) {
  return {top_left.x(), top_left.y(), top_left.x() + width, top_left.y() + height};
}

Box BoxOf(const QWidget* control) { return BoxAt(control->pos(), control->width(), control->height()); }

// Rectangles that only touch along an edge overlap as well.
bool Overlaps(const Box& a, const Box& b) {
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

void SwapPlaces(QWidget* a, QWidget* b) {
  const QPoint former = a->pos();
  a->move(b->pos());
  b->move(former);
}

// The key pictures are discs filling their boxes: two keys lie over one another when their discs
// do, that is when their centres are closer than the mean of their widths. Boxes that only share a
// corner (the default arrangement's direction keys) do not count.
bool DiscsOverlap(const Box& a, const Box& b) {
  const int ax = a.left + a.right, ay = a.top + a.bottom;  // centres, doubled
  const int bx = b.left + b.right, by = b.top + b.bottom;
  const int reach = (a.right - a.left) + (b.right - b.left);  // the sum of the widths: doubled radii
  const long dx = ax - bx, dy = ay - by;
  return dx * dx + dy * dy < long(reach) * reach;
}

bool Contains(const Box& box, QPoint p) {
  return box.left <= p.x() && p.x() < box.right && box.top <= p.y() && p.y() < box.bottom;
}

}  // namespace

LayoutScreen::LayoutScreen(ScreenHost& host, EditState& edit, QWidget* page)
    : host_(host), edit_(edit), page_(page) {
  BuildControls();
}

// Controls in design order: later ones lie above earlier ones.
void LayoutScreen::BuildControls() {
  header_ = AddHeader(page_, kHeader);

  for (size_t i = 0; i < kKeyPictureSpecs.size(); ++i) {
    layout_key_images[i] = AddKeyPicture(page_, kKeyPictureSpecs[i]);
    QObject::connect(layout_key_images[i], &PictureControl::clicked, page_, [this, i] { KeyActivated(int(i)); });
  }

  // No picture: it paints nothing, so the key pictures beneath show through.
  Layout_Image_MoveZone = new PictureControl(page_, "Layout_Image_MoveZone", kMoveZone.left(), kMoveZone.top());
  Layout_Image_MoveZone->resize(kMoveZone.size());
  QObject::connect(Layout_Image_MoveZone, &PictureControl::mouseDown, page_,
                   [this](Qt::MouseButton b, QPoint p) { OnAreaPressed(b, p.x(), p.y()); });
  QObject::connect(Layout_Image_MoveZone, &PictureControl::mouseMove, page_,
                   [this](QPoint p) { OnAreaDragged(p.x(), p.y()); });
  QObject::connect(Layout_Image_MoveZone, &PictureControl::mouseUp, page_,
                   [this](Qt::MouseButton b, QPoint p) { OnAreaReleased(b, p.x(), p.y()); });

  footer_ = AddFooter(
      page_, kFooter, [this] { OnHomeClicked(); }, [this] { OnAllDefaultClicked(); }, [this] { OnSaveClicked(); });

  Layout_Image_Swap = AddPicture(page_, "Layout_Image_Swap", 708, 152, FormPicture("Layout_Image_Swap"));
  Layout_Label_Swappable = AddLabel(page_, kSwappableLabel);
  Layout_Image_Src = new PictureControl(page_, "Layout_Image_Src", 723, 236);
  Layout_Image_Dec = new PictureControl(page_, "Layout_Image_Dec", 898, 236);
  SetSwapIndicatorVisible(false);

  m_imgDrag = new DragImage(page_);
  ApplyTexts();
  PageKeys* keys = KeysOf(page_);
  keys->groups = {{layout_key_images.begin(), layout_key_images.end()}};
  keys->first = [this](QKeyEvent* event) { return KeyboardMove(event); };
}

void LayoutScreen::ApplyTexts() {
  for (const LabelText& text : kTexts)
    if (auto* label = page_->findChild<LabelControl*>(text.name)) ApplyLabelText(label, host_.language(), text);
  ApplyControlTexts(page_, kControlTexts);
}

void LayoutScreen::SetUp() {
  CancelDrag();
  Tavrel_Key_Data& model = host_.model();
  model.layout_draft = model.layout_positions;
  ShowHeader(header_, model, host_.language());
  PlacePictures(model.button_layout_type);
  for (size_t i = 0; i < layout_key_images.size(); ++i) {
    PictureControl* picture = layout_key_images[i];
    picture->Tag = kKeyPictureSpecs[i].code;
    picture->SetChosen(false);
    ShowKeyTexts(picture, picture->Tag, model.CurrentProfile().keys[picture->Tag]);
  }
  DrawPictures(false);
  ShowRoundButtons(footer_);
  ApplyTexts();
  UpdateReadingOrder();
}

// A reset ends any drag under way: the dragged key's place is gone with it. It counts as a change.
void LayoutScreen::AllDefault() {
  CancelDrag();
  host_.model().layout_draft = DefaultLayoutPositions;  // both layouts, also the one not shown
  PlacePictures(host_.model().button_layout_type);
  UpdateReadingOrder();
  edit_.key_selected = false;
  edit_.changes_pending = true;
}

void LayoutScreen::CancelDrag() {
  dragging = false;
  drag_moved = false;
  swap_pending = false;
  swap_target = -1;
  if (keyboard_swap_source >= 0) layout_key_images[keyboard_swap_source]->SetChosen(false);
  keyboard_swap_source = -1;
  edit_.selected_key = -1;
  SetSwapIndicatorVisible(false);
  EndDragImage();
}

void LayoutScreen::UpdateReadingOrder() {
  SetReadingOrder({{layout_key_images.begin(), layout_key_images.end()}, FooterControls(footer_)});
}

void LayoutScreen::LiveTick() {
  if (edit_.selected_key == -1) DrawPictures(true);
}

void LayoutScreen::PlacePictures(int layout_type) {
  const LayoutPositions& positions = host_.model().layout_draft[layout_type];
  for (PictureControl* picture : layout_key_images) {
    const Position& at = positions[ShownCode(picture->Tag)];
    picture->move(at.x, at.y);
  }
}

// Each key shows the picture of the function it sends; held keys show its "_MARK" form when
// the live highlight is asked for.
void LayoutScreen::DrawPictures(bool live_highlight) {
  const auto& keys = host_.model().CurrentProfile().keys;
  for (PictureControl* picture : layout_key_images) {
    const KeySetting& key = keys[ShownCode(picture->Tag)];
    SetNamedPicture(picture, FunctionPictureName(key.mapped_code, live_highlight && key.pressed));
  }
}

int LayoutScreen::HitPicture(QPoint page_point) const {
  for (size_t i = 0; i < layout_key_images.size(); ++i)
    if (Contains(BoxOf(layout_key_images[i]), page_point)) return int(i);
  return -1;
}

QPoint LayoutScreen::ClampedTopLeft(int x, int y, int bottom_margin) const {
  const int L = kMoveZone.left(), T = kMoveZone.top(), W = kMoveZone.width(), H = kMoveZone.height();
  int left = L + x - drag_half_width;
  int top = T + y - drag_half_height;
  if (left < L + kLeftTopMargin)
    left = L + kLeftTopMargin;
  else if (left > L + W - drag_half_width - kRightMargin)
    left = L + W - drag_half_width - kRightMargin;
  if (top < T + kLeftTopMargin)
    top = T + kLeftTopMargin;
  else if (top > T + H - drag_half_height - bottom_margin)
    top = T + H - drag_half_height - bottom_margin;
  return {left, top};
}

int LayoutScreen::FocusedKey() const {
  const QWidget* focus = page_->window()->focusWidget();
  for (size_t i = 0; i < layout_key_images.size(); ++i)
    if (layout_key_images[i] == focus) return int(i);
  return -1;
}

void LayoutScreen::OnAreaPressed(Qt::MouseButton button, int x, int y) {
  if (button != Qt::LeftButton) return;
  CancelDrag();
  const int hit = HitPicture(kMoveZone.topLeft() + QPoint(x, y));
  if (hit >= 0) StartDrag(hit);
}

void LayoutScreen::StartDrag(int index) {
  DrawPictures(false);
  PictureControl* picture = layout_key_images[index];
  const QSize image = picture->picture().deviceIndependentSize().toSize();
  edit_.selected_key = index;
  drag_half_width = image.width() / 2;
  drag_half_height = image.height() / 2;
  dragging = true;
  StartDragImage(picture);
  drag_moved = false;
}

bool LayoutScreen::KeyboardMove(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const QPoint direction = ArrowStep(event->key());
  const int index = FocusedKey();
  if (modifiers != Qt::ControlModifier || direction.isNull() || index < 0) return false;
  if (dragging) return true;  // the mouse's drag goes on undisturbed
  const int step = event->modifiers() & Qt::ShiftModifier ? kKeyboardShiftStep : kKeyboardStep;
  CancelDrag();
  StartDrag(index);
  // The drag holds the picture by its centre, in the area's coordinates.
  const QPoint centre =
      layout_key_images[index]->pos() - kMoveZone.topLeft() + QPoint(drag_half_width, drag_half_height);
  const QPoint to = centre + direction * step;
  OnAreaDragged(to.x(), to.y());
  OnAreaReleased(Qt::LeftButton, to.x(), to.y());
  return true;
}

// The first key chosen shows its pressed form; the second swaps places with it (the same key
// again withdraws the choice).
void LayoutScreen::KeyActivated(int index) {
  if (dragging) return;
  if (keyboard_swap_source < 0) {
    CancelDrag();
    DrawPictures(false);
    keyboard_swap_source = index;
    edit_.selected_key = index;  // the live highlight pauses, as during a drag
    PictureControl* picture = layout_key_images[index];
    const KeySetting& key = host_.model().CurrentProfile().keys[ShownCode(picture->Tag)];
    SetNamedPicture(picture, FunctionPictureName(key.mapped_code, true));
    picture->SetChosen(true);
    return;
  }
  const int source = keyboard_swap_source;
  CancelDrag();
  DrawPictures(false);
  if (source == index) return;
  SwapPlaces(layout_key_images[source], layout_key_images[index]);
  edit_.changes_pending = true;
  UpdateReadingOrder();
}

void LayoutScreen::OnAreaDragged(int x, int y) {
  if (!dragging) return;
  drag_moved = true;
  const QPoint top_left = ClampedTopLeft(x, y, kMoveBottomMargin);
  edit_.changes_pending = true;
  UpdateSwapTarget(top_left);
  m_imgDrag->move(top_left);
}

// The first target stays while the dragged rectangle still covers it; coming back over the
// dragged picture's own place withdraws the offer; otherwise the first picture covered wins.
void LayoutScreen::UpdateSwapTarget(QPoint top_left) {
  const Box dragged = BoxAt(top_left, 2 * drag_half_width, 2 * drag_half_height);
  if (swap_pending && Overlaps(dragged, BoxOf(layout_key_images[swap_target]))) return;
  if (swap_pending && Overlaps(dragged, BoxOf(layout_key_images[edit_.selected_key]))) {
    WithdrawSwap();
    return;
  }
  for (size_t j = 0; j < layout_key_images.size(); ++j) {
    if (int(j) == edit_.selected_key) continue;
    if (Overlaps(dragged, BoxOf(layout_key_images[j]))) {
      OfferSwap(int(j));
      return;
    }
  }
  WithdrawSwap();
}

void LayoutScreen::OfferSwap(int target) {
  swap_target = target;
  swap_pending = true;
  // The keys' own pictures (by Tag), not the functions they are mapped to.
  SetNamedPicture(Layout_Image_Src, ButtonPictureNames[ShownCode(layout_key_images[edit_.selected_key]->Tag)]);
  SetNamedPicture(Layout_Image_Dec, ButtonPictureNames[ShownCode(layout_key_images[target]->Tag)]);
  SetSwapIndicatorVisible(true);
}

void LayoutScreen::WithdrawSwap() {
  swap_target = -1;
  swap_pending = false;
  SetSwapIndicatorVisible(false);
}

void LayoutScreen::SetSwapIndicatorVisible(bool visible) {
  for (QWidget* control : {static_cast<QWidget*>(Layout_Image_Src), static_cast<QWidget*>(Layout_Image_Dec),
                           static_cast<QWidget*>(Layout_Image_Swap), static_cast<QWidget*>(Layout_Label_Swappable)})
    control->setVisible(visible);
}

void LayoutScreen::OnAreaReleased(Qt::MouseButton button, int x, int y) {
  if (!dragging || button != Qt::LeftButton) return;
  dragging = false;
  if (!drag_moved) {  // a click without movement moves nothing
    EndDragImage();
    swap_pending = false;
    edit_.selected_key = -1;
    return;
  }
  drag_moved = false;
  SetSwapIndicatorVisible(false);
  const int index = edit_.selected_key;
  PictureControl* dragged = layout_key_images[index];
  // The release point plays no part in a swap offered while moving. A drop that would leave the
  // key over another swaps the two as well: a quick drag may not have moved over the other at all.
  const QPoint drop = ClampedTopLeft(x, y, kDropBottomMargin);
  const int partner = swap_pending ? swap_target : KeyUnder(index, QRect(drop, dragged->size()));
  swap_pending = false;
  swap_target = -1;
  EndDragImage();
  if (partner >= 0) {
    SwapPlaces(dragged, layout_key_images[partner]);
    if (LiesOverAnother(index) || LiesOverAnother(partner)) SwapPlaces(dragged, layout_key_images[partner]);
  } else {
    dragged->move(drop);  // no key under the drop: it lies over none
  }
  edit_.selected_key = -1;
  UpdateReadingOrder();
}

int LayoutScreen::KeyUnder(int index, QRect rect) const {
  const Box box = BoxAt(rect.topLeft(), rect.width(), rect.height());
  for (size_t j = 0; j < layout_key_images.size(); ++j)
    if (int(j) != index && DiscsOverlap(box, BoxOf(layout_key_images[j]))) return int(j);
  return -1;
}

bool LayoutScreen::LiesOverAnother(int index) const {
  return KeyUnder(index, layout_key_images[index]->geometry()) >= 0;
}

void LayoutScreen::StartDragImage(PictureControl* picture) {
  m_imgDrag->Start(picture->picture(), picture->size(), picture->pos());
}

void LayoutScreen::EndDragImage() { m_imgDrag->End(); }

void LayoutScreen::OnHomeClicked() {
  host_.RequestAction(LayoutHome, footer_.home, "PNG_REMAP_HOME_MARK");
}

void LayoutScreen::OnAllDefaultClicked() {
  host_.RequestAction(LayoutAllDefault, footer_.reset, "PNG_REMAP_ALL_DEFAULT_MARK");
}

// Confirm: the positions shown become the draft of the layout in use, under each key's own code.
void LayoutScreen::OnSaveClicked() {
  if (!edit_.changes_pending || host_.ActionUnderWay()) return;
  auto& draft = host_.model().layout_draft[host_.model().button_layout_type];
  for (const PictureControl* picture : layout_key_images)
    draft[ShownCode(picture->Tag)] = {picture->x(), picture->y()};
  host_.RequestAction(LayoutSave, footer_.save, "PNG_BUTTON_SAVE_MARK");
}
