/*
 * Holds the window's single WindowState and turns control events into state changes, guide lines
 * and calculations. wire binds the events; a confirmed input row, a chosen load factor and a moved
 * time bar all lead to Inp_Chk_Next, which decides what the user has to do next or calls Calc
 * directly. Its decision rests on state().Kf, 0 while no factor is chosen, and on fw::nCALC, above
 * 0 once a run has listed screws; Re_Input zeroes both. state().params must be set before wire
 * reads it, and state().form before a handler runs.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "bearings/tapered_roller_catalog.h"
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
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "linear_motion/ball_screw_catalog.h"
#include "linear_motion/lock_nut_table.h"
#include "resets/registry.h"
#include "window_state.h"

namespace platform_screw_window {

namespace detail {

namespace names = fw::names;

// The object is built on the first call and shared by every later one, so a returned reference
// stays valid until the program ends.
WindowState& state() {
    static WindowState s;
    return s;
}

namespace {
// The design's parameters stay: they belong to the program, not to a run.
void clearState() {
    WindowState& s = state();
    s.Kf = 0;
    s.layout = {};
    s.stages = {};
}
RESETS_ENTRY("platform_screw_window", resets::Layer::Modules, &clearState);
}  // namespace

const PlatformParams& params() { return *state().params; }
// Dereferences the pointer unchecked, so the form must be set; ctl below is the one to use where
// it may still be null.
pm::Page& form() { return *state().form; }

// Gives null for a missing form, and callers test the result before using it, so a control a
// design lacks is skipped.
pm::Control* ctl(std::string_view name, int index) { return state().form ? state().form->find(name, index) : nullptr; }

void show(std::string_view name, bool visible, int index) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = ctl(names::txtEsc)) form().setFocus(*esc);
}

float rowValue(int i) {
    pm::Control* b = ctl(names::txtInp, i);
    return fw::boxValue(b);
}

// Without the bar the time is 0, which screwPass rejects, giving an empty list.
float strokeTime() {
    pm::Control* bar = ctl("vscT1");
    return bar ? static_cast<float>(bar->value()) : 0.0f;
}

void showStrokeTime() {
    const float T1 = strokeTime();
    if (pm::Control* l = ctl("lblT1", 1)) l->setText(fw::NumText(T1) + " sec");
    // N comes from the last calculation, not from the input box, so label 5 stays blank until Calc
    // has stored a duty and after Re_Input clears it.
    const float N = state().stages.duty.N;
    if (pm::Control* l = ctl("lblT1", 5))
        l->setText(N > 0 ? "所要寿命" + fw::NumTextSigned(requiredLife(T1, N)) + " h" : "");
}

namespace {

void command(std::function<void()> work) { fw::runOnWindow(form(), std::move(work)); }

// The speed class of the stroke speed V = S / T1 / 1000 (m/s): 0 up to
// 0.25, 1 up to 1, 2 up to 2, 3 above.
int speedClass(float V) {
    if (V <= 0.25f) return 0;
    if (V <= 1) return 1;
    if (V <= 2) return 2;
    return 3;
}

void inputRow(const std::string& key, fw::GuideLines& g) {
    // The row number follows the six letters of the key's prefix: "txtInp3" gives 3.
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(form(), i);
    if (fw::Inp_Def_Flag.contains(i) && fw::Inp_Def_Flag(i) == -1)
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumText(fw::Inp_Def(i)) + " が 入力 されます";
}

const std::string kLoadFactor = "荷重係数";

void loadFactorLines(const std::string&, fw::GuideLines& g) {
    g(1) = kLoadFactor + " を 指定して下さい";
    g(3) = "ﾏｳｽの矢印を " + kLoadFactor + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

void timeBarLines(fw::GuideLines& g) {
    g(3) = "片道時間 変更 の▲▼ を ｸﾘｯｸしてみて下さい";
    g(4) = "所要 ﾓｰﾀ定格出力 が 変わります";
}

// After a result: the time bar changes the motor rating. Labels 3 and 4
// stand right of the inputs, 4 in green.
void endLines(const std::string&, fw::GuideLines& g) {
    g(1) = "変更がなければ 採用する ﾎﾞｰﾙ ﾈｼﾞ を指定して下さい";
    timeBarLines(g);
    fw::Ref_Txt(1) = "所要 ﾓｰﾀ定格出力は ﾓｰﾀを連続運転する時のものです";
    fw::Ref_Txt(2) = "ｼｻﾞｰﾘﾌﾄのように間歇運転の装置では ﾓｰﾀの放熱が充分なら";
    fw::Ref_Txt(3) = "たとえば 所要ﾓｰﾀ定格出力が0.5(kW)でも0.4(kW)のﾓｰﾀでOKの時もあります";
    // Re_Input moves this label back to 90 for the input stage.
    if (pm::Control* l = ctl(names::lblSousa, 3)) l->setLeft(124);
    if (pm::Control* l = ctl(names::lblSousa, 4)) {
        l->move(124, 5);
        l->setForeColor(0x8000);
    }
}

void adoptedLines(const std::string&, fw::GuideLines& g) {
    g(1) = std::string("ﾎﾞｰﾙﾈｼﾞが決定したら ﾁｪｰﾝとｽﾌﾟﾛｹｯﾄの列数") + " を 指定して下さい";
    timeBarLines(g);
}

// Built once, on first use. Both strand entries, optRetu and optSitei, show the same text;
// strand_Click passes params().strandKey to choose the key.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .anyCase = true, .lines = inputRow},
                {.key = "kF", .anyCase = true, .focusToEsc = true, .lines = loadFactorLines},
                {.key = "End_Inp",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "End", .anyCase = true, .focusToEsc = true, .lines = endLines},
                {.key = "optUse", .anyCase = true, .focusToEsc = true, .lines = adoptedLines},
                {.key = "optRetu",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 軸受") + " を ｸﾘｯｸして下さい"})},
                {.key = "optSitei",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 軸受") + " を ｸﾘｯｸして下さい"})},
                {.key = "Bearing",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("作図") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// The screw search takes even its row count from these tables, so they have to be filled before
// the first Calc.
void loadCatalogs() {
    linear_motion::d_Mkr_BSc();
    bearings::d_BeaT_Mkr();
    linear_motion::d_Nut_Bea();
    chains::d_Chain_RS();
}

void startUp(int) {
    fw::Start_Up(form(), fw::StartUpSteps{
                             .program = params().program,
                             .loadCatalogs = loadCatalogs,
                             .settings = [] { fw::rowsWithDefaults(kRows); },
                             .title = "ﾘﾌﾄ用 ﾓｰﾀ ﾘﾝﾀﾞ の 選定   ( 重力 単位 )",
                             .reset = Re_Input,
                         });
}

// The range rows 1..3 take without asking.
struct Usual {
    float lo, hi;
};
// Entry 0 is a filler so that the row number can be the index. The limits themselves pass unasked:
// in row 2, 1000 is accepted and 1200 needs confirming.
constexpr Usual kUsual[] = {{0, 0}, {100, 10000}, {10, 1000}, {100, 100000}};

// Enter in row i: the default for an empty box, the text rewritten, then
// the row's check.
void inputRowEnter(int i) {
    pm::Control* b = ctl(names::txtInp, i);
    if (!b) return;
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    const float v = rowValue(i);
    // Done before the checks, so the box shows the number as it was read even when it is then
    // refused.
    b->setText(fw::Str_Keta8(v));
    if (refused(i, v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // The i <= 3 test also guards the index into kUsual. A declined value returns here, so no
    // recalculation starts from it.
    if (i <= 3 && (v < kUsual[i].lo || v > kUsual[i].hi) && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

void optKf_Click(int i) {
    pm::Control* o = ctl("optKf", i);
    if (!o) return;
    // The factor is read from the option's own caption, so editing a caption changes the
    // calculation.
    state().Kf = fw::CSng(fw::Val(o->text()));
    Inp_Chk_Next();
}

// Once screws have been listed, Inp_Chk_Next runs Calc again, so each change of the time refreshes
// the whole result and drops an adopted screw.
void vscT1_Change() {
    showStrokeTime();
    Inp_Chk_Next();
}

}  // namespace

// Values no row takes: the load, stroke, reciprocations, bearing spacing,
// radial load (the pair search needs one) and largest sprocket must be
// positive, the nut force not negative; Xf may lie on either side.
bool refused(int i, float v) {
    // Has to precede the comparisons: NaN compares false with everything, so v <= 0 alone would
    // let it through.
    if (!std::isfinite(v)) return true;
    switch (i) {
        case 6: return false;
        case 7: return v < 0;
        default: return v <= 0;
    }
}

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// The first empty box takes the focus and ends the check; only with all boxes filled does the
// factor count. Calc calls back here only when Kf is 0, and this calls Calc only when it is not,
// so the two cannot loop.
void Inp_Chk_Next() {
    for (int i = 1; i <= kRows; ++i) {
        pm::Control* b = ctl(names::txtInp, i);
        if (b && fw::trimSpaces(b->text()).empty()) {
            form().setFocus(*b);
            return;
        }
    }
    if (state().Kf != 0) {
        // After one listed result every confirmed change recalculates at once; before that the
        // user has to press the button.
        if (fw::nCALC > 0) {
            Calc();
            return;
        }
        show(names::cmdCalc, true);
        Sousa("End_Inp");
        return;
    }
    // The frames stand in one place: only the speed's class is shown.
    const float T1 = strokeTime();
    // A stroke of 600 mm in 2 s is 0.3 m/s, class 1, so frame 1 is shown. A time of 0 counts as
    // speed 0 and shows frame 0 instead of dividing by zero.
    const float V = T1 > 0 ? fw::CSng(rowValue(2) / static_cast<double>(T1) / 1000) : 0.0f;
    const int shown = speedClass(V);
    for (int k = 0; k <= 3; ++k) show("fraKf", k == shown, k);
    Sousa("kF");
}

void wire(pm::Page& p) {
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::Click, "optKf", [](int i) { command([i] { optKf_Click(i); }); });
    p.on(pm::Event::Change, "vscT1", [](int) { command(vscT1_Change); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    p.on(pm::Event::Click, "cmdBea", [](int) { command(cmdBea_Click); });
    p.on(pm::Event::Click, names::cmdDraw, [](int) { command(cmdDraw_Click); });
    p.on(pm::Event::Click, names::optUse, [](int i) { command([i] { optUse_Click(i); }); });
    // The control name is read once, here, so changing the parameters later would not rebind the
    // strand buttons.
    p.on(pm::Event::Click, params().strandButtons, [](int k) { command([k] { strand_Click(k); }); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace detail

using namespace detail;

const Stages& stages() { return state().stages; }

void Re_Input() {
    fw::PubObj = state().form;
    // With this and Kf at 0, an Inp_Chk_Next set off by the control changes below cannot start
    // Calc.
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    state().Kf = 0;
    state().stages = {};
    // No factor is chosen until one is clicked again.
    for (int i = 0; i < kLoadFactorOptions; ++i)
        if (pm::Control* o = ctl("optKf", i); o && o->value() != 0) o->setValue(0);
    fw::Cls_Clr(form());
    // The data is already empty; this call is needed for the controls, hiding the bearing, drawing
    // and strand buttons and bringing back the time bar.
    dropAdoption();
    for (int k = 0; k <= 3; ++k)
        if (pm::Control* f = ctl("fraKf", k)) {
            f->move(80, 8);
            f->setVisible(false);
        }
    if (pm::Control* l = ctl(names::lblSousa, 3)) l->setLeft(90);
    // Comes after the stages are cleared, so that the required life of the former run disappears
    // from label 5.
    showStrokeTime();
    if (pm::Control* b = ctl(names::txtInp, 1)) form().setFocus(*b);
}

}  // namespace platform_screw_window
