#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace pm {
class Page;
}

// Click handlers that several windows share word for word. Each acts on the
// window whose control was clicked; a control the window lacks is skipped.
namespace fw {

// The pause button cmdPause: toggles Pause_On, the caption "Puase" (running)
// or "Puase 解除" (paused) and the back colour &HC0FFC0 or &HFFFFC0.
// lblPause is left alone.
void cmdPause_Click(pm::Page& window);

// The display-time options optWait: the first one set gives
// displayTime the number in its caption, and, unless the window leaves its
// running label alone, lblPause the caption "表示時間 " with that number
// (sign blank) and "(sec)". Nothing changes when none of them is set;
// returns whether one was.
bool optWait_Click(pm::Page& window, float& displayTime, bool writesPauseLabel = true);

// The routines of its own that a window hands to the shared handlers.
struct WindowRoutines {
    // The window's guidance (its Sousa).
    std::function<void(const std::string& key)> sousa;
    // The window's calculation (its Calc).
    std::function<void()> calc;
    // The window's result lister, called with (1, 1): adopt buttons shown,
    // totals row added. Empty in windows whose lister takes no arguments.
    std::function<void(int showOptions, int totals)> lister{};
};

// Adopt button optUse(index) clicked: the focus to the window's txtEsc,
// useNo = index, the guidance "End", row index + 100 underlined and red in
// the next table print, then the lister with (1, 1) when the window has one.
void optUse_Click(pm::Page& window, int index, int16_t& useNo, const WindowRoutines& routines);

// After an option change: the calculation again once one has run (nCALC
// not 0); before that the guidance "End_Inp" and cmdCalc shown.
void Re_Calc(pm::Page& window, const WindowRoutines& routines);

}  // namespace fw
