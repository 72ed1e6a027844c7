#include "widgets/help.h"

#include "core/strings.h"
#include "widgets/dialogs.h"
#include "widgets/texts.h"

#include <QFileInfo>
#include <QProcess>

namespace plinth {

bool startDetachedProcess(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void openHelpDocument(const Session& s, const QString& path, Dialogs& dialogs, QWidget* parent,
                      const ProcessStarter& start) {
    if (!QFileInfo(path).isFile()) {
        dialogs.error(parent, text(ERRMSG, 3, s));
        return;
    }
    const QString viewer = QStringLiteral("xdg-open");
    if (!start(viewer, {path})) dialogs.error(parent, viewer + QStringLiteral(": ") + path);
}

void ZEIGEHILFE(const Session& s, Dialogs& dialogs, QWidget* parent) {
    openHelpDocument(s, text(H_STA, 10, s), dialogs, parent);
}

} // namespace plinth
