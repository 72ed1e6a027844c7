// What the desktop-start benchmark programs share: they end right after the first paint
// of their first window, and write their peak memory to the file named in
// PLINTH_BENCH_RSS (kilobytes, one line) as they end.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>

namespace benchsupport {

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

inline void writePeakMemory() {
    const QString path = qEnvironmentVariable("PLINTH_BENCH_RSS");
    if (path.isEmpty()) return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::number(usage.ru_maxrss) + '\n');
}

inline void quitAfterFirstExpose() {
    qApp->installEventFilter(new QuitAfterFirstExpose(qApp));
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &writePeakMemory);
}

} // namespace benchsupport
