// Drawn tool-bar pictures: drawn at the size a button asks for, greyed for a disabled
// button, and the bars' overflow arrows without Qt's image files.
#include "widgets/appstyle.h"
#include "widgets/iconcanvas.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QtTest>

using namespace plinth;

namespace {

// Paints a solid 32×32 square in one colour, so any pixel of a correctly drawn icon has exactly
// that colour.
void blueSquare(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), QColor(32, 72, 160));
}

// Looks through the process's memory maps, as /proc shows them on Linux, for a loaded library
// whose path contains "imageformats".
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("imageformats");
}

} // namespace

class IconCanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void drawnAtTheAskedSize();
    void disabledIsGreyAndFaint();
    void barArrowsNeedNoImagePlugin();
};

void IconCanvasTest::drawnAtTheAskedSize() {
    const QIcon icon = drawnIcon(blueSquare);
    // The drawn icon reports a single 32×32 size.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage small = icon.pixmap(QSize(28, 28)).toImage();
    QCOMPARE(small.size(), QSize(28, 28));
    // Drawn at 28, not a 32-pixel picture scaled down: the corner is as solid as the middle.
    QCOMPARE(small.pixelColor(27, 27), QColor(32, 72, 160));
    QCOMPARE(small.pixelColor(14, 14), QColor(32, 72, 160));
}

void IconCanvasTest::disabledIsGreyAndFaint() {
    const QIcon icon = drawnIcon(blueSquare);
    const QColor normal = icon.pixmap(QSize(32, 32)).toImage().pixelColor(16, 16);
    const QColor disabled =
        icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage().pixelColor(16, 16);
    QCOMPARE(normal.alpha(), 255);
    // The disabled picture is less than half opaque, and its equal red, green and blue show it as
    // grey.
    QVERIFY(disabled.alpha() < 128);
    QCOMPARE(disabled.red(), disabled.blue());
    QCOMPARE(disabled.green(), disabled.blue());
}

void IconCanvasTest::barArrowsNeedNoImagePlugin() {
    // Checked before and after the arrows are drawn, so that drawing them is shown not to load any
    // image-format library.
    QVERIFY(!imagePluginLoaded());
    // The style is set for the whole application before the window is built, so the tool bar and
    // its arrows are drawn by it.
    QApplication::setStyle(new AppStyle);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Go"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto arrow : {QStyle::SP_ToolBarHorizontalExtensionButton,
                             QStyle::SP_ToolBarVerticalExtensionButton})
        QVERIFY(!QApplication::style()->standardIcon(arrow).pixmap(QSize(16, 16)).isNull());
    QVERIFY(!imagePluginLoaded());
}

QTEST_MAIN(IconCanvasTest)
#include "iconcanvas_test.moc"
