#include "fw/paged_run.h"

#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "pm/event_ended.h"

namespace fw {
namespace {

// The abandoned run's window made finished; the command that abandoned it
// may have made another page current, which it keeps.
void finishAbandoned(pm::Page& window, const std::function<void()>& finish) {
    if (!window.loaded()) return;
    struct CurrentPageKept {
        pm::Page* page = PubObj;
        ~CurrentPageKept() { PubObj = page; }
    } kept;
    PubObj = &window;
    // A finished run is never paused; the button's own handler gives it the
    // look of a running one again (a window without one: the flag alone).
    if (Pause_On != 0) window.raise(pm::Event::Click, names::cmdPause);
    Pause_On = 0;
    window.cls();
    if (finish) finish();
}

}  // namespace

void runPages(pm::Page& window, const std::function<void()>& pages, const std::function<void()>& finish) {
    try {
        if (pages) pages();
    } catch (const SequenceAbandoned&) {
        finishAbandoned(window, finish);
        throw;
    } catch (const pm::EventEnded&) {
        finishAbandoned(window, finish);
        throw;
    }
    if (finish) finish();
}

}  // namespace fw
