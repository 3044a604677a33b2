#pragma once
#include <functional>
#include <string>

#include "pm/page.h"

// Controls a viewer adds to the frame's window when its display pauses or
// takes its display time from the user.
namespace catalog_viewer {

// The pause button cmdPause ("Pause", pale green) and the label lblPause
// (hidden) at (left, top). A click runs `click`, the framework's pause
// toggle fw::Pause_Chg when none is given.
struct PauseButton {
    double left = 0, top = 0;
    bool visible = false;  // at start
    std::string labelCaption{};
    std::function<void()> click{};
    bool withLabel = true;  // false: a window without lblPause
};
void addPauseButton(pm::Page& page, const PauseButton& button);

// The display-time scroll bar vscT_Wait in tenths of a second, `slowest` at
// its top and 0 at its bottom, with the labels lblT_Wait: (0) the time
// ("数値" until first shown), (1) "0" at the bottom, (2) the slowest time
// at the top, (3) "(秒)", (4) "表示", (5) "時間". Moving it takes the
// display time (takeDisplayTime); the next wait uses it.
struct DisplayTimeBar {
    double left = 0, top = 0;
    int slowest = 50;
    int start = 30;
};
void addDisplayTimeBar(pm::Page& page, const DisplayTimeBar& bar);

// Disp_Sec := the value of vscT_Wait on PubObj / 10, shown in lblT_Wait(0).
// Without the bar nothing changes.
void takeDisplayTime();

// A display time as lblT_Wait(0) shows it: "3", "1.5", "0.5", "0".
std::string displayTimeText(float seconds);

}  // namespace catalog_viewer
