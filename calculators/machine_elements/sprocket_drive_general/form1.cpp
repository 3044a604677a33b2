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

void clearState() { state = WindowState{}; }
const resets::Entry kReset{"sprocket_drive_general", resets::Layer::Programs, &clearState};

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

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// The values the samples ask about when outside: torque and speed 1 to
// 1000, ratio 1 to 10, Doo 30 to 1000 mm, teeth 9 to 50.
bool usual(int i, float v) {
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
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    const int lastMenu = state.lastMenu;
    state = WindowState{};
    state.lastMenu = lastMenu;
    fw::Cls_Clr(Form1);
    for (int k = 1; k <= 3; ++k)
        if (pm::Control* o = Form1.find("optKuse", k)) o->setValue(0);
    chain_service::showUseExamples(Form1, true);
    Sousa("Start");
}

void Inp_Chk_Next() {
    if (state.use < 1) {
        Sousa("optKuse");
        return;
    }
    if (fw::focusFirstEmptyRow(Form1, kRows, fw::EmptyBox::Blank)) return;
    if (state.inCalc) return;
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    if (pm::Control* c = Form1.find(names::cmdCalc)) c->setVisible(true);
}

void inputRowEnter(int i) {
    // Out-of-range values are asked about only while a sample is shown.
    if (chain_service::takeRowValue(Form1, i, [](int i, float v) { return state.sampleMode == 0 || usual(i, v); }))
        Inp_Chk_Next();
}

void optKuse_Click(int i) {
    state.use = i;
    Inp_Chk_Next();
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    fw::wireInputRows(form,
                      {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true, .firstRowKeyHidesGuide = true});
    form.on(pm::Event::Click, "optKuse", [](int i) { command([i] { optKuse_Click(i); }); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace sprocket_drive_general
