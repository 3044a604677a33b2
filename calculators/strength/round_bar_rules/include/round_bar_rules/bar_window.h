#pragma once
#include <functional>
#include <string>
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

}  // namespace round_bar_rules
