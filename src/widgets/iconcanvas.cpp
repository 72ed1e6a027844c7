/*
 * Makes the program's icons by painting instead of loading image files. drawnIcon wraps an
 * IconPainter, which draws on a 32 by 32 grid, in a DrawnIconEngine that scales the drawing to the
 * size asked for, greys it for the disabled state and keeps each pixmap it makes; themedIcon
 * prefers the desktop theme's icon and falls back to the drawn one. The iconkit painters and
 * pixelCaption, which writes digits and a few letters in a 5 by 7 pixel font, are the pieces the
 * icons are drawn from.
 */
#include "widgets/iconcanvas.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <utility>

namespace plinth {

namespace {

// The grid every IconPainter draws on, and the one size the engine reports.
constexpr int SIZE = 32;

QImage disabledLook(const QImage& normal) {
    // ARGB32 holds colours unpremultiplied, so the grey and the lowered alpha below can be written
    // straight into each pixel.
    QImage image = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The grey keeps half the brightness above a floor of 128: black becomes 128, white
            // 128 + 255 / 2 = 255, and an opaque pixel's alpha 255 * 2 / 5 = 102.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    return image;
}

// Draws a picture only when a button first shows it, at the size and in the state it is
// shown in, and keeps it. A window's tool bar is built before it shows, and most of its
// buttons are never seen in both states.
class DrawnIconEngine : public QIconEngine {
  public:
    explicit DrawnIconEngine(IconPainter draw) : draw_(std::move(draw)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The key holds the size and whether the mode is Disabled, with the bool written as a
        // number, e.g. "32x32/1"; Active and Selected share the Normal entry, and the state is not
        // part of it.
        const QString key = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(
            mode == QIcon::Disabled);
        if (const auto drawn = drawn_.constFind(key); drawn != drawn_.cend()) return *drawn;
        const QImage picture = drawAt(size);
        // insert gives an iterator to the pixmap just stored, which is returned.
        return *drawn_.insert(
            key, QPixmap::fromImage(mode == QIcon::Disabled ? disabledLook(picture) : picture));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Drawing goes through pixmap, so painting into a rect shares the cache with pixmap calls
        // at the same size.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // Only 32 by 32 is reported, although pixmap draws at any size asked.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{SIZE, SIZE}}; }

    // The clone gets the same painter but an empty cache.
    QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

  private:
    QImage drawAt(const QSize& size) const {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The scale maps the 32-unit grid onto the image: at 24 by 24 each unit is 0.75 pixels,
        // and a non-square size stretches the drawing.
        painter.scale(qreal(size.width()) / SIZE, qreal(size.height()) / SIZE);
        draw_(painter);
        // The painter is ended before the image is returned, so the drawing is complete in it.
        painter.end();
        return picture;
    }

    IconPainter draw_;
    QHash<QString, QPixmap> drawn_;
};

} // namespace

QIcon drawnIcon(const IconPainter& draw) {
    return QIcon(new DrawnIconEngine(draw));
}

QIcon themedIcon(const char* themeName, const IconPainter& draw) {
    if (themeName == nullptr) return drawnIcon(draw);
    // The drawn icon is the fallback when the theme has no icon of that name; a null name skips
    // the theme.
    return QIcon::fromTheme(QString::fromLatin1(themeName), drawnIcon(draw));
}

QIcon exitIcon() {
    return themedIcon("application-exit", iconkit::exitDoor);
}

namespace iconkit {

const QColor INK(40, 40, 48);
const QColor PAPER(250, 250, 246);
const QColor ATARI_BLUE(32, 72, 160);
const QColor ATARI_ORANGE(224, 112, 32);
const QColor GREEN(40, 140, 60);

// Like the other painters, draws in the 32-unit grid that the engine scales.
void floppy(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(ATARI_BLUE);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(10, 4, 12, 8));
    p.setBrush(PAPER);
    p.drawRect(QRectF(8, 17, 16, 11));
}

void exitDoor(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(6, 3, 14, 26));
    p.setPen(QPen(QColor(200, 40, 40), 3));
    p.drawLine(QPointF(14, 16), QPointF(29, 16));
    p.drawLine(QPointF(23, 10), QPointF(29, 16));
    p.drawLine(QPointF(23, 22), QPointF(29, 16));
}

void printer(QPainter& p, const QColor& sheet) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(PAPER);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(sheet);
    p.drawRect(QRectF(9, 20, 14, 9));
}

namespace {

struct PixelGlyph {
    char character;
    std::array<const char*, 7> rows;
};

// $xx: the character's code.
constexpr std::array<PixelGlyph, 14> PIXEL_FONT{{
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}}, // $30
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}}, // $31
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}}, // $32
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}}, // $33
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}}, // $34
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}}, // $35
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}}, // $36
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}}, // $37
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}}, // $38
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}}, // $39
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}}, // $41
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}}, // $42
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}}, // $46
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}}, // $53
}};

constexpr int GLYPH_WIDTH = 5;
constexpr int GLYPH_HEIGHT = 7;

// A linear search of the table; null for any character the font lacks.
const PixelGlyph* glyphOf(char character) {
    for (const PixelGlyph& glyph : PIXEL_FONT)
        if (glyph.character == character) return &glyph;
    return nullptr;
}

} // namespace

void pixelCaption(QPainter& p, std::string_view text, const QColor& colour, const QRectF& area) {
    if (text.empty()) return;
    // Each glyph is 5 cells wide with a one-cell gap between glyphs and none after the last: "12"
    // takes 2 * 6 - 1 = 11 columns.
    const int columns = static_cast<int>(text.size()) * (GLYPH_WIDTH + 1) - 1;
    // The cell is the largest square with which both the columns fit the width and the 7 rows fit
    // the height, and origin centres the caption in area.
    const qreal cell = std::min(area.width() / columns, area.height() / GLYPH_HEIGHT);
    const QPointF origin(area.center().x() - cell * columns / 2,
                         area.center().y() - cell * GLYPH_HEIGHT / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const PixelGlyph* glyph = glyphOf(text[i]);
        // A character with no glyph is left blank but keeps its place, so the others do not shift.
        if (glyph == nullptr) continue;
        const qreal left = origin.x() + cell * static_cast<qreal>(i) * (GLYPH_WIDTH + 1);
        for (int row = 0; row < GLYPH_HEIGHT; ++row)
            for (int col = 0; col < GLYPH_WIDTH; ++col)
                if (glyph->rows[std::size_t(row)][col] == '#')
                    p.drawRect(QRectF(left + col * cell, origin.y() + row * cell, cell, cell));
    }
}

} // namespace iconkit

} // namespace plinth
