#pragma once
#include <array>

#include "pm/page.h"

// The display time a paged viewer lets the user pick: the frame fraWait
// "表示時間" holding the options optWait(1..5), top to bottom, and the label
// lblWait "(単位 秒)". A click on an option takes its time into Disp_Sec; the
// next wait uses it.
namespace catalog_viewer {

struct DisplayTimeOptions {
    double left = 0, top = 0;
    std::array<const char*, 5> captions{};  // seconds, as the options show them
    int preset = 0;                         // the option set at start
    bool visible = false;                   // at start
    // The click also writes the time into lblPause (fw::optWait_Click).
    bool showsTimeInPauseLabel = false;
};
void addDisplayTimeOptions(pm::Page& page, const DisplayTimeOptions& options);

// Disp_Sec := the number in the caption of the first set optWait(1..5) of
// the window; unchanged when none is set (or the window lacks them).
void takeChosenDisplayTime(pm::Page& window);

}  // namespace catalog_viewer
