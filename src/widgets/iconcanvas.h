// Tool-bar pictures drawn with QPainter on a 32 x 32 canvas, scaled to the size a button
// shows them at, for the pictures the desktop's icon theme lacks. Each is drawn when it is
// first shown. A black-and-white picture stays black when Qt greys it out, so the disabled
// state is made grey and faint here.
#pragma once

#include <QColor>
#include <QIcon>

#include <functional>
#include <string_view>

class QPainter;

namespace plinth {

using IconPainter = std::function<void(QPainter&)>;

// The drawn picture alone.
QIcon drawnIcon(const IconPainter& draw);

// The theme's icon of that name, or the drawn picture when the theme has none or the name
// is null.
QIcon themedIcon(const char* themeName, const IconPainter& draw);

// "Close": the theme's exit picture, or a door with a red arrow; every window's tool bar
// starts with it.
QIcon exitIcon();

// The colours and shapes that the pictures of both tool bars share.
namespace iconkit {
extern const QColor INK;
extern const QColor PAPER;
extern const QColor ATARI_BLUE;
extern const QColor ATARI_ORANGE;
extern const QColor GREEN;

// A blue floppy disk filling the canvas: shutter at the top, label below.
void floppy(QPainter& p);

// An open door with a red arrow pointing out of it.
void exitDoor(QPainter& p);

// A printer with a sheet going in at the top and one of colour sheet coming out below.
void printer(QPainter& p, const QColor& sheet);

// Digits and the capitals A, B, F and S from a 5 x 7 pixel font of our own, centred in area
// and as large as fits. A caption in a font of the desktop would load that font while the
// tool bar is built, before the main window can show; other characters are left out.
void pixelCaption(QPainter& p, std::string_view text, const QColor& colour, const QRectF& area);
} // namespace iconkit

} // namespace plinth
