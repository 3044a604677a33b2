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
#include "fw/window_commands.h"
#include "size_series/input_rows.h"
#include "size_series/read_me.h"
#include "size_series/window_steps.h"
#include "svc/services.h"

namespace anchor_pair_sizing {

namespace {

namespace names = fw::names;

constexpr int kRows = 5;

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void sample() {
    Inp_Clear();
    size_series::setOption(Form1, "optBN", size_series::kTyped);
    size_series::fillRowsWithDefaults(Form1, kRows);
    std::vector<float> list;
    for (int c = 1; c <= 24; ++c) list.push_back(static_cast<float>(10 * c + 20));
    size_series::listTypedSample(Form1, Series, list);
    Sousa("Sample");
    Calc();
}

void sample2() {
    Inp_Clear();
    size_series::setOption(Form1, "optBN", size_series::kPreferred);
    size_series::fillRowsWithDefaults(Form1, kRows);
    show("fraRN", true);
    size_series::setOption(Form1, "optRN", 3);
    if (!size_series::listPreferredSample(Form1, Series)) return;
    Sousa("Sample");
    Calc();
}

}  // namespace

void Result_Clear() { size_series::Result_Clear(Form1, false); }

void Inp_Clear() { size_series::Inp_Clear(Form1, Series, kRows); }

void Inp_Next() {
    if (size_series::focusFirstEmpty(Form1, kRows)) return;
    const float X1 = size_series::rowValue(Form1, 1), Y1 = size_series::rowValue(Form1, 2);
    const float X2 = size_series::rowValue(Form1, 3), Y2 = size_series::rowValue(Form1, 4);
    if (!(X1 < X2)) {
        svc::services().msgBox(size_series::comparePrompt(Form1, 1, X1 == X2 ? " = " : " > ", 3), svc::kOkOnly, "");
        return;
    }
    if (Y1 == Y2) {
        svc::services().msgBox(size_series::comparePrompt(Form1, 2, "  =  ", 4), svc::kOkOnly, "");
        return;
    }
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
    if (i <= 4 && !(v > 0)) return fw::Inp_NG(i, v);
    if (i == 5 && v > 4 && !fw::confirmUnusual(i, v)) return;
    Inp_Next();
}

namespace {

// The load handler again, the defaults back in the rows for
// Form_Ini to take (those a series gave rows 1 and 3 stay).
void reInput() {
    size_series::fillRowsWithDefaults(Form1, kRows);
    startUp();
}

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {reInput, sample, sample2, [] { size_series::Read_Me_Text(true); },
                                               [] { size_series::printWithoutDrawButton(Form1); }, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace anchor_pair_sizing
