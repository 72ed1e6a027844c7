/*
 * Supplies the picture window's tool-bar icons. Print and save take the desktop theme's named
 * icon, with a drawing made here as the fallback through themedIcon. Invert, palette and copy are
 * always drawn. Each drawing paints with iconkit's shared colours and shapes.
 */
#include "picture/ui/pictureicons.h"

#include "widgets/iconcanvas.h"

#include <QPainter>

namespace plinth {

namespace {

using namespace iconkit;

// The printout of a picture: a blue sheet.
void picturePrinter(QPainter& p) {
    printer(p, ATARI_BLUE);
}

// A picture frame with a hill and a sun, the common mark of the picture commands.
void framedPicture(QPainter& p, QRectF area) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(QColor(120, 180, 240));
    p.drawRect(area);
    p.setPen(Qt::NoPen);
    p.setBrush(GREEN);
    // The hill is an ellipse as wide as the frame whose top edge lies at the frame's middle
    // height.
    p.drawEllipse(QRectF(area.left(), area.center().y(), area.width(), area.height()));
    p.setBrush(ATARI_ORANGE);
    // Example: for the area (3, 3, 18, 15) the sun's centre is (16.5, 6.75) and its radius is
    // 2.25.
    p.drawEllipse(QPointF(area.right() - area.width() / 4, area.top() + area.height() / 4),
                  area.width() / 8, area.width() / 8);
}

void save(QPainter& p) {
    floppy(p);
}

void invert(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(PAPER);
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.setBrush(INK);
    // Qt measures angles in sixteenths of a degree. Starting at 90 degrees and sweeping 180
    // counter-clockwise fills the left half with ink.
    p.drawPie(QRectF(4, 4, 24, 24), 90 * 16, 180 * 16);
}

void palette(QPainter& p) {
    p.setPen(QPen(INK, 1.5));
    p.setBrush(QColor(225, 190, 140));
    p.drawEllipse(QRectF(2, 5, 28, 22));
    const QColor blobs[] = {QColor(220, 40, 40), GREEN, ATARI_BLUE, QColor(240, 210, 40)};
    const QPointF at[] = {{9, 12}, {16, 9}, {23, 12}, {24, 20}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(blobs[i]);
        p.drawEllipse(at[i], 3, 3);
    }
    p.setBrush(PAPER);
    // A paper-coloured spot drawn last, over the palette's face.
    p.drawEllipse(QPointF(12, 20), 3, 3);
}

void copy(QPainter& p) {
    framedPicture(p, QRectF(3, 3, 18, 15));
    // The second frame is drawn later, so it overlaps the first.
    framedPicture(p, QRectF(11, 13, 18, 15));
}

} // namespace

QIcon pictureIcon(PictureIcon which) {
    switch (which) {
    case PictureIcon::Print:
        return themedIcon("document-print", picturePrinter);
    case PictureIcon::Save:
        return themedIcon("document-save", save);
    case PictureIcon::Invert:
        return drawnIcon(invert);
    case PictureIcon::Palette:
        return drawnIcon(palette);
    case PictureIcon::Copy:
        return drawnIcon(copy);
    }
    // Reached only for a value outside the enum's names, which gets an empty icon.
    return {};
}

} // namespace plinth
