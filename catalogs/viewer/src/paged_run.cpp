#include "catalog_viewer/paged_run.h"

#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/waiting.h"

namespace catalog_viewer {
namespace {

// The abandoned run's window made finished; the command that abandoned it
// may have made another page current, which it keeps.
void finishAbandoned(pm::Page& window, const std::function<void()>& finish) {
    if (!window.loaded()) return;
    struct CurrentPageKept {
        pm::Page* page = fw::PubObj;
        ~CurrentPageKept() { fw::PubObj = page; }
    } kept;
    fw::PubObj = &window;
    // A finished run is never paused; the button's own handler gives it the
    // look of a running one again (a window without one: the flag alone).
    if (fw::Pause_On != 0) window.raise(pm::Event::Click, fw::names::cmdPause);
    fw::Pause_On = 0;
    window.cls();
    if (finish) finish();
}

}  // namespace

void runPages(pm::Page& window, const std::function<void()>& pages, const std::function<void()>& finish) {
    try {
        if (pages) pages();
    } catch (const fw::SequenceAbandoned&) {
        finishAbandoned(window, finish);
        throw;
    }
    if (finish) finish();
}

}  // namespace catalog_viewer
