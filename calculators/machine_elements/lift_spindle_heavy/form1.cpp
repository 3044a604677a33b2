/*
 * Runs the input side of the window: start-up, the three input rows, the load factor, the stroke
 * time bar and the prompts. A confirmed row, a factor click and a bar change all end in
 * Inp_Chk_Next, which decides the next step from the boxes, state.Kf and fw::nCALC. It asks for
 * what is still lacking, then offers the calculation, or repeats it at once when one has already
 * been counted. Re_Input puts this cycle back to its start.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "bearings/tapered_roller_catalog.h"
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
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "lift_spindle_heavy.h"
#include "linear_motion/ball_screw_catalog.h"
#include "linear_motion/lock_nut_table.h"
#include "program.h"
#include "resets/registry.h"

namespace lift_spindle_heavy {

WindowState state;

namespace {

namespace names = fw::names;

constexpr int kRows = 3;
// Re_Input clears the options with indexes below this count; an option beyond it would keep its
// mark.
constexpr int kLoadFactorOptions = 17;

// Assigning a fresh WindowState gives each field its default from the header, so a field added
// there is cleared with no change here.
void clearState() { state = WindowState{}; }
RESETS_ENTRY("lift_spindle_heavy", resets::Layer::Programs, &clearState);

void showForm1(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void loadCatalogs() {
    linear_motion::d_Mkr_BSc();
    bearings::d_BeaT_Mkr();
    linear_motion::d_Nut_Bea();
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = loadCatalogs,
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = std::string("機械要素 の 選定    ") + "( SI 単位 )",
                            .reset = Re_Input,
                        });
}

// Every command runs on this window as a sequence.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

float strokeTime() {
    pm::Control* bar = Form1.find("vscT1");
    return bar ? static_cast<float>(bar->value()) : 0.0f;
}

// Besides the label, this updates state.T, which Calc reads in place of the bar, so it has to run
// after the bar moves and before any calculation.
void showStrokeTime() {
    state.T = strokeTime();
    if (pm::Control* l = Form1.find("lblT1", 1)) l->setText(fw::NumText(state.T) + " sec");
}

// The speed class of the stroke speed V = S / T / 1000 (m/s): 0 up to
// 0.25, 1 up to 1, 2 up to 2, 3 above.
int speedClass(float V) {
    if (V <= 0.25f) return 0;
    if (V <= 1) return 1;
    if (V <= 2) return 2;
    return 3;
}

// Row i's value as typed: 1 .. 1000 kN, 10 .. 1000 mm and 1 .. 100 are
// usual; anything else is asked.
bool usual(int i, float v) {
    switch (i) {
        case 1: return v >= 1 && v <= 1000;
        case 2: return v >= 10 && v <= 1000;
        default: return v >= 1 && v <= 100;
    }
}

// Frame 0's caption stands for all the factor frames, so the prompts follow the text on the
// window. It is empty when the frame is not found.
std::string loadFactorCaption() {
    pm::Control* frame = Form1.find("fraKf", 0);
    return frame ? frame->text() : "";
}

void loadFactorLines(const std::string&, fw::GuideLines& g) {
    g(1) = loadFactorCaption() + " を 指定して下さい";
    g(3) = "ﾏｳｽの矢印を " + loadFactorCaption() + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

// After a result: the stroke time bar changes the motor rating. Labels 3
// and 4 stand right of the inputs, 4 in green.
void endLines(const std::string&, fw::GuideLines& g) {
    g(1) = std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい";
    g(3) = "片道時間 変更 の▲▼ を ｸﾘｯｸしてみて下さい";
    g(4) = "所要 ﾓｰﾀ定格出力 が 変わります";
    if (pm::Control* l = Form1.find(names::lblSousa, 3)) l->setLeft(124);
    if (pm::Control* l = Form1.find(names::lblSousa, 4)) {
        l->setLeft(124);
        l->setTop(5);
        l->setForeColor(fw::Color_N(2));
    }
}

// The keys must match the strings passed to Sousa: "Kf" and "End_Inp" come from Inp_Chk_Next,
// "End" from Calc and optUse_Click. The table is built on the first call and kept.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.anyCase = true}),
                {.key = "Kf", .anyCase = true, .focusToEsc = true, .lines = loadFactorLines},
                {.key = "End_Inp",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "End", .anyCase = true, .focusToEsc = true, .lines = endLines},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Re_Input() {
    fw::PubObj = &Form1;
    // With the count back at 0, Inp_Chk_Next waits for a click on the calculate button again
    // instead of recalculating after each change.
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    state.adopted = 0;
    state.duty = {};
    state.list = {};
    state.bearings = {};
    // 0 is the mark for "no factor chosen": Inp_Chk_Next then shows the factor frames, and Calc
    // turns back to it.
    state.Kf = 0;
    // No factor is chosen until one is clicked again.
    for (int i = 0; i < kLoadFactorOptions; ++i)
        if (pm::Control* o = Form1.find("optKf", i)) o->setValue(0);
    fw::Cls_Clr_Set(Form1, Cls_Set);
    showForm1("cmdBea", false);
    showForm1(names::cmdDraw, false);
    for (int k = 0; k <= 3; ++k)
        if (pm::Control* f = Form1.find("fraKf", k)) f->move(80, 8);
    // The bar keeps its position through a reset, so state.T is read from it again.
    showStrokeTime();
    if (pm::Control* b = box(1)) Form1.setFocus(*b);
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b) return;
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    const float v = fw::CSng(fw::Val(b->text()));
    // The number as read goes back into the box before the checks, so a refusal or a question
    // concerns the value the user sees.
    b->setText(fw::Str_Keta8(v));
    // Tested ahead of the usual range, so zero, negative and non-finite values are refused
    // outright, while an unusual positive one can still be confirmed.
    if (!std::isfinite(v) || v <= 0) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // When the user declines, the routine stops here: nothing moves on and nothing is
    // recalculated.
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

// The order of the tests matters: the speed class further down needs the stroke, so empty rows
// come first. Calc is called only with a factor set, and Calc calls back only without one, so the
// two cannot call each other endlessly.
void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kRows, fw::EmptyBox::Blank)) return;
    if (state.Kf != 0) {
        if (fw::nCALC > 0) {
            Calc();
            return;
        }
        Sousa("End_Inp");
        showForm1(names::cmdCalc, true);
        return;
    }
    // The frames stand in one place: only the speed's class is shown.
    const float S = fw::boxValue(box(2));
    // 200 mm in 1 s is 0.2 m/s and shows frame 0; 600 mm in 2 s is 0.3 m/s and shows frame 1.
    const int shown = speedClass(fw::CSng(S / static_cast<double>(strokeTime()) / 1000));
    for (int k = 0; k <= 3; ++k) showForm1("fraKf", k == shown, k);
    Sousa("Kf");
}

void optKf_Click(int i) {
    pm::Control* o = Form1.find("optKf", i);
    if (!o) return;
    // The factor is read from the option's own caption, so the caption must be the number itself
    // and no separate table of factors is needed.
    state.Kf = fw::CSng(fw::Val(o->text()));
    Inp_Chk_Next();
}

void vscT1_Change() {
    // state.T must be new before the next call, which may go straight into Calc.
    showStrokeTime();
    Inp_Chk_Next();
}

// User actions go through command, and enterAsCommand asks the same for the rows; load and the
// timer are attached directly. The lambdas capture the index by value, so the queued work holds
// its own copy.
void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::Click, "optKf", [](int i) { command([i] { optKf_Click(i); }); });
    form.on(pm::Event::Change, "vscT1", [](int) { command(vscT1_Change); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Click, "cmdBea", [](int) { command(cmdBea_Click); });
    form.on(pm::Event::Click, names::cmdDraw, [](int) { command(cmdDraw_Click); });
    form.on(pm::Event::Click, names::optUse, [](int i) { command([i] { optUse_Click(i); }); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace lift_spindle_heavy
