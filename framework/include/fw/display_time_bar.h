#pragma once
#include <string>

namespace pm {
class Page;
}

// The display time a window takes from a scroll bar: vscT_Wait in tenths of
// a second, with its labels lblT_Wait.
namespace fw {

// The bar has `slowest` at its top and 0 at its bottom; the labels are
// (0) the time ("数値" until first shown), (1) "0" at the bottom, (2) the
// slowest time at the top, (3) "(秒)", (4) "表示", (5) "時間". Moving the bar
// puts its time into *displayTime and shows it in lblT_Wait(0).
struct DisplayTimeBar {
    double left = 0, top = 0;
    int slowest = 50;
    int start = 30;
    float* displayTime = nullptr;
    // lblT_Wait(0) puts "0" before every time below a second, so that 0
    // shows as "00" (displayTimeText).
    bool zeroBelowOne = false;
};
void addDisplayTimeBar(pm::Page& page, const DisplayTimeBar& bar);

// displayTime := the value of vscT_Wait on PubObj / 10, shown in
// lblT_Wait(0). Without the bar nothing changes.
void takeDisplayTime(float& displayTime, bool zeroBelowOne = false);

// A display time as lblT_Wait(0) shows it: "3", "1.5", "0.5", "0"; with
// zeroBelowOne 0 is "00".
std::string displayTimeText(float seconds, bool zeroBelowOne = false);

}  // namespace fw
