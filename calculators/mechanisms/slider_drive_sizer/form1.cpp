#include <cmath>
#include <string>

#include "crank_tables/crank.h"
#include "crank_tables/result_table.h"
#include "crank_tables/slider_pages.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "motor_ratings/motor_ratings.h"
#include "resets/registry.h"
#include "slider_drive_sizer.h"

namespace slider_drive_sizer {

float Houkou = -1;
Inputs Accepted;
float Row_Count = 0;

namespace {

namespace names = fw::names;
using crank_tables::Slide_;

void resetWindow() {
    Houkou = -1;
    Accepted = {};
    Row_Count = 0;
}

RESETS_ENTRY("slider_drive_sizer", resets::Layer::Programs, &resetWindow);

constexpr int kRows = 6;
// The motor is sized for the largest drive power over this factor.
constexpr float kMotorMargin = 1.5f;

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

float rowValue(int i) { return fw::rowValue(Form1, i); }

void store(int i, float v) {
    float* slots[] = {&Accepted.mass,  &Accepted.stroke,   &Accepted.time,
                      &Accepted.ratio, &Accepted.friction, &Accepted.efficiency};
    *slots[i - 1] = v;
}

void uncheck(std::string_view name, int last) {
    for (int i = 1; i <= last; ++i)
        if (pm::Control* o = Form1.find(name, i)) o->setValue(0);
}

// How a row takes a value: refused, asked about, or taken.
enum class Verdict { Refuse, Ask, Take };

Verdict verdict(int i, float v) {
    switch (i) {
        case 1: return v < 1 || v > 10000 ? Verdict::Ask : Verdict::Take;
        case 2: return v < 10 || v > 10000 ? Verdict::Ask : Verdict::Take;
        case 3: return v < 1 || v > 1000 ? Verdict::Ask : Verdict::Take;
        case 4: return v < 1.5f ? Verdict::Refuse : v > 10 ? Verdict::Ask : Verdict::Take;
        case 5: return v < 0 ? Verdict::Refuse : v > 1 ? Verdict::Ask : Verdict::Take;
        default: return v > 1 ? Verdict::Refuse : Verdict::Take;
    }
}

// The words of a refused positive value (a negative one is named by the
// framework).
std::string refusal(int i) {
    if (i == 4) return "ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR は 1.5以上にして下さい";
    if (i == 6) return "駆動部効率は % 単位ではありません";
    return fw::typedValuePrompt(i);
}

// The texts beside the table: rod length, the gravity force of a vertical
// guide, the motor power and its standard rating.
void resultTexts() {
    fw::Moji_XY(0, 144, 34, 10, "ｺﾝﾛｯﾄﾞ長さ(mm) = " + fw::NumTextSigned(Slide_(0, crank_tables::slide::kRodLength)));
    if (Houkou == 90)
        fw::Moji_XY(
            0, 76, 51, 10,
            "ﾜ-ｸの質量に対する 所要力(N) = " + fw::NumTextSigned(Slide_(0, crank_tables::slide::kGravityForce)));
    const float power = Slide_(0, crank_tables::slide::kPowerMax) / kMotorMargin;
    fw::Moji_XY(0, 76, 56, 10,
                "所要 ﾓ-ﾀ ﾊﾟﾜ- = 所要動力max / 1.5 = " + fw::NumTextSigned(fw::Pround_Sig(power, 3)) + " (kw)");
    const float rating = motor_ratings::FNPm(power);
    // Past the largest standard output there is no rating to name: a 0 there
    // would read as "0 kW is enough".
    if (rating == 0 && power >= 0.001f)
        fw::Moji_XY(3, 76, 61, -10, "ﾓ-ﾀ 定格 ﾊﾟﾜ- : 標準 ﾓ-ﾀ の 範囲 を 超えます");
    else
        fw::Moji_XY(3, 76, 61, -10, "ﾓ-ﾀ 定格 ﾊﾟﾜ- = " + fw::NumTextSigned(rating) + " (kw) で OK");
}

}  // namespace

void Form_Reset() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    Row_Count = 0;
    Accepted = {};
    Form1.cls();
    for (int i = 1; i <= kRows; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    fw::Use_Clr(Form1);
    // No calculation without a direction and the rows.
    show(names::cmdCalc, false);
    Houkou = -1;
    show("fraGraph", false);
    uncheck("optHoukou", 2);
    uncheck("optGraph", 2);
    Sketch_Show();
    if (pm::Control* heading = Form1.find("lblHoukou")) heading->setForeColor(fw::Color_N(9));
    Sousa("Houkou");
}

void optHoukou_Click(int i) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    Houkou = i == 1 ? 0.0f : 90.0f;
    show("fraGraph", false);
    Sketch_Show();
    Inp_Chk_Next();
}

void Inp_Chk_Next() {
    pm::Control* heading = Form1.find("lblHoukou");
    if (Houkou < 0) {
        if (heading) {
            heading->setFontBold(true);
            heading->setForeColor(fw::Color_N(3));
        }
        Sousa("Houkou");
        return;
    }
    if (heading) heading->setFontBold(false);
    if (fw::focusFirstEmptyRow(Form1, kRows)) return;
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::PubObj = &Form1;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    // Every row has a default: an empty box or a 0 takes it.
    if (b->text().empty() || rowValue(i) == 0) b->setText(fw::NumText(fw::Inp_Def(i)));
    const float v = rowValue(i);
    b->setText(fw::Str_Keta8(v));
    switch (verdict(i, v)) {
        case Verdict::Refuse:
            fw::Msg_Prompt = refusal(i);
            fw::Inp_NG(i, v);
            return;
        case Verdict::Ask:
            fw::Inp_Chk_OK(i, v);
            if (fw::Ans_OK != 1) return;
            break;
        case Verdict::Take: break;
    }
    store(i, v);
    Inp_Chk_Next();
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    Form1.cls();
    show(names::cmdCalc, false);
    if (Houkou < 0) {
        Inp_Chk_Next();
        return;
    }
    const Inputs& in = Accepted;
    if (!crank_tables::Crank(Houkou, in.mass, in.mass, in.stroke, in.time, in.ratio, in.friction, in.efficiency)) {
        // The refused values have no result: only the sketches stay, so no
        // earlier result reads as this one's.
        Row_Count = 0;
        show("fraGraph", false);
        Sketch_Show();
        return;
    }
    Sketch_Show();
    Row_Count = Slide_(0, 0);
    Print_R();
    resultTexts();
    show("fraGraph", true);
    Sousa("Calc");
    ++fw::nCALC;
}

void Print_R() { crank_tables::listCrankTable(crank_tables::sliderListing(), Row_Count); }

}  // namespace slider_drive_sizer
