/*
 * Implements the message and file dialogs on Qt's standard boxes, each message titled with the
 * product name and with table line breaks turned into plain line feeds.
 */
#include "shell/ui/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace plinth {

namespace {

const QString TITLE = QStringLiteral("Sektorwerk");

// The tables write line breaks as "\r\n"; a message box wants plain "\n".
QString boxText(const QString& text) {
    QString plain = text;
    return plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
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

// The box uses a warning icon with No as the default button, so a quick Enter answers no. Only an
// explicit Yes returns true.
bool QtDialogs::question(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, TITLE, boxText(text), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Trailing slashes are removed but one character is kept, so "/home/user/" becomes "/home/user"
// and "/" stays "/". A cancelled dialog gives an empty string, returned unchanged.
QString QtDialogs::chooseDirectory(QWidget* parent, const QString& startDirectory) {
    QString chosen = QFileDialog::getExistingDirectory(parent, QString(), startDirectory);
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
        chosen.chop(1);
    return chosen;
}

// The proposed name is joined to the start directory, so the dialog opens there with the name
// already filled in; Cancel returns an empty string.
QString QtDialogs::saveFile(QWidget* parent, const QString& startDirectory,
                            const QString& proposedName) {
    return QFileDialog::getSaveFileName(parent, QString(),
                                        QDir(startDirectory).filePath(proposedName));
}

} // namespace plinth
