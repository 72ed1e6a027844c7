/*
 * Draws one picture per tool bar command with QPainter, working in a small square whose
 * coordinates stay within 0 to 32. The page outline, the upward arrow and the character glyph are
 * shared shapes that several command pictures build on. The pictures table pairs each drawing
 * function, in ToolIcon order, with an optional desktop theme name. toolIcon passes both to the
 * icon kit's themedIcon, and drawnToolIcon passes only the drawing to drawnIcon. The pen and brush
 * are set at the start of each shape, so a shape does not depend on what was drawn before it.
 */
#include "shell/ui/toolicons.h"

#include "widgets/iconcanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace plinth {

namespace {

using namespace iconkit;

// Shared shapes.

void page(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(PAPER);
    // Leaving the top edge at x 20 and running the diagonal to (26, 9) cuts off the top right
    // corner, which gives the page its folded look.
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.drawPath(path);
}

void arrowUp(QPainter& p, qreal top) {
    p.setPen(Qt::NoPen);
    p.setBrush(GREEN);
    // The tip sits at top, and the head is 22 wide and 11 high; for example, top 5 gives a tip at
    // y 5 and a base at y 16, where the 8-wide shaft starts.
    QPolygonF head({QPointF(16, top), QPointF(27, top + 11), QPointF(5, top + 11)});
    p.drawPolygon(head);
    p.drawRect(QRectF(12, top + 11, 8, 26 - top));
}

// The letter A of the Atari character set on a dark square, in white or in three colours.
void glyphA(QPainter& p, bool colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour ? QColor(20, 20, 60) : QColor(0, 0, 0));
    p.drawRect(QRectF(3, 3, 26, 26));
    // Each string is one row of eight cells, and each '1' cell is filled as a 3 by 3 square.
    static const char* const glyph[8] = {"00011000", "00111100", "01100110", "01100110",
                                         "01111110", "01100110", "01100110", "00000000"};
    const QColor colours[3] = {QColor(240, 80, 200), QColor(80, 230, 80), QColor(90, 140, 255)};
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            if (glyph[row][col] == '1') {
                // The colour changes every two rows and every three columns: row 4, column 6 gives
                // (2 + 2) % 3 = 1, the green entry.
                p.setBrush(colour ? colours[(row / 2 + col / 3) % 3] : QColor(Qt::white));
                // Eight cells of 3 span x and y from 4 to 28, which keeps them inside the dark
                // square that runs from 3 to 29.
                p.drawRect(QRectF(4 + col * 3, 4 + row * 3, 3, 3));
            }
}

// One picture per command.

void openFolder(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(QColor(230, 180, 60));
    p.drawRect(QRectF(3, 8, 26, 19));
    p.drawRect(QRectF(3, 5, 10, 3));
    p.setBrush(QColor(250, 210, 100));
    // The lighter front flap is shifted right of the back, so the folder looks open.
    p.drawPolygon(QPolygonF({QPointF(7, 14), QPointF(31, 14), QPointF(28, 27), QPointF(3, 27)}));
}

void diskEdit(QPainter& p) {
    floppy(p);
    p.setPen(QPen(ATARI_ORANGE, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 25), QPointF(28, 11));
}

void directory(QPainter& p) {
    page(p);
    p.setPen(QPen(ATARI_BLUE, 2));
    // Draws four lines, at y 10, 14, 18 and 22.
    for (int y = 10; y <= 24; y += 4)
        p.drawLine(QPointF(10, y), QPointF(22, y));
}

void copyToPc(QPainter& p) {
    floppy(p);
    p.setPen(Qt::NoPen);
    p.setBrush(GREEN);
    p.drawPolygon(QPolygonF({QPointF(18, 18), QPointF(31, 18), QPointF(24.5, 30)}));
}

void textPage(QPainter& p) {
    page(p);
    p.setPen(QPen(INK, 1.5));
    for (int y = 9; y <= 25; y += 4)
        p.drawLine(QPointF(10, y), QPointF(y < 25 ? 23 : 17, y));
}

void segments(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(ATARI_ORANGE);
    p.drawRect(QRectF(4, 4, 24, 7));
    p.setBrush(ATARI_BLUE);
    p.drawRect(QRectF(4, 13, 24, 6));
    p.setBrush(GREEN);
    p.drawRect(QRectF(4, 21, 24, 7));
}

void hexDump(QPainter& p) {
    page(p);
    pixelCaption(p, "0F", ATARI_BLUE, QRectF(9, 7, 15, 9));
    pixelCaption(p, "A9", INK, QRectF(9, 17, 15, 9));
}

void chip6502(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(7, 3, 18, 26));
    p.setPen(QPen(QColor(190, 190, 190), 1.5));
    for (int y = 6; y <= 26; y += 4) {
        p.drawLine(QPointF(3, y), QPointF(7, y));
        p.drawLine(QPointF(25, y), QPointF(29, y));
    }
    pixelCaption(p, "65", QColor(240, 240, 240), QRectF(9, 6, 14, 9));
    pixelCaption(p, "02", QColor(240, 240, 240), QRectF(9, 17, 14, 9));
}

void basicListing(QPainter& p) {
    page(p);
    pixelCaption(p, "10", ATARI_ORANGE, QRectF(9, 7, 15, 8));
    pixelCaption(p, "BAS", ATARI_BLUE, QRectF(8, 17, 17, 7));
}

void charset(QPainter& p) {
    glyphA(p, false);
}

void colourCharset(QPainter& p) {
    glyphA(p, true);
}

void landscape(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(QColor(150, 200, 250));
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(QPointF(22, 11), 3, 3);
    p.setBrush(QColor(50, 150, 60));
    p.drawPolygon(QPolygonF(
        {QPointF(4, 26), QPointF(12, 13), QPointF(19, 22), QPointF(22, 18), QPointF(28, 26)}));
}

void upDir(QPainter& p) {
    arrowUp(p, 5);
}

void mainDir(QPainter& p) {
    p.setPen(QPen(INK, 3));
    p.drawLine(QPointF(5, 4), QPointF(27, 4));
    arrowUp(p, 8);
}

struct Picture {
    const char* themeName; // nullptr: always the drawn picture
    void (*draw)(QPainter&);
};

// In the order of ToolIcon.
constexpr std::array<Picture, 15> pictures{{
    {"application-exit", exitDoor},
    {"document-open", openFolder},
    {nullptr, diskEdit},
    {nullptr, directory},
    {"document-save", copyToPc},
    {"text-x-generic", textPage},
    {nullptr, segments},
    {nullptr, hexDump},
    {nullptr, chip6502},
    {nullptr, basicListing},
    {nullptr, charset},
    {nullptr, colourCharset},
    {"image-x-generic", landscape},
    {"go-up", upDir},
    {"go-top", mainDir},
}};
// This catches a table with the wrong number of entries only while MainDir stays the last
// enumerator; an entry in the wrong order still compiles.
static_assert(pictures.size() == static_cast<std::size_t>(ToolIcon::MainDir) + 1);

const Picture& pictureOf(ToolIcon which) {
    // The enum value is used as the index without a range check, so which must be one of the
    // listed enumerators.
    return pictures[static_cast<std::size_t>(which)];
}

} // namespace

QIcon drawnToolIcon(ToolIcon which) {
    return drawnIcon(pictureOf(which).draw);
}

QIcon toolIcon(ToolIcon which) {
    const Picture& picture = pictureOf(which);
    // A null theme name tells themedIcon that no theme picture applies, so the drawn picture is
    // used.
    return themedIcon(picture.themeName, picture.draw);
}

} // namespace plinth
