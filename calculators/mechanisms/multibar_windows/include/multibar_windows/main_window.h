#pragma once
#include <functional>
#include <string>

#include "pm/page.h"

// The parts of the two multi-bar main windows that are built, wired and
// run the same way.
namespace multibar_windows {

// The calculate button, the template's controls and the menu bar (再入力,
// Sample, Sample 2, 印刷, Read Me, Read Me 2, 終了).
void addCommandControls(pm::Page& window);

// A click on option `name`: click(k) runs as a command of the window when
// the click set option k; a click that only clears it does nothing.
void onOptionSet(pm::Page& window, const char* name, void (*click)(int));

// Timer1 (the guide's lower lines hidden), optUse (the adopt buttons) and
// the menu: guidance mode, printing and the end act at once, the other
// entries abandon a running calculation first.
void wireCommonEvents(pm::Page& window, void (*menu)(int));

// What the menu entries of a window do where the two differ.
struct WindowMenu {
    std::function<void()> reset, sample;
    // Sample 2: the rows refilled with their defaults, then the calculate
    // button shown with the guide "End_Inp".
    std::function<void()> fillDefaults;
    std::function<void(const std::string&)> sousa;
};
// Menu entry n: the guide's lower lines and the reference box hidden, then
// the entry's command.
void runMenu(pm::Page& window, int n, const WindowMenu& menu);

}  // namespace multibar_windows
