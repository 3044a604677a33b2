/*
 * Holds the one state object of the strut window and reaches the window's controls through it.
 * Lookups give null when there is no page or no such control, and the helpers here accept that, so
 * shared routines can name controls that only some families have. params() has no such guard and
 * needs the Load handler to have run.
 */
#include "window_state.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/typed_numbers.h"
#include "resets/registry.h"

namespace strut_chart {
namespace detail {

WindowState& state() {
    static WindowState s;
    return s;
}

pm::Control* ctl(std::string_view name, int index) { return state().form ? state().form->find(name, index) : nullptr; }

void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = ctl(fw::names::txtEsc)) state().form->setFocus(*esc);
}

float rowValue(int i) {
    pm::Control* b = ctl(fw::names::txtInp, i);
    return fw::boxValue(b);
}

// Takes the first chosen option of 1 to 5. No choice, or a choice without its label, gives 0, so
// callers must not divide by the result unchecked.
float endFactor() {
    for (int k = 1; k <= 5; ++k) {
        pm::Control* o = ctl("optSiji", k);
        if (o && o->value() != 0) {
            pm::Control* factor = ctl("lblSiji", k);
            return factor ? fw::CSng(fw::Val(factor->text())) : 0.0f;
        }
    }
    return 0;
}

const StrutParams& params() { return *state().params; }

int rowCount() { return static_cast<int>(params().rows.size()); }

// The chosen end condition and its factor blue, the others black.
void colourEndConditions() {
    for (int k = 1; k <= 5; ++k) {
        pm::Control* o = ctl("optSiji", k);
        // Colour number 3 is the blue and 9 the black; a missing option counts as not chosen.
        const pm::Colour c = fw::Color_N(o && o->value() != 0 ? 3 : 9);
        if (o) o->setForeColor(c);
        if (pm::Control* l = ctl("lblSiji", k)) l->setForeColor(c);
    }
}

}  // namespace detail

namespace {

// Both pointers return to null here, so params() can't be used again until a window loads.
void resetWindow() { detail::state() = {}; }

RESETS_ENTRY("strut_chart", resets::Layer::Programs, &resetWindow);

}  // namespace

int curveCount() { return detail::state().curves; }

const std::vector<std::string>& curveLabels() { return detail::state().labels; }

}  // namespace strut_chart
