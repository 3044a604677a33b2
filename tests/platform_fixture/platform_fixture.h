#pragma once
// A two-page program exercising the whole page contract: option group in a
// frame, check box, scroll bar with Min above Max, Timer1, a handler that
// loops over waits showing a box each round, a menu command chosen during a
// wait, a second page with a back entry, and a program end inside a nested
// wait. Driven by replay headless and through the Qt front end.
#include <string>
#include <vector>

#include "pm/page.h"

namespace platform_fixture {

pm::Page& mainPage();
pm::Page& secondPage();
// Events the fixture saw, in order.
std::vector<std::string>& log();
// Fresh state (pages unloaded, log and counters cleared).
void reset();

}  // namespace platform_fixture
