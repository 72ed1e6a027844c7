/*
 * Implements Dialogs with Qt's message boxes and its file, input, print, font and colour dialogs,
 * each shown modally. The message boxes share one path: boxText turns the tables' line breaks into
 * plain newlines, the box is built with TITLE, and makeRoomForTitle adds a spacer of titleRoom's
 * width to its layout so the window manager can show the title whole. Every file dialog joins the
 * start directory and the proposed name into one path, and gives an empty string when cancelled.
 * fontAsDrawn and titleRoom are also offered outside this file.
 */
#include "widgets/dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace plinth {

namespace {

// The title of every message box here, and so the text titleRoom measures for them.
const QString TITLE = QStringLiteral("Sektorwerk");
// The window manager's buttons and icon beside a title, generously.
constexpr int TITLE_BAR_BUTTONS = 160;

// The tables write line breaks as "\r\n" (one text as "\n\r"); a message box wants a plain
// "\n" and would draw a stray carriage return as a thin space.
QString boxText(const QString& text) {
    QString plain = text;
    // Pairs are replaced before lone carriage returns are removed, so each break stays one
    // newline: "a\r\nb" and "a\n\rb" both become "a\nb".
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return plain.remove(QLatin1Char('\r'));
}

// Qt's own dialogs, not the desktop's: their words follow the language chosen in the
// program, not the desktop's.
constexpr auto OWN_DIALOG = QFileDialog::DontUseNativeDialog;

// The window manager cuts a title that is wider than the title bar leaves room for beside
// its buttons; a box that wide shows it whole. Qt's boxes size themselves from their
// layouts, so the room goes in as a spacer.
void makeRoomForTitle(QDialog& box) {
    // The spacer is titleRoom wide and has no height; the Minimum policy keeps the box at least
    // that wide while letting it grow.
    auto* room = new QSpacerItem(titleRoom(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    // A grid layout gets the spacer in a new bottom row across all its columns, another layout
    // gets it appended, and with no layout at all nothing would own the spacer, so it is deleted.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else if (box.layout() != nullptr)
        box.layout()->addItem(room);
    else
        delete room;
}

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, TITLE, boxText(text), QMessageBox::Ok, parent);
    makeRoomForTitle(box);
    box.exec();
}

} // namespace

QFont fontAsDrawn(const QFont& font) {
    // QFontInfo reports the font actually resolved, so the preset carries the substituted family
    // with its own style name, weight, slant and size; underline and strike-out are copied from
    // font as it was asked for.
    const QFontInfo drawn(font);
    QFont preset(drawn.family());
    preset.setStyleName(drawn.styleName());
    preset.setWeight(static_cast<QFont::Weight>(drawn.weight()));
    preset.setItalic(drawn.italic());
    preset.setPointSizeF(drawn.pointSizeF());
    preset.setUnderline(font.underline());
    preset.setStrikeOut(font.strikeOut());
    return preset;
}

int titleRoom(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    // The title is measured in the window's font made bold, widened by a quarter and by
    // TITLE_BAR_BUTTONS: a title 200 pixels wide gives 200 * 5 / 4 + 160 = 410.
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) * 5 / 4 + TITLE_BAR_BUTTONS;
}

void QtDialogs::warning(QWidget* parent, const QString& text) {
    showBox(parent, QMessageBox::Warning, text);
}

void QtDialogs::error(QWidget* parent, const QString& text) {
    showBox(parent, QMessageBox::Critical, text);
}

void QtDialogs::information(QWidget* parent, const QString& text) {
    showBox(parent, QMessageBox::Information, text);
}

bool QtDialogs::question(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, TITLE, boxText(text), QMessageBox::Yes | QMessageBox::No,
                    parent);
    // No is the default button, so pressing Enter alone answers No.
    box.setDefaultButton(QMessageBox::No);
    makeRoomForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::questionWithCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, TITLE, boxText(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // Cancel is both the default and the Escape button, so Enter, Escape and closing the box all
    // give Cancel; the switch's default branch maps any other result to Cancel as well.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    makeRoomForTitle(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtDialogs::chooseDirectory(QWidget* parent, const QString& startDirectory) {
    QString chosen = QFileDialog::getExistingDirectory(parent, QString(), startDirectory,
                                                       QFileDialog::ShowDirsOnly | OWN_DIALOG);
    // Trailing slashes are cut but a lone "/" is kept, because the loop stops at one character:
    // "/home/x//" becomes "/home/x".
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
        chosen.chop(1);
    return chosen;
}

QString QtDialogs::saveFile(QWidget* parent, const QString& startDirectory,
                            const QString& proposedName) {
    // With no filter and no selected filter, the dialog opens in startDirectory with proposedName
    // filled in.
    return QFileDialog::getSaveFileName(parent, QString(),
                                        QDir(startDirectory).filePath(proposedName), QString(),
                                        nullptr, OWN_DIALOG);
}

QString QtDialogs::saveTextFile(QWidget* parent, const QString& startDirectory,
                                const QString& proposedName) {
    QFileDialog dialog(parent, QString(), QDir(startDirectory).filePath(proposedName),
                       QStringLiteral("Text (*.txt)"));
    dialog.setOption(OWN_DIALOG);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".txt": "notes" is saved as "notes.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // An accepted dialog with no selected file counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveImageFile(QWidget* parent, const QString& startDirectory,
                                 const QString& proposedName) {
    QFileDialog dialog(parent, QStringLiteral("Disk-File speichern"),
                       QDir(startDirectory).filePath(proposedName),
                       QStringLiteral("Disk images (*.atr *.ATR *.xfd *.XFD);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".atr".
    dialog.setDefaultSuffix(QStringLiteral("atr"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::inputBox(QWidget* parent, const QString& title,
                                           const QString& prompt, const QString& text) {
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(text);
    box.minimumSizeHint(); // lays the box out, so that the room for the title joins its layout
    makeRoomForTitle(box);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

bool QtDialogs::print(QWidget* parent, QPrinter& printer, bool hasSelection) {
    QPrintDialog dialog(&printer, parent);
    // The selection option is set either way, so it is switched off when there is nothing
    // selected; with a selection the range starts on it.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    if (hasSelection) dialog.setPrintRange(QAbstractPrintDialog::Selection);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QFont> QtDialogs::chooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    // The dialog is preset with fontAsDrawn(initial) so that it finds the family and style
    // actually shown; OK gives whatever the dialog then holds.
    const QFont chosen = QFontDialog::getFont(&ok, fontAsDrawn(initial), parent, QString(),
                                              QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    return chosen;
}

QString QtDialogs::savePictureFile(QWidget* parent, const QString& startDirectory,
                                   const QString& proposedName) {
    QFileDialog dialog(parent, QStringLiteral("Bild speichern"),
                       QDir(startDirectory).filePath(proposedName));
    dialog.setNameFilters({QStringLiteral("PNG (*.png)"), QStringLiteral("Bitmaps (*.bmp)"),
                           QStringLiteral("JPEG (*.jpg)"), QStringLiteral("Alle Files (*)")});
    // Bitmaps is the filter selected at first, matching the default suffix bmp.
    dialog.selectNameFilter(QStringLiteral("Bitmaps (*.bmp)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::chooseColour(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // getColor gives an invalid colour when the chooser is cancelled, which becomes nullopt.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

} // namespace plinth
