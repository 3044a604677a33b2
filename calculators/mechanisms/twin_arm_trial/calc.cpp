#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/print_columns.h"
#include "fw/result_lister.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/template_rows.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "fw/typed_numbers.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "twin_arm_trial.h"

namespace twin_arm_trial {

float T_Wait = 0;

namespace {

namespace names = fw::names;

int g_adopted = 0;
void resetStateCalc() {
    T_Wait = 0;
    g_adopted = 0;
}
RESETS_ENTRY("twin_arm_trial", resets::Layer::Programs, &resetStateCalc);

constexpr double kGridColumns[] = {206, 216, 226, 236, 246};
constexpr double kGridRowShift = 2;
constexpr int kAngleStep = 10;
constexpr float kGravity = 9.8f;

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}
pm::Control* box(int i) { return Form1.find(names::txtInp, i); }
void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}
float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

// The result table's columns 0..4, four decimals each.
constexpr float kAngleBand = .997f, kMotionBand = .989f, kTorqueBand = .899f;
constexpr std::array<fw::PrintColumn, 5> kColumns{{
    {{"角度  ", "deg  "}, 4, 5, kAngleBand},
    {{" 速度 ", " m/s "}, 4, 10, kMotionBand},
    {{"加速度", " g   "}, 4, 8, kMotionBand},
    {{" 負荷 ", " kgf "}, 4, 8, kMotionBand},
    {{"ﾄﾙｸ   ", "kgf*m"}, 4, 8, kTorqueBand},
}};

// Smallest and largest of R_ column j over the rows in use.
void columnRange(int j, float& low, float& high) {
    low = 10000;
    high = -10000;
    for (int k = 1; k <= fw::Ri_MAX; ++k) {
        low = std::min(low, fw::R_(k, j));
        high = std::max(high, fw::R_(k, j));
    }
}

// A graph whose frame stands at xLeft..xRight unless its Y tick labels
// would then begin left of `clearOf` (what stands left of the graph): then
// it stands just far enough right, its width kept while it ends left of
// `rightLimit`, else narrowed to end there. Returns where its drawing
// ends on the right: the plot area stands 8 mm inside the frame, the last
// X label reaches 2.5 mm past it.
float graph(float xLeft, float xRight, int column, const std::string& yTitle, double clearOf, double rightLimit) {
    constexpr double kClear = 0.3;
    constexpr float kLeastWidth = 30;
    float low = 0, high = 0;
    columnRange(column, low, high);
    const double labels = graphs::Grid_0_YLabelLeft(xLeft, 25, 95, low, high);
    const auto shift = static_cast<float>(std::max(0.0, clearOf + kClear - labels));
    const float left = xLeft + shift;
    const float right = std::max(left + kLeastWidth, std::min(xRight + shift, static_cast<float>(rightLimit)));
    graphs::Grid_0(left, right, 25, 95, 0, 180, low, high, "ｱｰﾑ角 (deg)", yTitle);
    graphs::Grid_D_Line_O(-0.9f, column, 1, fw::Ri_MAX);
    constexpr float kPlotInset = 8, kLabelReach = 2.5f;
    return right - kPlotInset + kLabelReach;
}

}  // namespace

int adoptedRow() { return g_adopted; }

void Cls_Page() { fw::resetPage(&Form1, fw::kClsOOF); }

void Form_Reset() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    // No earlier table can be listed again after a reset.
    fw::R_(0, 0) = 0;
    g_adopted = 0;
    Cls_Page();
    if (pm::Control* bar = Form1.find("vscT_Wait")) {
        if (pm::Control* l = Form1.find(names::lblT_Wait, 1)) l->setText(fw::NumText(bar->max() / 10.0f));
        if (pm::Control* l = Form1.find(names::lblT_Wait, 2)) l->setText(fw::NumText(bar->min() / 10.0f));
    }
    for (int i = 0; i <= 20; ++i)
        if (pm::Control* l = Form1.find("lblA", i)) l->setTransparent(true);
    fw::layOutLabelGrid(Form1, {.columnLefts = kGridColumns, .lastLabel = 150, .rowShift = kGridRowShift});
    for (int i = 1; i <= kRows; ++i) {
        for (auto name : {names::txmInp, names::txtInp, names::txdInp})
            if (pm::Control* c = Form1.find(name, i)) c->setVisible(true);
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

void inputRowEnter(int i) {
    // The narrow boxes show Str_Keta8 without its three leading blanks.
    if (fw::templateRowEnter({.window = &Form1, .rows = kRows, .droppedBlanks = 3}, i)) Inp_Chk_Next();
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kRows, fw::EmptyBox::Blank)) return;
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

float armTable(float W, float St, float T) {
    const double w = 180.0 / T;
    const Arms arms{2 * 25 + 65, 25 + 123, St / 4.0};
    const double dt = T / 180.0 * 0.5;
    int k = 0;
    for (int a = 0; a <= 180; a += kAngleStep) {
        ++k;
        fw::Ri_MAX = static_cast<int16_t>(k);
        fw::R_(0, 0) = static_cast<float>(k);
        const double a0 = a == 0 ? 0 : a == 180 ? 179 : a - 0.5;
        // The differences are taken from the exact positions: E_ holds them
        // in single precision only, too coarse for steps of half a degree.
        const double x1 = Arm_XY(arms, a0, 1).ex, x2 = Arm_XY(arms, a0 + 0.5, 2).ex, x3 = Arm_XY(arms, a0 + 1, 3).ex;
        const double s12 = (x2 - x1) / dt, s23 = (x3 - x2) / dt;
        const double speed = (s12 + s23) / 2 / 1000;
        const double acceleration = (s23 - s12) / dt / 1000 / kGravity;
        const double load = acceleration * W;
        const double torque = load * fw::SinD(a) * 2 * arms.Lr / 1000;
        const double row[] = {static_cast<double>(a), speed, acceleration, load, torque};
        for (int j = 0; j <= 4; ++j) fw::R_(k, j) = static_cast<float>(row[j]);
        for (int j = 0; j <= 15; ++j) fw::R_(k, j) = fw::Pround_Sig(fw::R_(k, j), 3);
    }
    return static_cast<float>(w);
}

// Every result a finite number (a time or stroke far out of range can
// overflow single precision).
bool tableIsFinite() {
    for (int k = 1; k <= fw::Ri_MAX; ++k)
        for (int j = 0; j <= 4; ++j)
            if (!std::isfinite(fw::R_(k, j))) return false;
    return true;
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    Cls_Page();
    show(names::cmdCalc, false);
    fw::takeDisplayTime(T_Wait);
    // A value changed without Enter is refused as Enter would refuse it.
    for (int i = 1; i <= kRows; ++i) {
        const float v = rowValue(i);
        if (fw::templateRowCheck(i, v) == fw::RowCheck::Refused) {
            fw::refuseAsTyped(i, v);
            return;
        }
    }
    const float W = rowValue(1), St = rowValue(2), T = rowValue(3);
    fw::Ri_MAX = 0;
    const float w = armTable(W, St, T);
    if (!std::isfinite(w) || !tableIsFinite()) {
        fw::Ri_MAX = 0;
        fw::R_(0, 0) = 0;
        svc::services().msgBox("この数値では 計算できません  数値を 見直して下さい", svc::kOkOnly | svc::kExclamation,
                               "Sub Calc");
        return;
    }
    fw::Moji_XY(1, 150, 10, 10, "角速度_12 = " + fw::NumTextSigned(w) + " (deg/sec)");
    fw::Moji_XY(1, 150, 15, 10, "角速度_23 = " + fw::NumTextSigned(-w) + " (deg/sec)");
    drawFigure(St);
    Print_R(0);
    // Each graph clear of what stands left of it: the load graph of the
    // result table's right rule, the torque graph of the load graph's frame
    // (long numbers widen the table and the tick labels); the torque graph
    // ends left of the frame line, the load graph leaves it room to.
    constexpr double kTorqueRoom = 55;
    const float loadRight = graph(75, 145, 3, "ﾜｰｸ 負荷 (kgf)", fw::Col_X(5), fw::kFrameLineX - kTorqueRoom);
    graph(140, 205, 4, "ｱｰﾑ ﾄﾙｸ (kgf*m)", loadRight, fw::kFrameLineX + 5);
    show(names::cmdDraw, true);
    Sousa("End");
    ++fw::nCALC;
    show(names::cmdPause, false);
}

bool Print_R(int showAdopt) {
    return fw::Print_R({
        .x0 = kTableX,
        .y0 = kTableY,
        .columns = 4,
        .textColumn = true,
        .rulesEveryFive = true,
        .headLines = 2,
        .columnSet = kColumns,
        // Header line 1 and row 3 black, but for an adopted row 3.
        .plainRow = g_adopted == 3 ? 0 : 3,
        .headerBox = true,
        .boxSpec = {.from = 0, .dividers = {0, 1, 4, fw::kRightEnd}},
        // One note per box of the header, at its column: columns fitted to
        // long numbers move the boxes.
        .notes = {{.column = 0, .dy = -2, .text = " ｱｰﾑ"},
                  {.column = 2, .dy = -2, .text = " ﾜｰｸ"},
                  {.column = 4, .dy = -2, .text = " ｱｰﾑ"}},
        .adoptButtons = showAdopt != 0,
        .zerosBlank = false,
        .fitColumns = true,
    });
}

void optUse_Click(int k) {
    fw::PubObj = &Form1;
    focusEsc();
    if (k < 1 || k > fw::Ri_MAX) return;
    g_adopted = k;
    Sousa("optUse");
    fw::Row_Under(k) = 1;
    fw::Row_Color(k) = 1;
    Print_R(1);
}

}  // namespace twin_arm_trial
