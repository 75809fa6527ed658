// The screen kit: picture controls, labels, named pictures, the label fonts of both languages,
// and what makes the controls usable by keyboard and screen reader.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QKeyEvent;
class QPainter;

// A named picture resource (":/PNG_..."), decoded once and then served from a cache.
QPixmap NamedPicture(std::string_view name);
// A picture stored with the window's design (":/form/Image20", ":/form/Main_Image_Mask", ...).
QPixmap FormPicture(std::string_view name);
// A key picture with the turbo ring drawn over it at its top-left corner when ring is set.
QPixmap KeyPicture(std::string_view name, bool ring);
// How many pictures have been decoded from the resources so far (each name once).
int NamedPictureDecodeCount();

// What the picture controls and labels share: a click that runs once per press (the second
// press of a double click comes as a double-click event, not as a click), keyboard focus with
// Space or Enter acting as a click, and a focus ring over the control shown only after keyboard
// use (as Qt styles draw focus).
class KitControl : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // What a click does; Space, Enter and the accessible press action come here.
  virtual void Activate() { emit clicked(); }
  // A Tab stop (or not); clicks still work either way.
  void SetFocusable(bool focusable);
  bool IsFocusable() const { return focusPolicy() != Qt::NoFocus; }
  // Focus shown: the control has the focus and the window saw keyboard focus changes.
  bool FocusRingShown() const;
  // One of a set of choices: a reader hears whether it is the one chosen (the picture shows it).
  void SetChosen(bool chosen);
  bool IsChoice() const { return choice_; }
  bool IsChosen() const { return chosen_; }

 signals:
  void clicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Draws the ring when it is shown; the controls call it last in their paintEvent.
  void PaintFocusRing(QPainter& painter) const;
  // A left press that may become a click (not the second press of a double click).
  bool left_pressed_ = false;

 private:
  bool choice_ = false;
  bool chosen_ = false;
};

// An image control: sized to its picture, painted with transparency over what lies beneath.
class PictureControl : public KitControl {
  Q_OBJECT
 public:
  PictureControl(QWidget* page, const char* name, int left, int top, int tag = 0);
  void SetPicture(const QPixmap& picture);  // the control takes the picture's size
  const QPixmap& picture() const { return picture_; }
  // A left press and release at the centre, then the click.
  void Activate() override;
  int Tag = 0;
  QString pictureName;  // name of the picture shown, set by SetNamedPicture and SetKeyPicture

 signals:
  void mouseDown(Qt::MouseButton button, QPoint pos);
  void mouseMove(QPoint pos);
  void mouseUp(Qt::MouseButton button, QPoint pos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QPixmap picture_;
};

// Loads the named picture and puts it on the control.
void SetNamedPicture(PictureControl* control, std::string_view name);
// Adds a picture control to the page (above every control added before it) showing the named
// picture, or a picture of the window's design.
PictureControl* AddPicture(QWidget* page, const char* name, int left, int top, std::string_view picture,
                           int tag = 0);
PictureControl* AddPicture(QWidget* page, const char* name, int left, int top, const QPixmap& picture);
// Puts a key picture on the control, with the turbo ring when ring is set
// (pictureName becomes the name, followed by "+RING" with the ring).
void SetKeyPicture(PictureControl* control, std::string_view name, bool ring);

// A label with a fixed box, alignment, transparent background; takes clicks over its box.
class LabelControl : public KitControl {
  Q_OBJECT
 public:
  LabelControl(QWidget* page, const char* name, QRect box, Qt::Alignment alignment, QColor color);
  void SetText(const QString& text);
  QString text() const { return text_; }
  void SetColor(QColor color);
  QColor color() const { return color_; }
  Qt::Alignment alignment() const { return alignment_; }
  int Tag = 0;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QString text_;
  QColor color_;
  Qt::Alignment alignment_;
};

// Alignments of the labels in the screens' design tables.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kCentredTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

// A label as designed: objectName, box, alignment, colour, font (family, character height in px,
// bold) and whether it starts hidden. Without a family the label keeps the default font until a
// text in a language gives it one.
struct LabelDesign {
  const char* name;
  QRect box;
  Qt::Alignment alignment;
  QColor color = Qt::white;
  const char* family = nullptr;
  int pixels = 0;
  bool bold = false;
  bool hidden = false;
};

// Adds the designed label to the page (above every control added before it).
LabelControl* AddLabel(QWidget* page, const LabelDesign& design);

// Font of a label in one group of languages: family, size in points (at 96 dpi), bold.
struct LabelFont {
  const char* family;
  int points;
  bool bold;
};

// The screens' usual label fonts: the design's CJK face, bold, and Arial Black.
constexpr LabelFont CjkFont(int points) { return {"微軟正黑體", points, true}; }
constexpr LabelFont LatinFont(int points) { return {"Arial Black", points, false}; }

// Every text of the window is English in the code, marked QT_TRANSLATE_NOOP("Korvo", "...")
// for lupdate, and shown through the translation of the interface language installed on the
// application (translations/translations.h).
inline constexpr char kTextContext[] = "Korvo";
// The text in the interface language.
QString Tr(const char* source);
// Outside text (a path, a file name, a value) as a message quotes it: cut after about 60
// characters, then "…" (config/message.h).
QString BoundedText(const QString& text);

// Text and fonts of one label. Chinese, Japanese and Korean use the CJK font, with the family
// of the language standing in for the design's Traditional Chinese one (LanguageFamily); the
// other languages use the Latin font.
struct LabelText {
  const char* name;  // objectName of the label
  const char* text;  // English source, QT_TRANSLATE_NOOP
  LabelFont cjk_font;
  LabelFont latin_font;
};

// Sets the translated text and the language's font on a label. Point sizes become pixel sizes
// at 96 dpi, so the layout is the same on every screen density.
void ApplyLabelText(LabelControl* label, int ui_language, const LabelText& text);
// A label font: the family with its stand-ins on this system, a pixel size, bold or not.
QFont LabelFontOf(const char* family, int pixel_size, bool bold);
// The pixel size of a point size at 96 dpi.
int PointsToPixels(int points);
// The family a language sets the design's family in: the Traditional Chinese design family
// becomes the Simplified Chinese, Japanese or Korean one in those languages (each with its
// regional Noto Sans CJK stand-in); every other family stays.
const char* LanguageFamily(const char* family, int ui_language);

// --- keyboard and screen readers ---

// Accessible name and tooltip of a control, by objectName, as English sources; a null tooltip
// leaves none.
struct ControlText {
  const char* name;
  const char* accessible;
  const char* tooltip = nullptr;
};
// Sets the translated accessible name and tooltip of each named control on the page.
void ApplyControlTexts(QWidget* page, std::span<const ControlText> texts);
// Every tooltip goes through here: the text is shown as it is, never read as markup (Qt guesses a
// tooltip's format, and a name such as "<img src=...>" would be loaded as a picture).
void SetToolTipText(QWidget* control, const QString& text);
// Sets the accessible name only when it differs, so that a screen reader hears no change
// that is none.
void SetAccessibleNameOnce(QWidget* control, const QString& name);

// Makes the controls Tab stops in reading order: panel after panel, and within a panel by rows
// (top to bottom, a row holding the controls whose centres lie within half a control's height
// of its first), left to right in each row.
void SetReadingOrder(const std::vector<std::vector<KitControl*>>& panels);
// Gives the keyboard focus to the page (its last focused control, else its first Tab stop)
// unless the focus already lies on it.
void FocusPage(QWidget* page);

// Keys a page handles beyond Tab and activation: Escape, arrow keys between the controls of a
// group (to the nearest control in the arrow's direction), and keys of the screen's own that
// come first (a handler returns true when it took the key).
class PageKeys : public QObject {
  Q_OBJECT
 public:
  explicit PageKeys(QWidget* page);
  std::function<void()> escape;
  std::function<bool(QKeyEvent*)> first;
  std::vector<std::vector<KitControl*>> groups;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool MoveFocus(int key);
};
// The page's key handler, made on first use.
PageKeys* KeysOf(QWidget* page);
// Moves the focus to the control as a keyboard focus change, so the focus ring shows.
void FocusByKeyboard(QWidget* control);
// The unit step of an arrow key (left (-1, 0), down (0, 1), ...); (0, 0) for any other key.
QPoint ArrowStep(int key);
// The control of the group nearest to `from` in the direction of the arrow key, or none.
KitControl* NeighbourTowards(const std::vector<KitControl*>& group, const QWidget* from, int arrow_key);
