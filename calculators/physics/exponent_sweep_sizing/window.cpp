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
#include "fw/window_commands.h"
#include "size_series/input_rows.h"
#include "size_series/read_me.h"
#include "size_series/window_steps.h"

namespace exponent_sweep_sizing {

namespace {

namespace names = fw::names;

constexpr int kRows = 5;

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// Rows 4 and 5, both filled: b min (a 0 counting as 0.1) below b max.
bool bRangeRefused(int i) {
    pm::Control* minBox = Form1.find(names::txtInp, 4);
    pm::Control* maxBox = Form1.find(names::txtInp, 5);
    if (!minBox || !maxBox || minBox->text().empty() || maxBox->text().empty()) return false;
    float bMin = size_series::rowValue(Form1, 4);
    if (bMin == 0) bMin = 0.1f;
    const float bMax = size_series::rowValue(Form1, 5);
    if (bMin < bMax) return false;
    size_series::refuseRow(i, size_series::comparePrompt(Form1, 4, bMin == bMax ? " = " : " > ", 5));
    return true;
}

bool unusual(int i, float v) {
    switch (i) {
        case 1: return v > 100;
        case 3: return v < 0 || v > 3;
        case 4:
        case 5: return std::fabs(v) > 10;
        default: return false;
    }
}

void sampleRows() { size_series::fillRowsWithDefaults(Form1, kRows); }

void sample() {
    Inp_Clear();
    size_series::setOption(Form1, "optBN", size_series::kTyped);
    sampleRows();
    std::vector<float> list;
    for (int c = 1; c <= 15; ++c) list.push_back(static_cast<float>(10 * c + 40));
    size_series::listTypedSample(Form1, Series, list);
    Sousa("Sample");
    Calc();
}

void sample2() {
    Inp_Clear();
    size_series::setOption(Form1, "optBN", size_series::kPreferred);
    show("fraRN", true);
    size_series::setOption(Form1, "optRN", 2);
    sampleRows();
    if (!size_series::listPreferredSample(Form1, Series)) return;
    Sousa("Sample");
    Calc();
}

}  // namespace

void Result_Clear() { size_series::Result_Clear(Form1, true); }

void Inp_Clear() { size_series::Inp_Clear(Form1, Series, kRows); }

void Inp_Next() {
    if (size_series::focusFirstEmpty(Form1, kRows)) return;
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void inputRowEnter(int i) {
    if (i < 1 || i > kRows) return;
    const float v = size_series::takeRow(Form1, i);
    // A fractional power of X1 <= 0 has no value.
    if (i == 1 && !(v > 0)) return fw::Inp_NG(i, v);
    if (unusual(i, v) && !fw::confirmUnusual(i, v)) return;
    if ((i == 4 || i == 5) && bRangeRefused(i)) return;
    Inp_Next();
}

namespace {

// The load handler again, with the defaults back in the rows for
// Form_Ini to take.
void reInput() {
    size_series::fillRowsWithDefaults(Form1, kRows);
    startUp();
}

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {reInput, sample, sample2, [] { size_series::Read_Me_Text(false); },
                                               [] { size_series::printWithoutDrawButton(Form1); }, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace exponent_sweep_sizing
