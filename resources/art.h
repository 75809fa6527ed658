#pragma once
// Drawing routines for the tool's pictures. Each routine paints in the picture's own
// logical pixels; the caller scales the painter for the 2x form.

#include <QColor>
#include <QRectF>
#include <QString>

#include "config/tables.h"

class QPainter;

namespace art {

// How a picture is shown: resting, or pressed / highlighted.
enum class Look { Normal, Lit };

// Cap colour and glyph of one round key picture.
enum class Glyph { Letter, ArrowUp, ArrowRight, ArrowDown, ArrowLeft, Stick, Empty };
struct KeyStyle {
    QColor cap;
    Glyph glyph;
    const char *text;  // letters shown on the cap (Letter and Stick glyphs)
    QColor ink;        // colour of the glyph
};

// Icon carried by a square function button or a logo badge.
enum class Icon { Remap, Turbo, Export, Import, Layout, Home, Reset, Clean, Brand };

enum class Console { Original, X360, XOne };
enum class Direction { Buttons, Stick };

void keyButton(QPainter &p, const KeyStyle &key, Look look);
void turboRing(QPainter &p);
void functionButton(QPainter &p, Icon icon, Look look);
void editButton(QPainter &p, Look look);
void menuButton(QPainter &p, Look look);
void wideButton(QPainter &p, qreal w, qreal h, Look look);
void stepButton(QPainter &p, bool up, Look look);
void dialogButton(QPainter &p, Look look);
void profileCard(QPainter &p, Look look);
void consoleChoice(QPainter &p, Console console, Look look);
void directionChoice(QPainter &p, Direction direction, Look look);
void remapChoice(QPainter &p, const QString &name, QColor chip, Look look);
void logo(QPainter &p, Icon icon);

// The header band of the main background, behind the console name, profile name and hint;
// the hint labels of the screens drawn on that background stay inside it.
// The whole window, which the backgrounds fill.
inline constexpr QRectF kWindowRect(0, 0, kWindowWidth, kWindowHeight);
inline constexpr QRectF kHeaderBand(40, 36, 652, 110);

// The brand badge of the interlude background, above its message band; the hint stays below it.
inline constexpr QRectF kInterludeBadge(472, 38, 80, 80);

void mainBackground(QPainter &p);
void interludeBackground(QPainter &p);
void consoleSelectBackground(QPainter &p);

void turboLegendPanel(QPainter &p);
void turboSpeedPanel(QPainter &p);
void swapPanel(QPainter &p);

// The application icon, painted in a 256 x 256 logical square.
void appIcon(QPainter &p);

}  // namespace art
