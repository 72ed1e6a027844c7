/*
 * Turns the command-line argument into a start place, then runs the Qt application with a single
 * session, the message dialogs and the window set.
 */
#include "shell/ui/app.h"

#include "core/session.h"
#include "shell/ui/windows.h"
#include "widgets/appstyle.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace plinth {

StartPlace startPlaceOf(const QString& argument) {
    const QFileInfo info(argument);
    // An existing file yields its absolute directory and its name. Anything else, including a path
    // that does not exist, is taken as a directory made absolute against the working directory,
    // with no image.
    if (info.isFile()) return {info.absolutePath(), info.fileName()};
    return {QDir(argument).absolutePath(), {}};
}

int runGui(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new AppStyle);
    Session session;
    QtDialogs dialogs;
    Windows windows(session, dialogs);
    if (argc > 1) {
        const StartPlace start = startPlaceOf(QString::fromLocal8Bit(argv[1]));
        windows.HauptForm().setStartDirectory(start.directory);
        windows.HauptForm().setStartImage(start.image);
    }
    windows.HauptForm().show();
    return app.exec();
}

} // namespace plinth
