// The main window: the option groups, the input rows with their checks and
// guidance, and the way to the calculation and the details window.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "feed_spindle_transfer.h"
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
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "linear_motion/ball_screw_catalog.h"
#include "program.h"
#include "resets/registry.h"

namespace feed_spindle_transfer {

MainState state;

namespace {

namespace names = fw::names;

// Replaces the whole state, including the stored duty and candidates, which Re_Input leaves in
// place behind a false calculated flag.
void resetState() { state = {}; }
RESETS_ENTRY("feed_spindle_transfer main window", resets::Layer::Programs, &resetState);

constexpr int kRows = 17;
// The optEf options share one index range: 1 to 3 are operating conditions, 4 to 15 load factors.
// The captions and frames in form1_design.cpp have to keep to these bounds.
constexpr int kFirstFactor = 4, kLastFactor = 15;

pm::Control* ctl(std::string_view name, int index = -1) { return Form1.find(name, index); }
pm::Control* box(int i) { return ctl(names::txtInp, i); }

void showForm1(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}
// In this window colour 3 marks the group to be answered next and colour 9 is the resting colour.
void setFore(std::string_view name, int index, int colour) {
    if (pm::Control* c = ctl(name, index)) c->setForeColor(fw::Color_N(static_cast<int16_t>(colour)));
}
// A missing box counts as not empty, so box(i) can be dereferenced whenever this returns true.
bool empty(int i) {
    pm::Control* b = box(i);
    return b && fw::trimSpaces(b->text()).empty();
}
float boxValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}
std::string captionOf(std::string_view frame, int index = -1) {
    pm::Control* c = ctl(frame, index);
    return c ? c->text() : std::string();
}

// Every command of this window runs as a sequence on it.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// ---- guidance ----

void chooseLines(const std::string& frameName, fw::GuideLines& g) {
    g(1) = frameName + " を 指定して下さい";
    g(3) = "ﾏｳｽの矢印を " + frameName + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}
// Takes a function and not a string because the guide table is built once; the frame's caption is
// then read each time the guidance is shown.
std::function<void(const std::string&, fw::GuideLines&)> chooseFrom(std::function<std::string()> frameName) {
    return [frameName](const std::string&, fw::GuideLines& g) { chooseLines(frameName(), g); };
}

void inputRowLines(const std::string& key, fw::GuideLines& g) {
    // Skips the six letters of txtInp, so "txtInp12" gives row 12. A number outside 1 to 17 adds
    // no lines.
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    if (i < 1 || i > kRows) return;
    g(1) = fw::enterRowLine(Form1, i);
    fw::rowDefaultLine(i, g);
}

// Built on the first call and kept. Its keys are the strings passed to Sousa, so a renamed key has
// to change on both sides; the txtInp entry matches by prefix and serves every input row.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Start", .anyCase = true, .focusToEsc = true, .lines = chooseFrom([] {
                                                                          return captionOf("fraTyp");
                                                                      })},
                {.key = "Siji", .anyCase = true, .lines = chooseFrom([] { return captionOf("fraSiji"); })},
                {.key = "Typ_Fuka", .anyCase = true, .focusToEsc = true, .lines = chooseFrom([] {
                                                                             return std::string("使用条件");
                                                                         })},
                {.key = "Ef", .anyCase = true, .focusToEsc = true, .lines = chooseFrom([] {
                                                                       return std::string("荷重係数");
                                                                   })},
                {.key = "txtInp", .prefix = true, .anyCase = true, .lines = inputRowLines},
                {.key = "End_Inp",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "Calc",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい",
                                          std::string("詳細ﾃﾞ-ﾀを表示したい時は 詳細 表示") + " を ｸﾘｯｸして下さい"})},
                {.key = "Use",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("削除、追加がなければ　****") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
        .unknownFocusToEsc = true,
    };
    return kTable;
}

// ---- input rows ----

struct Range {
    float lo, hi;
};
// Inclusive ranges of rows 1..17; a value outside is asked about.
// clang-format off
constexpr Range kRanges[kRows + 1] = {
    {0, 0},
    {1, 1000}, {1, 1000}, {1, 10000}, {0.01f, 10000}, {0.01f, 10}, {0.01f, 10}, {0.1f, 100},
    {0.01f, 1}, {0.01f, 1}, {0.01f, 1}, {0.001f, 1}, {100, 100000}, {100, 10000}, {0.0001f, 1},
    {0.1f, 100}, {0.001f, 1}, {0.1f, 1000},
};
// clang-format on
// Rows whose empty Enter takes the default without guidance mode.
constexpr int kHintRows[] = {5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// The accuracies (rows 9 and 10) may be typed as 0 or below; they are asked.
bool refused(int i, float v) { return v <= 0 && i != 9 && i != 10; }

// Clears all rows before setting the listed ones, so rows 1 to 4 and 7 end up without the flag.
// inputRowEnter tests for exactly -1.
void setHintFlags() {
    for (int i = 1; i <= kRows; ++i) fw::Inp_Def_Flag(i) = 0;
    for (int i : kHintRows) fw::Inp_Def_Flag(i) = -1;
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = linear_motion::d_Mkr_BSc,
                            .settings =
                                [] {
                                    fw::nInp = kRows;
                                    fw::nInp_M = 10;
                                    // Frames 2 and 3 of the factors stand where frame 1 does.
                                    const double top = ctl("fraEf", 1)->top();
                                    for (int k = 2; k <= 3; ++k) ctl("fraEf", k)->setTop(top);
                                },
                            .title = std::string("( SI 単位 )") + std::string(8, ' '),
                            .reset =
                                [] {
                                    // Form_Ini flags every row; only these rows showForm1 their default.
                                    setHintFlags();
                                    Re_Input();
                                },
                        });
}

void gotFocus(int i) {
    Sousa("txtInp" + fw::NumText(i));
    fw::Inp_GotFocus(i);
}

// The factor option k's value, as its caption reads.
float factorOf(int k) {
    pm::Control* o = ctl("optEf", k);
    return o ? fw::CSng(fw::Val(o->text())) : 0.0f;
}

void hideFactorFrames() {
    for (int k = 1; k <= 3; ++k) showForm1("fraEf", false, k);
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Returns the window to its first question: boxes, options, frames and choices are emptied
// together, so that no old answer can satisfy Inp_Chk_Next.
void Re_Input() {
    fw::PubObj = &Form1;
    fw::Do_Events();
    // With the count at 0, Inp_Chk_Next offers the calculation button again and does not calculate
    // by itself.
    fw::nCALC = 0;
    Form1.cls();
    showForm1("cmdShousai", false);
    showForm1(names::cmdCalc, false);
    fw::Use_Clr(Form1);
    for (int i = 1; i <= kRows; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        setFore(names::txmInp, i, 9);
    }
    // The same index limit serves the three groups; indexes a group does not have are skipped by
    // the null test.
    for (std::string_view group : {"optTyp", "optSiji", "optEf"})
        for (int k = 1; k <= kLastFactor; ++k)
            if (pm::Control* o = ctl(group, k)) o->setValue(0);
    hideFactorFrames();
    state.typ = state.siji = state.ef = 0;
    state.Kf = 0;
    // Keeps showDetails from opening on screws that the cleared page no longer lists.
    state.calculated = false;
    setFore("fraTyp", -1, 3);
    Sousa("Start");
}

// Decides what comes next after each answer. It walks direction, support, condition, factor and
// then the boxes, and stops at the first one unanswered, so the tests below have to stay in that
// order; the option clicks and inputRowEnter end here.
void Inp_Chk_Next() {
    fw::PubObj = &Form1;
    fw::Do_Events();
    setFore("fraTyp", -1, 9);
    setFore("fraSiji", -1, 9);
    // Frame 0 holds the conditions and frames 1 to 3 the factors.
    for (int k = 0; k <= 3; ++k) setFore("fraEf", k, 9);
    if (state.typ == 0) {
        setFore("fraTyp", -1, 3);
        Sousa("Start");
        return;
    }
    if (state.siji == 0) {
        setFore("fraSiji", -1, 3);
        Sousa("Siji");
        return;
    }
    if (state.ef == 0) {
        setFore("fraEf", 0, 3);
        Sousa("Typ_Fuka");
        return;
    }
    // The smallest factor offered is 1, so anything below it means that none has been chosen.
    if (state.Kf < 1) {
        // The condition number is also the index of its factor frame: condition 2 points to frame
        // 2.
        setFore("fraEf", state.ef, 3);
        Sousa("Ef");
        return;
    }
    for (int i = 1; i <= kRows; ++i)
        if (empty(i)) {
            Form1.setFocus(*box(i));
            return;
        }
    // A row still holding a value it refused is said again: nothing is
    // calculated from it.
    for (int i = 1; i <= kRows; ++i) {
        const float v = boxValue(i);
        // Values that are merely outside their usual range pass here without a second question. A
        // 0 in row 3 stops the calculation, while a 0 in row 9 or 10 does not.
        if (std::isfinite(v) && !refused(i, v)) continue;
        Form1.setFocus(*box(i));
        fw::refuseAsTyped(i, v);
        return;
    }
    // Once the count is above 0, a completed change recalculates at once without the button.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    showForm1(names::cmdCalc, true);
}

// Handles Enter in a row: fills in the default, checks the number, writes it back in the
// framework's format and goes on to Inp_Chk_Next. Each failed check returns early, so the next
// question is not reached.
void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    // An empty row takes its default in guidance mode, or without it when setHintFlags marked the
    // row. Row 5 therefore accepts a bare Enter in either mode, row 1 only in guidance mode.
    if (empty(i) && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1)) b->setText(fw::Str_Keta8(fw::Inp_Def(i)));
    // Tested before the write-back, so an infinite value is never formatted into the box.
    if (!std::isfinite(boxValue(i))) {
        // Beyond the single range: no duty could take it.
        fw::Msg_Prompt = fw::typedValuePrompt(i) + "\r\r数値 が 大きすぎます";
        fw::Inp_NG(i, boxValue(i));
        return;
    }
    b->setText(fw::Str_Keta8(boxValue(i)));
    // Read again after the write-back, so the checks judge the number as the box now shows it,
    // which is also what readDuty will read.
    const float v = boxValue(i);
    if (refused(i, v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // Both limits are included: in row 7, 100 passes and 150 is asked about. A 0 in row 9 is not
    // refused but lies below 0.01, so it is asked about too. Declining leaves the row without
    // moving on.
    if ((v < kRanges[i].lo || v > kRanges[i].hi) && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

void optTyp_Click(int index) {
    pm::Control* o = ctl("optTyp", index);
    // An option that is off is ignored, so switching options off, as Re_Input does, cannot record
    // a choice.
    if (!o || o->value() == 0) return;
    state.typ = index;
    Inp_Chk_Next();
}

void optSiji_Click(int index) {
    pm::Control* o = ctl("optSiji", index);
    if (!o || o->value() == 0) return;
    state.siji = index;
    Inp_Chk_Next();
}

void optEf_Click(int index) {
    pm::Control* o = ctl("optEf", index);
    if (!o || o->value() == 0) return;
    // Index 8 is a factor and sets Kf to 1.4; index 2 is a condition and brings up factor frame 2.
    if (index >= kFirstFactor) {
        state.Kf = factorOf(index);
    } else {
        // A new condition: its factors are chosen afresh on a clean page.
        state.ef = index;
        Form1.cls();
        // Puts Inp_Chk_Next back to asking for a factor, which also holds off an automatic
        // recalculation until one is chosen.
        state.Kf = 0;
        // The cleared page's screws are no longer there to detail.
        state.calculated = false;
        showForm1("cmdShousai", false);
        hideFactorFrames();
        // readDuty takes the first factor that is on in any frame, so one left on in a hidden
        // frame could win over the new choice.
        for (int k = kFirstFactor; k <= kLastFactor; ++k)
            if (pm::Control* f = ctl("optEf", k)) f->setValue(0);
        showForm1("fraEf", true, index);
    }
    Inp_Chk_Next();
}

// Reads the controls afresh at each call and checks nothing itself; Inp_Chk_Next is what makes
// sure that the boxes are filled and the choices made.
Duty readDuty() {
    Duty d;
    // The position in this list is the input row number, so its order has to follow the design's
    // table. Rows with a null pointer, 0 and 10, have no field in the duty and are skipped.
    float* const rows[kRows + 1] = {nullptr, &d.mt,   &d.mw,  &d.S,      &d.Vmax,  &d.t1,    &d.t3, &d.nc, &d.e_b,
                                    &d.e_p,  nullptr, &d.s_f, &d.Lh_req, &d.N_mot, &d.J_mot, &d.i,  &d.mu, &d.f};
    for (int i = 1; i <= kRows; ++i)
        if (rows[i]) *rows[i] = boxValue(i);
    // Any value but 2 becomes horizontal, even 0 for not chosen.
    d.type = state.typ == 2 ? Transfer::Vertical : Transfer::Horizontal;
    d.support = state.siji;
    // The first factor option set.
    for (int k = kFirstFactor; k <= kLastFactor; ++k) {
        pm::Control* o = ctl("optEf", k);
        if (o && o->value() != 0) {
            // Taken from the option itself and not from state.Kf; with no option on, Kf keeps the
            // default of Duty.
            d.Kf = factorOf(k);
            break;
        }
    }
    return d;
}

// Connects the events to the routines above. Clicks and Enter go through command(), while focus
// changes and the timer call theirs directly.
void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::GotFocus, names::txtInp, gotFocus);
    form.on(pm::Event::LostFocus, names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    form.onKey(names::txtInp, [](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        // Consumes the Enter key, so it is not handled again after the row's own work.
        key = 0;
        // The row number is captured by copy, so the work does not depend on this handler's
        // arguments.
        command([i] { inputRowEnter(i); });
    });
    form.on(pm::Event::Click, "optTyp", [](int i) { command([i] { optTyp_Click(i); }); });
    form.on(pm::Event::Click, "optSiji", [](int i) { command([i] { optSiji_Click(i); }); });
    form.on(pm::Event::Click, "optEf", [](int i) { command([i] { optEf_Click(i); }); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Click, "cmdShousai", [](int) { command(showDetails); });
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace feed_spindle_transfer
