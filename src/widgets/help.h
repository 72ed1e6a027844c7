// The help document: one PDF per language, opened in the desktop's document viewer.
#pragma once

#include "core/session.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace plinth {

class Dialogs;

// Starts a program with an argument vector, without waiting for it; false when it could
// not be started.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// QProcess::startDetached.
bool startDetachedProcess(const QString& program, const QStringList& arguments);

// Opens the document at path with "xdg-open", or shows "Help file not found" when there is
// no such file.
void openHelpDocument(const Session& s, const QString& path, Dialogs& dialogs, QWidget* parent,
                      const ProcessStarter& start = startDetachedProcess);

// The installed help document when it exists, otherwise the copy of the same name in
// besideDir (the build puts one beside the program, so Help works from the build tree).
QString helpDocumentPath(const QString& installed, const QString& besideDir);

// Opens the help document of the current language (H_STA entry 10), falling back to the copy
// in besideDir.
void showHelp(const Session& s, Dialogs& dialogs, QWidget* parent, const QString& besideDir,
              const ProcessStarter& start = startDetachedProcess);

// showHelp with the program's own folder.
void ZEIGEHILFE(const Session& s, Dialogs& dialogs, QWidget* parent);

} // namespace plinth
