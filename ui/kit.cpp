#include "kit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>
#include <array>

namespace {

QHash<QString, QPixmap>& PictureCache() {
  static QHash<QString, QPixmap> cache;
  return cache;
}

int decode_count = 0;

// Decodes a resource, preferring its "@2x" form on high-density screens (the image reader
// gives that form a device pixel ratio of 2, so its logical size stays the same).
QPixmap Decode(const QString& path) {
  ++decode_count;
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

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString KeyPictureName(std::string_view name, bool ring) { return ToQString(name) + (ring ? "+RING" : ""); }

// The designed families and what stands in for them on a Linux desktop.
struct FontFamily {
  const char* name;
  QStringList families;
  QFont::Weight regular;  // the face's own weight when not made bold
};

const std::array<FontFamily, 5> kFontFamilies = {{
    {"微軟正黑體", {"微軟正黑體", "Microsoft JhengHei", "Noto Sans CJK TC", "Noto Sans CJK JP"}, QFont::Normal},
    // Arial Black is a black face by design; asking for that weight keeps the stand-in heavy.
    {"Arial Black", {"Arial Black", "DejaVu Sans"}, QFont::Black},
    {"Arial", {"Arial", "Liberation Sans", "DejaVu Sans"}, QFont::Normal},
    {"Courier New", {"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, QFont::Normal},
    {"Tahoma", {"Tahoma", "DejaVu Sans"}, QFont::Normal},
}};

const FontFamily* FindFamily(const char* name) {
  for (const auto& family : kFontFamilies)
    if (qstrcmp(family.name, name) == 0) return &family;
  return nullptr;
}

}  // namespace

QPixmap NamedPicture(std::string_view name) { return CachedPicture(":/" + ToQString(name)); }

QPixmap FormPicture(std::string_view name) { return CachedPicture(":/form/" + ToQString(name)); }

QPixmap KeyPicture(std::string_view name, bool ring) {
  if (!ring) return NamedPicture(name);
  auto& cache = PictureCache();
  const QString key = "key:" + KeyPictureName(name, ring);
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  QPixmap combined = NamedPicture(name);
  const QPixmap ring_picture = NamedPicture("PNG_ROUND_RED");
  if (combined.isNull() || ring_picture.isNull()) return combined;
  {
    QPainter painter(&combined);
    // Drawn at the ring's own logical size over the top-left corner.
    painter.drawPixmap(QRectF(QPointF(0, 0), ring_picture.deviceIndependentSize()), ring_picture,
                       QRectF(ring_picture.rect()));
  }
  cache.insert(key, combined);
  return combined;
}

int NamedPictureDecodeCount() { return decode_count; }

// --- PictureControl ---

PictureControl::PictureControl(QWidget* page, const char* name, int left, int top, int tag)
    : QWidget(page), Tag(tag) {
  setObjectName(name);
  move(left, top);
  resize(0, 0);
}

void PictureControl::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  resize(picture.deviceIndependentSize().toSize());
  update();
}

void PictureControl::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  pressed_inside_ = event->button() == Qt::LeftButton;
  emit mouseDown(event->button(), event->position().toPoint());
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) { emit mouseMove(event->position().toPoint()); }

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const bool click = event->button() == Qt::LeftButton && pressed_inside_ && rect().contains(pos);
  if (event->button() == Qt::LeftButton) pressed_inside_ = false;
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
    : QWidget(page), color_(color), alignment_(alignment) {
  setObjectName(name);
  setGeometry(box);
}

void LabelControl::SetText(const QString& text) {
  text_ = text;
  update();
}

void LabelControl::SetColor(QColor color) {
  color_ = color;
  update();
}

void LabelControl::paintEvent(QPaintEvent*) {
  if (text_.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(color_);
  QTextOption option(alignment_);
  option.setWrapMode(QTextOption::NoWrap);
  option.setTabStopDistance(8 * QFontMetricsF(font()).averageCharWidth());
  painter.drawText(QRectF(rect()), text_, option);
}

void LabelControl::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LabelControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

LabelControl* AddLabel(QWidget* page, const LabelDesign& design) {
  auto* label = new LabelControl(page, design.name, design.box, design.alignment, design.color);
  if (design.family) label->setFont(LabelFontOf(design.family, design.pixels, design.bold));
  if (design.hidden) label->hide();
  return label;
}

// --- fonts and texts ---

int PointsToPixels(int points) { return qRound(points * 96.0 / 72.0); }

QFont LabelFontOf(const char* family, int pixel_size, bool bold) {
  QFont font;
  const FontFamily* known = FindFamily(family);
  if (known) {
    font.setFamilies(known->families);
  } else {
    font.setFamily(QString::fromUtf8(family));
  }
  font.setPixelSize(pixel_size);
  font.setWeight(bold ? qMax(QFont::Bold, known ? known->regular : QFont::Normal)
                      : (known ? known->regular : QFont::Normal));
  return font;
}

void ApplyLabelText(LabelControl* label, int ui_language, const LabelText& text) {
  const bool chinese = ui_language == 1;
  const LabelFont& font = chinese ? text.zh_font : text.en_font;
  label->SetText(QString::fromUtf8(chinese ? text.zh : text.en));
  label->setFont(LabelFontOf(font.family, PointsToPixels(font.points), font.bold));
}
