// Draws every named picture of the tool, at 1x and 2x, plus the application icon,
// and writes the resource collection file that embeds them.
//
//   korvo-pictures <picture dir> <icon dir>           pictures and korvo_pictures.qrc; hicolor icons
//   korvo-pictures --contact-sheet <file.png>        every picture on a labelled grid
//   korvo-pictures --zoom <file.png> NAME...          the named pictures at 2x
//   korvo-pictures --mockup <file.png>               the main screen with its pictures in place

#include "art.h"

#include "config/names.h"
#include "config/tables.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

using art::Look;

namespace {

using Draw = std::function<void(QPainter &)>;

// One row of the table that the writer, the resource collection and the sheets all work from. The
// name serves as caption, file name and resource alias alike, and size is in logical pixels, so
// the 2x form of a 76 x 78 key comes out at 152 x 156.
struct Picture {
    QString name;
    QSize size;
    Draw draw;           // null: a flat fill with `flat`
    QString prefix;      // resource prefix: "" for the named pictures, "form" for the form panels
    // Read only when draw is null, and then the alpha counts too; rows with a draw function leave
    // it at 0.
    QRgb flat = 0;
};

// The pressed or highlighted form's name: "_NORMAL" becomes "_MARK" (keeping any number
// behind it); every other name gets "_MARK" appended.
QString markName(const QString &name)
{
    // "PNG_X360_BUTTON_NORMAL" becomes "PNG_X360_BUTTON_MARK", "PNG_D_BUTTON_NORMAL_2" becomes
    // "PNG_D_BUTTON_MARK_2", and "PNG_PROFILE", which has no such part, becomes
    // "PNG_PROFILE_MARK".
    const int at = name.lastIndexOf(QLatin1String("_NORMAL"));
    if (at < 0)
        return name + QLatin1String("_MARK");
    QString mark = name;
    // 7 is the length of "_NORMAL". replace() edits in place, hence the copy of the const name.
    return mark.replace(at, 7, QLatin1String("_MARK"));
}

// A picture with a normal and a pressed / highlighted form.
void addPair(std::vector<Picture> &set, const QString &name, QSize size, std::function<void(QPainter &, Look)> draw)
{
    // Both closures hold their own copy of draw, because they run in render() long after this call
    // has returned. The trailing {} leaves the prefix empty, so pairs always land among the named
    // pictures.
    set.push_back({name, size, [draw](QPainter &p) { draw(p, Look::Normal); }, {}});
    set.push_back({markName(name), size, [draw](QPainter &p) { draw(p, Look::Lit); }, {}});
}

// For pictures with no pressed form. It is also the helper that accepts a prefix, which the form
// panels need.
void addSingle(std::vector<Picture> &set, const QString &name, QSize size, Draw draw, QString prefix = {})
{
    set.push_back({name, size, std::move(draw), std::move(prefix)});
}

// Must stay above kKeys and kRemapChoices, which copy these colours during their own
// initialisation; objects in one source file are initialised in order of definition. Sharing them
// keeps a key and its remap chip the same colour.
const QColor kGreen(0x2e, 0xcc, 0x55), kRed(0xe8, 0x41, 0x3c), kBlue(0x2f, 0x7b, 0xff), kYellow(0xf5, 0xc4, 0x00);

// The name is that of the resting form; addPair() derives the lit one from it.
struct KeyEntry {
    const char *name;
    art::KeyStyle style;
};

// The fourteen key pictures and the empty one.
const KeyEntry kKeys[] = {
    {"PNG_BUTTON_LSB", {QColor(0x1a, 0x9e, 0x9a), art::Glyph::Stick, "LSB", QColor(Qt::white)}},
    {"PNG_BUTTON_RSB", {QColor(0x1a, 0x9e, 0x9a), art::Glyph::Stick, "RSB", QColor(Qt::white)}},
    {"PNG_BUTTON_DUP", {QColor(0x5c, 0x68, 0x84), art::Glyph::ArrowUp, "", QColor(Qt::white)}},
    {"PNG_BUTTON_DRIGHT", {QColor(0x5c, 0x68, 0x84), art::Glyph::ArrowRight, "", QColor(Qt::white)}},
    {"PNG_BUTTON_DDOWN", {QColor(0x5c, 0x68, 0x84), art::Glyph::ArrowDown, "", QColor(Qt::white)}},
    {"PNG_BUTTON_DLEFT", {QColor(0x5c, 0x68, 0x84), art::Glyph::ArrowLeft, "", QColor(Qt::white)}},
    {"PNG_BUTTON_LT", {QColor(0xe0, 0x74, 0x1c), art::Glyph::Letter, "LT", QColor(Qt::white)}},
    {"PNG_BUTTON_RT", {QColor(0xe0, 0x74, 0x1c), art::Glyph::Letter, "RT", QColor(Qt::white)}},
    {"PNG_BUTTON_LB", {QColor(0x80, 0x5a, 0xd0), art::Glyph::Letter, "LB", QColor(Qt::white)}},
    {"PNG_BUTTON_RB", {QColor(0x80, 0x5a, 0xd0), art::Glyph::Letter, "RB", QColor(Qt::white)}},
    {"PNG_BUTTON_Y", {kYellow, art::Glyph::Letter, "Y", QColor(0x3a, 0x2a, 0x00)}},
    {"PNG_BUTTON_B", {kRed, art::Glyph::Letter, "B", QColor(Qt::white)}},
    {"PNG_BUTTON_A", {kGreen, art::Glyph::Letter, "A", QColor(Qt::white)}},
    {"PNG_BUTTON_X", {kBlue, art::Glyph::Letter, "X", QColor(Qt::white)}},
    {"PNG_BUTTON_NULL", {QColor(0x2c, 0x31, 0x3d), art::Glyph::Empty, "", QColor(Qt::white)}},
};

// The code both selects the label through choiceLabel() and indexes RemapSetPictureNames in
// pictureTable(), so a new row needs a code that is valid for both.
struct ChoiceEntry {
    ButtonCode code;
    QColor chip;  // invalid: no colour chip
};

// The sixteen remap choices; each picture's label is the function's name as config/names.h
// gives it (the command line takes the same names).
const ChoiceEntry kRemapChoices[] = {
    {1, {}},       {2, {}},      {4, {}},       {5, {}},      {6, {}},      {7, {}},
    {8, {}},       {9, {}},      {10, {}},      {11, {}},     {12, kYellow}, {13, kRed},
    {14, kGreen},  {15, kBlue},  {kNoFunction, {}}, {kOwnFunction, {}},
};

// kOwnFunction takes its label from kDefaultChoiceName and is not passed to FunctionName(); all
// other codes, kNoFunction included, go through that lookup.
QString choiceLabel(ButtonCode code)
{
    return QString::fromStdString(code == kOwnFunction ? std::string(kDefaultChoiceName) : FunctionName(code));
}

struct IconEntry {
    const char *name;
    art::Icon icon;
};

// Each row yields a resting and a lit picture of 117 x 117. The picture names are fixed by where
// they are shown, so choose the icon by the button and not by the name.
const IconEntry kFunctionButtons[] = {
    {"PNG_BUTTON_REMAP", art::Icon::Remap},
    {"PNG_BUTTON_TURBO", art::Icon::Turbo},
    {"PNG_BUTTON_IMPORT", art::Icon::Export},  // shown on the Export button
    {"PNG_BUTTON_EXPRO", art::Icon::Import},   // shown on the Import button
    {"PNG_BUTTON_LAYOUT", art::Icon::Layout},
    {"PNG_REMAP_HOME", art::Icon::Home},
    {"PNG_REMAP_ALL_DEFAULT", art::Icon::Reset},
    {"PNG_BUTTON_CLEAN", art::Icon::Clean},
};

const IconEntry kLogos[] = {
    {"PNG_LOGO", art::Icon::Brand},
    {"PNG_REMAP_LOGO", art::Icon::Remap},
    {"PNG_TURBO_LOGO", art::Icon::Turbo},
    {"PNG_LAYOUT_LOGO", art::Icon::Layout},
};

// Every picture of the tool: name, size and how it is drawn.
std::vector<Picture> pictureTable()
{
    // The order here is the order of the entries in the .qrc file and of the cells on the contact
    // sheet.
    std::vector<Picture> set;
    const QSize screen(kWindowWidth, kWindowHeight), key(76, 78), square(117, 117), choice(150, 140);

    addSingle(set, "PNG_INTERLUDE_BKG", screen, art::interludeBackground);
    addSingle(set, "PNG_BKG_4", screen, art::consoleSelectBackground);
    addSingle(set, "PNG_MAIN_BKG", screen, art::mainBackground);
    for (const IconEntry &e : kLogos)
        addSingle(set, e.name, {80, 80}, [icon = e.icon](QPainter &p) { art::logo(p, icon); });

    // These names already carry "_NORMAL", so the lit forms replace that part:
    // "PNG_X1_BUTTON_NORMAL_3" pairs with "PNG_X1_BUTTON_MARK_3".
    const std::pair<const char *, art::Console> consoles[] = {{"PNG_ORIGINAL_BUTTON_NORMAL", art::Console::Original},
                                                              {"PNG_X360_BUTTON_NORMAL", art::Console::X360},
                                                              {"PNG_X1_BUTTON_NORMAL_3", art::Console::XOne}};
    // The init capture stores a plain copy of the console; capturing a structured binding directly
    // is allowed only from C++20 on.
    for (auto [name, console] : consoles)
        addPair(set, name, choice, [console = console](QPainter &p, Look l) { art::consoleChoice(p, console, l); });
    addPair(set, "PNG_D_BUTTON_NORMAL_2", choice,
            [](QPainter &p, Look l) { art::directionChoice(p, art::Direction::Buttons, l); });
    addPair(set, "PNG_D_STICK_BUTTON_NORMAL", choice,
            [](QPainter &p, Look l) { art::directionChoice(p, art::Direction::Stick, l); });
    // The size appears twice, once for the image and once for wideButton(). Keep the two equal, or
    // the shape is cut off or leaves an empty margin. The same holds for PNG_BUTTON_SAVE below.
    addPair(set, "PNG_CONFIRM_BUTTON_NORMAL", {270, 90}, [](QPainter &p, Look l) { art::wideButton(p, 270, 90, l); });

    addPair(set, "PNG_PROFILE", {270, 110}, art::profileCard);
    for (const IconEntry &e : kFunctionButtons)
        addPair(set, e.name, square, [icon = e.icon](QPainter &p, Look l) { art::functionButton(p, icon, l); });
    addPair(set, "PNG_BUTTON_EDIT", {35, 35}, art::editButton);
    addPair(set, "PNG_BUTTON_MENU", {35, 35}, art::menuButton);
    addPair(set, "PNG_BUTTON_SAVE", {230, 90}, [](QPainter &p, Look l) { art::wideButton(p, 230, 90, l); });
    addPair(set, "PNG_TURBO_ADD", {106, 35}, [](QPainter &p, Look l) { art::stepButton(p, true, l); });
    addPair(set, "PNG_TURBO_DEC", {106, 35}, [](QPainter &p, Look l) { art::stepButton(p, false, l); });
    addPair(set, "PNG_EDITNAME_SAVE", {155, 51}, art::dialogButton);

    for (const KeyEntry &e : kKeys)
        addPair(set, e.name, key, [style = e.style](QPainter &p, Look l) { art::keyButton(p, style, l); });
    // The ring has the size of a key picture because it is laid over one at the same position, as
    // the contact sheet and the mockup both do.
    addSingle(set, "PNG_ROUND_RED", key, art::turboRing);
    // The picture name is looked up by code, not by position in kRemapChoices, so the rows can be
    // reordered freely. The entry is captured by value and its label is resolved only when the
    // picture is drawn.
    for (const ChoiceEntry &e : kRemapChoices)
        addPair(set, QString::fromUtf8(RemapSetPictureNames[e.code].data(), RemapSetPictureNames[e.code].size()),
                {120, 38}, [e](QPainter &p, Look l) { art::remapChoice(p, choiceLabel(e.code), e.chip, l); });

    addSingle(set, "Image20", {261, 203}, art::turboLegendPanel, "form");
    addSingle(set, "Image1", {261, 246}, art::turboSpeedPanel, "form");
    addSingle(set, "Layout_Image_Swap", {278, 202}, art::swapPanel, "form");
    // Pushed directly because addSingle() has no parameter for the flat colour. The null draw
    // sends render() down its fill path; alpha 110 of 255 lets a little over half of what lies
    // beneath show through.
    set.push_back({"Main_Image_Mask", screen, nullptr, "form", qRgba(61, 61, 61, 110)});

    // This copy goes into the resource collection, at 256 and 512 pixels. The themed icon files
    // are drawn separately by renderIcon().
    addSingle(set, "APP_ICON", {256, 256}, [](QPainter &p) { art::appIcon(p); });
    return set;
}

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
// Becomes the base name of the icon files; icon themes find an icon by that name.
const char kAppId[] = "io.github.korvo.ArcadeConfig";

// Returns one picture at the given scale, as non-premultiplied ARGB32 on both paths.
QImage render(const Picture &pic, int scale)
{
    QImage image(pic.size * scale, QImage::Format_ARGB32);
    // Going through premultiplied pixels would round the colour: at alpha 110, 61 is stored as 26
    // and comes back as 60.
    if (!pic.draw) {
        image.fill(QColor::fromRgba(pic.flat));  // exact values, no premultiplication
        return image;
    }
    // Painting uses the premultiplied format, which Qt's raster engine blends fastest. A new image
    // starts with undefined pixels, so it is cleared first to keep the uncovered parts
    // transparent.
    image = QImage(pic.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Scaling the painter makes the routine draw its shapes and text afresh at 2x, so the larger
    // form is sharp and not an enlarged bitmap.
    p.scale(scale, scale);
    pic.draw(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Redraws the icon at every size instead of shrinking one bitmap. The divisor is 256.0 because an
// integer division would give 0 for the smaller sizes; at 16 pixels the factor is 0.0625.
QImage renderIcon(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.scale(pixels / 256.0, pixels / 256.0);
    art::appIcon(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writePng(const QImage &image, const QString &path)
{
    QImage out = image;
    out.setDotsPerMeterX(3780);  // 96 dpi, fixed so the bytes never vary
    out.setDotsPerMeterY(3780);
    // The result is not checked here, since a directory that could not be made shows up as a
    // failed open() below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place only on commit(). The steps
    // short-circuit in this order, so a failed encode never reaches commit() and an existing file
    // keeps its content.
    if (!file.open(QIODevice::WriteOnly) || !out.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "korvo-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString relativeFile(const Picture &pic, const QString &suffix)
{
    return QStringLiteral("pictures/%1%2.png").arg(pic.name, suffix);
}

QString qrcText(const std::vector<Picture> &set)
{
    QString out;
    QTextStream s(&out);
    s << "<!DOCTYPE RCC><RCC version=\"1.0\">\n";
    // Only these two prefixes are listed. A picture given another one would still be written to
    // disk but be left out of the collection until its prefix is added here.
    for (const QString &prefix : {QString(), QStringLiteral("form")}) {
        s << "<qresource prefix=\"/" << prefix << "\">\n";
        for (const Picture &pic : set) {
            if (pic.prefix != prefix)
                continue;
            // "@2x" is Qt's naming convention for high-density variants. The alias drops directory
            // and extension, so pictures are addressed as ":/PNG_LOGO" or ":/form/Image1".
            for (const QString &suffix : {QString(), QStringLiteral("@2x")})
                s << "  <file alias=\"" << pic.name << suffix << "\">" << relativeFile(pic, suffix) << "</file>\n";
        }
        s << "</qresource>\n";
    }
    s << "</RCC>\n";
    return out;
}

// Uses &= rather than &&, so one failed file does not stop the rest from being written; any
// failure still turns the exit status into 1.
int writeAll(const QString &dir, const QString &iconDir)
{
    const std::vector<Picture> set = pictureTable();
    bool ok = true;
    for (const Picture &pic : set) {
        ok &= writePng(render(pic, 1), dir + '/' + relativeFile(pic, {}));
        ok &= writePng(render(pic, 2), dir + '/' + relativeFile(pic, QStringLiteral("@2x")));
    }
    for (int n : kIconSizes)
        ok &= writePng(renderIcon(n), QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(iconDir).arg(n).arg(kAppId));
    // Comes after the pictures, whose writePng() calls have created the directory by then. The
    // file sits in dir because its entries are relative to its own location.
    QSaveFile qrc(dir + QStringLiteral("/korvo_pictures.qrc"));
    ok &= qrc.open(QIODevice::WriteOnly) && qrc.write(qrcText(set).toUtf8()) >= 0 && qrc.commit();
    return ok ? 0 : 1;
}

// ---- review sheets --------------------------------------------------------------

void checkerboard(QPainter &p, const QRect &r)
{
    p.fillRect(r, QColor(0x3a, 0x3a, 0x3a));
    // Every second row starts 8 pixels further right, which staggers the light squares.
    // Intersecting with r trims those that would stick out at the edges.
    for (int y = r.top(); y < r.bottom(); y += 8)
        for (int x = r.left() + ((y - r.top()) / 8 % 2) * 8; x < r.right(); x += 16)
            p.fillRect(QRect(x, y, 8, 8).intersected(r), QColor(0x4a, 0x4a, 0x4a));
}

// Every picture at 1x, or only the named ones at 2x for a close look.
int contactSheet(const QString &path, const QStringList &only = {})
{
    std::vector<Picture> set = pictureTable();
    const int scale = only.isEmpty() ? 1 : 2;
    // The ring and the A key are kept whatever was asked for, because the last cell combines them
    // and relies on finding both.
    if (!only.isEmpty())
        std::erase_if(set, [&](const Picture &x) { return !only.contains(x.name) && x.name != QLatin1String("PNG_ROUND_RED") && x.name != QLatin1String("PNG_BUTTON_A"); });
    // Both modes give a sheet 2400 pixels wide: 8 columns of 300, or 4 of 600.
    const int cellW = 300 * scale, cellH = 250 * scale, columns = only.isEmpty() ? 8 : 4;
    // Rounds up, with 1 added for the combined ring cell. Four pictures at 4 columns give (4 + 1 +
    // 3) / 4 = 2 rows.
    const int rows = (int(set.size()) + 1 + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x20, 0x20, 0x24));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(13);
    p.setFont(label);
    auto cell = [&](int index, const QString &caption, const QImage &image) {
        // Leaves a 10 pixel margin and room for the caption. In a cell 250 high the box covers 10
        // to 209, and the 34 pixel caption runs from 213 to 246.
        const QRect box((index % columns) * cellW + 10, (index / columns) * cellH + 10, cellW - 20, cellH - 50);
        QSize shown = image.size();
        // Pictures are only ever shrunk, never enlarged. The 278 x 202 swap panel, for example, is
        // shown at 275 x 200 in its 280 x 200 box, while the caption still gives the image's real
        // size.
        if (shown.width() > box.width() || shown.height() > box.height())
            shown = shown.scaled(box.size(), Qt::KeepAspectRatio);
        const QRect target(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2,
                           shown.width(), shown.height());
        checkerboard(p, target);
        p.drawImage(target, image);
        p.setPen(QColor(0xee, 0xee, 0xee));
        p.drawText(QRect(box.left(), box.bottom() + 4, box.width(), 34), Qt::AlignHCenter | Qt::TextWordWrap,
                   QStringLiteral("%1\n%2 x %3").arg(caption).arg(image.width()).arg(image.height()));
    };
    int index = 0;
    // Points into set, which must therefore not grow or shrink from here on.
    const Picture *ring = nullptr;
    for (const Picture &pic : set) {
        cell(index++, (pic.prefix.isEmpty() ? QString() : pic.prefix + '/') + pic.name, render(pic, scale));
        if (pic.name == QLatin1String("PNG_ROUND_RED"))
            ring = &pic;
    }
    // The turbo ring as the screens show it: drawn over a key picture.
    QImage keyWithRing = render(set[std::find_if(set.begin(), set.end(), [](const Picture &x) {
                                        return x.name == QLatin1String("PNG_BUTTON_A");
                                    }) - set.begin()],
                                2);
    // Both layers are rendered at 2x in either mode, so they are 152 x 156 and line up at the
    // origin.
    QPainter over(&keyWithRing);
    over.drawImage(0, 0, render(*ring, 2));
    over.end();
    cell(index++, QStringLiteral("A + ROUND_RED (2x)"), keyWithRing);
    p.end();
    return writePng(sheet.convertToFormat(QImage::Format_ARGB32), path) ? 0 : 1;
}

// The main screen at its design positions, for judging how the pictures sit together.
int mockup(const QString &path)
{
    const std::vector<Picture> set = pictureTable();
    // Returns a copy of the row. The name must be in the table, as the search result is
    // dereferenced at once; lit forms go by their derived names, such as "PNG_PROFILE_MARK".
    auto find = [&](const char *name) {
        return *std::find_if(set.begin(), set.end(), [&](const Picture &x) { return x.name == QLatin1String(name); });
    };
    // The background doubles as the canvas, so it sets the size of the output and all positions
    // below are 1x window pixels.
    QImage screen = render(find("PNG_MAIN_BKG"), 1);
    QPainter p(&screen);
    struct Placed {
        const char *name;
        QPoint at;
    };
    // Drawn in list order, later over earlier: PNG_ROUND_RED must follow PNG_BUTTON_B, whose
    // position it shares.
    static const Placed placed[] = {
        {"PNG_LOGO", {52, 54}},          {"PNG_PROFILE_MARK", {709, 33}},  {"PNG_PROFILE", {712, 145}},
        {"PNG_PROFILE", {712, 259}},     {"PNG_PROFILE", {712, 373}},      {"PNG_BUTTON_REMAP", {52, 572}},
        {"PNG_BUTTON_TURBO", {180, 572}}, {"PNG_BUTTON_IMPORT", {310, 572}}, {"PNG_BUTTON_EXPRO", {440, 572}},
        {"PNG_BUTTON_LAYOUT_MARK", {570, 572}}, {"PNG_BUTTON_SAVE", {736, 590}}, {"PNG_BUTTON_DUP", {138, 257}},
        {"PNG_BUTTON_DLEFT", {68, 332}},  {"PNG_BUTTON_DDOWN", {138, 407}}, {"PNG_BUTTON_DRIGHT", {214, 332}},
        {"PNG_BUTTON_X", {344, 300}},     {"PNG_BUTTON_Y", {426, 282}},     {"PNG_BUTTON_A_MARK", {344, 384}},
        {"PNG_BUTTON_B", {426, 366}},     {"PNG_BUTTON_RB", {508, 280}},    {"PNG_BUTTON_LB", {592, 294}},
        {"PNG_BUTTON_RT", {508, 363}},    {"PNG_BUTTON_LT", {592, 377}},    {"PNG_BUTTON_RSB", {530, 168}},
        {"PNG_BUTTON_LSB", {440, 178}},   {"PNG_ROUND_RED", {426, 366}},    {"PNG_BUTTON_EDIT", {652, 48}},
        {"PNG_BUTTON_MENU", {652, 92}},
    };
    for (const Placed &item : placed)
        p.drawImage(item.at, render(find(item.name), 1));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(Qt::black);
    // One row for each profile card, 35 or 36 pixels below the card tops at 33, 145, 259 and 373.
    // Move them together with the cards.
    for (int y : {68, 181, 294, 408})
        p.drawText(QRect(774, y, 185, 45), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Profile"));
    p.setPen(Qt::white);
    p.drawText(QRect(152, 54, 268, 27), Qt::AlignLeft, QStringLiteral("Xbox 360"));
    // Same rectangle as the PNG_BUTTON_SAVE picture, which centres the text on the button.
    p.drawText(QRect(736, 590, 230, 90), Qt::AlignCenter, QStringLiteral("Choose\nConsole"));
    f.setPixelSize(15);
    p.setFont(f);
    // The left edges and the width of 117 repeat those of the five function buttons; their bottom
    // is at 572 + 117 = 689, so the labels start 3 pixels lower.
    for (int x : {52, 180, 310, 440, 570})
        p.drawText(QRect(x, 692, 117, 30), Qt::AlignCenter, QStringLiteral("Label"));
    p.end();
    return writePng(screen, path) ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);  // fonts need the GUI layer
    // Taken from the application object, which has already removed the options Qt handles itself,
    // such as -platform. The program name still counts as the first entry.
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--contact-sheet"))
        return contactSheet(args[2]);
    if (args.size() > 3 && args[1] == QLatin1String("--zoom"))
        return contactSheet(args[2], args.mid(3));
    if (args.size() == 3 && args[1] == QLatin1String("--mockup"))
        return mockup(args[2]);
    // Tested after the options, because an option with its file also makes three arguments and
    // would otherwise be taken for two directories.
    if (args.size() == 3)
        return writeAll(args[1], args[2]);
    std::fprintf(stderr, "usage: korvo-pictures <picture dir> <icon dir> | --contact-sheet <png> | --mockup <png>\n");
    // 2 marks a wrong command line, as opposed to 1 for output that could not be written.
    return 2;
}
