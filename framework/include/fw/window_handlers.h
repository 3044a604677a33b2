#pragma once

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

// The display-time options optWait(1..5): the first one set gives
// displayTime the number in its caption, and lblPause the caption "表示時間 "
// with that number (sign blank) and "(sec)". Nothing changes when none of
// them is set; returns whether one was.
bool optWait_Click(pm::Page& window, float& displayTime);

}  // namespace fw
