// plinth-gui as it starts, ending as soon as its main window has been shown and painted: run
// it with hyperfine to time the desktop start as a whole process, loading Qt included.
#include "core/heap.h"
#include "shell/ui/app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// The first expose of a window paints it; the quit queued here runs right after that paint.
class QuitAfterFirstExpose : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

void quitAfterFirstExpose() {
    qApp->installEventFilter(new QuitAfterFirstExpose(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstExpose)

int main(int argc, char** argv) {
    plinth::keepFreedHeap();
    return plinth::runGui(argc, argv);
}
