#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pm/page.h"

// How a window's commands run: each one works on its window, also while
// another page is current, and runs as a sequence, so one chosen while a
// search or display waits abandons that and runs after it.
namespace fw {

// Runs work through Run_Sequence with PubObj set to the window first.
void runOnWindow(pm::Page& window, std::function<void()> work);

// A key handler for a box of window: Enter runs work(index) as one of the
// window's commands (runOnWindow) and is dropped; other keys pass.
pm::Page::KeyHandler enterRunsOnWindow(pm::Page& window, std::function<void(int index)> work);

// A command a click on any control of an array starts: work(index) runs as
// one of the window's commands (runOnWindow).
struct ClickCommand {
    std::string control;
    std::function<void(int index)> work;
};
// Wires the clicks of a window's commands.
void wireClickCommands(pm::Page& window, std::vector<ClickCommand> commands);

// A main window's menu bar: entry 0 switches the guidance, the window's
// commands follow from entry 1.
struct MenuBar {
    std::vector<std::function<void()>> commands;
    // Choosing an entry also hides the reference box fraRef.
    bool hidesReference = false;
};

// Entry n of the menu bar: PubObj := window; the guide's lower lines
// hidden (Sousa_Hide_5), the reference box too when the bar says so; then
// toggleGuidance for entry 0, commands[n - 1] for the others. An entry
// without a command does nothing; returns whether the entry had one.
bool runMenu(pm::Page& window, const MenuBar& bar, int n);

}  // namespace fw
