#pragma once
#include <functional>
#include <string>

#include "fw/control_names.h"
#include "pm/page.h"

// The parts of the size-series main windows that both build and wire the
// same way.
namespace size_series {

// A command button of the column at `left`, hidden until its step shows it.
pm::Control& addCommandButton(pm::Page& p, fw::ControlName name, const char* caption, double left, double top);

// The stopped Timer1 and the menu bar (再入力, Sample, Sample 2, Read Me,
// 印刷, 終了).
void addTimerAndMenu(pm::Page& p);

// The window's own routines behind its events.
struct WindowEvents {
    std::function<void()> startUp, calc, draw;
    std::function<void(const std::string& key)> sousa;
    std::function<void(int row)> leaveRow, enterRow, menu;
};

// Load, Close, cmdCalc, cmdDraw, the rows txtInp (focus, leaving, Enter) and
// the menu of `window`; all but Load, Close and cmdDraw run with PubObj set
// to the window first.
void wireWindow(pm::Page& window, const WindowEvents& events);

}  // namespace size_series
