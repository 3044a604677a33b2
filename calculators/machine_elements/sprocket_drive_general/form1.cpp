#include <cmath>
#include <functional>
#include <string>
#include <utility>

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

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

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
                            .settings =
                                [] {
                                    fw::nInp = kRows;
                                    for (int i = 1; i <= kRows; ++i) fw::Inp_Def_Flag(i) = -1;
                                },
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

void inputRow(const std::string& key, fw::GuideLines& g) {
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(Form1, i);
    fw::rowDefaultLine(i, g);
}

std::function<void(const std::string&, fw::GuideLines&)> chooseLines(const std::string& what) {
    return fw::fixedLines({what + " を 指定して下さい", "",
                           "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"});
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Start", .focusToEsc = true, .lines = chooseLines("選定法")},
                {.key = "optKuse", .focusToEsc = true, .lines = chooseLines("使用条件")},
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 開始") + " を ｸﾘｯｸして下さい"})},
                {.key = "End",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
                {.key = "optUse",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更ががなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
                {.key = "txtInp", .prefix = true, .lines = inputRow},
            },
        .title = "Private Sub Sousa",
    };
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
    for (int i = 1; i <= kRows; ++i) {
        pm::Control* b = box(i);
        if (b && fw::trimSpaces(b->text()).empty()) {
            Form1.setFocus(*b);
            return;
        }
    }
    if (state.inCalc) return;
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    if (pm::Control* c = Form1.find(names::cmdCalc)) c->setVisible(true);
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    if (fw::trimSpaces(b->text()).empty()) b->setText(fw::NumText(fw::Inp_Def(i)));
    float v = fw::CSng(fw::Val(b->text()));
    if (v == 0) v = fw::Inp_Def(i);
    b->setText(fw::Str_Keta8(v));
    if (!std::isfinite(v) || v <= 0) {
        fw::Msg_Prompt = fw::typedValuePrompt(i);
        fw::Inp_NG(i, v);
        return;
    }
    // Out-of-range values are asked about only while a sample is shown.
    if (state.sampleMode != 0 && !usual(i, v)) {
        fw::Inp_Chk_OK(i, v);
        if (fw::Ans_OK != 1) return;
    }
    Inp_Chk_Next();
}

void optKuse_Click(int i) {
    state.use = i;
    Inp_Chk_Next();
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    form.on(pm::Event::GotFocus, names::txtInp, [](int i) {
        Sousa("txtInp" + std::to_string(i));
        fw::Inp_GotFocus(i);
    });
    form.on(pm::Event::LostFocus, names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    form.onKey(names::txtInp, [](int i, int& key) {
        if (i == 1) fw::Sousa_Hide_5();
        if (key != pm::kKeyEnter) return;
        key = 0;
        command([i] { inputRowEnter(i); });
    });
    form.on(pm::Event::Click, "optKuse", [](int i) { command([i] { optKuse_Click(i); }); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace sprocket_drive_general
