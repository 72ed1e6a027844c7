// The picture window's commands: print, save, copy, invert, colours, help.
#include "picture/ui/bildform.h"

#include "core/replacing_file.h"
#include "image/image.h"
#include "picture/ui/pictureview.h"
#include "picture/view.h"
#include "widgets/dialogs.h"
#include "widgets/help.h"
#include "widgets/texts.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>

namespace plinth {

namespace {

// A printer of 600 dots per inch puts an A4 page at 4960 pixels across, the width the
// print frame's margins are made for.
constexpr int PRINT_RESOLUTION = 600;

// The format Qt writes for the name's extension: BMP, JPEG, PNG, or whatever Qt ties to it.
QByteArray formatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg")) return "jpeg";
    return suffix.toLatin1();
}

// Encodes the whole picture first, then writes it as a ReplacingFile: the target is replaced
// only by a complete file, and a device or FIFO chosen as target is written into, never
// replaced. The error text on failure.
QString writePicture(const QImage& picture, const QString& path) {
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, formatFor(path));
    if (!writer.write(picture)) return writer.errorString();
    const QByteArray& bytes = encoded.data();
    ReplacingFile file(toPath(path));
    file.write({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                static_cast<std::size_t>(bytes.size())});
    const int status = file.commit();
    return status == io::Ok ? QString() : fromBytes(IO_FEHLER(status));
}

} // namespace

void TBildForm::DruckenClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(PRINT_RESOLUTION);
    printer.setFullPage(true);
    if (!dialogs.print(this, printer, false)) return;
    printOn(printer);
}

void TBildForm::printOn(QPrinter& printer) {
    const int W = printer.width();
    s.DRBREITE = W;
    QPainter painter;
    if (!painter.begin(&printer)) {
        dialogs.error(this, fromBytes(IO_FEHLER(io::DiskFull)));
        return;
    }
    painter.drawImage(printFrame(W), picture());
    painter.end();
}

void TBildForm::SpeichernClick() {
    const std::string name = s.I_AKT >= 0 && s.I_AKT < ALISTE_SIZE
                                 ? s.ALISTE[static_cast<std::size_t>(s.I_AKT)].NAME
                                 : std::string();
    const QString chosen =
        dialogs.savePictureFile(this, fromPath(s.STAMMPFAD), fromBytes(pictureSaveName(name)));
    if (chosen.isEmpty()) return;
    const QString error = writePicture(picture(), chosen);
    if (!error.isEmpty()) dialogs.error(this, error);
}

void TBildForm::KopierenClick() {
    QApplication::clipboard()->setImage(picture());
}

void TBildForm::InversClick() {
    QImage inverted = picture();
    inverted.invertPixels();
    Bild->setPicture(inverted);
}

void TBildForm::Palette1Click() {
    s.F_CHG = false;
    if (openChild_) openChild_(ChildWindow::Colours);
    update();
    if (s.F_CHG) FORMPAINT();
}

void TBildForm::InhaltClick() {
    ZEIGEHILFE(s, dialogs, this);
}

} // namespace plinth
