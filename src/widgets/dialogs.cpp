#include "widgets/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace plinth {

namespace {

const QString TITLE = QStringLiteral("Sektorwerk");

// The tables write line breaks as "\r\n" (one text as "\n\r"); a message box wants a plain
// "\n" and would draw a stray carriage return as a thin space.
QString boxText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return plain.remove(QLatin1Char('\r'));
}

} // namespace

void QtDialogs::warning(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, TITLE, boxText(text));
}

void QtDialogs::error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, TITLE, boxText(text));
}

void QtDialogs::information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, TITLE, boxText(text));
}

bool QtDialogs::question(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, TITLE, boxText(text), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::chooseDirectory(QWidget* parent, const QString& startDirectory) {
    QString chosen = QFileDialog::getExistingDirectory(parent, QString(), startDirectory);
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
        chosen.chop(1);
    return chosen;
}

QString QtDialogs::saveFile(QWidget* parent, const QString& startDirectory,
                            const QString& proposedName) {
    return QFileDialog::getSaveFileName(parent, QString(),
                                        QDir(startDirectory).filePath(proposedName));
}

QString QtDialogs::saveTextFile(QWidget* parent, const QString& startDirectory,
                                const QString& proposedName) {
    QFileDialog dialog(parent, QString(), QDir(startDirectory).filePath(proposedName),
                       QStringLiteral("Text (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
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
    dialog.setDefaultSuffix(QStringLiteral("atr"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::inputBox(QWidget* parent, const QString& title,
                                           const QString& prompt, const QString& text) {
    bool ok = false;
    const QString typed =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, text, &ok);
    if (!ok) return std::nullopt;
    return typed;
}

bool QtDialogs::print(QWidget* parent, QPrinter& printer, bool hasSelection) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    if (hasSelection) dialog.setPrintRange(QAbstractPrintDialog::Selection);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QFont> QtDialogs::chooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    if (!ok) return std::nullopt;
    return chosen;
}

} // namespace plinth
