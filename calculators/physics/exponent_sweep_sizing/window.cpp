// The window's reset, input steps and menu.
#include <cmath>
#include <string>

#include "exponent_sweep_sizing.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "size_series/input_rows.h"
#include "size_series/main_window.h"
#include "size_series/window_steps.h"

namespace exponent_sweep_sizing {

namespace {

namespace names = fw::names;

// Must match the entry rows of kRows in form1.cpp, whose first pair is the column heading and not
// an input.
constexpr int kWindowRows = 5;

// Rows 4 and 5, both filled: b min (a 0 counting as 0.1) below b max.
bool bRangeRefused(int i) {
    pm::Control* minBox = Form1.find(names::txtInp, 4);
    pm::Control* maxBox = Form1.find(names::txtInp, 5);
    // With one of the pair still empty there is nothing to compare, so the check passes and is
    // made when the other row is entered.
    if (!minBox || !maxBox || minBox->text().empty() || maxBox->text().empty()) return false;
    float bMin = size_series::rowValue(Form1, 4);
    // Typing 0 and then 0.1 is therefore refused as equal, not accepted as 0 below 0.1.
    if (bMin == 0) bMin = 0.1f;
    const float bMax = size_series::rowValue(Form1, 5);
    if (bMin < bMax) return false;
    // The refusal falls on row i, the one just entered, while the message names both rows with the
    // sign that applies.
    size_series::refuseRow(i, size_series::comparePrompt(Form1, 4, bMin == bMax ? " = " : " > ", 5));
    return true;
}

// These limits lead to a question, not a refusal. An X of 100 passes silently and 101 asks; b may
// run from -10 to 10 unasked. Row 2 has no limit.
bool unusual(int i, float v) {
    switch (i) {
        case 1: return v > 100;
        case 3: return v < 0 || v > 3;
        case 4:
        case 5: return std::fabs(v) > 10;
        default: return false;
    }
}

const size_series::SampleSteps kSampleSteps{.clear = Inp_Clear, .calc = Calc, .sousa = Sousa, .rows = kWindowRows};

void sample() {
    std::vector<float> list;
    // Gives 50, 60, ... 190. The list holds 80, the default X of the reference point, so the value
    // table has a row to mark, its fourth.
    for (int c = 1; c <= 15; ++c) list.push_back(static_cast<float>(10 * c + 40));
    size_series::typedSample(Form1, Series, list, kSampleSteps);
}

// The 2 picks R10; with the default range of 2.5 to 800 this lists 26 values.
void sample2() { size_series::preferredSample(Form1, Series, 2, false, kSampleSteps); }

}  // namespace

void Result_Clear() { size_series::Result_Clear(Form1, true); }

void Inp_Clear() { size_series::Inp_Clear(Form1, Series, kWindowRows); }

// Also the hook Series is built with, so the base series and the input rows share this way onward.
// Calc is offered only once no row is empty.
void Inp_Next() {
    if (size_series::focusFirstEmpty(Form1, kWindowRows)) return;
    size_series::rowsComplete(Form1, Calc, Sousa);
}

// Each check that fails returns before Inp_Next, so the focus does not move on past a refused
// value. The order matters: a value that is not allowed is refused before the user is asked about
// an unusual one, and b min is compared with b max last.
void inputRowEnter(int i) {
    if (i < 1 || i > kWindowRows) return;
    // The test below is written as !(v > 0) so that a NaN is refused too.
    const float v = size_series::takeRow(Form1, i);
    // A fractional power of X1 <= 0 has no value.
    if (i == 1 && !(v > 0)) return fw::Inp_NG(i, v);
    if (unusual(i, v) && !fw::confirmUnusual(i, v)) return;
    if ((i == 4 || i == 5) && bRangeRefused(i)) return;
    Inp_Next();
}

// Entry 2 runs sample and entry 3 sample2.
void menu(int n) {
    size_series::runMenu(Form1, n, {.startUp = startUp, .sample = sample, .sample2 = sample2, .twoPoints = false});
}

}  // namespace exponent_sweep_sizing
