/*
 * Runs a search from the main window's boxes. Calc_Search reads and checks the input, clears the
 * old pages, sets up the display and calls searchRatios, whose observer draws and counts on the
 * window as candidates come; endDisplay then hands the rows to showPages. The waits inside the
 * observer are where another command can break in: it unwinds the search as an exception, and
 * AbandonGuard puts the window back in order.
 */
#include <cmath>
#include <exception>
#include <string>

#include "bent_coupler/figures.h"
#include "bent_coupler/linkage.h"
#include "bent_coupler/ratio_search.h"
#include "bent_search_window/bent_search_window.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace bent_search_window {

float Wait_Time = 0.1f;

namespace {

namespace names = fw::names;
using namespace bent_coupler;

void resetWaitTime() { Wait_Time = 0.1f; }
RESETS_ENTRY("bent_search_window search", resets::Layer::Programs, &resetWaitTime);

constexpr float kDrawScale = 50;

void showSearch(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void setText(std::string_view name, const std::string& text, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setText(text);
}

float boxValue(std::string_view name, int index = -1) {
    pm::Control* c = Form1.find(name, index);
    return fw::boxValue(c);
}

void markRed(int i) {
    if (pm::Control* b = Form1.find(names::txtInp, i)) b->setForeColor(fw::Color_N(1));
}

void focus(std::string_view name, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) Form1.setFocus(*c);
}

// Marks and focuses the box of a refused input, then says why.
void refuse(const Validation& v) {
    const int r = v.range;
    switch (v.fault) {
        case Fault::kStepZero:
        case Fault::kStepNegative:
        case Fault::kStepTooSmall:
            markRed(rangeBox(r, 2));
            focus(names::txtInp, rangeBox(r, 2));
            break;
        // Either bound may be the mistaken one, so both are marked and the focus is left where it
        // is.
        case Fault::kMaxBelowMin:
            markRed(rangeBox(r, 0));
            markRed(rangeBox(r, 1));
            break;
        case Fault::kMinNotPositive:
            markRed(rangeBox(r, 0));
            focus(names::txtInp, rangeBox(r, 0));
            break;
        case Fault::kStroke: focus("txtSt", 1); break;
        case Fault::kOkMax: focus("txtN_OK_max"); break;
        case Fault::kNone: return;
    }
    svc::services().msgBox(faultMessage(v.fault), svc::kOkOnly, "");
}

// The current values of a candidate, in the order of the boxes txtData(1..6).
constexpr Ratio kDataBoxes[] = {kR2R1, kL1R1, kL2L1, kU89R1, kV89R1, kBend};

void showCurrent(const SearchProgress& p) {
    for (int i = 1; i <= 6; ++i) setText("txtData", fw::ShownNumber(p.ratios[kDataBoxes[i - 1]], 3), i);
    setText("txtnCalc", fw::NumText(static_cast<float>(p.evaluations)));
}

// A command chosen at a wait of the search leaves the window as a search
// that kept nothing, with 計算 offered again.
class AbandonGuard {
public:
    // The count at entry is kept rather than a yes or no, so a guard built while another exception
    // is unwinding still tells its own case: 0 at entry and 1 at the end means abandoned, 0 and 0
    // a normal return.
    AbandonGuard() : entered_(std::uncaught_exceptions()) {}
    AbandonGuard(const AbandonGuard&) = delete;
    AbandonGuard& operator=(const AbandonGuard&) = delete;
    ~AbandonGuard() {
        if (std::uncaught_exceptions() <= entered_) return;
        // An exception leaving a destructor during unwinding would end the program through
        // std::terminate, so failures in here are swallowed.
        try {
            fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::None, .releasePause = true});
            for (const char* c : {"cmdPause", "lblPause", "fraWait"}) showSearch(c, false);
            showSearch(names::cmdCalc, true);
        } catch (...) {
        }
    }

private:
    int entered_;
};

void startDisplay() {
    fw::Cls_Use_Pub(Form1);
    focus(names::txtEsc);
    setText("txtN_OK", "0");
    setText("txtnCalc", "0");
    showSearch(names::cmdCalc, false);
    showSearch("optPrint", false, 2);
    for (const char* c : {"cmdPause", "lblPause", "txmnCalc", "txtnCalc", "fraWait", "txmN_OK", "txtN_OK"})
        showSearch(c, true);
    for (int i = 1; i <= 6; ++i) {
        showSearch("txmData", true, i);
        showSearch("txtData", true, i);
    }
    Sousa("Calc");
}

SearchObserver displayObserver() {
    SearchObserver o;
    o.onCandidate = [](const Linkage& k, const SearchProgress& p) {
        // Asked at each candidate, so a display time chosen during the search counts from the next
        // wait on.
        if (fw::takeChosenDisplayTime(Form1, Wait_Time))
            setText(names::lblPause, "表示時間 " + fw::NumText(Wait_Time) + " (sec)");
        showCurrent(p);
        if (fw::AN_Mode == -1) {
            Form1.cls();
            drawReference(k);
            fw::Wait_Sec(1);
        }
        Form1.cls();
    };
    // The mode is looked at here once, as the observer is built, while onCandidate looks at it for
    // each candidate. Drawing works on a copy, so the linkage the search is using stays unchanged.
    if (fw::AN_Mode == -1)
        o.onCheckPosition = [](const Linkage& k, float angle) {
            Linkage drawn = k;
            Link_Draw_Bend(drawn, angle);
        };
    o.onKeep = [](const Linkage& k, const Row&, const SearchProgress& p) {
        setText("txtN_OK", fw::NumText(static_cast<float>(p.kept)));
        showCurrent(p);
        Form1.cls();
        Linkage drawn = k;
        drawKept(drawn);
        fw::Wait_Sec(Wait_Time);
    };
    // Read from the box at each call, so a limit typed during the search can still count. The cast
    // drops decimals: 20.7 becomes 20.
    o.currentOkMax = [] { return static_cast<int>(boxValue("txtN_OK_max")); };
    return o;
}

void endDisplay(const SearchResult& result, float stroke) {
    for (const char* c : {"cmdPause", "lblPause", "fraWait"}) showSearch(c, false);
    if (testFlagOn()) showSearch("cmdDataPrint", true);
    showPages(result.rows, stroke);
    Sousa("End");
}

}  // namespace

bool readSearchInput(SearchInput& in) {
    in.stroke = boxValue("txtSt", 1);
    in.linkAngleMin = boxValue("txtSt", 2);
    const float okMax = boxValue("txtN_OK_max");
    // Casting a float beyond the range of int is undefined, so 1e12, an infinity or a NaN becomes
    // kMostRows + 1, one past the largest limit. Other values just lose their decimals.
    in.okMax = std::isfinite(okMax) && std::fabs(okMax) < 1e9f ? static_cast<int>(okMax) : bent_coupler::kMostRows + 1;
    for (int r = 0; r < kRatios; ++r)
        in.ranges[r] = {boxValue(names::txtInp, rangeBox(r, 0)), boxValue(names::txtInp, rangeBox(r, 1)),
                        boxValue(names::txtInp, rangeBox(r, 2))};
    const Validation v = validate(in);
    if (v.fault == Fault::kNone) return true;
    refuse(v);
    return false;
}

void Calc_Search() {
    fw::PubObj = &Form1;
    SearchInput in;
    // Refused input returns before clearPages, so the pages of the search before are kept and
    // fw::nCALC does not rise.
    if (!readSearchInput(in)) return;
    clearPages();
    startDisplay();
    ++fw::nCALC;
    drawing::Ko = kDrawScale;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;

    // Has to be a named object built before searchRatios: an unnamed one would be destroyed at the
    // end of its own statement.
    const AbandonGuard guard;
    const SearchResult result = searchRatios(in, displayObserver());
    endDisplay(result, in.stroke);
}

}  // namespace bent_search_window
