// The screen kit: picture controls, labels, named pictures and the label fonts of both languages.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <string_view>

// A named picture resource (":/PNG_..."), decoded once and then served from a cache.
QPixmap NamedPicture(std::string_view name);
// A picture stored with the window's design (":/form/Image20", ":/form/Main_Image_Mask", ...).
QPixmap FormPicture(std::string_view name);
// A key picture with the turbo ring drawn over it at its top-left corner when ring is set.
QPixmap KeyPicture(std::string_view name, bool ring);
// How many pictures have been decoded from the resources so far (each name once).
int NamedPictureDecodeCount();

// An image control: sized to its picture, painted with transparency over what lies beneath.
class PictureControl : public QWidget {
  Q_OBJECT
 public:
  PictureControl(QWidget* page, const char* name, int left, int top, int tag = 0);
  void SetPicture(const QPixmap& picture);  // the control takes the picture's size
  const QPixmap& picture() const { return picture_; }
  int Tag = 0;
  QString pictureName;  // name of the picture shown, set by SetNamedPicture and SetKeyPicture

 signals:
  void clicked();
  void mouseDown(Qt::MouseButton button, QPoint pos);
  void mouseMove(QPoint pos);
  void mouseUp(Qt::MouseButton button, QPoint pos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QPixmap picture_;
  bool pressed_inside_ = false;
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
class LabelControl : public QWidget {
  Q_OBJECT
 public:
  LabelControl(QWidget* page, const char* name, QRect box, Qt::Alignment alignment, QColor color);
  void SetText(const QString& text);
  QString text() const { return text_; }
  void SetColor(QColor color);
  QColor color() const { return color_; }
  Qt::Alignment alignment() const { return alignment_; }
  int Tag = 0;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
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

// Font of a label in one language: family, size in points (at 96 dpi), bold.
struct LabelFont {
  const char* family;
  int points;
  bool bold;
};

// Text and font of one label in both languages (UiLanguage 1 Chinese, else English).
struct LabelText {
  const char* name;  // objectName of the label
  const char* zh;    // UTF-8
  LabelFont zh_font;
  const char* en;
  LabelFont en_font;
};

// Sets the text and font of the language on a label. Point sizes become pixel sizes at 96 dpi,
// so the layout is the same on every screen density.
void ApplyLabelText(LabelControl* label, int ui_language, const LabelText& text);
// A label font: the family with its stand-ins on this system, a pixel size, bold or not.
QFont LabelFontOf(const char* family, int pixel_size, bool bold);
// The pixel size of a point size at 96 dpi.
int PointsToPixels(int points);
