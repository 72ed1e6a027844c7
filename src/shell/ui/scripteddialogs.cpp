/*
 * Answers the program's dialogs without showing any window. Every warning, error, information and
 * question is recorded in order in shown, with its kind and text. Answers to questions, directory
 * choices and save names come from queues that must be filled before the code under test asks.
 */
#include "shell/ui/scripteddialogs.h"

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
    // An empty queue answers no; otherwise the oldest queued answer is used up, so answers must be
    // queued in the order the questions come.
    return !answers.isEmpty() && answers.dequeue();
}

QString ScriptedDialogs::chooseDirectory(QWidget*, const QString&) {
    // The directory prompt is not recorded in shown; when no directory is queued, the answer is an
    // empty string.
    return directories.isEmpty() ? QString() : directories.dequeue();
}

QString ScriptedDialogs::saveFile(QWidget*, const QString& startDirectory,
                                  const QString& proposedName) {
    // The start directory and proposed name are kept, so the last save request can be inspected
    // after the call.
    lastSaveDirectory = startDirectory;
    lastSaveProposal = proposedName;
    return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
}

// The kinds are dropped, and the texts keep the order in which the boxes were shown.
QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Shown& box : shown)
        result.append(box.text);
    return result;
}

} // namespace plinth
