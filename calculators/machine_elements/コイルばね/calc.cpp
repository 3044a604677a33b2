#include <string>
#include <vector>

#include "coil_spring_chart.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/print_columns.h"
#include "fw/result_lister.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/input_row_guide.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "graphs/axes_state.h"
#include "graphs/curve_key.h"
#include "graphs/curves.h"
#include "graphs/loglog_axes.h"
#include "svc/services.h"

namespace coil_spring_chart {
namespace {

namespace names = fw::names;

constexpr float kLinePen = .9002f;  // red, width 2
constexpr float kMarkPen = 0;       // black
// The key of the lines: right of the chart, under the heading 線径, two
// columns when the lines are more than one holds.
constexpr double kKeyX = 177, kKeyY = 42, kKeyColumn = 13.5;
constexpr int kKeyRows = 40;

float rowValue(int i) {
    pm::Control* b = Form1.find(names::txtInp, i);
    return fw::boxValue(b);
}

ChartInputs readInputs() {
    return ChartInputs{rowValue(1), rowValue(2), rowValue(3), rowValue(4), rowValue(5), jZAI / 2};
}

// The first row whose value the chart cannot take, or 0.
int firstUnusableRow(const ChartInputs& in) {
    const float values[] = {in.St, in.D, in.Fmin, in.Fmax, in.Nmax};
    for (int i = 1; i <= 5; ++i)
        if (!usableValue(values[i - 1])) return i;
    return 0;
}

// Refused as Enter refuses it: the row gets the focus and its message.
void refuseRow(int i) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::refuseAsTyped(i, rowValue(i));
}

void toResultTable(const ChartResult& r) {
    int i = 0;
    for (const ChartLine& l : r.lines) {
        if (i + 1 >= fw::R_.lastRow()) break;
        ++i;
        const float row[] = {static_cast<float>(l.wireRow), l.d, l.Sa, l.nUp, l.nLow, l.fUp, l.fLow};
        for (int j = 0; j < 7; ++j) fw::R_(i, j) = row[j];
    }
    fw::Ri_MAX = static_cast<int16_t>(i);
    fw::R_(0, 0) = static_cast<float>(i);
}

std::string chartTitle(const ChartInputs& in) {
    return "ｽﾄ-ﾛ-ｸ =" + fw::NumText(in.St) + " (mm)  ｺｲﾙ径 =" + fw::NumText(in.D) + " (mm) の 時の ばね の 力 (kgf)";
}

void drawChart(const ChartInputs& in, float Nlow) {
    graphs::Grid_LL(20, 180, 0, 145, Nlow, turnsAxisEnd(Nlow, in.Nmax), in.Fmin, in.Fmax, "有効 巻き数",
                    chartTitle(in));
    // Up to dozens of parallel lines a few millimetres apart, many ending
    // together on the lowest force: labels beside them would need leaders
    // across their neighbours. Each line carries its number mid-way (drawn
    // after all of them) and the key right of the chart, under the heading
    // 線径, names its wire.
    for (int i = 1; i <= fw::Ri_MAX; ++i)
        graphs::Grid_LL_Line(kLinePen, fw::R_(i, 3), fw::R_(i, 5), fw::R_(i, 4), fw::R_(i, 6));
    std::vector<graphs::KeyEntry> key;
    graphs::LineMarks marks;
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        const std::string mark = fw::trimSpaces(fw::NumText(static_cast<float>(i)));
        marks.Grid_LL_Line(kMarkPen, fw::R_(i, 3), fw::R_(i, 5), fw::R_(i, 4), fw::R_(i, 6), mark);
        key.push_back({kMarkPen, mark, "d =" + fw::NumText(fw::R_(i, 1))});
    }
    graphs::curveKey(kKeyX, kKeyY, 8, "", key, kKeyRows, kKeyColumn);
    // The lines stop where the wire would be overstressed: say so, under
    // the note on Smax.
    fw::Moji_XY(0, 96, 180, -10, "線 は 応力 が 最大許容応力 以下 の 範囲");
}

// clang-format off
constexpr fw::PrintColumn kColumns[] = {
    {},
    {{"  d"},  4, 8, .997f},
    {{"Smax"}, 1, 8, .899f},
    // Room for a count of 9.57 turns and its rule.
    {{"Nmin"}, 2, 8, .899f},
    // Room for a fraction after the widest whole count (1000 turns).
    {{"Nmax"}, 5, 8, .899f},
};
// clang-format on

}  // namespace

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    if (jZAI <= 1) {
        fw::Msg_1("jZAI", static_cast<float>(jZAI), "");
        // The click on SWPA calculates with it.
        if (pm::Control* o = Form1.find("optZAI", 1)) o->setValue(1);
        if (jZAI <= 1) jZAI = 2;
        return;
    }
    const ChartInputs in = readInputs();
    // Not through the next-step routine: that one calculates again.
    if (const int row = firstUnusableRow(in); row != 0) {
        refuseRow(row);
        return;
    }
    const ChartResult r = chartLines(in);
    // Refused before the page is cleared: the last chart stays, and the
    // focus goes back to the value to correct.
    const ChartRefusal refused = refusal(in, r);
    if (refused != ChartRefusal::Ok) {
        const bool range = refused == ChartRefusal::ForceRange;
        svc::services().msgBox(range ? kForceRangeRefused : kStrokeRefused, svc::kOkOnly, "Private Sub Calc");
        if (pm::Control* b = Form1.find(names::txtInp, range ? 3 : 1)) Form1.setFocus(*b);
        return;
    }
    fw::Cls_Use_Pub(Form1);
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(false);
    toResultTable(r);
    Print_R(0);
    drawChart(in, r.Nlow);
    Sousa("Calc");
    ++fw::nCALC;
}

void Print_R(int adopt) {
    if (fw::Ri_MAX <= 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    fw::Print_R(fw::ResultListing{
        .x0 = 215, .y0 = 0, .columns = 4, .rulesEveryFive = true, .columnSet = kColumns, .adoptButtons = adopt != 0});
    fw::Moji_XY(0.1f, 178, 34, -10, "線径");
    fw::Moji_XY(0, 96, 176, -10, "最大許容応力 = 0.35 * 引っ張り強さ で 計算");
}

}  // namespace coil_spring_chart
