#include "widgets/scripteddialogs.h"

#include <QPrinter>
#include <QStringList>

namespace plinth {

void ScriptedDialogs::warning(QWidget*, const QString& text) {
    shown.append({Kind::Warning, text});
}

void ScriptedDialogs::error(QWidget*, const QString& text) {
    shown.append({Kind::Error, text});
}

void ScriptedDialogs::information(QWidget*, const QString& text) {
    shown.append({Kind::Information, text});
}

bool ScriptedDialogs::question(QWidget*, const QString& text) {
    shown.append({Kind::Question, text});
    return !answers.isEmpty() && answers.dequeue();
}

QString ScriptedDialogs::chooseDirectory(QWidget*, const QString&) {
    return directories.isEmpty() ? QString() : directories.dequeue();
}

QString ScriptedDialogs::saveFile(QWidget*, const QString& startDirectory,
                                  const QString& proposedName) {
    lastSaveDirectory = startDirectory;
    lastSaveProposal = proposedName;
    return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
}

QString ScriptedDialogs::saveTextFile(QWidget* parent, const QString& startDirectory,
                                      const QString& proposedName) {
    return saveFile(parent, startDirectory, proposedName);
}

QString ScriptedDialogs::saveImageFile(QWidget* parent, const QString& startDirectory,
                                       const QString& proposedName) {
    return saveFile(parent, startDirectory, proposedName);
}

std::optional<QString> ScriptedDialogs::inputBox(QWidget*, const QString& title,
                                                 const QString& prompt, const QString& text) {
    inputPrompts << title << prompt << text;
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

bool ScriptedDialogs::print(QWidget*, QPrinter& printer, bool hasSelection) {
    lastPrintOfferedSelection = hasSelection;
    const QString file = printFiles.isEmpty() ? QString() : printFiles.dequeue();
    if (file.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(printPaper);
    return true;
}

std::optional<QFont> ScriptedDialogs::chooseFont(QWidget*, const QFont& initial) {
    lastFontOffered = initial;
    return fonts.isEmpty() ? std::nullopt : fonts.dequeue();
}

QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Shown& box : shown)
        result.append(box.text);
    return result;
}

} // namespace plinth
