// The screen kit: picture cache, picture controls and labels.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "resources/resources.h"
#include "ui/kit.h"
#include "config/ui_language.h"
#include "translations/translations.h"

namespace {

// Exercises the kit's pictures, picture controls and labels on real widgets parented to a bare
// page, with resources set up before each test. Picture tests compare decode counts and pixmap
// identity, and click tests drive a control with simulated mouse events and read signal spies.
// Label layout tests paint the label off-screen and scan for the first painted pixel, so they
// measure where text lands rather than trusting reported geometry.
class KitTest : public ::testing::Test {
 protected:
  void SetUp() override { InitKorvoResources(); }
  QWidget page;
};

// The widget's own painting over a transparent image (no window background).
QImage Ink(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Passing DrawChildren alone drops the default DrawWindowBackground flag; an opaque background
  // would count as ink at column or row 0.
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Leftmost column holding any painted pixel.
int FirstInkColumn(QWidget& widget, int row_from, int row_to) {
  const QImage image = Ink(widget);
  // Columns are the outer loop, so the first hit is the leftmost. row_to is exclusive and clipped
  // to the image height.
  for (int x = 0; x < image.width(); ++x)
    for (int y = row_from; y < row_to && y < image.height(); ++y)
      if (qAlpha(image.pixel(x, y)) > 0) return x;
  return -1;
}

int FirstInkRow(QWidget& widget) {
  const QImage image = Ink(widget);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return y;
  return -1;
}

TEST_F(KitTest, NamedPictureIsDecodedOnceAndKeyPicturesWithRingAreCached) {
  const QPixmap first = NamedPicture("PNG_BUTTON_TURBO");
  ASSERT_FALSE(first.isNull());
  // A baseline taken after the first load, so decodes made by earlier tests don't matter.
  const int decoded = NamedPictureDecodeCount();
  const QPixmap again = NamedPicture("PNG_BUTTON_TURBO");
  EXPECT_EQ(NamedPictureDecodeCount(), decoded);
  // Equal cache keys mean both pixmaps share the same pixel data, not just the same look.
  EXPECT_EQ(again.cacheKey(), first.cacheKey());

  const QPixmap ringed = KeyPicture("PNG_BUTTON_A", true);
  const int after_ring = NamedPictureDecodeCount();
  EXPECT_EQ(KeyPicture("PNG_BUTTON_A", true).cacheKey(), ringed.cacheKey());
  EXPECT_EQ(NamedPictureDecodeCount(), after_ring);
  // Asked for only after the count check, since loading the plain picture may itself decode.
  EXPECT_NE(ringed.toImage(), KeyPicture("PNG_BUTTON_A", false).toImage());
  EXPECT_EQ(ringed.deviceIndependentSize(), QSizeF(76, 78));
}

TEST_F(KitTest, FormPicturesComeFromTheFormFolder) {
  const QPixmap mask = FormPicture("Main_Image_Mask");
  ASSERT_FALSE(mask.isNull());
  EXPECT_EQ(mask.deviceIndependentSize(), QSizeF(1031, 779)) << "the mask covers the whole window";
}

TEST_F(KitTest, PictureControlTakesThePictureSizeAndReportsClicks) {
  PictureControl control(&page, "Probe", 10, 20, 7);
  SetNamedPicture(&control, "PNG_PROFILE");
  // The constructor gave only the position (10, 20); the 270 by 110 comes from the picture.
  EXPECT_EQ(control.geometry(), QRect(10, 20, 270, 110));
  EXPECT_EQ(control.Tag, 7);
  EXPECT_EQ(control.pictureName, "PNG_PROFILE");
  SetKeyPicture(&control, "PNG_BUTTON_X", true);
  EXPECT_EQ(control.size(), QSize(76, 78));
  // The suffix keeps the ringed picture distinguishable from the plain one by name.
  EXPECT_EQ(control.pictureName, "PNG_BUTTON_X+RING");

  QSignalSpy clicks(&control, &PictureControl::clicked);
  QSignalSpy downs(&control, &PictureControl::mouseDown);
  QTest::mouseClick(&control, Qt::RightButton, {}, {5, 5});
  EXPECT_EQ(clicks.count(), 0);
  ASSERT_EQ(downs.count(), 1);
  // The spy keeps each emission as a list of arguments: the button first, then the position within
  // the control.
  EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(downs[0][1].toPoint(), QPoint(5, 5));
  QTest::mouseClick(&control, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(clicks.count(), 1);
  // Released outside the control: no click.
  QTest::mousePress(&control, Qt::LeftButton, {}, {5, 5});
  // (200, 200) lies outside the 76 by 78 control, so the count stays at 1 from the click above.
  QTest::mouseRelease(&control, Qt::LeftButton, {}, {200, 200});
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(KitTest, LabelExpandsTabsToEightAverageCharacterWidths) {
  LabelControl label(&page, "Probe", {0, 0, 600, 40}, Qt::AlignLeft | Qt::AlignTop, Qt::black);
  label.setFont(LabelFontOf("Arial Black", 19, true));
  label.SetText("\tX");
  // Measured from the label's own font, so the check holds whichever font the system substitutes.
  const double tab = 8 * QFontMetricsF(label.font()).averageCharWidth();
  const int ink = FirstInkColumn(label, 0, 40);
  EXPECT_GE(ink, qFloor(tab));
  // The slack covers the blank edge before the X: a tab of 90.4 accepts columns 90 to 95.
  EXPECT_LE(ink, qCeil(tab) + 4);
  label.SetText("X");
  EXPECT_LE(FirstInkColumn(label, 0, 40), 4);
}

TEST_F(KitTest, LabelCentresVerticallyOnlyWhenAsked) {
  LabelControl top(&page, "Top", {0, 0, 200, 100}, Qt::AlignLeft | Qt::AlignTop, Qt::black);
  LabelControl centred(&page, "Centred", {0, 0, 200, 100}, Qt::AlignLeft | Qt::AlignVCenter, Qt::black);
  for (LabelControl* label : {&top, &centred}) {
    label->setFont(LabelFontOf("Arial", 16, false));
    label->SetText("H");
  }
  EXPECT_LT(FirstInkRow(top), 10);
  EXPECT_GT(FirstInkRow(centred), 30);
}

TEST_F(KitTest, LabelTakesLeftClicksOverItsWholeBox) {
  LabelControl label(&page, "Probe", {0, 0, 200, 50}, Qt::AlignCenter, Qt::black);
  QSignalSpy clicks(&label, &LabelControl::clicked);
  QTest::mouseClick(&label, Qt::LeftButton, {}, {2, 2});  // far from any text
  QTest::mouseClick(&label, Qt::RightButton, {}, {2, 2});
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(KitTest, ApplyLabelTextPicksTheLanguageAndConvertsPointsAt96Dpi) {
  LabelControl label(&page, "Probe", {0, 0, 200, 50}, Qt::AlignCenter, Qt::white);
  const LabelText text = {"Probe", "Confirm", {"微軟正黑體", 18, true}, {"Arial", 10, false}};
  {
    // Lives only for this block; the label must still hold the translated text after it ends.
    InterfaceTranslation chinese(kTraditionalChinese);
    ApplyLabelText(&label, kTraditionalChinese, text);
  }
  EXPECT_EQ(label.text(), QString::fromUtf8("確認"));
  // 18 points * 96 / 72 = 24 pixels; the 10 point font below gives 13.3, kept as 13.
  EXPECT_EQ(label.font().pixelSize(), 24);
  EXPECT_TRUE(label.font().bold());
  EXPECT_EQ(label.font().families().value(0), "微軟正黑體");
  for (int other_language : {2, 0, 2052}) {
    ApplyLabelText(&label, other_language, text);
    EXPECT_EQ(label.text(), "Confirm");
    EXPECT_EQ(label.font().pixelSize(), 13);
    EXPECT_FALSE(label.font().bold());
  }
  EXPECT_EQ(label.color(), QColor(Qt::white));
  // The other CJK languages set the design's Chinese family in their own.
  for (auto [language, family] : {std::pair{kSimplifiedChinese, "Noto Sans CJK SC"}, {kJapanese, "Noto Sans CJK JP"},
                                  {kKorean, "Noto Sans CJK KR"}}) {
    // No translation is installed here, so only the font is checked, not the text.
    ApplyLabelText(&label, language, text);
    EXPECT_EQ(label.font().pixelSize(), 24);
    EXPECT_TRUE(label.font().families().contains(family)) << family;
    EXPECT_FALSE(label.font().families().contains("Noto Sans CJK TC")) << family;
  }
}

}  // namespace
