// The window's reset, input steps and menu.
#include <string>
#include <vector>

#include "anchor_pair_sizing.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "size_series/input_rows.h"
#include "size_series/main_window.h"
#include "size_series/window_steps.h"
#include "svc/services.h"

namespace anchor_pair_sizing {

namespace window {

namespace names = fw::names;

// Rows 1 to 4 are read as X1, Y1, X2, Y2 in that order; row 5 takes one more value. The row checks
// and the reset rely on this count.
constexpr int kRows = 5;

const size_series::SampleSteps kSampleSteps{.clear = Inp_Clear, .calc = Calc, .sousa = Sousa, .rows = kRows};

void sample() {
    std::vector<float> list;
    // Values from 30 (c = 1) to 260 (c = 24) in steps of 10.
    for (int c = 1; c <= 24; ++c) list.push_back(static_cast<float>(10 * c + 20));
    size_series::typedSample(Form1, Series, list, kSampleSteps);
}

void sample2() { size_series::preferredSample(Form1, Series, 3, true, kSampleSteps); }

}  // namespace window

void Result_Clear() { size_series::Result_Clear(Form1, false); }

void Inp_Clear() { size_series::Inp_Clear(Form1, Series, window::kRows); }

// Runs after each accepted row. The pair checks wait until focusFirstEmpty has nothing to report,
// since they compare rows that may be typed in any order.
void Inp_Next() {
    if (size_series::focusFirstEmpty(Form1, window::kRows)) return;
    const float X1 = size_series::rowValue(Form1, 1), Y1 = size_series::rowValue(Form1, 2);
    const float X2 = size_series::rowValue(Form1, 3), Y2 = size_series::rowValue(Form1, 4);
    // X must rise from the first point to the second, while Y may rise or fall but not stay equal:
    // 10, 5 and 20, 3 pass, 20, 5 and 10, 3 do not.
    if (!(X1 < X2)) {
        svc::services().msgBox(size_series::comparePrompt(Form1, 1, X1 == X2 ? " = " : " > ", 3), svc::kOkOnly, "");
        return;
    }
    if (Y1 == Y2) {
        svc::services().msgBox(size_series::comparePrompt(Form1, 2, "  =  ", 4), svc::kOkOnly, "");
        return;
    }
    size_series::rowsComplete(Form1, Calc, Sousa);
}

void inputRowEnter(int i) {
    if (i < 1 || i > window::kRows) return;
    const float v = size_series::takeRow(Form1, i);
    // Written as a negation so that a NaN is refused along with 0 and negative values.
    if (i <= 4 && !(v > 0)) return fw::Inp_NG(i, v);
    // A declined confirmation returns before Inp_Next, so the input does not move on with that
    // value.
    if (i == 5 && v > 4 && !fw::confirmUnusual(i, v)) return;
    Inp_Next();
}

void menu(int n) {
    size_series::runMenu(Form1, n, {.startUp = startUp, .sample = window::sample, .sample2 = window::sample2, .twoPoints = true});
}

}  // namespace anchor_pair_sizing
