/*
 * Reads and checks the two torque rows. Enter on a row tidies its text, then tests its sign, its
 * usual range and its order against the other row, and stops at the first failure; Inp_Chk_Next
 * then moves to an empty row or offers the chart. The chart repeats the refusals itself, since a
 * value may be typed without Enter.
 */
#include <cmath>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/typed_numbers.h"
#include "torque_chart/torque_chart.h"
#include "torque_chart_rows.h"

namespace torque_chart {
namespace {

namespace names = fw::names;

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

bool filled(int i) {
    pm::Control* b = box(i);
    return b && !b->text().empty();
}

// The range asks whether a torque outside it is meant.
bool usual(int i, float v) { return i == 1 ? v >= 1 && v <= 1000 : v <= 100000; }

}  // namespace

float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

bool refuseRow(int i, float v) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(v > 0) || !std::isfinite(v)) {
        fw::refuseAsTyped(i, v);
        return true;
    }
    return false;
}

bool refuseRange(int i, float tmin, float tmax) {
    // Equal torques are refused too, as the axis would have no length; NaN also fails this test.
    if (tmin < tmax) return false;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Msg_Prompt = kRangeRefused;
    fw::Inp_NG(i, i == 1 ? tmin : tmax);
    return true;
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > 2) return;
    fw::beginRowEntry(*b, i);
    const float v = rowValue(i);
    b->setText(fw::Str_Keta8(v));
    if (refuseRow(i, v)) return;
    // For example, 0.5 in row 1 or 200000 in row 2 asks first; declining leaves the step here.
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    // Each row is checked against the other once both hold a value.
    const int other = 3 - i;
    // While the other row is empty there is nothing to compare, so the first row entered passes.
    if (filled(other) && refuseRange(i, i == 1 ? v : rowValue(1), i == 2 ? v : rowValue(2))) return;
    Inp_Chk_Next();
}

void Inp_Chk_Next() {
    for (int i = 1; i <= 2; ++i) {
        if (!filled(i)) {
            Form1.setFocus(*box(i));
            return;
        }
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void Restart_Input() {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_7();
    show(names::cmdCalc, false);
    show(names::lblUse, false);
    for (int i = 1; i <= 50; ++i)
        if (pm::Control* o = Form1.find(names::optUse, i)) o->setVisible(false);
    for (int i = 1; i <= 2; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

}  // namespace torque_chart
