/*
 * Turns window events into commands that run through Run_Sequence with PubObj set to their window,
 * and dispatches menu entries by number. The handlers keep a pointer to the page, so it must
 * outlive them.
 */
#include "fw/window_commands.h"

#include <utility>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/waiting.h"

namespace fw {

void runOnWindow(pm::Page& window, std::function<void()> work) {
    pm::Page* page = &window;
    Run_Sequence([page, work = std::move(work)] {
        // Set inside the sequence because Run_Sequence may hold the work back until an abandoned
        // command has unwound; set earlier, it would change the page under that command.
        PubObj = page;
        work();
    });
}

pm::Page::KeyHandler enterRunsOnWindow(pm::Page& window, std::function<void(int index)> work) {
    pm::Page* page = &window;
    return [page, work = std::move(work)](int index, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        runOnWindow(*page, [work, index] { work(index); });
    };
}

void wireClickCommands(pm::Page& window, std::vector<ClickCommand> commands) {
    pm::Page* page = &window;
    for (ClickCommand& c : commands)
        window.on(pm::Event::Click, c.control, [page, work = std::move(c.work)](int index) {
            runOnWindow(*page, [work, index] { work(index); });
        });
}

bool runMenu(pm::Page& window, const MenuBar& bar, int n) {
    PubObj = &window;
    Sousa_Hide_5();
    if (bar.hidesReference)
        if (pm::Control* reference = window.find(names::fraRef)) reference->setVisible(false);
    if (n == 0) {
        toggleGuidance();
        return true;
    }
    const auto entry = static_cast<std::size_t>(n - 1);
    // Entry n is commands[n - 1]. A negative n wraps to a huge index, but is rejected before any
    // access.
    if (n < 0 || entry >= bar.commands.size() || !bar.commands[entry]) return false;
    bar.commands[entry]();
    return true;
}

}  // namespace fw
