/*
 * Paints the About box by hand. The constructor paints the picture once into a pixmap, sets up the
 * OK button and fixes the size. showEvent moves the box to a fixed place each time it appears.
 * paintEvent draws the frame, the scaled picture and the texts on every repaint.
 */
#include "shell/ui/aboutbox.h"

#include "core/version.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace plinth {

namespace {

constexpr int BOX_WIDTH = 450;
constexpr int BOX_HEIGHT = 240;
// The position the box moves to each time it is shown, whatever the position of its parent.
const QPoint BOX_PLACE(200, 100);
// The 190 x 110 pixmap is stretched into this 331 x 191 rectangle, which is why paintEvent turns
// on smooth pixmap scaling.
const QRect PICTURE_AREA(8, 40, 331, 191);

QFont italicBold(int pixelSize) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// Draws in the pixmap's own coordinates: the dark disk body, the hub with a light centre, a
// rounded slot below the hub, and a label strip with red text.
void drawFloppy(QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 30), 1.5));
    p.setBrush(QColor(30, 30, 40));
    p.drawRoundedRect(QRectF(8, 8, 112, 94), 3, 3);
    p.setBrush(QColor(60, 60, 72));
    p.drawEllipse(QPointF(64, 44), 14, 14);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(64, 44), 5, 5);
    p.setBrush(QColor(110, 90, 70));
    p.drawRoundedRect(QRectF(58, 64, 12, 32), 5, 5);
    p.setBrush(QColor(245, 240, 225));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawRect(QRectF(16, 14, 96, 20));
    QFont label(QStringLiteral("Sans Serif"));
    label.setPixelSize(15);
    label.setBold(true);
    p.setFont(label);
    p.setPen(QColor(200, 30, 30));
    p.drawText(QRectF(16, 14, 96, 20), Qt::AlignCenter, QStringLiteral("ATARI"));
}

// The handle is drawn first so the lens drawn after it covers its inner end. The translucent
// radial gradient lets the disk show through the glass. The arc is a highlight starting at 100
// degrees and spanning 70, given in Qt's sixteenths of a degree.
void drawMagnifier(QPainter& p) {
    p.setPen(QPen(QColor(90, 60, 30), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(148, 76), QPointF(180, 104));
    p.setPen(QPen(QColor(70, 70, 80), 5));
    QRadialGradient glass(QPointF(104, 34), 36);
    glass.setColorAt(0, QColor(255, 255, 255, 40));
    glass.setColorAt(1, QColor(170, 210, 255, 110));
    p.setBrush(glass);
    p.drawEllipse(QPointF(118, 46), 34, 34);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(96, 24, 30, 30), 100 * 16, 70 * 16);
}

} // namespace

QPixmap aboutPicture() {
    QPixmap pixmap(190, 110);
    // A transparent start means only the drawn shapes cover the box's grey background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The floppy comes first so the magnifier lies on top of it.
    drawFloppy(p);
    drawMagnifier(p);
    return pixmap;
}

// The frameless hint removes the title bar, so paintEvent draws the border itself. The button sits
// at x = 450 - 100 = 350 and y = 240 - 44 = 196, near the bottom right corner.
TInfoForm::TInfoForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), picture_(aboutPicture()) {
    setWindowTitle(QStringLiteral("Info"));
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    OkButton->setAutoDefault(true);
    OkButton->setGeometry(BOX_WIDTH - 100, BOX_HEIGHT - 44, 80, 28);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

void TInfoForm::FormCreate() {
    setFixedSize(BOX_WIDTH, BOX_HEIGHT);
}

void TInfoForm::FormActivate() {
    move(BOX_PLACE);
}

// The box is moved before the base handler runs, so it appears in its place straight away.
void TInfoForm::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void TInfoForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Fills are layered. The grey 450 x 238 fill is covered by a white 443 x 231 fill, which
    // leaves grey along the right and bottom edges. The silver fill from (6, 6) then leaves white
    // only along the top and left edges, giving a raised look.
    p.fillRect(0, 0, BOX_WIDTH, BOX_HEIGHT - 2, QColor(128, 128, 128));
    p.fillRect(0, 0, 443, 231, Qt::white);
    p.fillRect(6, 6, 438, 225, QColor(192, 192, 192));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(PICTURE_AREA, picture_);

    const QRect title(150, 14, 280, 44);
    p.setFont(italicBold(35));
    p.setPen(QColor(60, 0, 0));
    // The shadow is dark red, shifted 1 pixel right and 4 down, and drawn first so the bright red
    // title drawn next covers all but its offset edge.
    p.drawText(title.translated(1, 4), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Sektorwerk"));
    p.setPen(QColor(230, 20, 20));
    p.drawText(title, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Sektorwerk"));

    p.setFont(italicBold(16));
    p.setPen(Qt::black);
    p.drawText(QRect(230, 70, 200, 22), Qt::AlignRight, QStringLiteral("für 8-Bit Atari"));
    p.drawText(QRect(230, 92, 200, 22), Qt::AlignRight, QStringLiteral("Disk-Images"));
    // PLINTH_VERSION is joined to the literal at compile time, so it has to expand to a string
    // literal.
    p.drawText(QRect(230, 124, 200, 22), Qt::AlignRight, QStringLiteral("Rel. " PLINTH_VERSION));

    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // The sizes are one less than the box because a one-pixel pen draws one pixel beyond the
    // rectangle's width and height.
    p.drawRect(0, 0, BOX_WIDTH - 1, BOX_HEIGHT - 1);
}

} // namespace plinth
