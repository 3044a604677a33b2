#pragma once
#include <functional>

#include "pm/page.h"

// How a window's commands run: each one works on its window, also while
// another page is current, and runs as a sequence, so one chosen while a
// search or display waits abandons that and runs after it.
namespace fw {

// Runs work through Run_Sequence with PubObj set to the window first.
void runOnWindow(pm::Page& window, std::function<void()> work);

}  // namespace fw
