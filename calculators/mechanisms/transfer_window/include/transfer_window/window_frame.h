#pragma once
#include <functional>

#include "pm/page.h"

// What every transfer drawing window shares, whatever linkage it draws: the
// display frame "表示" with its two options, the pause button and label,
// the framework controls, the menu mnu_Form2 (".", "<--- 戻る", "印刷",
// "終了"), the guide lines and the handlers of load, options, menu and close.
namespace transfer_window {

// Adds the shared controls after the window's own boxes.
void addDrawingControls(pm::Page& p);

// The guide lines for "STA", "Calc" or "End".
void guide(const char* key);

struct FrameHooks {
    // Draws in the chosen mode (kAnimation or kAllSteps); run as a sequence.
    std::function<void(int mode)> draw;
    // Guidance mode turned on (true) or off: the window shows or hides its
    // developer boxes.
    std::function<void(bool on)> guidanceBoxes{};
    // Around the printout (the window hides what should not print).
    std::function<void(bool printing)> printing{};
};

// Wires load, the drawing options, the menu and closing of window p.
void wireDrawingFrame(pm::Page& p, FrameHooks hooks);

}  // namespace transfer_window
