#include "shell/ui/app.h"

#include "core/session.h"
#include "shell/ui/windows.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QDir>

namespace plinth {

int runGui(int argc, char** argv) {
    QApplication app(argc, argv);
    Session session;
    QtDialogs dialogs;
    Windows windows(session, dialogs);
    if (argc > 1)
        windows.HauptForm->setStartDirectory(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    windows.HauptForm->show();
    return app.exec();
}

} // namespace plinth
