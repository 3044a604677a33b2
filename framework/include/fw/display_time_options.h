#pragma once
#include <array>

#include "pm/colour.h"

namespace pm {
class Page;
}

// The display time a window lets the user pick between the steps of a long
// sequence: the frame fraWait "表示時間" holding the options optWait (five,
// 1..5, unless a window gives six or starts at 0) and the label lblWait
// "(単位 秒)".
namespace fw {

// Where the options stand in the frame: the first at (left, top), each
// next one (dx, dy) further, all `width` wide and 4 high.
struct DisplayTimeOptionLayout {
    double left = 2, top = 5;
    double dx = 0, dy = 5;
    double width = 20;
};

// What the display-time frames of the windows differ in. The defaults are
// the five options stacked in a 24 x 37 frame.
struct DisplayTimeOptions {
    double left = 0, top = 0;
    double width = 24, height = 37;
    // Seconds, as the options show them; the options end at the first empty
    // caption.
    std::array<const char*, 6> captions{};
    int firstIndex = 1;        // the index of the first option
    int preset = 0;            // the index of the option set at start (0: none)
    bool visible = false;      // at start
    bool blueCaption = false;  // the frame's caption in blue
    DisplayTimeOptionLayout layout{};
    double unitLeft = 2, unitTop = 31;  // lblWait in the frame
    bool transparentUnit = false;
    // Where a click on an option puts its time; without one a click does
    // nothing and the window reads the choice when it needs it.
    float* displayTime = nullptr;
    // The click also writes the time into lblPause (optWait_Click).
    bool showsTimeInPauseLabel = false;
};
void addDisplayTimeOptions(pm::Page& page, const DisplayTimeOptions& options);

// displayTime := the number in the caption of the first set optWait(0..6)
// of the window; unchanged when none is set (or the window lacks them).
// Returns whether one was set.
bool takeChosenDisplayTime(pm::Page& window, float& displayTime);

}  // namespace fw
