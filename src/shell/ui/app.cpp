#include "shell/ui/app.h"

#include <QApplication>
#include <QLabel>

namespace plinth {

int runGui(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Sektorwerk 4.2.4"));
    label.show();
    return app.exec();
}

} // namespace plinth
