/*
 * Runs the entry dialogue of a stroke calculation: three typed rows, a support method and, when
 * the parameters ask for it, a load factor. Clicks, Enter and the scroll bar store their value, or
 * leave it in the control, and then go to Inp_Chk_Next. That routine guides to the first open
 * item, offers the calculate button, or calculates again at once when a calculation has already
 * run. The state's form and params pointers must be set before the handlers run, because they are
 * dereferenced there.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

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
#include "resets/registry.h"
#include "window_state.h"

namespace stroke_spindle_window {

namespace detail {

namespace names = fw::names;

// One instance for the whole process, built on the first call, so it is ready even for code that
// runs during static initialisation.
WindowState& state() {
    static WindowState s;
    return s;
}

namespace {
// The design's parameters stay: they belong to the program, not to a run.
void clearState() {
    // With form null, ctl finds nothing, so show and focusEsc do nothing and strokeTime gives 0
    // until a form is set again.
    state().form = nullptr;
    state().results = {};
}
RESETS_ENTRY("stroke_spindle_window", resets::Layer::Modules, &clearState);
}  // namespace

// Needs params set beforehand; clearState leaves the pointer alone, so it holds across runs.
const StrokeParams& params() { return *state().params; }
// Decides whether Inp_Chk_Next waits for an optKf choice and whether Re_Input unsets those
// buttons.
bool choosesFactor() { return params().loadFactor == LoadFactor::Chosen; }

// The form is tested before the search, so callers need a single null test whether the window or
// just the control is absent.
pm::Control* ctl(std::string_view name, int index) { return state().form ? state().form->find(name, index) : nullptr; }

void show(std::string_view name, bool visible, int index) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = ctl(names::txtEsc)) state().form->setFocus(*esc);
}

float rowValue(int i) {
    pm::Control* b = ctl(names::txtInp, i);
    return fw::boxValue(b);
}

// The bar's position is taken as seconds without scaling; 0 stands for a missing bar.
float strokeTime() {
    pm::Control* bar = ctl("vscT1");
    return bar ? static_cast<float>(bar->value()) : 0.0f;
}

// Reads the buttons themselves, not results.Typ, and stops at the lowest one set.
int selectedSupport() {
    for (int k = 1; k <= 4; ++k)
        if (pm::Control* o = ctl("optSiji", k); o && o->value() != 0) return k;
    return 0;
}

// Each limit belongs to the slower class: 0.25 gives 0, 1 gives 1, 2 gives 2 and 2.1 gives 3.
// Negative speeds fall into class 0.
int speedClass(float V) {
    if (V <= 0.25f) return 0;
    if (V <= 1) return 1;
    if (V <= 2) return 2;
    return 3;
}

namespace {

// The form is dereferenced right here, so it must be set when the event arrives, not just when the
// work runs.
void command(std::function<void()> work) { fw::runOnWindow(*state().form, std::move(work)); }

void inputRow(const std::string& key, fw::GuideLines& g) {
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(*state().form, i);
    if (fw::Inp_Def_Flag.contains(i) && fw::Inp_Def_Flag(i) == -1)
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumText(fw::Inp_Def(i)) + " が 入力 されます";
}

std::function<void(const std::string&, fw::GuideLines&)> choose(const std::string& what) {
    return fw::fixedLines({what + " を 指定して下さい", "",
                           "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"});
}

// After a calculation: the time can be changed, lines 3 and 4 beside the
// scroll bar's guide.
void endLines(const std::string&, fw::GuideLines& g) {
    g(1) = std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい";
    g(3) = "片道時間 変更 の▲▼ を ｸﾘｯｸしてみて下さい";
    g(4) = "所要 ﾓｰﾀ定格出力 が 変わります";
    if (pm::Control* l = ctl(names::lblSousa, 3)) l->setLeft(124);
    if (pm::Control* l = ctl(names::lblSousa, 4)) {
        l->move(124, 5);
        // This sets the middle colour byte alone, which is green in either byte order.
        l->setForeColor(0x8000);
    }
}

// Built once and kept. The entries look up state() when they run, so a changed form does not
// outdate them. The row entry asks for a prefix match because its key carries the row number.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .anyCase = true, .lines = inputRow},
                {.key = "optSiji", .anyCase = true, .focusToEsc = true, .lines = choose("支持方法")},
                {.key = "optKf", .anyCase = true, .focusToEsc = true, .lines = choose("荷重係数")},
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

// The row count of 3 matches the loops over txtInp in Inp_Chk_Next and Re_Input; they have to
// change together.
void startUp(int) {
    fw::Start_Up(*state().form, fw::StartUpSteps{
                                    .program = params().program,
                                    .loadCatalogs = linear_motion::d_Mkr_BSc,
                                    .settings = [] { fw::nInp = 3; },
                                    .title = params().title,
                                    .reset = Re_Input,
                                });
}

// Enter in row i: the default for an empty box, the text rewritten, then
// the row's check. Load: 10..500 kg taken, other positive values asked.
// Stroke: 10000..1000000 taken, others asked. Reciprocations: no check.
void inputRowEnter(int i) {
    pm::Control* b = ctl(names::txtInp, i);
    if (!b) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    b->setBackColor(fw::Color_N(0));
    // The default has to be in the box before rowValue reads it. Without AN_Mode or the row's flag
    // at -1 an empty box stays empty here.
    if (fw::trimSpaces(b->text()).empty() && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1))
        b->setText(fw::NumText(fw::Inp_Def(i)));
    const float v = rowValue(i);
    b->setText(fw::Str_Keta8(v));
    struct Usual {
        float lo, hi;
    };
    // Entry 0 is a filler so that the index equals the row number; row 3 is never looked up.
    const Usual usual[] = {{0, 0}, {10, 500}, {10000, 1000000}};
    if (i == 1 || i == 2) {
        // Written as !(v > 0) so that NaN is refused too, as any comparison with it is false;
        // isfinite catches infinity.
        if (!(v > 0) || !std::isfinite(v)) {
            fw::refuseAsTyped(i, v);
            return;
        }
        // The limits themselves pass unasked: a load of 500 is taken, 501 is asked about. A "no"
        // ends here, without moving on to the next item.
        if ((v < usual[i].lo || v > usual[i].hi) && !fw::confirmUnusual(i, v)) return;
    }
    Inp_Chk_Next();
}

// Typ is stored before Inp_Chk_Next, which reads it and may calculate with it straight away.
void optSiji_Click(int k) {
    for (int j = 1; j <= 4; ++j)
        if (pm::Control* o = ctl("optSiji", j)) o->setForeColor(fw::Color_N(j == k ? 1 : 9));
    state().results.Typ = k;
    Inp_Chk_Next();
}

// The factor is read from the button's own caption, so a caption of 1.5 gives 1.5 and changing the
// caption changes the calculation. A result of 0 counts as no choice in Inp_Chk_Next.
void optKf_Click(int i) {
    pm::Control* o = ctl("optKf", i);
    state().results.Kf = o ? fw::CSng(fw::Val(o->text())) : 0.0f;
    if (state().form) state().form->cls();
    show(names::cmdCalc, true);
    Inp_Chk_Next();
}

// Once a calculation has run, each change of the bar calculates anew through Inp_Chk_Next; before
// that it just leads to the open item.
void vscT1_Change() {
    if (pm::Control* l = ctl("lblT1", 1)) l->setText(fw::NumText(strokeTime()) + " sec");
    Inp_Chk_Next();
}

}  // namespace

void select(std::string_view name, int index) {
    pm::Control* o = ctl(name, index);
    if (!o) return;
    if (o->value() == 0) {
        o->setValue(1);  // runs its click
        return;
    }
    // Setting an option that is already set would raise no click, so its handler is called
    // directly. Other names do nothing in that case.
    if (name == "optSiji") optSiji_Click(index);
    if (name == "optKf") optKf_Click(index);
}

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// The order is fixed: support, rows 1 to 3, factor, then calculation. Since the calculation comes
// last, emptying a box after a run leads back to that box instead of calculating.
void Inp_Chk_Next() {
    const int Typ = state().results.Typ;
    if (Typ < 1 || Typ > 4) {
        Sousa("optSiji");
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        pm::Control* b = ctl(names::txtInp, i);
        if (b && fw::trimSpaces(b->text()).empty()) {
            state().form->setFocus(*b);
            return;
        }
    }
    if (choosesFactor() && state().results.Kf == 0) {
        Sousa("optKf");
        return;
    }
    // Re_Input sets nCALC to 0, so a fresh entry waits for the button while later changes
    // calculate without it.
    if (fw::nCALC > 0) {
        Calc_BSc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void wire(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(form, {.sousa = Sousa});
    form.onKey(names::txtInp, [](int i, int& key) {
        // Runs on any key typed in row 1, not just Enter, so it stands before the Enter test.
        if (i == 1) fw::Sousa_Hide_5();
        if (key != pm::kKeyEnter) return;
        // Clearing the key through the reference uses up the Enter, so it is not handled as typed
        // text afterwards.
        key = 0;
        command([i] { inputRowEnter(i); });
    });
    form.on(pm::Event::Click, names::cmdCalc, [](int) {
        command([] {
            show(names::cmdCalc, false);
            Calc_BSc();
        });
    });
    form.on(pm::Event::Click, "optSiji", [](int k) { command([k] { optSiji_Click(k); }); });
    form.on(pm::Event::Click, "optKf", [](int i) { command([i] { optKf_Click(i); }); });
    form.on(pm::Event::Change, "vscT1", [](int) { command(vscT1_Change); });
    // The guidance switch and 印刷 act on the page as it stands, also on a
    // page of a listing still running; the other entries end such a run.
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        if (n == 0 || n == 5)
            menu(n);
        else
            command([n] { menu(n); });
    });
}

}  // namespace detail

using namespace detail;

const Results& results() { return state().results; }

void Re_Input() {
    fw::PubObj = state().form;
    // Must be 0 before Inp_Chk_Next at the end, which would otherwise take this for a change after
    // a run.
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    state().results.Kf = 0;
    // The rows are made visible after this call, so nothing it hides can include them.
    fw::Cls_Hide(*state().form);
    for (int i = 1; i <= 3; ++i) {
        show(names::txmInp, true, i);
        show(names::txtInp, true, i);
        show(names::txdInp, true, i);
        if (pm::Control* c = ctl(names::txmInp, i)) c->setForeColor(fw::Color_N(9));
        if (pm::Control* b = ctl(names::txtInp, i)) b->setText("");
    }
    if (choosesFactor()) {
        // No factor in force, none shown as chosen.
        for (int i = 0; i <= 16; ++i)
            if (pm::Control* o = ctl("optKf", i); o && o->value() != 0) o->setValue(0);
        // Frames 1 to 3 take the top left corner of frame 0, so whichever is shown stands in the
        // same place.
        if (pm::Control* first = ctl("fraKf", 0))
            for (int k = 1; k <= 3; ++k)
                if (pm::Control* f = ctl("fraKf", k)) f->move(first->left(), first->top());
    }
    if (pm::Control* l = ctl("lblT1", 1)) l->setText(fw::NumText(strokeTime()));
    Inp_Chk_Next();
}

}  // namespace stroke_spindle_window
