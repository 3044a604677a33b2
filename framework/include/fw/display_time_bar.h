#pragma once
#include <string>

namespace pm {
class Page;
}

// The display time a window takes from a scroll bar: vscT_Wait in tenths of
// a second, with its labels lblT_Wait.
namespace fw {

// How lblT_Wait(0) writes the time.
enum class TimeLabel {
    Plain,       // "3", "1.5", "0.5", "0"
    NumberText,  // the number text with its sign blank: " 3", " 1.5", " .5", " 0"
};

// The bar has `slowest` at its top and 0 at its bottom; the labels are
// (0) the time ("数値" until first shown), (1) "0" at the bottom, (2) the
// slowest time at the top, (3) "(秒)", (4) "表示", (5) "時間". Moving the bar
// puts its time into *displayTime and shows it in lblT_Wait(0).
struct DisplayTimeBar {
    double left = 0, top = 0;
    int slowest = 50;
    int start = 30;
    float* displayTime = nullptr;
    TimeLabel label = TimeLabel::Plain;
};
void addDisplayTimeBar(pm::Page& page, const DisplayTimeBar& bar);

// displayTime := the value of vscT_Wait on PubObj / 10, shown in
// lblT_Wait(0). Without the bar nothing changes.
void takeDisplayTime(float& displayTime, TimeLabel label = TimeLabel::Plain);

// A display time as lblT_Wait(0) shows it in the given form.
std::string displayTimeText(float seconds, TimeLabel label = TimeLabel::Plain);

}  // namespace fw
