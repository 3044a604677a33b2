#pragma once
// Start-up measurement: a program started with --exit-after-first-paint
// reports the moment its first page has been painted and ends there. The
// start-up benchmark launches the programs, and a bare Qt window for
// comparison, this way. Uses Qt types: only the front end and that bare
// window include it.
#include <functional>

class QObject;

namespace qtfront {

// The line written to stdout: the prefix, then the monotonic clock
// (CLOCK_MONOTONIC, nanoseconds, comparable across processes).
inline constexpr const char* kFirstPaintPrefix = "first-paint-ns ";

// Watches every paint of the application. After the first paint of a widget
// for which isFirstPage(widget) holds has finished (painted and flushed to
// the window), writes the first-paint line and ends the process at once:
// the teardown is no part of the start-up.
void exitAfterFirstPaint(std::function<bool(const QObject* painted)> isFirstPage);

}  // namespace qtfront
