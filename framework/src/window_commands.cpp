#include "fw/window_commands.h"

#include <utility>

#include "fw/state.h"
#include "fw/waiting.h"

namespace fw {

void runOnWindow(pm::Page& window, std::function<void()> work) {
    pm::Page* page = &window;
    Run_Sequence([page, work = std::move(work)] {
        PubObj = page;
        work();
    });
}

}  // namespace fw
