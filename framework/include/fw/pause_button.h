#pragma once
#include <functional>
#include <string>

#include "pm/colour.h"

namespace pm {
class Page;
}

// The pause button cmdPause and its running label lblPause, as the windows
// that run long sequences add them. Pause_Chg and cmdPause_Click toggle
// their captions and colours; the waits hold while Pause_On is 1.
namespace fw {

// Back colours of cmdPause while a sequence runs on and while it is held.
inline constexpr pm::Colour kPauseRunningBack = 0xC0FFC0;
inline constexpr pm::Colour kPauseHeldBack = 0xFFFFC0;

// What the pause buttons of the windows differ in.
struct PauseButton {
    double left = 0, top = 0;
    double width = 20, height = 7;
    bool visible = false;  // at start
    // The running colour from the start; false keeps the system colour
    // until the first toggle.
    bool paleGreen = true;
    double fontSize = 0;  // 0: the page's
    // The click; the framework's toggle Pause_Chg when none is given.
    std::function<void()> click{};
};

// cmdPause, captioned "Pause".
void addPauseButton(pm::Page& page, const PauseButton& button);

// What the running labels differ in.
struct PauseLabel {
    double left = 0, top = 0;
    std::string caption{};
    bool transparent = false;
};

// lblPause: auto-sized and hidden; the pause toggle shows it while the
// sequence runs on.
void addPauseLabel(pm::Page& page, const PauseLabel& label);

}  // namespace fw
