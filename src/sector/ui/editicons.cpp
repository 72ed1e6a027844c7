/*
 * Builds the sector editor's tool-bar icons. For each command, editIcon picks either themedIcon,
 * with a desktop theme name and a drawing to fall back on, or drawnIcon with a drawing alone. The
 * drawings share a small floppy, a filled arrow head and arrow shafts, all laid out on fixed
 * coordinates.
 */
#include "sector/ui/editicons.h"

#include "widgets/iconcanvas.h"

#include <QPainter>
#include <QPainterPath>

namespace plinth {

namespace {

using namespace iconkit;

// A small floppy in the lower left, the disk the sector belongs to.
void smallFloppy(QPainter& p) {
    // save and restore keep the shift and the 0.62 scale from reaching the drawing that follows.
    p.save();
    p.translate(2, 10);
    p.scale(0.62, 0.62);
    floppy(p);
    p.restore();
}

// Draws a filled triangle with its point at tip and its base dx to the left of it, so a positive
// dx points right and a negative one left; the base is 12 units high.
void arrowHead(QPainter& p, QPointF tip, qreal dx, const QColor& colour) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(-dx, -6));
    head.lineTo(tip + QPointF(-dx, 6));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

// A straight arrow across the canvas, pointing right (dir 1) or left (dir -1).
void straightArrow(QPainter& p, int dir, const QColor& colour) {
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::FlatCap));
    // The shaft stops where the head's base begins. For dir 1 it runs from x 5 to 19, and the tip
    // at 28 minus dx 9 puts the base at 19. For dir -1 it runs from 27 to 13, and the tip at 4
    // minus dx -9 puts the base at 13.
    const qreal from = dir > 0 ? 5 : 27;
    const qreal to = dir > 0 ? 19 : 13;
    p.drawLine(QPointF(from, 16), QPointF(to, 16));
    arrowHead(p, QPointF(dir > 0 ? 28 : 4, 16), dir * 9, colour);
}

// Two chain links and an arrow: a step along the file's sector chain.
void chainArrow(QPainter& p, int dir) {
    // The two links overlap from x 12 to 16, below the arrow at y 10.
    p.setPen(QPen(INK, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 21, 12, 7), 3.5, 3.5);
    p.drawRoundedRect(QRectF(12, 21, 12, 7), 3.5, 3.5);
    p.setPen(QPen(ATARI_ORANGE, 4, Qt::SolidLine, Qt::FlatCap));
    const qreal from = dir > 0 ? 5 : 27;
    const qreal to = dir > 0 ? 19 : 13;
    p.drawLine(QPointF(from, 10), QPointF(to, 10));
    arrowHead(p, QPointF(dir > 0 ? 28 : 4, 10), dir * 9, ATARI_ORANGE);
}

void drawRead(QPainter& p) {
    smallFloppy(p);
    p.setPen(QPen(GREEN, 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. The arc starts at the top and turns 270 degrees
    // counter-clockwise, and the head at its start points left.
    p.drawArc(QRectF(14, 3, 14, 14), 90 * 16, 270 * 16);
    arrowHead(p, QPointF(21, 3), -7, GREEN);
}

void drawWrite(QPainter& p) {
    smallFloppy(p);
    p.setPen(QPen(INK, 1.5));
    p.setBrush(ATARI_ORANGE);
    QPainterPath pencil;
    pencil.moveTo(28, 4);
    pencil.lineTo(31, 7);
    pencil.lineTo(19, 19);
    pencil.lineTo(15, 20);
    pencil.lineTo(16, 16);
    pencil.closeSubpath();
    p.drawPath(pencil);
}

void drawRestore(QPainter& p) {
    p.setPen(QPen(ATARI_BLUE, 4, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The arc runs 200 degrees counter-clockwise from the bottom. The line and the head, tip at x
    // 3 and base at 12, finish it as an undo arrow.
    p.drawArc(QRectF(8, 8, 20, 18), -90 * 16, 200 * 16);
    p.drawLine(QPointF(18, 8), QPointF(11, 8));
    arrowHead(p, QPointF(3, 8), -9, ATARI_BLUE);
}

void drawGoto(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(PAPER);
    p.drawRect(QRectF(3, 6, 18, 20));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ATARI_BLUE);
    p.drawText(QRectF(3, 6, 18, 20), Qt::AlignCenter, QStringLiteral("#"));
    p.setPen(QPen(ATARI_ORANGE, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(20, 16), QPointF(24, 16));
    arrowHead(p, QPointF(31, 16), 8, ATARI_ORANGE);
}

} // namespace

QIcon editIcon(EditIcon which) {
    switch (which) {
    case EditIcon::Read:
        return themedIcon("view-refresh", drawRead);
    case EditIcon::Write:
        return themedIcon("document-save", drawWrite);
    case EditIcon::Restore:
        return themedIcon("edit-undo", drawRestore);
    case EditIcon::Decrement:
        return drawnIcon([](QPainter& p) { straightArrow(p, -1, ATARI_BLUE); });
    case EditIcon::Goto:
        return drawnIcon(drawGoto);
    case EditIcon::Increment:
        return drawnIcon([](QPainter& p) { straightArrow(p, 1, ATARI_BLUE); });
    case EditIcon::Previous:
        return drawnIcon([](QPainter& p) { chainArrow(p, -1); });
    case EditIcon::Next:
        return drawnIcon([](QPainter& p) { chainArrow(p, 1); });
    }
    // Reached only for a value not among the cases, giving an empty icon.
    return {};
}

} // namespace plinth
