/*
 * Prints the monotonic clock in nanoseconds once the first matching paint is done, then ends the
 * process. An application-wide event filter asks the caller's predicate about painted objects
 * until one matches. The application object must exist before the filter is installed.
 */
#include "qtfront/first_paint_probe.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace qtfront {

namespace {

class FirstPaintFilter : public QObject {
public:
    explicit FirstPaintFilter(std::function<bool(const QObject*)> isFirstPage)
        : QObject(QCoreApplication::instance()), isFirstPage_(std::move(isFirstPage)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Testing seen_ before the predicate means later paints neither call it again nor queue a
        // second report.
        if (event->type() == QEvent::Paint && !seen_ && isFirstPage_(watched)) {
            seen_ = true;
            // The filter runs before the paint: a zero timer runs once the
            // paint and the flush to the window are done.
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

private:
    static void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%s%lld\n", kFirstPaintPrefix, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        // _exit skips destructors and stdio flushing, hence the explicit fflush before it.
        _exit(0);
    }

    std::function<bool(const QObject*)> isFirstPage_;
    bool seen_ = false;
};

}  // namespace

void exitAfterFirstPaint(std::function<bool(const QObject* painted)> isFirstPage) {
    QCoreApplication::instance()->installEventFilter(new FirstPaintFilter(std::move(isFirstPage)));
}

}  // namespace qtfront
