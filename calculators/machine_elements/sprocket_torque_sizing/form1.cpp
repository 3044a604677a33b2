/*
 * Leads the user from the service condition through the input rows to the calculation, and wires
 * the window's events. startUp loads the chain catalogue and names Re_Input as the reset; after
 * that each accepted entry and each condition click ends in Inp_Chk_Next, which asks for what is
 * lacking, offers cmdCalc or calls Calc at once. The stages share state, which carries Kf, the
 * candidates and the chosen row from one to the next.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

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
#include "program.h"
#include "resets/registry.h"
#include "sprocket_torque_sizing.h"

namespace sprocket_torque_sizing {

WindowState state;

namespace {

namespace names = fw::names;

// Indexed by the number of the optKuse button, 1 to 3. The leading 0 fills the index no button
// uses and equals the Kf that Inp_Chk_Next takes as no condition chosen.
constexpr float kLoadFactors[] = {0, 1, 1.3f, 1.5f};
// clang-format off
const char* const kServiceNotes[] = {
    "平滑な伝動           負荷変動の少ない一般機械,ｺﾝﾍﾞﾔ,繊維機械,遠心ﾎﾟﾝﾌﾟ,遠心ﾌﾞﾛﾜ",
    "多少の衝撃を伴う伝動 負荷変動のある  一般機械,ｺﾝﾍﾞﾔ,工作機械,乾燥機,ｺﾝﾌﾟﾚｯｻ,粉砕機",
    "大きな衝撃を伴う伝動 衝撃負荷のある  一般機械,ﾌﾟﾚｽ,ｸﾗｯｼｬ,土木建築機械,振動機械,ﾐｷｻ",
};
// clang-format on

void clearState() { state = WindowState{}; }
RESETS_ENTRY("sprocket_torque_sizing", resets::Layer::Programs, &clearState);

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = chains::d_Chain_RS,
                            .settings = [] { fw::rowsWithDefaults(kInputRows); },
                            .title = std::string("機械要素 の 選定") + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
}

// Every command runs on this window as a sequence.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// Row i's value as typed: 1 .. 10000 kgf*m and 10 .. 1000 mm are usual;
// anything else is asked.
bool usual(int i, float v) { return i == 1 ? v >= 1 && v <= 10000 : v >= 10 && v <= 1000; }

// "Pick one of <what>": the line to click one of its circles.
std::function<void(const std::string&, fw::GuideLines&)> pickLines(const std::string& what) {
    return fw::fixedLines(
        {what + " を 指定して下さい", "", "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ,ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"});
}

// Built on the first call and kept for the later ones. A new key passed to Sousa needs an entry
// here.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.anyCase = true}),
                {.key = "Start", .anyCase = true, .focusToEsc = true, .lines = pickLines("使用条件")},
                {.key = "Calc", .anyCase = true, .focusToEsc = true, .lines = pickLines("指定 列")},
                fw::toCalculateGuide(),
                {.key = "End",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい",
                                          "駆動側歯数の▲▼をｸﾘｯｸすると 駆動側のｽﾌﾟﾛｹｯﾄの歯数が変わります"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Re_Input() {
    fw::PubObj = &Form1;
    // With the count back at 0, the next complete set of inputs shows cmdCalc again instead of
    // calculating at once.
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    // This drops Kf too, which is why the reset ends by asking for the service condition.
    state = WindowState{};
    resetListing();
    for (int i = 1; i <= kInputRows; ++i) {
        if (pm::Control* c = Form1.find(names::txmInp, i)) {
            c->setVisible(true);
            c->setForeColor(pm::kBlack);
        }
        if (pm::Control* b = box(i)) {
            b->setVisible(true);
            b->setText("");
        }
    }
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* o = Form1.find("optKuse", i)) o->setValue(0);
    for (int k = 0; k <= 2; ++k)
        if (pm::Control* l = Form1.find("lblKuse", k)) l->setText(kServiceNotes[k]);
    Sousa("Start");
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b) return;
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    const float v = fw::CSng(fw::Val(b->text()));
    // The box is rewritten from the converted number, so the user sees the value that the checks
    // below judge, not the raw typing.
    b->setText(fw::Str_Keta8(v));
    // Zero, negative, infinite and NaN values are refused outright, while a positive one outside
    // the usual range is only queried: in row 1, 0 ends here and 20000 goes on to the question
    // below.
    if (!std::isfinite(v) || v <= 0) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // A value the user does not confirm ends the entry here, so no calculation starts from it.
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

// The order of the checks decides what is asked first: the condition, then the first empty row,
// and only then the calculation. Rows and condition buttons both come through here, so they can be
// filled in either order.
void Inp_Chk_Next() {
    if (state.Kf == 0) {
        Sousa("Start");
        return;
    }
    if (fw::focusFirstEmptyRow(Form1, kInputRows, fw::EmptyBox::Blank)) return;
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(true);
    Sousa("End_Inp");
}

void optKuse_Click(int i) {
    if (i < 1 || i > 3) return;
    // Button 2 gives Kf = 1.3. If a listing has been made and no row is empty, Inp_Chk_Next
    // recalculates with it at once.
    state.Kf = kLoadFactors[i];
    // The marks belong to the listing made with the former factor, so they go even when an empty
    // row holds the new calculation back.
    for (int k = 1; k <= 6; ++k)
        if (pm::Control* o = Form1.find("optRetu", k)) o->setValue(0);
    Inp_Chk_Next();
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(form,
                      {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true, .firstRowKeyHidesGuide = true});
    // The index is captured by value because the work is handed on to fw::runOnWindow and must not
    // depend on the handler's own parameter.
    form.on(pm::Event::Click, "optKuse", [](int i) { command([i] { optKuse_Click(i); }); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Click, "optRetu", [](int i) { command([i] { optRetu_Click(i); }); });
    form.on(pm::Event::Change, "vscNt", [](int) { command(vscNt_Change); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace sprocket_torque_sizing
