#pragma once
#include <functional>
#include <span>
#include <string>

#include "fw/control_names.h"
#include "fw/program.h"
#include "pm/page.h"
#include "size_series/base_series.h"
#include "size_series/input_rows.h"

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
// The page options optPrint(1..2) of a paged value table: `show` with the
// option clicked on (the options are set back off as the page shows).
void wirePageControls(pm::Page& window, std::function<void(int option)> show);

// What the designs of the size-series main windows differ in. Both stand
// in the column right of the frame line (x 205): a heading when given, the
// input rows from y 12, cmdCalc and cmdDraw beside them, the series' frames
// from y 48, the reference box at y 150, the timer and the menu.
struct WindowDesign {
    std::span<const InputRow> rows;
    const char* heading = nullptr;  // red and underlined above the rows
    const char* drawCaption = "";
    float xMinDefault = 0, xMaxDefault = 0;  // the range boxes' design texts
    bool pagedValues = false;                // the page controls under the R frame
};
void designWindow(pm::Page& p, const BaseSeries& series, const WindowDesign& design);

// The series' hooks of a window: a cleared page takes cmdDraw and the
// value table's page controls with it; a value deleted goes on with the
// window's next input step.
SeriesHooks seriesHooks(pm::Page& window, std::function<void()> nextInput);

// The load handler: the framework start-up with the bearing and cylinder
// catalogs, the counts of five rows and one entry box, the series' start,
// every row taking its default on an empty Enter, then `reset`.
void startUp(pm::Page& window, BaseSeries& series, const fw::Program& program, std::function<void()> reset);

// The menu bar's commands: 再入力 (the rows' defaults back for Form_Ini to
// take, then the load handler again), Sample, Sample 2, the read-me page of
// the one- or two-point window, 印刷 and 終了.
struct MenuCommands {
    std::function<void()> startUp, sample, sample2;
    bool twoPoints = false;
    int rows = 5;
};
void runMenu(pm::Page& window, int n, const MenuCommands& commands);

}  // namespace size_series
