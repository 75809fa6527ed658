/*
 * Paints the window's buttons, key caps, choice cards, panels and backgrounds with QPainter calls
 * alone, without loading a picture. Small helpers for gradients, halos, shadows, tiles and icons
 * are stacked from back to front by the public functions, so the order of calls decides what stays
 * visible. Each function draws at fixed coordinates from its own origin, and a caller that wants
 * it elsewhere or smaller moves or scales the painter first. Look::Lit selects the bright variant,
 * and icons, consoles and directions are chosen through function tables indexed by their enums.
 * Many functions leave their last pen and brush set, so the next drawing step has to set its own.
 */
#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art {
namespace {

// The theme: deep navy-charcoal surfaces, one cyan glow accent.
namespace tone {
// These shared colours are opaque and constant. Translucent uses go through withAlpha, which works
// on a copy, so a change here reaches each place that names the tone.
const QColor ink(0xdd, 0xe8, 0xfb);
const QColor accent(0x3c, 0xd2, 0xff);
const QColor accentDeep(0x17, 0x6f, 0xb0);
const QColor night(0x09, 0x0d, 0x17);
const QColor surfaceTop(0x22, 0x2d, 0x48);
const QColor surfaceBottom(0x10, 0x16, 0x25);
const QColor litTop(0x1f, 0x5f, 0x92);
const QColor litBottom(0x0e, 0x2b, 0x4a);
const QColor edge(0x36, 0x47, 0x6e);
const QColor turboRed(0xff, 0x2e, 0x2e);
}  // namespace tone

// Takes the colour by value, so a tone constant passed in stays as it was. The alpha runs from 0,
// invisible, to 255, opaque.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The size is in pixels rather than points, so labels keep their proportion to the artwork
// whatever the screen's resolution. Hinting is turned down so that letter shapes are not bent to
// the pixel grid.
QFont boldFont(int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(pixels);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Draws the string twice when a shadow is wanted: first in translucent black 1.2 units lower, then
// in ink on top. The saved state keeps the font and pen from leaking into the caller's next step.
void text(QPainter &p, const QRectF &box, const QString &s, int pixels, QColor ink, bool shadow = true)
{
    p.save();
    p.setFont(boldFont(pixels));
    if (shadow) {
        p.setPen(QColor(0, 0, 0, 130));
        p.drawText(box.translated(0, 1.2), Qt::AlignCenter, s);
    }
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, s);
    p.restore();
}

// Gives the rounded rectangle as a path, which plate needs because a painter can clip to a path
// but has no rounded clip rectangle.
QPainterPath rounded(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The gradient is tied to r in painter coordinates, not to the shape that is filled later. Parts
// of a shape above or below r take the nearest end colour, so r should normally match the shape.
QLinearGradient vertical(const QRectF &r, QColor top, QColor bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A soft glow around a rounded rectangle: stacked strokes of falling strength.
void halo(QPainter &p, const QRectF &r, qreal radius, QColor colour, qreal spread, int strength = 90)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    const int steps = 6;
    // Goes from the widest, faintest stroke inwards. With strength 90, step 6 has alpha 90 / 7 =
    // 12 and step 1 has 90 / 2 = 45. The pen is 1.6 times the step distance, so neighbouring
    // strokes overlap and leave no gaps, and the radius grows with the rectangle to keep the
    // corners parallel.
    for (int i = steps; i >= 1; --i) {
        const qreal grow = spread * i / steps;
        p.setPen(QPen(withAlpha(colour, strength / (i + 1)), spread / steps * 1.6));
        p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
    p.restore();
}

// A soft round glow fading out from inner to outer radius.
void glow(QPainter &p, QPointF centre, qreal inner, qreal outer, QColor colour)
{
    QRadialGradient g(centre, outer);
    g.setColorAt(0, colour);
    // Holds full colour up to inner, then fades. A key's 27 and 38 put this stop at about 0.71.
    // outer must be above zero and inner no larger than outer, or the stop falls outside the 0 to
    // 1 range.
    g.setColorAt(inner / outer, colour);
    // Fades to the same colour with zero alpha rather than to plain transparent, so the hue holds
    // through the fade.
    g.setColorAt(1, withAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, outer, outer);
    p.restore();
}

// Fills three nested shapes, grown by 2.4, 1.6 and 0.8 units, at the same low alpha. Where they
// overlap the darkness adds up, which gives a soft edge. The shapes also cover most of r itself,
// so the body must be painted afterwards.
void dropShadow(QPainter &p, const QRectF &r, qreal radius, qreal depth)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 40));
        const qreal g = i * 0.8;
        p.drawRoundedRect(r.translated(0, depth).adjusted(-g, -g, g, g), radius + g, radius + g);
    }
    p.restore();
}

// A dark raised tile with a thin rim and a top gloss: the body of every flat button.
void tile(QPainter &p, const QRectF &r, qreal radius, Look look)
{
    // The surroundings come first because the shadow also darkens the area of r that the body then
    // covers. A lit halo reaches a little over 5 units outside r, so callers inset r from the edge
    // of their picture.
    const bool lit = look == Look::Lit;
    if (lit)
        halo(p, r, radius, tone::accent, 5, 150);
    else
        dropShadow(p, r, radius, 2.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, lit ? tone::litTop : tone::surfaceTop, lit ? tone::litBottom : tone::surfaceBottom));
    p.drawRoundedRect(r, radius, radius);
    // The gloss covers the upper half, set in by 2 units. On a 101 unit tile it is 48.5 units
    // high. Its radius is 2 less than the tile's so the corners run parallel, which needs a radius
    // above 2.
    QRectF gloss = r.adjusted(2, 2, -2, -r.height() * 0.5);
    p.setBrush(vertical(gloss, QColor(255, 255, 255, lit ? 40 : 22), QColor(255, 255, 255, 0)));
    p.drawRoundedRect(gloss, radius - 2, radius - 2);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0, lit ? QColor(0xb8, 0xf0, 0xff) : withAlpha(tone::ink, 90));
    rim.setColorAt(1, lit ? tone::accent : tone::edge);
    p.setPen(QPen(QBrush(rim), lit ? 2.0 : 1.4));
    p.setBrush(Qt::NoBrush);
    // The inset of 0.7 is half the normal pen width of 1.4, so the outer edge of the rim falls on
    // r. The lit pen of 2.0 reaches 0.3 units further out.
    p.drawRoundedRect(r.adjusted(0.7, 0.7, -0.7, -0.7), radius, radius);
    p.restore();
}

// A dark framed panel, the body of the pictures stored with the window's forms.
void panel(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, QColor(0x18, 0x21, 0x37, 245), QColor(0x0c, 0x11, 0x1d, 245)));
    p.drawRoundedRect(r, 14, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tone::edge, 1.5));
    p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 14, 14);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    // The highlight starts and ends 14 units in, the corner radius, so it lies along the straight
    // part of the top edge and does not cross the rounded corners.
    p.drawLine(QPointF(r.left() + 14, r.top() + 2.5), QPointF(r.right() - 14, r.top() + 2.5));
    p.restore();
}

// A thin accent line that fades out at both ends.
void accentLine(QPainter &p, QPointF from, QPointF to, qreal width, int alpha = 200)
{
    // The gradient runs along the line itself, so alpha is the strength at the midpoint and both
    // ends reach zero wherever the line is placed.
    QLinearGradient g(from, to);
    g.setColorAt(0, withAlpha(tone::accent, 0));
    g.setColorAt(0.5, withAlpha(tone::accent, alpha));
    g.setColorAt(1, withAlpha(tone::accent, 0));
    p.save();
    // The pen is made from a brush, since a plain pen colour could not fade along the line.
    p.setPen(QPen(QBrush(g), width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.restore();
}

// ---- icons, drawn in a 100 x 100 unit box ----------------------------------------

struct Ink {
    QColor fore;   // the icon's lines and fills
    QColor under;  // shadow laid between overlapping strokes
};

// The tip sits exactly at the given point and the head lies behind it. Angle 0 points right and
// positive angles turn clockwise on screen, so 90 points down and -90 up. The back edge is notched
// at 0.78 of the size, so a shaft has to reach past that notch to join without a gap.
void arrowHead(QPainter &p, QPointF tip, qreal angleDegrees, qreal size, QColor colour)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDegrees);
    QPainterPath head;
    head.moveTo(0, 0);
    head.lineTo(-size, -size * 0.62);
    head.lineTo(-size * 0.78, 0);
    head.lineTo(-size, size * 0.62);
    head.closeSubpath();
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(head);
    p.restore();
}

// Round caps add half the width beyond each end of a line: a stroke of width 8 reaches 4 units
// past its end points. Leave room for that when placing lines near the edge of the box.
QPen stroke(QColor c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// One outline serves both the turbo icon and the struck-out version in iconClean, so the two bolts
// stay alike.
QPolygonF boltShape()
{
    return QPolygonF({{60, 4}, {20, 56}, {46, 56}, {36, 96}, {80, 40}, {54, 40}, {66, 4}});
}

void iconRemap(QPainter &p, const Ink &ink)
{
    p.setPen(stroke(ink.fore, 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(24, 28), 16, 16);
    p.setBrush(ink.fore);
    p.drawEllipse(QPointF(76, 72), 16, 16);
    // The circle before this was filled. Without clearing the brush, drawPath would also fill the
    // area between each open curve and its chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath over;
    over.moveTo(46, 16);
    over.quadTo(78, 10, 80, 42);
    p.drawPath(over);
    // The curve ends at y 42 and the tip lies 8 units further down, so the head covers the round
    // end of the stroke. arrowHead restores the painter, which lets the second curve use the same
    // pen and empty brush.
    arrowHead(p, {80, 50}, 92, 15, ink.fore);
    QPainterPath back;
    back.moveTo(54, 84);
    back.quadTo(22, 90, 20, 58);
    p.drawPath(back);
    arrowHead(p, {20, 50}, -88, 15, ink.fore);
}

void iconTurbo(QPainter &p, const Ink &ink)
{
    p.setPen(stroke(ink.fore, 3));
    p.setBrush(ink.fore);
    p.drawPolygon(boltShape());
}

// The open box shared by export and import. It leaves its pen set on purpose of use: both callers
// draw the arrow's shaft with it straight afterwards.
void tray(QPainter &p, const Ink &ink)
{
    p.setPen(stroke(ink.fore, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{10, 60}, {10, 90}, {90, 90}, {90, 60}}));
}

void iconExport(QPainter &p, const Ink &ink)
{
    tray(p, ink);
    p.drawLine(QPointF(50, 70), QPointF(50, 22));
    // The tip is at y 6 and the head reaches back to y 30 with its notch near 24.7. The shaft ends
    // at 22, inside the head, so no gap shows.
    arrowHead(p, {50, 6}, -90, 24, ink.fore);
}

void iconImport(QPainter &p, const Ink &ink)
{
    tray(p, ink);
    p.drawLine(QPointF(50, 4), QPointF(50, 52));
    // Mirrors the export arrow: the notch lies near y 53.3, and the shaft's end at 52 plus its
    // round cap of 4 reaches into the head.
    arrowHead(p, {50, 72}, 90, 24, ink.fore);
}

void iconLayout(QPainter &p, const Ink &ink)
{
    // Three placed keys and a fourth being moved.
    p.setPen(stroke(ink.fore, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 6, 36, 36), 8, 8);
    p.drawRoundedRect(QRectF(58, 6, 36, 36), 8, 8);
    p.drawRoundedRect(QRectF(6, 58, 36, 36), 8, 8);
    const QPointF c(76, 76);
    p.setPen(stroke(ink.fore, 5));
    p.drawLine(c - QPointF(16, 0), c + QPointF(16, 0));
    p.drawLine(c - QPointF(0, 16), c + QPointF(0, 16));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const qreal angle = quarter * 90.0;
        const qreal rad = qDegreesToRadians(angle);
        // The same angle places the head on a circle of 22 units and turns it outwards. For
        // quarter 1 the offset is (0, 22) and the angle 90, so it points down with its tip at y
        // 98, still inside the 100 unit box.
        arrowHead(p, c + QPointF(22 * std::cos(rad), 22 * std::sin(rad)), angle, 11, ink.fore);
    }
}

void iconHome(QPainter &p, const Ink &ink)
{
    p.setPen(stroke(ink.fore, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{6, 50}, {50, 10}, {94, 50}}));
    // The walls start at y 42, just under the roof line, which passes x 20 at about y 37. The two
    // wide strokes overlap there and read as one joined outline.
    p.drawPolyline(QPolygonF({{20, 42}, {20, 92}, {80, 92}, {80, 42}}));
    p.setPen(Qt::NoPen);
    p.setBrush(ink.fore);
    p.drawRoundedRect(QRectF(40, 60, 20, 32), 4, 4);
}

void iconReset(QPainter &p, const Ink &ink)
{
    // An open circle running clockwise, its arrow ending at the gap.
    const QPointF c(50, 52);
    // Qt measures these angles counterclockwise from three o'clock, so the negative sweep runs
    // clockwise. From 70 degrees it goes to -240, the same as 120, leaving a gap of 50 degrees
    // near the top.
    const qreal radius = 36, start = 70, sweep = -310;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), start);
    arc.arcTo(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), start, sweep);
    p.setPen(stroke(ink.fore, 9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const qreal end = qDegreesToRadians(start + sweep + 360);
    const QPointF along(std::sin(end), std::cos(end));  // clockwise tangent on screen
    // Sine is subtracted because y grows downwards on screen. At 120 degrees the arc ends near
    // (32, 20.8). Moving 13 units along the tangent (0.87, -0.5) puts the tip near (43.3, 14.3),
    // inside the gap, and the head is turned to -30 degrees.
    const QPointF tip = c + QPointF(radius * std::cos(end), -radius * std::sin(end)) + along * 13;
    arrowHead(p, tip, qRadiansToDegrees(std::atan2(along.y(), along.x())), 24, ink.fore);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.fore);
    p.drawEllipse(c, 9, 9);
}

void iconClean(QPainter &p, const Ink &ink)
{
    // Turbo struck out: the bolt inside a "no" sign.
    const QColor stop(0xff, 0x6b, 0x6b);
    p.save();
    // These three steps shrink the bolt about the middle of the box instead of its corner. The top
    // point (60, 4) moves to (57.2, 16.9), so the bolt fits inside the ring of radius 44.
    p.translate(50, 50);
    p.scale(0.72, 0.72);
    p.translate(-50, -50);
    p.setPen(stroke(ink.fore, 3));
    p.setBrush(ink.fore);
    p.drawPolygon(boltShape());
    p.restore();
    p.setBrush(Qt::NoBrush);
    // This stroke is twice as wide as the red bar drawn over it, so 4 units of shadow show on each
    // side and part the bar from the bolt. It is the one place where an icon uses ink.under.
    p.setPen(stroke(ink.under, 16));
    p.drawLine(QPointF(22, 22), QPointF(78, 78));
    p.setPen(stroke(stop, 8));
    p.drawEllipse(QPointF(50, 50), 44, 44);
    // The bar's ends lie about 43.8 units from the centre, on the ring's own line, so bar and ring
    // join.
    p.drawLine(QPointF(19, 19), QPointF(81, 81));
}

// Uses its own fixed colours and ignores the ink, so it looks the same in each state. Plate, shaft
// and ball are painted from back to front: the shaft's foot lands on the plate and its top is
// hidden under the ball.
void iconBrand(QPainter &p, const Ink &)
{
    // A ball-top stick on its plate.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(10, 70, 80, 24), QColor(0x5b, 0x66, 0x80), QColor(0x1c, 0x22, 0x30)));
    p.drawEllipse(QRectF(10, 70, 80, 24));
    p.setBrush(vertical(QRectF(45, 30, 10, 50), QColor(0xe8, 0xec, 0xf3), QColor(0x8a, 0x93, 0xa5)));
    p.drawRoundedRect(QRectF(45, 30, 10, 52), 4, 4);
    QRadialGradient ball(QPointF(42, 18), 34);
    ball.setColorAt(0, QColor(0xff, 0xa0, 0x90));
    ball.setColorAt(0.35, QColor(0xf0, 0x33, 0x3a));
    ball.setColorAt(1, QColor(0x7a, 0x0c, 0x18));
    p.setBrush(ball);
    p.drawEllipse(QPointF(50, 28), 22, 22);
}

using IconFn = void (*)(QPainter &, const Ink &);
// The entries must follow the order of the Icon enumerators, since icon uses the enum value as the
// index. A new icon needs its function at the matching place.
constexpr IconFn kIcons[] = {iconRemap, iconTurbo, iconExport, iconImport, iconLayout,
                             iconHome,  iconReset, iconClean,  iconBrand};

void icon(QPainter &p, Icon which, const QRectF &box, const Ink &ink)
{
    p.save();
    // Maps the 100 unit drawing onto box. A box of 55 scales by 0.55, so a stroke of 8 becomes 4.4
    // wide. A box that is not square would stretch the icon. The surrounding save and restore also
    // contain the pens and brushes the icon leaves set.
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    kIcons[static_cast<int>(which)](p, ink);
    p.restore();
}

// ---- round key caps --------------------------------------------------------------

void arrowGlyph(QPainter &p, QPointF c, qreal angleDegrees, QColor ink)
{
    p.save();
    p.translate(c);
    // The outline below points up and is centred near the origin, from y -13 to 12, so the
    // rotation turns it on the spot. An angle of 90 makes it point right.
    p.rotate(angleDegrees);
    QPainterPath tri;
    tri.moveTo(0, -13);
    tri.lineTo(12, 5);
    tri.lineTo(4.5, 5);
    tri.lineTo(4.5, 12);
    tri.lineTo(-4.5, 12);
    tri.lineTo(-4.5, 5);
    tri.lineTo(-12, 5);
    tri.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0, 110), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tri.translated(0, 1.2));
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(tri);
    p.restore();
}

// Angles are clockwise from up. capGlyph reads this table only for glyphs other than Letter, Stick
// and Empty, so the remaining entries just keep the positions in step with the enum.
constexpr qreal kArrowAngle[] = {0, 0, 90, 180, 270, 0, 0};  // indexed by Glyph

int letterPixels(const char *s)
{
    static constexpr int bySize[] = {26, 26, 19, 14};
    const int n = static_cast<int>(qstrlen(s));
    // Longer labels get smaller letters so that they fit the cap: 26 pixels for one character, 19
    // for two, and 14 for three or more.
    return bySize[n < 4 ? n : 3];
}

// Arrows are handled by the default branch, so a new glyph that is not an arrow needs a case of
// its own, or it is drawn as an arrow. The pen and brush may be changed on return.
void capGlyph(QPainter &p, const KeyStyle &key, QPointF c)
{
    switch (key.glyph) {
    case Glyph::Letter:
        text(p, QRectF(c.x() - 26, c.y() - 26, 52, 52), QString::fromLatin1(key.text), letterPixels(key.text), key.ink);
        break;
    case Glyph::Stick:
        p.setPen(QPen(withAlpha(key.ink, 150), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 18, 18);
        text(p, QRectF(c.x() - 26, c.y() - 26, 52, 52), QString::fromLatin1(key.text), letterPixels(key.text), key.ink);
        break;
    case Glyph::Empty:
        break;
    default:
        arrowGlyph(p, c, kArrowAngle[static_cast<int>(key.glyph)], key.ink);
        break;
    }
}

}  // namespace

// Builds the key from back to front: glow, shadow, bezel, dark well, plunger, highlight and glyph.
// All of it is centred on (38, 39), and turboRing and the callers that scale a key rely on that
// point, so moving it means changing them too.
void keyButton(QPainter &p, const KeyStyle &key, Look look)
{
    const bool lit = look == Look::Lit;
    const bool empty = key.glyph == Glyph::Empty;
    const QPointF c(38, 39);
    // The glow reaches 38 units, so a lit key spans x 0 to 76 and y 1 to 77. Its solid core of 27
    // is hidden under the bezel of radius 31, and only the fading part shows around the key.
    if (lit)
        glow(p, c, 27, 38, empty ? QColor(0xc8, 0xdc, 0xff, 170) : withAlpha(key.cap.lighter(140), 200));

    p.setPen(Qt::NoPen);
    // Bezel ring and its shadow.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(0, 2), 31.5, 31.5);
    QLinearGradient bezel(c - QPointF(0, 31), c + QPointF(0, 31));
    bezel.setColorAt(0, empty ? QColor(0x33, 0x39, 0x48) : QColor(0x4a, 0x53, 0x6b));
    bezel.setColorAt(1, QColor(0x0c, 0x0f, 0x17));
    p.setBrush(bezel);
    p.drawEllipse(c, 31, 31);
    p.setBrush(QColor(0x05, 0x07, 0x0c));
    // The well has radius 27.5 and the plunger 25.5, which leaves a dark ring of about 2 units
    // between bezel and cap. That gap makes the cap look separate and movable.
    p.drawEllipse(c, 27.5, 27.5);

    // The plunger: sunk a little when pressed.
    const QPointF cap = c + QPointF(0, lit ? 1.2 : -0.6);
    // Qt takes these factors as percentages, so darker(100) leaves the colour unchanged. An unlit
    // empty key therefore shows its cap colour as given, while other unlit caps are dimmed.
    const QColor base = lit ? key.cap.lighter(empty ? 190 : 118) : key.cap.darker(empty ? 100 : 118);
    // The light comes from the upper left. The far rim is about 38 units from this shifted centre,
    // beyond the gradient's radius of 34, so the lower right edge gets the full dark end colour.
    QRadialGradient body(cap + QPointF(-8, -10), 34);
    body.setColorAt(0, lit ? base.lighter(175) : base.lighter(140));
    body.setColorAt(0.55, base);
    body.setColorAt(1, base.darker(lit ? 150 : 190));
    p.setBrush(body);
    p.drawEllipse(cap, 25.5, 25.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(base.lighter(160), lit ? 200 : 110), 1.2));
    p.drawEllipse(cap, 24.8, 24.8);

    // Specular highlight.
    const QRectF shine(cap.x() - 15, cap.y() - 22, 30, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(shine, QColor(255, 255, 255, lit ? 120 : (empty ? 25 : 70)), QColor(255, 255, 255, 0)));
    p.drawEllipse(shine);

    // The glyph is dimmed on a copy, because key belongs to the caller and may be drawn again in
    // another state. It is painted last so the highlight does not wash over it.
    KeyStyle shown = key;
    if (!lit)
        shown.ink = key.ink.darker(112);
    capGlyph(p, shown, cap);
}

// Goes on top of a key already painted at the same origin. The solid ring covers radii 32.2 to
// 36.2, just outside the bezel of 31. The soft stroke beneath reaches 37.95 and so stays within
// the span of a lit key's glow.
void turboRing(QPainter &p)
{
    const QPointF c(38, 39);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(tone::turboRed, 70), 7.5));
    p.drawEllipse(c, 34.2, 34.2);
    QLinearGradient g(c - QPointF(0, 35), c + QPointF(0, 35));
    g.setColorAt(0, QColor(0xff, 0x7a, 0x6a));
    g.setColorAt(0.5, tone::turboRed);
    g.setColorAt(1, QColor(0xb8, 0x10, 0x18));
    p.setPen(QPen(QBrush(g), 4));
    p.drawEllipse(c, 34.2, 34.2);
}

void functionButton(QPainter &p, Icon which, Look look)
{
    // The margin of 8 leaves room for the lit halo, which reaches about 5.7 units outwards. Tile
    // and icon box share the centre (58.5, 58.5), so a change to one needs the same shift in the
    // other.
    const QRectF r(8, 8, 101, 101);
    tile(p, r, 24, look);
    const bool lit = look == Look::Lit;
    const QColor under(0, 0, 0, 110);  // cut-outs read as a soft shadow on any surface
    const QRectF box(31, 31, 55, 55);
    if (lit)
        glow(p, r.center(), 10, 44, withAlpha(tone::accent, 70));
    // The icon is painted twice: first in translucent black 1.5 units lower as its shadow, then in
    // its real colour. The glow has to come before both, or it would tint the icon.
    icon(p, which, box.translated(0, 1.5), {QColor(0, 0, 0, 110), under});
    icon(p, which, box, {lit ? QColor(Qt::white) : tone::ink, under});
}

void editButton(QPainter &p, Look look)
{
    const QRectF r(3, 3, 29, 29);
    tile(p, r, 8, look);
    p.save();
    p.translate(r.center());
    // The pencil is described upright with its tip down, around the tile's centre. Turning it 45
    // degrees clockwise brings the tip to the lower left, from (0, 11) to about (-7.8, 7.8).
    p.rotate(45);
    const QColor ink = look == Look::Lit ? QColor(Qt::white) : tone::ink;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(-3.2, -11, 6.4, 14.5), 1, 1);  // body
    p.setBrush(QColor(0xff, 0x8a, 0x8a));
    p.drawRoundedRect(QRectF(-3.2, -13.5, 6.4, 3.2), 1.2, 1.2);  // eraser
    // The eraser changed the brush, so the ink colour is set again for the tip. The tip starts 1
    // unit below the body, and the tile shows through as the line between them.
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({{-3.2, 4.5}, {3.2, 4.5}, {0, 11}}));  // tip
    p.restore();
}

// The board menu's button: the pencil's tile with three bars.
void menuButton(QPainter &p, Look look)
{
    const QRectF r(3, 3, 29, 29);
    tile(p, r, 8, look);
    p.setPen(stroke(look == Look::Lit ? QColor(Qt::white) : tone::ink, 3));
    const QPointF c = r.center();
    // The bars are 7 units apart and 3 thick, leaving 4 units between them. The round caps stretch
    // each bar from 16 to 19 units across.
    for (qreal dy : {-7.0, 0.0, 7.0})
        p.drawLine(QPointF(c.x() - 8, c.y() + dy), QPointF(c.x() + 8, c.y() + dy));
}

// w and h are the size of the whole picture, including a margin of 6 on each side for halo and
// shadow. The accent line is w - 72 units long, so w must be larger than that for it to run left
// to right.
void wideButton(QPainter &p, qreal w, qreal h, Look look)
{
    const QRectF r(6, 6, w - 12, h - 12);
    tile(p, r, 22, look);
    accentLine(p, QPointF(r.left() + 30, r.bottom() - 5), QPointF(r.right() - 30, r.bottom() - 5), 2,
               look == Look::Lit ? 255 : 120);
}

void stepButton(QPainter &p, bool up, Look look)
{
    const QRectF r(3, 3, 100, 29);
    tile(p, r, 10, look);
    const QColor ink = look == Look::Lit ? QColor(Qt::white) : tone::ink;
    const QPointF c = r.center();
    p.setPen(stroke(ink, 3.6));
    p.drawLine(QPointF(c.x() - 20, c.y()), QPointF(c.x() - 6, c.y()));
    // The horizontal stroke is already a minus sign. The up button adds this vertical one through
    // its middle to make a plus.
    if (up)
        p.drawLine(QPointF(c.x() - 13, c.y() - 7), QPointF(c.x() - 13, c.y() + 7));
    // The sign flips the chevron about the centre line. For up, the middle point lies 3 units
    // above the centre and the ends 4 below; for down it is the other way round.
    const qreal dy = up ? -1 : 1;
    p.setPen(stroke(look == Look::Lit ? tone::accent.lighter(130) : tone::accent, 3.2));
    p.drawPolyline(QPolygonF({{c.x() + 8, c.y() - 4 * dy}, {c.x() + 15, c.y() + 3 * dy}, {c.x() + 22, c.y() - 4 * dy}}));
}

// Repeats the steps of tile, surroundings, fill, gloss and rim, with blue colours of its own. A
// change made to tile therefore does not reach the dialog buttons.
void dialogButton(QPainter &p, Look look)
{
    const bool lit = look == Look::Lit;
    const QRectF r(4, 4, 147, 43);
    if (lit)
        halo(p, r, 12, QColor(0x2f, 0x9c, 0xff), 4, 160);
    else
        dropShadow(p, r, 12, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, lit ? QColor(0x4a, 0xb0, 0xff) : QColor(0x2f, 0x7c, 0xdc),
                        lit ? QColor(0x1f, 0x74, 0xd6) : QColor(0x17, 0x4f, 0xa6)));
    p.drawRoundedRect(r, 12, 12);
    const QRectF gloss = r.adjusted(2, 2, -2, -r.height() / 2);
    p.setBrush(vertical(gloss, QColor(255, 255, 255, 70), QColor(255, 255, 255, 0)));
    p.drawRoundedRect(gloss, 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit ? QColor(0x9a, 0xdc, 0xff) : QColor(0x12, 0x3e, 0x85), 1.2));
    p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), 12, 12);
}

void profileCard(QPainter &p, Look look)
{
    const bool lit = look == Look::Lit;
    const QRectF r(5, 5, 260, 100);
    tile(p, r, 18, look);
    // Slot lamp on the left.
    const QPointF lamp(33, 55);
    // The glow has radius 18 around x 33, so it ends at x 51, before the name plate begins at 57.
    // It has to be painted before the lamp so the lamp stays crisp.
    if (lit)
        glow(p, lamp, 6, 18, withAlpha(tone::accent, 160));
    p.setPen(QPen(QColor(0, 0, 0, 140), 2));
    // The gradient's centre is moved up and to the left of the lamp, which makes it look like a
    // small dome instead of a flat disc.
    QRadialGradient led(lamp - QPointF(2, 3), 11);
    led.setColorAt(0, lit ? QColor(Qt::white) : QColor(0x6a, 0x78, 0x96));
    led.setColorAt(0.5, lit ? tone::accent : QColor(0x39, 0x44, 0x5e));
    led.setColorAt(1, lit ? tone::accentDeep : QColor(0x1a, 0x20, 0x2e));
    p.setBrush(led);
    p.drawEllipse(lamp, 9, 9);
    // Name plate: light so the black name reads well.
    const QRectF plate(57, 28, 198, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(plate.translated(0, 1.5), 10, 10);
    // The plate is painted empty; no name is drawn here. A caller that places one has the area
    // from x 57 to 255 and y 28 to 86.
    p.setBrush(vertical(plate, lit ? QColor(0xff, 0xff, 0xff) : QColor(0xcf, 0xd8, 0xe8),
                        lit ? QColor(0xd6, 0xf3, 0xff) : QColor(0xa7, 0xb3, 0xc9)));
    p.drawRoundedRect(plate, 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit ? tone::accent : QColor(0x5f, 0x6d, 0x8a), lit ? 2 : 1.2));
    p.drawRoundedRect(plate.adjusted(0.6, 0.6, -0.6, -0.6), 10, 10);
}

namespace {

void consoleOriginal(QPainter &p, bool lit)
{
    // A chunky box with a round jewel on its lid and four pads ports in front.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(QRectF(22, 52, 106, 52), 10, 10);
    p.setBrush(vertical(QRectF(20, 40, 110, 30), QColor(0x5a, 0x60, 0x6c), QColor(0x2a, 0x2e, 0x36)));
    p.drawRoundedRect(QRectF(20, 40, 110, 34), 12, 12);
    p.setBrush(vertical(QRectF(20, 66, 110, 32), QColor(0x2c, 0x30, 0x38), QColor(0x14, 0x16, 0x1b)));
    // The front starts at y 64 while the lid reaches down to 74. Painting the front second hides
    // the lid's lower edge, and the two read as one box.
    p.drawRoundedRect(QRectF(20, 64, 110, 34), 8, 8);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(0x0a, 0x0b, 0x0e));
        // The ports start at x 30, 55, 80 and 105, and the last one ends at 121, inside the
        // front's right edge of 130.
        p.drawRoundedRect(QRectF(30 + i * 25, 84, 16, 7), 2, 2);
    }
    const QPointF jewel(75, 58);
    if (lit)
        glow(p, jewel, 8, 24, QColor(0x6c, 0xff, 0x6c, 150));
    p.setBrush(QColor(0x10, 0x12, 0x16));
    p.drawEllipse(jewel, 17, 15);
    QRadialGradient g(jewel - QPointF(4, 5), 16);
    g.setColorAt(0, lit ? QColor(0xe8, 0xff, 0xd8) : QColor(0x9c, 0xd8, 0x86));
    g.setColorAt(0.5, lit ? QColor(0x54, 0xe0, 0x3c) : QColor(0x3c, 0x8c, 0x2c));
    g.setColorAt(1, QColor(0x12, 0x3a, 0x0e));
    p.setBrush(g);
    p.drawEllipse(jewel, 12.5, 11);
}

void console360(QPainter &p, bool lit)
{
    // A light, slim box with inward-curved sides and a ring of four lights.
    QPainterPath body;
    body.moveTo(22, 48);
    body.lineTo(128, 48);
    // The control point pulls the side inwards by half its distance: at mid-height the edge is at
    // x 124 instead of 128. The left side mirrors this and reaches 26.
    body.quadTo(120, 72, 128, 96);
    body.lineTo(22, 96);
    body.quadTo(30, 72, 22, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(body.translated(0, 3));
    p.setBrush(vertical(QRectF(22, 48, 106, 48), QColor(0xf2, 0xf4, 0xf7), QColor(0x9c, 0xa4, 0xb2)));
    p.drawPath(body);
    p.setPen(QPen(QColor(0x6b, 0x73, 0x82), 1.4));
    p.drawLine(QPointF(52, 60), QPointF(112, 60));  // disc slot
    p.setPen(QPen(QColor(0x80, 0x88, 0x96), 1));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(60 + i * 10, 78), QPointF(60 + i * 10, 88));
    const QPointF ring(38, 72);
    if (lit)
        glow(p, ring, 6, 20, QColor(0x6c, 0xff, 0x6c, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0xd5, 0xdd));
    p.drawEllipse(ring, 10, 10);
    const QColor light = lit ? QColor(0x5c, 0xff, 0x4a) : QColor(0x4a, 0x9a, 0x40);
    for (int q = 0; q < 4; ++q) {
        // Unlit, only the first quarter is green and the others are grey. Lit, all four take the
        // bright green.
        p.setPen(QPen(q == 0 || lit ? light : QColor(0x8c, 0x94, 0xa0), 3, Qt::SolidLine, Qt::FlatCap));
        // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock. Each arc
        // starts 8 degrees into its quarter and spans 74, leaving 16 degrees between arcs. Quarter
        // 0 is the upper right one.
        p.drawArc(QRectF(ring.x() - 8, ring.y() - 8, 16, 16), (q * 90 + 8) * 16, 74 * 16);
    }
}

void consoleXOne(QPainter &p, bool lit)
{
    // A tall dark tower with a vented top and a white power lamp.
    const QRectF body(52, 24, 46, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(body.translated(3, 3), 6, 6);
    p.setBrush(vertical(body, QColor(0x3a, 0x3f, 0x4a), QColor(0x0c, 0x0e, 0x12)));
    p.drawRoundedRect(body, 6, 6);
    QLinearGradient side(body.topLeft(), body.topRight());
    side.setColorAt(0, QColor(255, 255, 255, 25));
    // The sheen has faded out at 0.3 of the width, about 14 units from the left. Beyond the last
    // stop the gradient stays transparent, so filling the whole body changes nothing there.
    side.setColorAt(0.3, QColor(255, 255, 255, 0));
    p.setBrush(side);
    p.drawRoundedRect(body, 6, 6);
    const QRectF top(body.left() + 4, body.top() + 3, body.width() - 8, 14);
    p.setBrush(QColor(0x08, 0x09, 0x0c));
    p.drawEllipse(top);
    const QColor vent = lit ? QColor(0x6c, 0xff, 0x5a) : QColor(0x3c, 0x8c, 0x34);
    p.setBrush(vent);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6 - row * 2; ++i)
            p.drawEllipse(QPointF(top.left() + 8 + row * 6 + i * 4.8, top.top() + 5 + row * 4.5), 1.4, 1.4);
    const QPointF lamp(body.left() + 10, body.bottom() - 12);
    if (lit)
        glow(p, lamp, 2, 8, QColor(255, 255, 255, 200));
    p.setBrush(lit ? QColor(Qt::white) : QColor(0x9a, 0xa3, 0xb3));
    p.drawEllipse(lamp, 2.6, 2.6);
    p.setBrush(QColor(0x1a, 0x1d, 0x24));
    p.drawRoundedRect(QRectF(body.left() + 18, body.bottom() - 14, 20, 4), 2, 2);  // disc slot
}

using ConsoleFn = void (*)(QPainter &, bool);
// Indexed by the Console value in consoleChoice, so the order must match that enum. Each function
// draws on a card that is already painted.
constexpr ConsoleFn kConsoles[] = {consoleOriginal, console360, consoleXOne};

// The card spans x 6 to 144 and y 6 to 134, with its centre at (75, 70). The drawings placed on it
// use fixed coordinates around that centre.
void choiceCard(QPainter &p, Look look)
{
    tile(p, QRectF(6, 6, 138, 128), 20, look);
}

void directionButtons(QPainter &p, bool lit)
{
    struct Pad {
        QPointF at;
        Glyph glyph;
    };
    // The four pads lie 28 units from the card's centre (75, 70), one in each direction, so moving
    // the card means moving these points too.
    static const Pad pads[] = {{{75, 42}, Glyph::ArrowUp},
                               {{103, 70}, Glyph::ArrowRight},
                               {{75, 98}, Glyph::ArrowDown},
                               {{47, 70}, Glyph::ArrowLeft}};
    const KeyStyle style{lit ? QColor(0x4c, 0xc8, 0xf0) : QColor(0x5c, 0x68, 0x84), Glyph::ArrowUp, "",
                         QColor(Qt::white)};
    for (const Pad &pad : pads) {
        p.save();
        p.translate(pad.at);
        p.scale(0.44, 0.44);
        // Puts the key's own centre (38, 39) on the pad's position after scaling. At 0.44 a lit
        // key's glow has a radius of about 16.7, and neighbouring pads are 39.6 apart, so their
        // glows do not meet.
        p.translate(-38, -39);
        KeyStyle s = style;
        s.glyph = pad.glyph;
        keyButton(p, s, lit ? Look::Lit : Look::Normal);
        p.restore();
    }
}

void directionStick(QPainter &p, bool lit)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QRectF(36, 94, 78, 24));
    p.setBrush(vertical(QRectF(36, 90, 78, 24), QColor(0x5a, 0x64, 0x7c), QColor(0x1a, 0x1f, 0x2c)));
    p.drawEllipse(QRectF(36, 90, 78, 24));
    p.setBrush(QColor(0x0a, 0x0c, 0x12));
    p.drawEllipse(QRectF(60, 96, 30, 10));
    // The gradient runs across the shaft from left to right, with the bright stop at 0.4, which
    // makes the flat bar look round.
    QLinearGradient shaft(QPointF(70, 0), QPointF(80, 0));
    shaft.setColorAt(0, QColor(0x8a, 0x92, 0xa2));
    shaft.setColorAt(0.4, QColor(0xf0, 0xf3, 0xf8));
    shaft.setColorAt(1, QColor(0x6a, 0x72, 0x82));
    p.setBrush(shaft);
    p.drawRoundedRect(QRectF(71, 50, 8, 52), 3, 3);
    const QPointF ball(75, 44);
    if (lit)
        glow(p, ball, 18, 32, QColor(0xff, 0x50, 0x50, 120));
    QRadialGradient g(ball - QPointF(7, 8), 28);
    g.setColorAt(0, lit ? QColor(0xff, 0xd0, 0xc8) : QColor(0xff, 0x9a, 0x8c));
    g.setColorAt(0.35, lit ? QColor(0xff, 0x40, 0x44) : QColor(0xd8, 0x2a, 0x32));
    g.setColorAt(1, QColor(0x6a, 0x08, 0x12));
    p.setBrush(g);
    // The ball comes last because it covers the shaft's upper end: it spans y 24 to 64, and the
    // shaft begins at 50.
    p.drawEllipse(ball, 20, 20);
}

using DirectionFn = void (*)(QPainter &, bool);
// Indexed by the Direction value in directionChoice, so both have to keep the same order.
constexpr DirectionFn kDirections[] = {directionButtons, directionStick};

}  // namespace

void consoleChoice(QPainter &p, Console console, Look look)
{
    // The card must come first, since its opaque body would cover the console. The drawing only
    // needs to know whether it is lit, so the look is reduced to a bool.
    choiceCard(p, look);
    kConsoles[static_cast<int>(console)](p, look == Look::Lit);
}

void directionChoice(QPainter &p, Direction direction, Look look)
{
    choiceCard(p, look);
    kDirections[static_cast<int>(direction)](p, look == Look::Lit);
}

void remapChoice(QPainter &p, const QString &name, QColor chip, Look look)
{
    const bool lit = look == Look::Lit;
    const QRectF r(3, 3, 114, 32);
    if (lit)
        halo(p, r, 16, tone::accent, 3, 170);
    else
        dropShadow(p, r, 16, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, lit ? QColor(0x7a, 0xe4, 0xff) : tone::surfaceTop,
                        lit ? QColor(0x1c, 0x9c, 0xdc) : tone::surfaceBottom));
    p.drawRoundedRect(r, 16, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit ? QColor(0xe0, 0xfa, 0xff) : tone::edge, 1.2));
    p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), 16, 16);
    QRectF label = r;
    // An invalid colour, such as a default-made QColor, means no chip, and the label is centred on
    // the whole button at x 60. With a chip the label's box starts at 21, which moves its centre
    // to 69 and away from the dot.
    if (chip.isValid()) {
        const QPointF at(r.left() + 17, r.center().y());
        p.setPen(QPen(QColor(0, 0, 0, 120), 1.5));
        QRadialGradient g(at - QPointF(2, 2), 9);
        g.setColorAt(0, chip.lighter(150));
        g.setColorAt(1, chip.darker(130));
        p.setBrush(g);
        p.drawEllipse(at, 7, 7);
        label.setLeft(r.left() + 18);
    }
    // Lit buttons carry near-black text on a bright surface, where a black shadow would only blur
    // the letters, so it is left out.
    text(p, label, name, 15, lit ? QColor(0x05, 0x16, 0x26) : tone::ink, !lit);
}

void logo(QPainter &p, Icon which)
{
    const QPointF c(40, 40);
    glow(p, c, 30, 40, withAlpha(tone::accent, 60));
    p.setPen(Qt::NoPen);
    QLinearGradient rim(QPointF(0, 4), QPointF(0, 76));
    rim.setColorAt(0, QColor(0x9c, 0xea, 0xff));
    rim.setColorAt(1, tone::accentDeep);
    p.setBrush(rim);
    p.drawEllipse(c, 35, 35);
    QRadialGradient disc(c - QPointF(6, 10), 40);
    disc.setColorAt(0, QColor(0x2a, 0x38, 0x5a));
    disc.setColorAt(1, QColor(0x0a, 0x0f, 0x1c));
    p.setBrush(disc);
    // The disc is 4 units smaller in radius than the rim circle below it, and that difference is
    // what shows as the bright ring.
    p.drawEllipse(c, 31, 31);
    const QRectF box(20, 20, 40, 40);
    // The shadow pass uses a fully transparent under colour, so an icon with a cut-out does not
    // darken twice. Icon::Brand ignores the ink and is simply painted twice, the second time 1
    // unit higher.
    icon(p, which, box.translated(0, 1), {QColor(0, 0, 0, 120), QColor(0, 0, 0, 0)});
    icon(p, which, box, {QColor(Qt::white), QColor(0, 0, 0, 110)});
}

// ---- backgrounds ----------------------------------------------------------------

namespace {

void nightSky(QPainter &p, QPointF light)
{
    const QRectF all = kWindowRect;
    // Fills the whole window with opaque colour, so each background has to call nightSky before it
    // paints anything else.
    p.fillRect(all, vertical(all, QColor(0x0e, 0x13, 0x21), QColor(0x07, 0x09, 0x10)));
    QRadialGradient g(light, 620);
    g.setColorAt(0, QColor(0x1e, 0x2f, 0x55, 150));
    g.setColorAt(1, QColor(0x1e, 0x2f, 0x55, 0));
    p.fillRect(all, g);
    // Faint diagonal sheen lines.
    p.setPen(QPen(QColor(255, 255, 255, 7), 1));
    const qreal h = all.height();
    // Each line climbs at 45 degrees from the bottom edge to the top. Starting at -h is needed to
    // reach the upper left corner: the first line ends at (0, 0).
    for (qreal x = -h; x < all.width(); x += 32)
        p.drawLine(QPointF(x, h), QPointF(x + h, 0));
}

void screw(QPainter &p, QPointF at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(at.x() - 5, at.y() - 5, 10, 10), QColor(0x5a, 0x66, 0x80), QColor(0x1a, 0x20, 0x2e)));
    p.drawEllipse(at, 4.5, 4.5);
    p.setPen(QPen(QColor(0x0a, 0x0d, 0x14), 1.4));
    p.drawLine(at + QPointF(-2.6, 2.6), at + QPointF(2.6, -2.6));
}

void plate(QPainter &p, const QRectF &r)
{
    dropShadow(p, r, 20, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, QColor(0x1c, 0x25, 0x3b), QColor(0x10, 0x15, 0x24)));
    p.drawRoundedRect(r, 20, 20);
    // Brushed-metal striation.
    p.save();
    // The clip keeps the striation inside the rounded corners. The restore after the loop removes
    // it again, so the rim and screws are drawn without it.
    p.setClipPath(rounded(r, 20));
    p.setPen(QPen(QColor(255, 255, 255, 6), 1));
    for (qreal y = r.top() + 3; y < r.bottom(); y += 4)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3a, 0x4b, 0x72), 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 20, 20);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 15, 15);
    accentLine(p, QPointF(r.left() + 40, r.top() + 1), QPointF(r.right() - 40, r.top() + 1), 2, 150);
    // The screws sit 14 units in from both edges of each corner, measured from r, so they follow
    // when the plate changes size.
    const qreal m = 14;
    for (QPointF at : {QPointF(r.left() + m, r.top() + m), QPointF(r.right() - m, r.top() + m),
                       QPointF(r.left() + m, r.bottom() - m), QPointF(r.right() - m, r.bottom() - m)})
        screw(p, at);
}

// alpha applies to the fill alone and the outline stays opaque. A low value such as 110 lets the
// sky's sheen lines show through, while 235 hides them almost completely.
void glassBand(QPainter &p, const QRectF &r, qreal radius, int alpha)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, QColor(0x0c, 0x12, 0x22, alpha), QColor(0x06, 0x09, 0x12, alpha)));
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x26, 0x34, 0x55), 1.2));
    p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
}

// Outline of an eight-button arcade panel, as a watermark.
void panelWatermark(QPainter &p, QPointF origin, qreal scale, int alpha)
{
    p.save();
    // origin is not the corner of the drawing. The stick's circle is centred at x 0 and reaches 34
    // units to the left, and the last button reaches 346 to the right. At scale 1.3 and x 330 that
    // covers about 286 to 780. The pen is scaled as well.
    p.translate(origin);
    p.scale(scale, scale);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(tone::accent, alpha), 3));
    p.drawEllipse(QPointF(0, 40), 34, 34);
    p.drawEllipse(QPointF(0, 40), 14, 14);
    static const QPointF buttons[] = {{110, 20}, {180, 0}, {250, 0}, {320, 10},
                                      {110, 90}, {180, 70}, {250, 70}, {320, 80}};
    for (QPointF b : buttons)
        p.drawEllipse(b, 26, 26);
    p.restore();
}

}  // namespace

// The sky goes first and the bands and plate on top of it. The key panel and the right column both
// end at y 537, from 152 + 385 and 24 + 513, so a change to one needs the matching change in the
// other. The bottom band begins at 556.
void mainBackground(QPainter &p)
{
    nightSky(p, QPointF(360, 330));
    // Header behind the console name, profile name and hint.
    glassBand(p, kHeaderBand, 16, 235);
    accentLine(p, QPointF(150, kHeaderBand.bottom() - 1), QPointF(690, kHeaderBand.bottom() - 1), 2, 170);
    // The arcade panel where the fourteen keys sit.
    plate(p, QRectF(48, 152, 641, 385));
    // Quiet right column behind the profile slots and choices; it ends level with the panel
    // so the turbo screen's speed panel (down to 526) stays inside it.
    glassBand(p, QRectF(700, 24, 292, 513), 18, 150);
    // Bottom row: a separator and a calm band.
    glassBand(p, QRectF(36, 556, 956, 188), 20, 110);
    accentLine(p, QPointF(60, 556), QPointF(968, 556), 2, 120);
}

void interludeBackground(QPainter &p)
{
    nightSky(p, QPointF(512, 268));
    // The band crosses the full window width from y 146 to 392, and the two accent lines are taken
    // from its corners so they follow its edges.
    const QRectF band(0, 146, kWindowRect.width(), 246);
    p.fillRect(band, vertical(band, QColor(0x0a, 0x10, 0x20, 220), QColor(0x05, 0x08, 0x10, 220)));
    accentLine(p, band.topLeft(), band.topRight(), 2, 200);
    accentLine(p, band.bottomLeft(), band.bottomRight(), 2, 200);
    panelWatermark(p, QPointF(330, 520), 1.3, 45);
    // The brand badge above the message band.
    p.save();
    // logo draws from its own origin, so the painter is moved to the badge's corner and put back
    // afterwards. It comes last and stays on top of the band and watermark.
    p.translate(kInterludeBadge.topLeft());
    logo(p, Icon::Brand);
    p.restore();
}

void consoleSelectBackground(QPainter &p)
{
    nightSky(p, QPointF(512, 380));
    // Light banner behind the black title.
    const QRectF banner(190, 48, 644, 81);
    // The halo only strokes outside the banner, so the opaque banner painted next keeps a clean
    // edge with the glow around it.
    halo(p, banner, 18, tone::accent, 8, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(banner, QColor(0xf4, 0xf8, 0xff), QColor(0xcf, 0xd9, 0xea)));
    p.drawRoundedRect(banner, 18, 18);
    p.setBrush(QColor(tone::accent));
    p.drawRoundedRect(QRectF(banner.left() + 40, banner.bottom() - 4, banner.width() - 80, 3), 1.5, 1.5);
    // Group panels behind the consoles and the direction choices.
    glassBand(p, QRectF(255, 158, 518, 224), 22, 170);
    glassBand(p, QRectF(340, 386, 346, 180), 22, 170);
    accentLine(p, QPointF(300, 570), QPointF(724, 570), 2, 110);
    // The same outline is used twice at 0.6 of its size and at low alpha, so it stays a faint
    // decoration at the lower left and right.
    panelWatermark(p, QPointF(70, 650), 0.6, 30);
    panelWatermark(p, QPointF(780, 650), 0.6, 30);
}

// ---- panels stored with the window's forms -------------------------------------

void turboLegendPanel(QPainter &p)
{
    panel(p, QRectF(0, 0, 261, 203));
    accentLine(p, QPointF(20, 56), QPointF(241, 56), 1.5, 140);
    const KeyStyle plain{QColor(0x5c, 0x68, 0x84), Glyph::Empty, "", tone::ink};
    struct Sample {
        qreal centreX;
        bool ring;
    };
    for (Sample s : {Sample{84.5, false}, Sample{179.5, true}}) {
        p.save();
        p.translate(s.centreX, 104);
        p.scale(0.82, 0.82);
        // Moves the key's centre (38, 39) onto the sample's position. The ring is drawn under the
        // same transform, so it shrinks with the key and still fits around it.
        p.translate(-38, -39);
        keyButton(p, plain, Look::Normal);
        if (s.ring)
            turboRing(p);
        p.restore();
    }
}

void turboSpeedPanel(QPainter &p)
{
    panel(p, QRectF(0, 0, 261, 246));
    accentLine(p, QPointF(20, 62), QPointF(241, 62), 1.5, 140);
    const QRectF bar(22, 86, 217, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(bar, QColor(0x04, 0x06, 0x0c), QColor(0x0b, 0x10, 0x1c)));
    p.drawRoundedRect(bar, 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(tone::accent, 170), 1.5));
    p.drawRoundedRect(bar.adjusted(0.75, 0.75, -0.75, -0.75), 12, 12);
    // An inner radius of 0 makes the glow fade from its very centre. It ends at x 132, just before
    // the divider at 136, so only the left field of the bar is tinted.
    glow(p, QPointF(82, 111), 0, 50, withAlpha(tone::accent, 40));
    p.setPen(QPen(withAlpha(tone::edge, 220), 1.2));
    p.drawLine(QPointF(136, bar.top() + 10), QPointF(136, bar.bottom() - 10));
    glassBand(p, QRectF(12, 152, 237, 51), 14, 200);
}

void swapPanel(QPainter &p)
{
    panel(p, QRectF(0, 0, 278, 202));
    for (QPointF c : {QPointF(53, 123), QPointF(228, 123)}) {
        p.setPen(QPen(withAlpha(tone::accent, 90), 1.5, Qt::DashLine));
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(c, 35, 35);
    }
    struct Arrow {
        qreal y;
        qreal angle;
        QColor colour;
    };
    for (Arrow a : {Arrow{108, 0, tone::accent}, Arrow{140, 180, QColor(0xff, 0xb3, 0x3c)}}) {
        // Each shaft stops 10 units short of its tip, inside the head of size 15. The right-going
        // line runs from 102 to 172 with its tip at 182; the other runs from 178 to 108 with its
        // tip at 98. Both fit between the circles, which end at 88 and begin at 193.
        const qreal from = a.angle == 0 ? 102 : 178;
        const qreal to = a.angle == 0 ? 172 : 108;
        p.setPen(stroke(a.colour, 5));
        p.drawLine(QPointF(from, a.y), QPointF(to, a.y));
        arrowHead(p, QPointF(a.angle == 0 ? 182 : 98, a.y), a.angle, 15, a.colour);
    }
}

void appIcon(QPainter &p)
{
    const QRectF r(12, 12, 232, 232);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.translated(0, 5), 52, 52);
    p.setBrush(vertical(r, QColor(0x24, 0x31, 0x52), QColor(0x0a, 0x0e, 0x1a)));
    p.drawRoundedRect(r, 52, 52);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tone::accent, 6));
    // The inset of 3 is half the pen width, so the border stays inside the body. The radius drops
    // by the same 3, from 52 to 49, to keep the corners parallel.
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 49, 49);
    // Stick on the left.
    p.save();
    p.translate(22, 38);
    p.scale(1.5, 1.5);
    // Called directly, without icon, because the painter is already moved and scaled. The empty
    // Ink is enough, since iconBrand does not read it.
    iconBrand(p, {});
    p.restore();
    // Four face buttons on the right.
    struct Face {
        QPointF at;
        QColor colour;
    };
    // The faces form a diamond of 34 units around (178, 118). Neighbours are about 48.1 apart and
    // each is 48 wide with its outline, so they nearly touch. A larger radius or pen would make
    // them overlap.
    static const Face faces[] = {{{178, 84}, QColor(0xf5, 0xc4, 0x00)},
                                 {{212, 118}, QColor(0xe8, 0x41, 0x3c)},
                                 {{144, 118}, QColor(0x2f, 0x7b, 0xff)},
                                 {{178, 152}, QColor(0x2e, 0xcc, 0x55)}};
    for (const Face &f : faces) {
        QRadialGradient g(f.at - QPointF(6, 7), 26);
        g.setColorAt(0, f.colour.lighter(160));
        g.setColorAt(0.5, f.colour);
        g.setColorAt(1, f.colour.darker(170));
        p.setPen(QPen(QColor(0x05, 0x07, 0x0c), 4));
        p.setBrush(g);
        p.drawEllipse(f.at, 22, 22);
    }
}

}  // namespace art
