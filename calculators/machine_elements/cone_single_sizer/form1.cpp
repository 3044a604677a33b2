#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "bearings/tapered_roller_catalog.h"
#include "cone_single_sizer.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "program.h"

namespace cone_single_sizer {

namespace {

namespace names = fw::names;

constexpr int kRows = 5;

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = bearings::d_BeaT_Mkr,
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = std::string("機械要素 の 選定    ") + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
}

// Every command runs as a sequence on this window: one chosen while the
// listing waits ends the listing first.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// Values taken without asking, bounds included.
bool usual(int i, float v) {
    switch (i) {
        case 1:
        case 2: return v <= 10000;
        case 4: return v >= 10 && v <= 2000;
        case 5: return v >= 100 && v <= 100000;
        default: return true;
    }
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                fw::toCalculateGuide(),
                fw::toMenuGuide(),
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Refuses an unacceptable value of row i with its message and the focus
// back in the row: no radial load, a bore outside the catalog's 15 to 75,
// a speed or life of 0 or below, anything that is no number.
bool refused(int i, float v) {
    const bool bad =
        !std::isfinite(v) || (i == 1 && v == 0) || (i == 3 && (v < 15 || v > 75)) || ((i == 4 || i == 5) && v <= 0);
    if (!bad) return false;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    // Zero and negative values get the framework's own words.
    fw::Msg_Prompt = fw::typedValuePrompt(i) + (i == 3 ? "\r\r軸受 内径 min は 15 ～ 75 mm" : "");
    fw::Inp_NG(i, v);
    return true;
}

float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    float v = rowValue(i);
    // The loads keep their size; their direction does not matter here.
    if (i <= 2) v = std::fabs(v);
    b->setText(fw::Str_Keta8(v));
    if (refused(i, v)) return;
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Next_Input();
}

void Next_Input() {
    if (fw::focusFirstEmptyRow(Form1, kRows, fw::EmptyBox::Blank)) return;
    if (fw::nCALC > 0) {
        Calc_2();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

// The page cleared and the result controls out of sight.
void clearPage() {
    fw::PubObj = &Form1;
    fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::Current,
                           .hideCalc = true,
                           .hidePause = true,
                           .guides = fw::PageReset::Guides::Emptied});
}

void Re_Input() {
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    clearPage();
    // The guide mark the listing emptied.
    if (pm::Control* mark = Form1.find(names::lblSousa, 0)) mark->setText("操");
    show("vscNo", false);
    for (int k = 0; k <= 9; ++k) show("lblNo", false, k);
    for (int i = 0; i <= kRows; ++i) {
        show(names::txmInp, true, i);
        show(names::txtInp, true, i);
        show(names::txdInp, true, i);
        if (i == 0) continue;
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_2); });
    form.on(pm::Event::Click, names::cmdPause, [](int) { fw::cmdPause_Click(Form1); });
    form.on(pm::Event::Click, "optData", [](int i) { command([i] { optData_Click(i); }); });
    form.on(pm::Event::Click, "optSort", [](int) { command([] { optData_Click(1); }); });
    form.on(pm::Event::Change, "vscNo", [](int) { vscNo_Change(); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace cone_single_sizer
