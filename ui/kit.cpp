/*
 * Supplies the picture and label controls that pages are built from, with the pictures, fonts,
 * translated texts and keyboard handling they share. Pictures are looked up by name, decoded on
 * demand and kept in one cache, which also holds keys with a ring painted on. Mouse and keyboard
 * both end in a control's clicked signal, and a screen reader's press action takes the keyboard's
 * path through Activate. Keys that a control ignores travel up to its page, where PageKeys tries
 * its hooks and then arrow movement. The focus ring depends on a flag of the window, so code that
 * moves focus for the keyboard sets that flag too.
 */
#include "kit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <climits>

#include "config/message.h"
#include "config/ui_language.h"

namespace {

// Shared by plain and ringed pictures. Plain ones are stored under their resource path, which
// starts with ":/", and ringed ones under "key:", so the two kinds cannot collide.
QHash<QString, QPixmap>& PictureCache() {
  static QHash<QString, QPixmap> cache;
  return cache;
}

// Counts attempts, not successes: a missing picture is not cached, so each request for it adds one
// more.
int decode_count = 0;

// Decodes a resource, preferring its "@2x" form on high-density screens (the image reader
// gives that form a device pixel ratio of 2, so its logical size stays the same).
QPixmap Decode(const QString& path) {
  ++decode_count;
  // The application's ratio is that of its densest screen. Without a "@2x" form the plain picture
  // is used, so a resource may come in one size only.
  if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
    QImage dense(path + "@2x");
    if (!dense.isNull()) return QPixmap::fromImage(dense);
  }
  return QPixmap::fromImage(QImage(path));
}

// A missing picture is not cached, so a resource registered later is still found.
QPixmap CachedPicture(const QString& path) {
  auto& cache = PictureCache();
  if (auto it = cache.constFind(path); it != cache.constEnd()) return *it;
  QPixmap picture = Decode(path);
  if (!picture.isNull()) cache.insert(path, picture);
  return picture;
}

// A string_view need not end in a null character, so its length is passed along.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString KeyPictureName(std::string_view name, bool ring) { return ToQString(name) + (ring ? "+RING" : ""); }

// The designed families and what stands in for them on a Linux desktop.
struct FontFamily {
  // The key FindFamily compares byte for byte; the list after it is tried in order until an
  // installed family is found.
  const char* name;
  QStringList families;
  QFont::Weight regular;  // the face's own weight when not made bold
};

const std::array<FontFamily, 8> kFontFamilies = {{
    {"微軟正黑體", {"微軟正黑體", "Microsoft JhengHei", "Noto Sans CJK TC", "Noto Sans CJK JP"}, QFont::Normal},
    {"微软雅黑", {"微软雅黑", "Microsoft YaHei", "Noto Sans CJK SC"}, QFont::Normal},
    {"メイリオ", {"メイリオ", "Meiryo", "Noto Sans CJK JP"}, QFont::Normal},
    {"맑은 고딕", {"맑은 고딕", "Malgun Gothic", "Noto Sans CJK KR"}, QFont::Normal},
    // Arial Black is a black face by design; asking for that weight keeps the stand-in heavy.
    {"Arial Black", {"Arial Black", "DejaVu Sans"}, QFont::Black},
    {"Arial", {"Arial", "Liberation Sans", "DejaVu Sans"}, QFont::Normal},
    {"Courier New", {"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, QFont::Normal},
    {"Tahoma", {"Tahoma", "DejaVu Sans"}, QFont::Normal},
}};

// The design's CJK family and the family each CJK language sets it in.
constexpr char kDesignCjkFamily[] = "微軟正黑體";
struct LanguageCjkFamily {
  int language;
  const char* family;
};
constexpr LanguageCjkFamily kLanguageCjkFamilies[] = {
    {kSimplifiedChinese, "微软雅黑"},
    {kJapanese, "メイリオ"},
    {kKorean, "맑은 고딕"},
};

const FontFamily* FindFamily(const char* name) {
  for (const auto& family : kFontFamilies)
    if (qstrcmp(family.name, name) == 0) return &family;
  return nullptr;
}

// The ring's colours: a bright line on a dark edge, clear on the dark art and on light pictures.
const QColor kRingLine(255, 214, 0);
const QColor kRingEdge(0, 0, 0, 200);
// Half the width of the 5 pixel edge pen. A stroke is centred on its path, so this inset puts its
// outer side on the control's border instead of having it clipped.
constexpr qreal kRingInset = 2.5;
constexpr qreal kRingRadius = 6;

// What a screen reader gets from a picture control or label: a button with a press action when
// it is a Tab stop, else a graphic or a static text; a label without a name of its own is named
// by its text.
class KitControlAccessible : public QAccessibleWidget {
 public:
  explicit KitControlAccessible(KitControl* control) : QAccessibleWidget(control) {}

  QAccessible::Role role() const override {
    // Worked out at each query, so a control made focusable later turns into a button without
    // further notice.
    if (control()->IsFocusable()) return QAccessible::Button;
    return qobject_cast<const LabelControl*>(control()) ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (control()->IsChoice()) {
      state.checkable = true;
      state.checked = control()->IsChosen();
    }
    return state;
  }
  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    // A name set on the control wins. Otherwise simplified() turns line breaks, tabs and runs of
    // spaces into single spaces, so a label of several lines is read as one.
    if (t == QAccessible::Name && text.isEmpty())
      if (const auto* label = qobject_cast<const LabelControl*>(control())) text = label->text().simplified();
    return text;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (control()->IsFocusable()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    // The same condition as in actionNames: a control that is no Tab stop neither offers the press
    // nor obeys it.
    if (name == pressAction() && control()->IsFocusable()) {
      control()->Activate();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    // Keep in step with IsActivationKey, which decides what the keys really do.
    if (name == pressAction()) return {QStringLiteral("Space"), QStringLiteral("Return")};
    return QAccessibleWidget::keyBindingsForAction(name);
  }

 private:
  KitControl* control() const { return static_cast<KitControl*>(widget()); }
};

QAccessibleInterface* KitAccessibleFactory(const QString& class_name, QObject* object) {
  // Qt asks with the class name of the object and then of each base class in turn, so picture and
  // label controls are both caught here under their common base. A null answer lets the search go
  // on.
  if (class_name != QLatin1String("KitControl")) return nullptr;
  auto* control = qobject_cast<KitControl*>(object);
  return control ? new KitControlAccessible(control) : nullptr;
}

void InstallAccessibleFactoryOnce() {
  // The static's initialiser runs once, when the first control is built; both control constructors
  // call this.
  static const bool installed = [] {
    QAccessible::installFactory(KitAccessibleFactory);
    return true;
  }();
  (void)installed;
}

// The keypad's Enter carries the keypad modifier, so that one is masked out. With Shift, Ctrl or
// Alt the key is not an activation and passes on to the page.
bool IsActivationKey(const QKeyEvent& event) {
  const int key = event.key();
  return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
         (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

QPixmap NamedPicture(std::string_view name) { return CachedPicture(":/" + ToQString(name)); }

// Form pictures have their own resource folder, so a name may appear both here and in NamedPicture
// without sharing a cache entry.
QPixmap FormPicture(std::string_view name) { return CachedPicture(":/form/" + ToQString(name)); }

QPixmap KeyPicture(std::string_view name, bool ring) {
  if (!ring) return NamedPicture(name);
  auto& cache = PictureCache();
  const QString key = "key:" + KeyPictureName(name, ring);
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  // A copy that shares its pixels with the cached plain picture until the painter opens on it.
  // Painting then detaches it, so the plain picture stays without a ring.
  QPixmap combined = NamedPicture(name);
  const QPixmap ring_picture = NamedPicture("PNG_ROUND_RED");
  // Not cached in this case, so the ring is tried again at the next call; until then the key shows
  // plain, or null if the key itself is missing.
  if (combined.isNull() || ring_picture.isNull()) return combined;
  {
    // The inner block ends the painter before the finished pixmap is copied into the cache.
    QPainter painter(&combined);
    // Drawn at the ring's own logical size over the top-left corner.
    painter.drawPixmap(QRectF(QPointF(0, 0), ring_picture.deviceIndependentSize()), ring_picture,
                       QRectF(ring_picture.rect()));
  }
  cache.insert(key, combined);
  return combined;
}

int NamedPictureDecodeCount() { return decode_count; }

// --- KitControl ---

void KitControl::SetFocusable(bool focusable) { setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus); }

// Qt sets this window flag when Tab moves the focus; FocusByKeyboard and PageKeys set it for the
// other keys. Focus gained by a mouse click alone therefore shows no ring.
bool KitControl::FocusRingShown() const {
  return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void KitControl::SetChosen(bool chosen) {
  // The first call counts as a change even with false, because it is what makes the control a
  // choice.
  const bool changed = !choice_ || chosen_ != chosen;
  choice_ = true;
  chosen_ = chosen;
  if (!changed) return;
  QAccessible::State state;
  // In this event the flag names which state changed, not its new value, so it is true for
  // unchoosing as well. The reader then fetches the value from state().
  state.checked = true;
  QAccessibleStateChangeEvent event(this, state);
  QAccessible::updateAccessibility(&event);
}

void KitControl::keyPressEvent(QKeyEvent* event) {
  if (!IsActivationKey(*event)) {
    // The base class ignores the key, which sends it on to the parent widgets and so to the
    // PageKeys filter on the page.
    QWidget::keyPressEvent(event);
    return;
  }
  // Holding the key down acts once; the repeats are still accepted so that they don't reach the
  // page.
  if (!event->isAutoRepeat()) Activate();
  event->accept();
}

void KitControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void KitControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void KitControl::PaintFocusRing(QPainter& painter) const {
  if (!FocusRingShown()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const QRectF ring = QRectF(rect()).adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset);
  // The wide dark stroke goes first and the 2.5 pixel line on top of its middle, which leaves 1.25
  // pixels of dark on either side.
  painter.setPen(QPen(kRingEdge, 5));
  painter.drawRoundedRect(ring, kRingRadius, kRingRadius);
  painter.setPen(QPen(kRingLine, 2.5));
  painter.drawRoundedRect(ring, kRingRadius, kRingRadius);
  painter.restore();
}

// --- PictureControl ---

PictureControl::PictureControl(QWidget* page, const char* name, int left, int top, int tag)
    : KitControl(page), Tag(tag) {
  InstallAccessibleFactoryOnce();
  setObjectName(name);
  move(left, top);
  // Takes no room until SetPicture gives the control its picture's size.
  resize(0, 0);
}

void PictureControl::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  // Sized in logical pixels: a "@2x" picture of 200 by 100 pixels makes a control of 100 by 50.
  resize(picture.deviceIndependentSize().toSize());
  update();
}

void PictureControl::Activate() {
  // Plays a whole left click in the order the mouse gives it, so handlers of mouseDown, mouseUp or
  // clicked all work from the keyboard.
  const QPoint centre = rect().center();
  emit mouseDown(Qt::LeftButton, centre);
  emit mouseUp(Qt::LeftButton, centre);
  emit clicked();
}

void PictureControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  PaintFocusRing(painter);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  // Any press sets this anew: pressing another button while the left one is held cancels the
  // click.
  left_pressed_ = event->button() == Qt::LeftButton;
  emit mouseDown(event->button(), event->position().toPoint());
}

// The second press of a double click is a press, not the start of another click.
void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click thus gives mouseDown and mouseUp twice but clicked once.
  left_pressed_ = false;
  emit mouseDown(event->button(), event->position().toPoint());
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) { emit mouseMove(event->position().toPoint()); }

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Decided before the flag is cleared. Releasing outside the control gives up the click, yet
  // mouseUp is still sent so that a pressed look can be undone.
  const bool click = event->button() == Qt::LeftButton && left_pressed_ && rect().contains(pos);
  if (event->button() == Qt::LeftButton) left_pressed_ = false;
  emit mouseUp(event->button(), pos);
  if (click) emit clicked();
}

void SetNamedPicture(PictureControl* control, std::string_view name) {
  control->SetPicture(NamedPicture(name));
  control->pictureName = ToQString(name);
}

PictureControl* AddPicture(QWidget* page, const char* name, int left, int top, std::string_view picture, int tag) {
  auto* control = new PictureControl(page, name, left, top, tag);
  SetNamedPicture(control, picture);
  return control;
}

// For a picture that has no name to record: pictureName is left untouched.
PictureControl* AddPicture(QWidget* page, const char* name, int left, int top, const QPixmap& picture) {
  auto* control = new PictureControl(page, name, left, top);
  control->SetPicture(picture);
  return control;
}

void SetKeyPicture(PictureControl* control, std::string_view name, bool ring) {
  control->SetPicture(KeyPicture(name, ring));
  control->pictureName = KeyPictureName(name, ring);
}

// --- LabelControl ---

LabelControl::LabelControl(QWidget* page, const char* name, QRect box, Qt::Alignment alignment, QColor color)
    : KitControl(page), color_(color), alignment_(alignment) {
  InstallAccessibleFactoryOnce();
  setObjectName(name);
  setGeometry(box);
}

// The label's box does not follow its text; a caller with more lines than fit has to set the
// geometry itself.
void LabelControl::SetText(const QString& text) {
  text_ = text;
  update();
}

void LabelControl::SetColor(QColor color) {
  color_ = color;
  update();
}

void LabelControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!text_.isEmpty()) {
    painter.setFont(font());
    painter.setPen(color_);
    QTextOption option(alignment_);
    // Only the line breaks in the text start a new line; whatever is wider than the box is cut off
    // at its edge.
    option.setWrapMode(QTextOption::NoWrap);
    // Tab stops are eight average characters apart, so indented lines scale with the font.
    option.setTabStopDistance(8 * QFontMetricsF(font()).averageCharWidth());
    painter.drawText(QRectF(rect()), text_, option);
  }
  PaintFocusRing(painter);
}

void LabelControl::mousePressEvent(QMouseEvent* event) {
  left_pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// The second press of a double click is a press, not the start of another click.
void LabelControl::mouseDoubleClickEvent(QMouseEvent* event) {
  left_pressed_ = false;
  event->accept();
}

void LabelControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = left_pressed_ && rect().contains(event->position().toPoint());
  // Cleared before the signal goes out, so the label is already at rest when the handler runs.
  left_pressed_ = false;
  if (click) emit clicked();
}

LabelControl* AddLabel(QWidget* page, const LabelDesign& design) {
  auto* label = new LabelControl(page, design.name, design.box, design.alignment, design.color);
  // This size is in pixels, unlike the points of a LabelText. Without a family the label keeps the
  // font it inherits.
  if (design.family) label->setFont(LabelFontOf(design.family, design.pixels, design.bold));
  if (design.hidden) label->hide();
  return label;
}

// --- fonts and texts ---

int PointsToPixels(int points) { return qRound(points * 96.0 / 72.0); }

// A pixel size keeps the text in proportion to the fixed layout whatever the screen's DPI setting.
QFont LabelFontOf(const char* family, int pixel_size, bool bold) {
  QFont font;
  const FontFamily* known = FindFamily(family);
  if (known) {
    font.setFamilies(known->families);
  } else {
    font.setFamily(QString::fromUtf8(family));
  }
  font.setPixelSize(pixel_size);
  // Bold never makes a face lighter: Arial goes from 400 to 700, while Arial Black stays at 900
  // either way.
  font.setWeight(bold ? qMax(QFont::Bold, known ? known->regular : QFont::Normal)
                      : (known ? known->regular : QFont::Normal));
  return font;
}

const char* LanguageFamily(const char* family, int ui_language) {
  // Only the design's CJK family depends on the language: for kJapanese it becomes "メイリオ", while
  // "Arial Black" comes back as it is. Languages without a row keep the design's family.
  if (qstrcmp(family, kDesignCjkFamily) != 0) return family;
  for (const LanguageCjkFamily& row : kLanguageCjkFamilies)
    if (row.language == ui_language) return row.family;
  return family;
}

// Returns the source text itself when there is no translation. The result is a plain string, so
// texts must be applied again after a language change.
QString Tr(const char* source) { return QCoreApplication::translate(kTextContext, source); }

QString BoundedText(const QString& text) { return QString::fromStdString(Bounded(text.toStdString())); }

void ApplyLabelText(LabelControl* label, int ui_language, const LabelText& text) {
  const LabelFont& font = IsCjkLanguage(ui_language) ? text.cjk_font : text.latin_font;
  label->SetText(Tr(text.text));
  // Points become pixels at 96 per inch: 18 points give 24 pixels, and 14 give 18.67, rounded to
  // 19.
  label->setFont(LabelFontOf(LanguageFamily(font.family, ui_language), PointsToPixels(font.points), font.bold));
}

// --- keyboard and screen readers ---

void SetAccessibleNameOnce(QWidget* control, const QString& name) {
  // Setting a name can notify screen readers, so applying the same texts again stays silent.
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

void SetToolTipText(QWidget* control, const QString& text) {
  // Qt would render a tooltip that looks like markup as rich text; converting it first shows the
  // characters as written.
  control->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text);
}

void ApplyControlTexts(QWidget* page, std::span<const ControlText> texts) {
  for (const ControlText& text : texts) {
    auto* control = page->findChild<QWidget*>(QString::fromUtf8(text.name));
    // One table may list controls this page lacks. A row without a tooltip leaves the present one
    // alone.
    if (!control) continue;
    SetAccessibleNameOnce(control, Tr(text.accessible));
    if (text.tooltip) SetToolTipText(control, Tr(text.tooltip));
  }
}

namespace {

// The controls by rows, each row left to right.
std::vector<KitControl*> InRows(std::vector<KitControl*> controls) {
  // Geometry is relative to the parent widget, so the controls compared here need a common parent
  // and their final positions.
  auto centre = [](const QWidget* w) { return w->geometry().center(); };
  std::stable_sort(controls.begin(), controls.end(),
                   [&](const QWidget* a, const QWidget* b) { return centre(a).y() < centre(b).y(); });
  for (auto row = controls.begin(); row != controls.end();) {
    const int first_y = centre(*row).y();
    // With a first control 40 high centred at y 100, the row takes centres down to 120; one at 121
    // starts the next row.
    const int tolerance = (*row)->height() / 2;
    // Measured from the row's first control, not from the one before, so a slanting line of
    // controls cannot chain into a single row. The first is at distance 0 and never ends its own
    // row, so the loop always advances.
    auto end = std::find_if(row, controls.end(),
                            [&](const QWidget* w) { return centre(w).y() - first_y > tolerance; });
    std::stable_sort(row, end, [&](const QWidget* a, const QWidget* b) { return centre(a).x() < centre(b).x(); });
    row = end;
  }
  return controls;
}

bool IsTabStopOn(const QWidget* page, const QWidget* w) {
  // isVisibleTo ignores whether the page itself is shown, so the test also works while the page is
  // still hidden.
  return page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled();
}

// Unit steps of the arrow keys.
struct Arrow {
  int key;
  int dx;
  int dy;
};
constexpr std::array<Arrow, 4> kArrows = {{
    {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}}};

const Arrow* FindArrow(int key) {
  for (const Arrow& arrow : kArrows)
    if (arrow.key == key) return &arrow;
  return nullptr;
}

}  // namespace

// A null point means the key is no arrow, and callers test for that. Down is +1, as y grows
// downwards.
QPoint ArrowStep(int key) {
  const Arrow* arrow = FindArrow(key);
  return arrow ? QPoint(arrow->dx, arrow->dy) : QPoint();
}

// The panels' order comes first, then the rows within each. The last control of one panel leads to
// the first of the next, since previous carries over. The order is fixed at the call, so place the
// controls beforehand.
void SetReadingOrder(const std::vector<std::vector<KitControl*>>& panels) {
  KitControl* previous = nullptr;
  for (const auto& panel : panels)
    for (KitControl* control : InRows(panel)) {
      control->SetFocusable(true);
      if (previous) QWidget::setTabOrder(previous, control);
      previous = control;
    }
}

void FocusPage(QWidget* page) {
  const QWidget* focus = page->window()->focusWidget();
  if (focus && IsTabStopOn(page, focus)) return;
  // The page remembers which of its widgets last had focus, so coming back returns there if it is
  // still a Tab stop.
  QWidget* target = page->focusWidget();
  if (!target || !IsTabStopOn(page, target)) {
    target = nullptr;
    // The focus chain is a ring, so meeting the page again means that it has no Tab stop; focus
    // then stays where it was.
    for (QWidget* w = page->nextInFocusChain(); w != page && !target; w = w->nextInFocusChain())
      if (IsTabStopOn(page, w)) target = w;
  }
  if (target) target->setFocus(Qt::OtherFocusReason);
}

void FocusByKeyboard(QWidget* control) {
  // Moving the focus alone would leave the flag that FocusRingShown tests as it was.
  control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  control->setFocus(Qt::TabFocusReason);
}

KitControl* NeighbourTowards(const std::vector<KitControl*>& group, const QWidget* from, int arrow_key) {
  const QPoint step = ArrowStep(arrow_key);
  if (step.isNull()) return nullptr;
  const QPoint origin = from->geometry().center();
  KitControl* best = nullptr;
  int best_score = INT_MAX;
  for (KitControl* control : group) {
    if (control == from || !control->isVisible()) continue;
    const QPoint d = control->geometry().center() - origin;
    const int along = QPoint::dotProduct(d, step);
    // The distance at right angles to the arrow: for Left and Right it is the difference in y, for
    // Up and Down that in x.
    const int across = std::abs(d.x() * step.y()) + std::abs(d.y() * step.x());
    if (along <= 0 || 3 * along < across) continue;  // nothing that way: a control far to the side is not "left"
    // For Right, a control 100 ahead scores 100 and beats one 40 ahead and 40 down, which scores
    // 40 + 80 = 120. One 20 ahead and 70 down was dropped above, as 60 is less than 70. On a tie
    // the earlier one in the group wins.
    const int score = along + 2 * across;  // straight ahead before sideways
    if (score < best_score) {
      best_score = score;
      best = control;
    }
  }
  return best;
}

// A child of the page, so it is deleted along with it; the other methods rely on the parent being
// that widget.
PageKeys::PageKeys(QWidget* page) : QObject(page) {
  setObjectName("PageKeys");
  page->installEventFilter(this);
}

bool PageKeys::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  // This hook sees each key press first, modifiers included, and by returning true keeps it from
  // Escape and arrow handling.
  bool taken = first && first(key);
  if (!taken && plain && key->key() == Qt::Key_Escape && escape) {
    // The handler must not delete the page, because the lines below still use it.
    escape();
    // A key was used: the focus ring shows from now on, as after Tab.
    static_cast<QWidget*>(parent())->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // Looked up after the handler, which may have moved the focus. The flag by itself repaints
    // nothing.
    if (QWidget* focus = static_cast<QWidget*>(parent())->window()->focusWidget()) focus->update();
    taken = true;
  }
  if (!taken && plain && !ArrowStep(key->key()).isNull()) taken = MoveFocus(key->key());
  if (taken) key->accept();  // else the key goes on to the page's parents
  return taken;
}

bool PageKeys::MoveFocus(int key) {
  auto* page = static_cast<QWidget*>(parent());
  QWidget* focus = page->window()->focusWidget();
  for (const auto& group : groups) {
    if (std::find(group.begin(), group.end(), focus) == group.end()) continue;
    if (KitControl* next = NeighbourTowards(group, focus, key)) FocusByKeyboard(next);
    // The arrow is used up even with no neighbour that way, so at a group's edge the focus stays
    // put and the key goes no further.
    return true;
  }
  return false;
}

PageKeys* KeysOf(QWidget* page) {
  // Direct children only, so the filter of a page nested inside this one is not taken for its own.
  // Each page thus gets one filter, made at the first request.
  auto* keys = page->findChild<PageKeys*>(QString(), Qt::FindDirectChildrenOnly);
  return keys ? keys : new PageKeys(page);
}
