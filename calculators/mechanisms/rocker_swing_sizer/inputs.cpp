/*
 * Checks the five input rows of the rocker swing calculation, runs it and puts the result on the
 * main window. Enter on a row goes through check to Inp_Chk_Next, which moves to an empty row,
 * offers 計算 or, once a calculation has succeeded, calls Calc directly. Calc checks the rows again,
 * because a box can change without Enter, and then relies on crank_tables::Link_Swing. State is
 * shared through framework globals: nCALC counts successful calculations, and V_ is read for the
 * rod loads.
 */
#include <cmath>

#include "crank_tables/link_swing.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "rocker_swing_sizer.h"
#include "svc/services.h"

namespace rocker_swing_sizer {
namespace {

namespace names = fw::names;

constexpr int kInputsRows = 5;

const char* const kSwingPrompt = "負荷搖動角度が120(deg)を超えると動きが不安定になります";
const char* const kRodRatioPrompt = "ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR は min 2 です";

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

float rowValue(int i) { return fw::rowValue(Form1, i); }

// The refusal of a row's value: its own words for a positive value, none
// (the framework's form naming the typed value) for zero and below.
struct Verdict {
    enum { Accept, Ask, Reject } kind = Accept;
    const char* prompt = nullptr;
};

// The finiteness test must come first: comparisons with NaN are false, so NaN would otherwise pass
// the limits. The limits themselves are accepted. In row 5, 1.9 is refused, 2 and 10 are taken and
// 10.5 is asked about; in row 2, 120 is taken and 121 refused.
Verdict check(int i, float v) {
    if (!std::isfinite(v) || v <= 0) return {Verdict::Reject};
    switch (i) {
        case 2:
            if (v > 120) return {Verdict::Reject, kSwingPrompt};
            return {};
        case 5:
            if (v < 2) return {Verdict::Reject, kRodRatioPrompt};
            if (v > 10) return {Verdict::Ask};
            return {};
        case 4: return v > 1000 ? Verdict{Verdict::Ask} : Verdict{};
        default: return v > 10000 ? Verdict{Verdict::Ask} : Verdict{};
    }
}

// Inp_NG is not passed the control names or the prompt, so these globals have to be set before the
// call.
void reject(int i, float v, const Verdict& verdict) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Msg_Prompt = verdict.prompt ? verdict.prompt : fw::typedValuePrompt(i);
    fw::Inp_NG(i, v);
}

// The page after a refused calculation: the legend only, no graph choice.
void noResult() {
    crank_tables::Swing_N = 0;
    gSwing_Legend();
    show("fraGraph", false);
}

}  // namespace

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kInputsRows) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    // Enter on an empty row takes the default, which then goes through the same check as a typed
    // value.
    if (b->text().empty()) b->setText(fw::NumText(fw::Inp_Def(i)));
    const float v = rowValue(i);
    // The value is written back before the check, so a refused one is also shown in the fixed
    // format.
    b->setText(fw::Str_Keta8(v));
    const Verdict verdict = check(i, v);
    if (verdict.kind == Verdict::Reject) {
        reject(i, v, verdict);
        return;
    }
    // A declined question ends here like a refusal, so the value neither moves the input on nor
    // starts a calculation.
    if (verdict.kind == Verdict::Ask && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kInputsRows)) return;
    // After a first success, each accepted row recalculates at once, provided no row is empty.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    gSwing_Legend();
    // The button stays hidden if the calculation is refused. While nCALC is 0, the next accepted
    // row brings it back through Inp_Chk_Next.
    show(names::cmdCalc, false);
    // A value changed without Enter is checked as Enter would check it.
    for (int i = 1; i <= kInputsRows; ++i) {
        const float v = rowValue(i);
        const Verdict verdict = check(i, v);
        // The old result is removed before the message appears. Values that Enter would ask about
        // pass without a question here.
        if (verdict.kind == Verdict::Reject) {
            noResult();
            reject(i, v, verdict);
            return;
        }
    }
    const float J = rowValue(1), As = rowValue(2), Ra = rowValue(3), Tc = rowValue(4), LR = rowValue(5);
    if (!crank_tables::Link_Swing(J, As, Ra, Tc, LR)) {
        noResult();
        svc::services().msgBox("この数値では 計算できません  数値を 見直して下さい", svc::kOkOnly, "Sub Calc");
        return;
    }
    // Both loads are read after Link_Swing has succeeded and copied before Print_R runs. They are
    // rounded to three significant digits, and the tension is shown with its sign reversed: -250
    // appears as 250.
    const float compression = fw::Pround_Sig(fw::V_(0, 1), 3);
    const float tension = fw::Pround_Sig(fw::V_(0, 2), 3);
    Print_R();
    fw::Moji_XY(0, 96, 56, 10, "コンロッド 圧縮負荷 (N) =" + fw::NumTextSigned(compression));
    fw::Moji_XY(0, 96, 60, 10, "           引張負荷 (N) = " + fw::NumTextSigned(-tension));
    show("fraGraph", true);
    Sousa("Calc");
    // Counted last, so a refused or failed calculation does not switch on recalculation at Enter.
    ++fw::nCALC;
}

void Form_Reset() {
    fw::PubObj = &Form1;
    focusEsc();
    fw::Ei_MAX = 0;
    crank_tables::Swing_N = 0;
    fw::nCALC = 0;
    show("fraGraph", false);
    show(names::cmdCalc, false);
    for (int i = 1; i <= kInputsRows; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    // The opening animation runs while Anime_Done is unset; later resets draw the legend alone.
    // The first row gets the focus after either one.
    if (Anime_Done)
        gSwing_Legend();
    else
        Intro_Anime();
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

}  // namespace rocker_swing_sizer
