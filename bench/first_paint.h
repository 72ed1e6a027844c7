// What the desktop-start benchmark programs share: they end right after the first paint
// of their first window. Given the wall-clock time of their launch in microseconds in
// PLINTH_BENCH_LAUNCHED, they write the microseconds from the launch to that paint and their
// peak memory in kilobytes so far, on one line, to the file named in PLINTH_BENCH_RESULT.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

namespace benchsupport {

inline long long nowMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

// Runs right after the first paint: the time and the memory up to it.
inline void writeResult() {
    const long long painted = nowMicroseconds();
    const QString path = qEnvironmentVariable("PLINTH_BENCH_RESULT");
    if (path.isEmpty()) return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long launched = qEnvironmentVariable("PLINTH_BENCH_LAUNCHED").toLongLong();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::number(painted - launched) + ' ' +
                   QByteArray::number(usage.ru_maxrss) + '\n');
}

// The first expose of a window paints it; what is queued here runs right after that paint.
class QuitAfterFirstExpose : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, [] {
                writeResult();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

inline void quitAfterFirstExpose() {
    qApp->installEventFilter(new QuitAfterFirstExpose(qApp));
}

} // namespace benchsupport
