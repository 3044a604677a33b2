#pragma once
#include <functional>
#include <string>

#include "pm/page.h"

// The pages a program opens over its main window (the read-me page, the
// second window, the graph pages) share their menu: 0 guidance mode, 1 back
// to the main window, 2 print, 3 end; closing the window goes back too.
namespace fw {

// Guidance mode on (AN_Mode -1) or off (0); the page's mark lblAN is shown
// while it is on.
void setGuidance(pm::Page& page, bool on);

// Menu entry 0 of every window: guidance mode toggled, its mark on the
// current page shown or hidden.
void toggleGuidance();

// Unloads the page and makes MainForm the current page again, shown.
void backToMainForm(pm::Page& page);

// What a secondary page's menu does where the pages differ.
struct SecondaryMenu {
    // Entry 1 and closing the window; none: backToMainForm.
    std::function<void()> back{};
    // Entry 2; none: Printer_Print of PubObj.
    std::function<void()> print{};
};

// Handles the clicks on the page's menu `menuName` and the closing of its
// window.
void onSecondaryMenu(pm::Page& page, const std::string& menuName, SecondaryMenu actions = {});

}  // namespace fw
