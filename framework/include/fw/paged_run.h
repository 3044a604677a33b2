#pragma once
#include <functional>

#include "pm/page.h"

// One run of a paged display (a viewer's pages, a slideshow): its pages,
// then the step that ends the run and leaves the window finished.
namespace fw {

// Runs `pages` (the pages with their waits), then `finish`: what the window
// shows once its last page is up (the pause button hidden, the end guide,
// the end button, a closing table ...).
//
// A run abandoned at one of its waits (a command chosen there: the read-me
// page, a graph, the display again) ends with `finish` too while it unwinds,
// so the window never keeps the controls of a run that no longer goes on.
// Before that the pause is released through the window's own pause button
// and the window is cleared, since its page was only part way through the
// run; `finish` runs with `window` as the current page (PubObj), which is
// given back afterwards. Then the abandoning goes on unwinding. A window
// unloaded meanwhile is left alone. A run ended by a value refused as it
// was read (pm::EventEnded) ends the same way.
void runPages(pm::Page& window, const std::function<void()>& pages, const std::function<void()>& finish);

}  // namespace fw
