/*
 * Stands in for every dialog in tests. Message boxes only append a Shown record. Each question or
 * chooser takes the front of its own queue and falls back to No, Cancel, an empty string or
 * nullopt when that queue is empty. The three save variants all go through saveFile, so they share
 * the saveFiles queue and the lastSave fields. print writes a PDF into the next queued file
 * instead of asking.
 */
#include "widgets/scripteddialogs.h"

#include <QPrinter>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace plinth {

void ScriptedDialogs::record(Kind kind, QWidget* parent, const QString& text) {
    // window() climbs to the top-level widget, so a box parented to any child reports whether its
    // whole window is visible. A window with no native handle yet counts as not shown.
    const QWindow* window = parent != nullptr ? parent->window()->windowHandle() : nullptr;
    shown.append({kind, text, parent, window != nullptr && window->isVisible()});
}

void ScriptedDialogs::warning(QWidget* parent, const QString& text) {
    record(Kind::Warning, parent, text);
}

void ScriptedDialogs::error(QWidget* parent, const QString& text) {
    record(Kind::Error, parent, text);
}

void ScriptedDialogs::information(QWidget* parent, const QString& text) {
    record(Kind::Information, parent, text);
}

bool ScriptedDialogs::question(QWidget* parent, const QString& text) {
    record(Kind::Question, parent, text);
    // An exhausted queue answers No; the box is recorded either way.
    return !answers.isEmpty() && answers.dequeue();
}

Dialogs::Answer ScriptedDialogs::questionWithCancel(QWidget* parent, const QString& text) {
    record(Kind::Question, parent, text);
    return choices.isEmpty() ? Answer::Cancel : choices.dequeue();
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
    // Three entries are appended per box, so box n's title sits at index 3n.
    inputPrompts << title << prompt << text;
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

bool ScriptedDialogs::print(QWidget*, QPrinter& printer, bool hasSelection) {
    lastPrintOfferedSelection = hasSelection;
    const QString file = printFiles.isEmpty() ? QString() : printFiles.dequeue();
    // Without a queued file, or with an empty one, the printer is left untouched and printing
    // counts as cancelled.
    if (file.isEmpty()) return false;
    // The output goes to that PDF file on printPaper, which stays A4 unless the test changes it.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(printPaper);
    return true;
}

std::optional<QFont> ScriptedDialogs::chooseFont(QWidget*, const QFont& initial) {
    lastFontOffered = initial;
    return fonts.isEmpty() ? std::nullopt : fonts.dequeue();
}

QString ScriptedDialogs::savePictureFile(QWidget* parent, const QString& startDirectory,
                                         const QString& proposedName) {
    return saveFile(parent, startDirectory, proposedName);
}

std::optional<QColor> ScriptedDialogs::chooseColour(QWidget*, const QColor& initial) {
    coloursOffered.append(initial);
    return colours.isEmpty() ? std::nullopt : colours.dequeue();
}

// The texts come in the order the boxes were shown; clear() empties the same list.
QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Shown& box : shown)
        result.append(box.text);
    return result;
}

} // namespace plinth
