// Every picture the screens name must be embedded, at its size, in both forms.

#include "resources/resources.h"

#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <gtest/gtest.h>

namespace {

// Checks the pictures embedded in the program against tables of names and sizes: each must load in
// its normal and its 2x form, a pressed form must look different from the normal one, and some
// pictures must have certain transparent or opaque pixels. The tables drive the size and
// difference tests, while the pixel tests name their pictures themselves. Pictures are found by
// resource path, so `main` sets up Qt and the resources before it runs a test.
struct Named {
    const char *name;
    QSize size;
};

// Sizes of the normal form in pixels; the 2x form is derived from them. They stand above the
// tables because objects in one source file are initialised in order, and the tables copy these
// values.
const QSize kScreen(1031, 779), kKey(76, 78), kSquare(117, 117), kChoice(150, 140), kRemapChoice(120, 38);

// Pictures with a pressed or highlighted form: {normal, pressed}.
struct Pair {
    // Names without the ":/" prefix, which the tests add. `kSingles` holds whole paths instead,
    // since some of its pictures lie under ":/form/".
    const char *normal;
    const char *pressed;
    QSize size;
};

// Both pictures of a pair share the one size given, so a new pair needs its normal, pressed and
// two 2x pictures embedded.
const Pair kPairs[] = {
    {"PNG_ORIGINAL_BUTTON_NORMAL", "PNG_ORIGINAL_BUTTON_MARK", kChoice},
    {"PNG_X360_BUTTON_NORMAL", "PNG_X360_BUTTON_MARK", kChoice},
    {"PNG_X1_BUTTON_NORMAL_3", "PNG_X1_BUTTON_MARK_3", kChoice},
    {"PNG_D_BUTTON_NORMAL_2", "PNG_D_BUTTON_MARK_2", kChoice},
    {"PNG_D_STICK_BUTTON_NORMAL", "PNG_D_STICK_BUTTON_MARK", kChoice},
    {"PNG_CONFIRM_BUTTON_NORMAL", "PNG_CONFIRM_BUTTON_MARK", {270, 90}},
    {"PNG_PROFILE", "PNG_PROFILE_MARK", {270, 110}},
    {"PNG_BUTTON_REMAP", "PNG_BUTTON_REMAP_MARK", kSquare},
    {"PNG_BUTTON_TURBO", "PNG_BUTTON_TURBO_MARK", kSquare},
    {"PNG_BUTTON_IMPORT", "PNG_BUTTON_IMPORT_MARK", kSquare},
    {"PNG_BUTTON_EXPRO", "PNG_BUTTON_EXPRO_MARK", kSquare},
    {"PNG_BUTTON_LAYOUT", "PNG_BUTTON_LAYOUT_MARK", kSquare},
    {"PNG_BUTTON_EDIT", "PNG_BUTTON_EDIT_MARK", {35, 35}},
    {"PNG_BUTTON_MENU", "PNG_BUTTON_MENU_MARK", {35, 35}},
    {"PNG_BUTTON_SAVE", "PNG_BUTTON_SAVE_MARK", {230, 90}},
    {"PNG_REMAP_HOME", "PNG_REMAP_HOME_MARK", kSquare},
    {"PNG_REMAP_ALL_DEFAULT", "PNG_REMAP_ALL_DEFAULT_MARK", kSquare},
    {"PNG_BUTTON_CLEAN", "PNG_BUTTON_CLEAN_MARK", kSquare},
    {"PNG_TURBO_ADD", "PNG_TURBO_ADD_MARK", {106, 35}},
    {"PNG_TURBO_DEC", "PNG_TURBO_DEC_MARK", {106, 35}},
    {"PNG_EDITNAME_SAVE", "PNG_EDITNAME_SAVE_MARK", {155, 51}},
    {"PNG_BUTTON_LSB", "PNG_BUTTON_LSB_MARK", kKey},
    {"PNG_BUTTON_RSB", "PNG_BUTTON_RSB_MARK", kKey},
    {"PNG_BUTTON_DUP", "PNG_BUTTON_DUP_MARK", kKey},
    {"PNG_BUTTON_DRIGHT", "PNG_BUTTON_DRIGHT_MARK", kKey},
    {"PNG_BUTTON_DDOWN", "PNG_BUTTON_DDOWN_MARK", kKey},
    {"PNG_BUTTON_DLEFT", "PNG_BUTTON_DLEFT_MARK", kKey},
    {"PNG_BUTTON_LT", "PNG_BUTTON_LT_MARK", kKey},
    {"PNG_BUTTON_RT", "PNG_BUTTON_RT_MARK", kKey},
    {"PNG_BUTTON_LB", "PNG_BUTTON_LB_MARK", kKey},
    {"PNG_BUTTON_RB", "PNG_BUTTON_RB_MARK", kKey},
    {"PNG_BUTTON_Y", "PNG_BUTTON_Y_MARK", kKey},
    {"PNG_BUTTON_B", "PNG_BUTTON_B_MARK", kKey},
    {"PNG_BUTTON_A", "PNG_BUTTON_A_MARK", kKey},
    {"PNG_BUTTON_X", "PNG_BUTTON_X_MARK", kKey},
    {"PNG_BUTTON_NULL", "PNG_BUTTON_NULL_MARK", kKey},
    {"PNG_REMAP_SET_LSB", "PNG_REMAP_SET_LSB_MARK", kRemapChoice},
    {"PNG_REMAP_SET_RSB", "PNG_REMAP_SET_RSB_MARK", kRemapChoice},
    {"PNG_REMAP_SET_D_UP", "PNG_REMAP_SET_D_UP_MARK", kRemapChoice},
    {"PNG_REMAP_SET_D_RIGHT", "PNG_REMAP_SET_D_RIGHT_MARK", kRemapChoice},
    {"PNG_REMAP_SET_D_DOWN", "PNG_REMAP_SET_D_DOWN_MARK", kRemapChoice},
    {"PNG_REMAP_SET_D_LEFT", "PNG_REMAP_SET_D_LEFT_MARK", kRemapChoice},
    {"PNG_REMAP_SET_LT", "PNG_REMAP_SET_LT_MARK", kRemapChoice},
    {"PNG_REMAP_SET_RT", "PNG_REMAP_SET_RT_MARK", kRemapChoice},
    {"PNG_REMAP_SET_LB", "PNG_REMAP_SET_LB_MARK", kRemapChoice},
    {"PNG_REMAP_SET_RB", "PNG_REMAP_SET_RB_MARK", kRemapChoice},
    {"PNG_REMAP_SET_Y", "PNG_REMAP_SET_Y_MARK", kRemapChoice},
    {"PNG_REMAP_SET_B", "PNG_REMAP_SET_B_MARK", kRemapChoice},
    {"PNG_REMAP_SET_A", "PNG_REMAP_SET_A_MARK", kRemapChoice},
    {"PNG_REMAP_SET_X", "PNG_REMAP_SET_X_MARK", kRemapChoice},
    {"PNG_REMAP_SET_NULL", "PNG_REMAP_SET_NULL_MARK", kRemapChoice},
    {"PNG_REMAP_SET_DEFAULT", "PNG_REMAP_SET_DEFAULT_MARK", kRemapChoice},
};

// Pictures with a single form, by resource path.
const Named kSingles[] = {
    {":/PNG_INTERLUDE_BKG", kScreen},
    {":/PNG_BKG_4", kScreen},
    {":/PNG_MAIN_BKG", kScreen},
    {":/PNG_LOGO", {80, 80}},
    {":/PNG_REMAP_LOGO", {80, 80}},
    {":/PNG_TURBO_LOGO", {80, 80}},
    {":/PNG_LAYOUT_LOGO", {80, 80}},
    {":/PNG_ROUND_RED", kKey},
    {":/form/Image20", {261, 203}},
    {":/form/Image1", {261, 246}},
    {":/form/Layout_Image_Swap", {278, 202}},
    {":/form/Main_Image_Mask", kScreen},
    {":/APP_ICON", {256, 256}},
};

// Loads a picture and its 2x form and checks both sizes.
void expectBothForms(const QString &path, QSize size)
{
    // A picture that is missing or cannot be decoded gives a null image of size 0x0, so the size
    // check also proves that it is there.
    const QImage one(path);
    // The 2x form is loaded by its own name, not picked by Qt for a dense screen. For a key of
    // 76x78 it must measure 152x156.
    const QImage two(path + QStringLiteral("@2x"));
    // The path goes into the message because the calls come from loops, where the line alone would
    // not tell which picture failed.
    EXPECT_EQ(one.size(), size) << path.toStdString();
    EXPECT_EQ(two.size(), size * 2) << path.toStdString() << "@2x";
}

TEST(Pictures, EveryPairHasBothFormsAtItsSize)
{
    for (const Pair &pair : kPairs) {
        expectBothForms(QStringLiteral(":/") + QLatin1String(pair.normal), pair.size);
        expectBothForms(QStringLiteral(":/") + QLatin1String(pair.pressed), pair.size);
    }
}

TEST(Pictures, EverySingleHasBothFormsAtItsSize)
{
    for (const Named &single : kSingles)
        expectBothForms(QLatin1String(single.name), single.size);
}

TEST(Pictures, PressedFormDiffersFromNormal)
{
    // Compares the pixels, so a pressed picture that is a copy of the normal one under another
    // name fails. Two missing pictures fail too, as null images are equal.
    for (const Pair &pair : kPairs)
        EXPECT_NE(QImage(QStringLiteral(":/") + QLatin1String(pair.normal)),
                  QImage(QStringLiteral(":/") + QLatin1String(pair.pressed)))
            << pair.normal;
}

TEST(Pictures, MaskIsUniformTranslucentGrey)
{
    for (const char *path : {":/form/Main_Image_Mask", ":/form/Main_Image_Mask@2x"}) {
        // After the conversion each pixel is one 32-bit QRgb with its colour not multiplied by
        // alpha, which the cast of the scan line below and the comparison with `want` both rely
        // on.
        const QImage mask = QImage(QLatin1String(path)).convertToFormat(QImage::Format_ARGB32);
        // A null image has no rows, so without this check the loop would not run and `uniform`
        // would stay true.
        ASSERT_FALSE(mask.isNull()) << path;
        // Alpha 110 of 255 lets a little more than half of the background through.
        const QRgb want = qRgba(61, 61, 61, 110);
        bool uniform = true;
        // Ends after the first row with a wrong pixel, and the result is reported once per picture
        // instead of once per pixel.
        for (int y = 0; y < mask.height() && uniform; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            for (int x = 0; x < mask.width(); ++x)
                uniform &= line[x] == want;
        }
        EXPECT_TRUE(uniform) << path;
    }
}

// Pictures laid over a background must let it show through their corners.
TEST(Pictures, OverlaidPicturesHaveTransparentCorners)
{
    for (const char *name : {":/PNG_BUTTON_A", ":/PNG_BUTTON_NULL_MARK", ":/PNG_ROUND_RED", ":/PNG_BUTTON_REMAP",
                             ":/PNG_PROFILE", ":/PNG_REMAP_SET_A", ":/PNG_LOGO", ":/PNG_X360_BUTTON_NORMAL",
                             ":/PNG_BUTTON_SAVE", ":/PNG_TURBO_ADD", ":/PNG_EDITNAME_SAVE"}) {
        const QImage image{QString::fromLatin1(name)};
        // Must come before `pixel`, which has no valid position to read in a null image.
        ASSERT_FALSE(image.isNull()) << name;
        // The top left pixel stands for the corners; alpha 0 is fully transparent.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name;
    }
}

// The turbo ring frames the key: its centre is open so the key shows through.
TEST(Pictures, TurboRingHasAnOpenCentre)
{
    const QImage ring(QStringLiteral(":/PNG_ROUND_RED"));
    // The ring has the key size of 76x78, so its centre is at 38, 39.
    EXPECT_EQ(qAlpha(ring.pixel(38, 39)), 0);
    // Straight up from the centre to row 5, where the ring itself must be nearly opaque. A ring of
    // another radius or thickness may need another offset than 34.
    EXPECT_GT(qAlpha(ring.pixel(38, 39 - 34)), 200);
}

}  // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object is created, which is when Qt chooses its
    // platform plugin. With "offscreen" the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes the options it knows out of `argc` and `argv`, and GoogleTest then reads what is
    // left.
    QGuiApplication app(argc, argv);
    // Comes before the tests run, since they load their pictures by ":/" paths.
    InitKorvoResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
