#include "widgets/appstyle.h"

#include "widgets/iconcanvas.h"

#include <QPainter>

namespace plinth {

namespace {

// Two chevrons pointing along the bar: right for a horizontal one, down for a vertical one.
void moreItems(QPainter& p, bool down) {
    if (down) {
        p.rotate(90);
        p.translate(0, -32);
    }
    p.setPen(QPen(iconkit::INK, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const qreal left : {8.0, 17.0})
        p.drawPolyline(QPolygonF{{left, 8}, {left + 8, 16}, {left, 24}});
}

} // namespace

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return drawnIcon([](QPainter& p) { moreItems(p, false); });
    case SP_ToolBarVerticalExtensionButton:
        return drawnIcon([](QPainter& p) { moreItems(p, true); });
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

} // namespace plinth
