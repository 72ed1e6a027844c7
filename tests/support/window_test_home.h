// What the window tests share: a home folder of their own, and a main window that has opened
// a folder of images and highlighted one of them.
#pragma once

#include "core/session.h"
#include "shell/ui/browselist.h"
#include "shell/ui/mainwindow.h"
#include "widgets/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <string_view>

namespace testsupport {

// HOME points into a fresh temporary folder, which holds an empty folder "images"; both go
// with the object. The configuration file and the remembered folder live there.
class WindowTestHome {
  public:
    WindowTestHome() {
        qputenv("HOME", QFile::encodeName(dir_.path()));
        QDir(dir_.path()).mkdir(QStringLiteral("images"));
    }

    bool isValid() const { return dir_.isValid() && QDir(images()).exists(); }
    QString path() const { return dir_.path(); }
    QString images() const { return dir_.path() + QStringLiteral("/images"); }

  private:
    QTemporaryDir dir_;
};

// Shows the main window, waits until it has started, chooses folder in its Open dialog and
// highlights the PC list's line of the image name. False when the window does not start or
// the folder has no such image. The dialogs' record is cleared afterwards.
inline bool highlightImage(plinth::THauptForm& w, plinth::ScriptedDialogs& dialogs,
                           const plinth::Session& s, const QString& folder, std::string_view name) {
    w.show();
    if (!QTest::qWaitFor([&w] { return w.activated(); })) return false;
    dialogs.directories.enqueue(folder);
    w.MenuItemOpenClick();
    dialogs.clear();
    for (int row = 0; row < w.PcList->count(); ++row)
        if (s.PLISTE[static_cast<std::size_t>(row)].NAME == name) {
            w.PcList->setCurrentRow(row);
            return true;
        }
    return false;
}

} // namespace testsupport
