/*
 * Builds the pictures for the text window's tool bar. textIcon passes a theme name and a drawing
 * routine to themedIcon. drawIcon paints each TextIcon from a few shared shapes (ruled sheet,
 * magnifier, bold lettering) in the iconkit colours. themeName returns no name for Font, FindNext
 * and StartAddress, so those three have only their drawn picture to offer.
 */
#include "views/ui/texticons.h"

#include "widgets/iconcanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace plinth {

namespace {

using namespace iconkit;

// A paper sheet is drawn with grey rules 4 units apart, starting 5 below its top, stopping before
// 2 above its bottom, and inset 3 at each side. For example, a sheet from y 3 to 23 gets rules at
// 8, 12, 16 and 20.
void sheet(QPainter& p, QRectF area) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(PAPER);
    p.drawRect(area);
    p.setPen(QPen(INK.lighter(220), 1));
    for (qreal y = area.top() + 5; y < area.bottom() - 2; y += 4)
        p.drawLine(QPointF(area.left() + 3, y), QPointF(area.right() - 3, y));
}

// The text is bold at the given pixel size and centred in the area; the font is set on the painter
// for the calls that follow.
void letters(QPainter& p, const QString& text, const QColor& colour, int pixelSize, QRectF area) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, text);
}

// The lens is a circle of radius 8 around (13, 13). The orange round-capped handle runs from the
// lens edge to the lower right corner.
void magnifier(QPainter& p) {
    p.setPen(QPen(INK, 2.5));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QPointF(13, 13), 8, 8);
    p.setPen(QPen(ATARI_ORANGE, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
}

// A printer with its green power light.
void textPrinter(QPainter& p) {
    printer(p, PAPER);
    p.setPen(QPen(GREEN, 2));
    p.drawPoint(QPointF(25, 16));
}

void scissors(QPainter& p) {
    // Two crossing blades are drawn in ink, with orange finger rings at their lower ends.
    p.setPen(QPen(INK, 2));
    p.drawLine(QPointF(8, 4), QPointF(21, 22));
    p.drawLine(QPointF(24, 4), QPointF(11, 22));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ATARI_ORANGE, 2.5));
    p.drawEllipse(QPointF(9, 25), 4, 4);
    p.drawEllipse(QPointF(23, 25), 4, 4);
}

void clipboard(QPainter& p) {
    // A brown board with a grey clip on top, and a ruled sheet overlapping its right side.
    p.setPen(QPen(INK, 1.5));
    p.setBrush(QColor(170, 120, 70));
    p.drawRoundedRect(QRectF(5, 5, 18, 24), 2, 2);
    p.setBrush(QColor(180, 180, 190));
    p.drawRect(QRectF(10, 3, 8, 5));
    sheet(p, QRectF(14, 12, 15, 18));
}

void cross(QPainter& p) {
    p.setPen(QPen(QColor(200, 40, 40), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

// FindNext is the magnifier with a green triangle pointing right in the top right corner. Copy is
// two offset sheets. StartAddress is a yellow label lettered "$20".
void drawIcon(QPainter& p, TextIcon which) {
    switch (which) {
    case TextIcon::Print:
        textPrinter(p);
        break;
    case TextIcon::Save:
        floppy(p);
        break;
    case TextIcon::Font:
        letters(p, QStringLiteral("A"), ATARI_BLUE, 22, QRectF(2, 1, 18, 26));
        letters(p, QStringLiteral("a"), ATARI_ORANGE, 16, QRectF(15, 9, 16, 20));
        break;
    case TextIcon::Find:
        magnifier(p);
        break;
    case TextIcon::FindNext:
        magnifier(p);
        p.setPen(Qt::NoPen);
        p.setBrush(GREEN);
        p.drawPolygon(QPolygonF({QPointF(20, 2), QPointF(30, 7), QPointF(20, 12)}));
        break;
    case TextIcon::Copy:
        sheet(p, QRectF(4, 3, 16, 20));
        sheet(p, QRectF(12, 10, 16, 20));
        break;
    case TextIcon::Cut:
        scissors(p);
        break;
    case TextIcon::Paste:
        clipboard(p);
        break;
    case TextIcon::Delete:
        cross(p);
        break;
    case TextIcon::StartAddress:
        p.setPen(QPen(INK, 1.5));
        p.setBrush(QColor(255, 244, 200));
        p.drawRoundedRect(QRectF(2, 7, 28, 18), 3, 3);
        letters(p, QStringLiteral("$20"), ATARI_BLUE, 11, QRectF(2, 7, 28, 18));
        break;
    }
}

// These are freedesktop theme icon names. Every value without a case returns nullptr.
const char* themeName(TextIcon which) {
    switch (which) {
    case TextIcon::Print:
        return "document-print";
    case TextIcon::Save:
        return "document-save-as";
    case TextIcon::Find:
        return "edit-find";
    case TextIcon::Copy:
        return "edit-copy";
    case TextIcon::Cut:
        return "edit-cut";
    case TextIcon::Paste:
        return "edit-paste";
    case TextIcon::Delete:
        return "edit-delete";
    default:
        return nullptr;
    }
}

} // namespace

QIcon textIcon(TextIcon which) {
    // The lambda captures which by value, so the drawing stays valid whenever themedIcon runs it.
    return themedIcon(themeName(which), [which](QPainter& p) { drawIcon(p, which); });
}

} // namespace plinth
