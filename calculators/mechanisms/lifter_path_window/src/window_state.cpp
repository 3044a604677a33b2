/*
 * Owns the one WindowState and the ranked result pages, both file-local and handed out by
 * reference, so callers of state() and pages() change the same objects. The registered reset puts
 * the state back to its defaults and empties the pages together.
 */
#include "window_state.h"

#include "extended_coupler/sweeps.h"
#include "lifter_path_window/window.h"
#include "resets/registry.h"

namespace lifter_path_window {

namespace {

WindowState current;
extended_coupler::RankedPages resultPages{{&extended_coupler::rankedPageLayout()}};

void resetWindowState() {
    current = {};
    resultPages.clear();
}
RESETS_ENTRY("lifter_path_window state", resets::Layer::Programs, &resetWindowState);

}  // namespace

WindowState& state() { return current; }
extended_coupler::RankedPages& pages() { return resultPages; }

void show(const std::string& name, bool visible, int index) {
    // A name and index that find no control are skipped silently, so callers need no check of
    // their own.
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void setText(const std::string& name, const std::string& text, int index) {
    if (pm::Control* c = Form1.find(name, index)) c->setText(text);
}

float displayTime() { return current.displayTime; }
int calculations() { return current.calculations; }
int rowCount() { return current.rows; }
bool replayStopped() { return current.stopReplay; }
int replayedFigures() { return current.replayed; }

double SAGURI_Func(double x) { return x; }

}  // namespace lifter_path_window
