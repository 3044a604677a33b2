/*
 * Holds the window's state and steers the input up to the calculation. A click on a use or an
 * entered row ends in Inp_Chk_Next, which first insists on a use and then leaves it to
 * askRowOrCalculate to ask for a row or run Calc. Sousa shows the guidance for a key, and Re_Input
 * takes state and window back to the start.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "chain_service/drive_window.h"
#include "chain_service/service_factor.h"
#include "chains/chain_catalog.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "motor_ratings/motor_ratings.h"
#include "program.h"
#include "resets/registry.h"
#include "sprocket_drive_general.h"

namespace sprocket_drive_general {

WindowState state;

namespace {

namespace names = fw::names;

constexpr int kRows = 5;

// Puts back the whole state, lastMenu included, which Re_Input keeps.
void clearState() { state = WindowState{}; }
RESETS_ENTRY("sprocket_drive_general", resets::Layer::Programs, &clearState);

void loadCatalogs() {
    chains::d_Chain_RS();
    motor_ratings::Pm_Table();
}

// Guide lines 5 and 6 stand under line 4's column, level with lines 1 and 2.
void placeGuideLines() {
    pm::Control* four = Form1.find(names::lblSousa, 4);
    if (!four) return;
    for (int k : {5, 6}) {
        pm::Control* l = Form1.find(names::lblSousa, k);
        pm::Control* level = Form1.find(names::lblSousa, k - 4);
        if (l && level) l->move(four->left(), level->top());
    }
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = loadCatalogs,
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = std::string("機械要素 の 選定") + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
    placeGuideLines();
}

// The values the samples ask about when outside: torque and speed 1 to
// 1000, ratio 1 to 10, Doo 30 to 1000 mm, teeth 9 to 50.
bool usual(int i, float v) {
    // The limits themselves count as usual: a ratio of 10 passes, 10.5 does not. Row 5, the teeth,
    // falls to the default case.
    switch (i) {
        case 1:
        case 2: return v >= 1 && v <= 1000;
        case 3: return v >= 1 && v <= 10;
        case 4: return v >= 30 && v <= 1000;
        default: return v >= 9 && v <= 50;
    }
}

using chain_service::chooseLines;

const fw::GuideTable& guideTable() {
    // Built on the first call, not at program start: inputRowGuide takes Form1, a global of
    // another source file, whose construction order relative to this one is not fixed.
    static const fw::GuideTable kTable = [] {
        fw::GuideTable t{
            .entries =
                {
                    {.key = "Start", .focusToEsc = true, .lines = chooseLines("選定法")},
                    {.key = "optKuse", .focusToEsc = true, .lines = chooseLines("使用条件")},
                    fw::inputRowGuide(Form1),
                },
            .title = "Private Sub Sousa",
        };
        for (fw::GuideEntry& e : chain_service::closingGuides()) t.entries.push_back(std::move(e));
        return t;
    }();
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Re_Input() {
    // lastMenu has to survive the reset, because Calc reads it later to choose the sketch and the
    // catalog note. Everything else, the use and sampleMode included, returns to its initial
    // value.
    const int lastMenu = state.lastMenu;
    state = WindowState{};
    state.lastMenu = lastMenu;
    chain_service::resetDriveWindow(Form1);
    Sousa("Start");
}

void Inp_Chk_Next() {
    if (state.use < 1) {
        Sousa("optKuse");
        return;
    }
    chain_service::askRowOrCalculate(Form1, kRows, state.inCalc, Calc, Sousa);
}

void inputRowEnter(int i) {
    // Out-of-range values are asked about only while a sample is shown.
    if (chain_service::takeRowValue(Form1, i, [](int i, float v) { return state.sampleMode == 0 || usual(i, v); }))
        Inp_Chk_Next();
}

void optKuse_Click(int i) {
    // Stored first, since Inp_Chk_Next tests it and would ask for the use again.
    state.use = i;
    Inp_Chk_Next();
}

void wireHandlers(pm::Page& form) {
    chain_service::wireDriveWindow(
        form, {.load = startUp, .sousa = Sousa, .enter = inputRowEnter, .calc = Calc, .menu = menu});
    // The handler keeps a reference to the page, so the page must outlive it; the global Form1
    // does.
    form.on(pm::Event::Click, "optKuse", [&form](int i) { fw::runOnWindow(form, [i] { optKuse_Click(i); }); });
}

}  // namespace sprocket_drive_general
