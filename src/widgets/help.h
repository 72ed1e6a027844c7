// The help document: one PDF per language, opened in the desktop's document viewer.
#pragma once

#include "core/session.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace plinth {

class Dialogs;

// Starts a program with an argument vector without waiting for it; failed runs later, from
// the event loop, when the program could not be started or ended with a failure.
using ProcessStarter = std::function<void(const QString& program, const QStringList& arguments,
                                          std::function<void()> failed)>;

// The desktop's way: a QProcess that lives until the program ends. "xdg-open" with no
// program for the document's type ends with a failure, and so does a viewer that fails.
void startWatchedProcess(const QString& program, const QStringList& arguments,
                         std::function<void()> failed);

// "The help could not be opened" and the document's path, in the language SPX.
QString helpNotOpenedText(const Session& s, const QString& path);

// Opens the document at path with "xdg-open"; shows "Help file not found" when there is no
// such file, and helpNotOpenedText when no viewer could show it.
void openHelpDocument(const Session& s, const QString& path, Dialogs& dialogs, QWidget* parent,
                      const ProcessStarter& start = startWatchedProcess);

// The installed help document when it exists, otherwise the copy of the same name in
// besideDir (the build puts one beside the program, so Help works from the build tree).
QString helpDocumentPath(const QString& installed, const QString& besideDir);

// Opens the help document of the current language (H_STA entry 10), falling back to the copy
// in besideDir.
void showHelp(const Session& s, Dialogs& dialogs, QWidget* parent, const QString& besideDir,
              const ProcessStarter& start = startWatchedProcess);

// showHelp with the program's own folder.
void ZEIGEHILFE(const Session& s, Dialogs& dialogs, QWidget* parent);

} // namespace plinth
