#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fw/guidance.h"
#include "fw/program.h"
#include "pm/page.h"

// The window pieces both round-bar comparison windows have: the two input
// rows (largest diameter, longest column) with their Enter step and checks,
// the shared guide steps, and the vertical value bars whose top value is
// the largest value and changes at run time.
namespace round_bar_rules {

// Input rows 1 " 丸棒 外径 max" and 2 " 柱 長さ  max" (mm) under their header
// row; rows 5.3 mm apart; the defaults are the value boxes' design texts.
struct BarRows {
    double headerTop = 0;
    const char* diameterDefault = "100";
    const char* lengthDefault = "3000";
};
void addBarRows(pm::Page& page, const BarRows& rows);

// Enter in row i (1 or 2): the guide lines 5..9 hidden, the box white, an
// empty box given its default (guidance mode or a row with a default hint),
// the text rewritten as Str_Keta8. A diameter or length of 0 or below (or
// beyond the single range) is refused; a diameter below 10 or above 200 and
// a length below 100 or above 4000 are asked about. Returns whether the
// value was taken, so the window's next-input step follows.
bool barRowEntered(pm::Page& page, int i);

// The two rows as a calculation reads them: a value typed without Enter
// that Enter would refuse is refused here too (its message, the focus in
// its box) and false is returned.
bool readBarRows(pm::Page& page, float& diameterMax, float& lengthMax);

// Both rows shown with empty value boxes, the focus in row 1 (a reset).
void clearBarRows(pm::Page& page);
// Every row's default written into its box as Str_Keta8 (the samples).
void fillBarRowDefaults(pm::Page& page);

// The focus into the first empty value box; whether there was one.
bool focusFirstEmptyRow(pm::Page& page);

// The Load step of both windows: Start_Up with the two rows taking their
// defaults, under the title "材料力学( 重力 単位 )", then the window's reset.
void startBarWindow(pm::Page& page, const fw::Program& program, const std::function<void()>& reset);

// The rows' focus, leaving and Enter: a value barRowEntered takes goes on
// to `next` (the window's next-input step).
void wireBarRows(pm::Page& page, std::function<void(const std::string&)> sousa, std::function<void()> next);

// Guide steps both windows know: "txtInp" & row, "End_Inp" and "End".
std::vector<fw::GuideEntry> rowGuideEntries(pm::Page& page);

// A control of the page shown or hidden (none of that name: nothing).
void setShown(pm::Page& page, std::string_view name, bool visible);

// The window's guide table: the shared steps and the window's own one.
fw::GuideTable barGuideTable(pm::Page& page, fw::GuideEntry own);

// A vertical bar with its heading above it and, on its right, the labels
// (3) of its top value, (1) of its value and (2) of its bottom value.
struct ValueBar {
    const char* bar = "";
    const char* labels = "";
    const char* heading = "";
    double left = 0, top = 0, height = 0;
    double topLabel = 0, valueLabel = 0, bottomLabel = 0;  // label tops
    int topValue = 0, bottomValue = 0, start = 0, smallChange = 1;
};
void addValueBar(pm::Page& page, const ValueBar& bar);

// Where a bar stands, and the tops of its three value labels.
struct BarPlace {
    double left = 0, top = 0, height = 0;
    double topLabel = 0, valueLabel = 0, bottomLabel = 0;
};
// The diameter bar vscD both windows have, at its place: "D" above it, the
// largest diameter at its top (100 until a row gives another), 10 at its
// bottom, starting at 50.
constexpr ValueBar diameterBar(const BarPlace& at) {
    return {.bar = "vscD",
            .labels = "lblD",
            .heading = "D",
            .left = at.left,
            .top = at.top,
            .height = at.height,
            .topLabel = at.topLabel,
            .valueLabel = at.valueLabel,
            .bottomLabel = at.bottomLabel,
            .topValue = 100,
            .bottomValue = 10,
            .start = 50};
}

// The three labels written from the bar.
void showBarValues(pm::Page& page, const ValueBar& bar);
// The top value becomes the whole number of v, at least 1 (the value moves
// into the new range); returns the bar's value. The bar's Change handler
// must not calculate meanwhile: see adjustingBar().
int setBarTop(pm::Page& page, const ValueBar& bar, float v);
// True while setBarTop changes a bar's range.
bool adjustingBar();
// A bar's Change: its labels shown, then `next` unless setBarTop moved it.
void barMoved(pm::Page& page, const ValueBar& bar, const std::function<void()>& next);

// What both windows lay out, in this order: the main-window frame, the two
// rows, the window's own controls before the value bars, the bars, its own
// controls after them, the reference box, the timer that never runs (the
// start-up hints stay until a menu entry) and the menu.
struct BarWindowLayout {
    BarRows rows;
    std::vector<const ValueBar*> bars;
    std::function<void(pm::Page&)> beforeBars{}, afterBars{};
    double referenceLeft = 0, referenceTop = 0, referenceWidth = 0;
    std::vector<const char*> menu;
};

// What both windows do alike, each command run on the window: Load starts
// the program (startBarWindow, then `reset`); the rows go on to `next`;
// a bar's Change shows its labels, then `next`; 計算 runs `calc`; the menu
// entries run `menu`.
struct BarWindowHandlers {
    const fw::Program* program = nullptr;
    std::function<void()> reset, next, calc;
    std::function<void(const std::string&)> sousa;
    std::function<void(int)> menu;
};

// A window laid out and wired as above, its bars those of the layout.
void buildBarWindow(pm::Page& page, const BarWindowLayout& layout, const BarWindowHandlers& handlers);

// The reset both windows start from: the counters 0, the page cleared
// (no drawing defaults of its own), the bars' labels written, both rows
// shown with empty boxes, the focus in row 1.
void resetBarWindow(pm::Page& page, const std::vector<const ValueBar*>& bars);

}  // namespace round_bar_rules
