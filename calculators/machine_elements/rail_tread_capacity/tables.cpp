#include <string>
#include <utility>
#include <vector>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/curve_key.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "rail_rating.h"
#include "rail_tread_capacity.h"
#include "svc/services.h"

namespace rail_tread_capacity {

namespace {

namespace names = fw::names;

constexpr float kTableX = 20, kTableY = 70;
constexpr int kTablesSteps = 13;
// The keys of the graphs' lines, under their axis titles.
constexpr double kKeyX = 112, kKeyY = 179, kKeyColumn = 14;
constexpr double kStressKeyX = 18;

// The wheel diameters of the load graph and the colour code of each line.
struct Diameter {
    float D, code;
};
constexpr Diameter kDiameters[] = {{20, 0},     {30, 0.9f},   {40, 0.09f},   {50, 0.009f},  {75, 0.909f}, {100, 0},
                                   {150, 0.9f}, {200, 0.09f}, {250, 0.009f}, {300, 0.909f}, {400, 0},     {500, 0.9f}};

// Where a line's mark stands on the stress axis: mid-line, but lower for
// the large wheels, whose lines run into the top of the graph.
float labelStress(const Diameter& d, const LoadLine& l) {
    if (d.D == 250) return 85;
    if (d.D == 300) return 65;
    if (d.D == 400) return 45;
    if (d.D == 500) return 35;
    return (l.Sc1 + l.Sc2) / 2;
}

void showAdoptButtons() {
    if (pm::Control* use = Form1.find(names::lblUse)) {
        use->move(kTableX - 8, kTableY + 5);
        use->setVisible(true);
    }
    for (int i = 1; i <= fw::Ri_MAX && i <= 50; ++i)
        if (pm::Control* o = Form1.find(names::optUse, i)) {
            o->move(kTableX - 6, fw::Row_Y(i));
            o->setVisible(true);
        }
}

// Stress against rail hardness, one curve per wheel hardness.
void stressGraph() {
    graphs::Grid_0(5, 100, 0, 130, 100, 700, 30, 200, "レール 硬度 (HB)", "Sc 許容面圧 (kgf/mm^2)");
    for (int i = 0; i <= kTablesSteps + 1; ++i)
        for (int j = 0; j <= kTablesSteps + 1; ++j) fw::O_(i, j) = fw::R_(i, j);
    // Twelve parallel lines, their labels' leaders and white grounds in the
    // grid's way: as on the load graph, each line carries its number and
    // the key under the graph names its wheel hardness.
    std::vector<std::vector<graphs::LineMarks::DataPoint>> lines;
    std::vector<graphs::KeyEntry> key;
    for (int j = 2; j <= kTablesSteps; ++j) {
        int first = 0, last = 0;
        for (int i = 1; i <= kTablesSteps + 1; ++i)
            if (fw::O_(i, j) != 0) {
                if (first == 0) first = i;
                last = i;
            }
        if (first == 0) continue;
        graphs::Grid_D_Line_O(0.9f, j, first, last);
        std::vector<graphs::LineMarks::DataPoint> points;
        for (int i = first; i <= last; ++i) points.push_back({fw::O_(i, 0), fw::O_(i, j)});
        lines.push_back(std::move(points));
        key.push_back({0.9f, fw::trimSpaces(fw::NumText(static_cast<float>(key.size() + 1))),
                       fw::trimSpaces(fw::Head_Txt(1, j))});
    }
    // The numbers after every line, so that none runs through one.
    graphs::LineMarks marks;
    for (std::size_t k = 0; k < lines.size(); ++k) marks.Grid_D_Curve(0.9f, lines[k], key[k].mark);
    graphs::curveKey(kStressKeyX, kKeyY, 8, "ﾎｲｰﾙ 硬度 Hw (HB)", key, 2, kKeyColumn);
}

// Allowable load per 10 mm of contact width against stress, one line per
// wheel diameter.
void loadGraph() {
    // 2.5 mm taller than the stress graph beside it: a decade of 55 mm put
    // the labels .8 and .9 (size 8, 2.82 mm high) 2.81 mm apart; 56.25 mm
    // parts them, the title still under the converter graph's "HRC".
    graphs::Grid_LL(100, 200, 0, 132.5f, 30, 200, 0.1f, 10, "Sc 許容面圧 (kgf/mm^2)",
                    "許容荷重 (ton) / ﾎｲｰﾙ有効接触巾 10(mm)");
    // Twelve lines a few millimetres apart: labels beside them would need
    // leaders across their neighbours. Each line carries its number, drawn
    // after all of them, and the key under the graph names its diameter.
    for (const Diameter& d : kDiameters) {
        const LoadLine l = loadLine(d.D);
        graphs::Grid_LL_Line(d.code, l.Sc1, l.L1, l.Sc2, l.L2);
    }
    std::vector<graphs::KeyEntry> key;
    for (const Diameter& d : kDiameters) {
        const LoadLine l = loadLine(d.D);
        const float Sc = labelStress(d, l);
        const std::string mark = fw::trimSpaces(fw::NumText(static_cast<float>(key.size() + 1)));
        graphs::Grid_LL_Mark(d.code, Sc, loadPer10mm(d.D, Sc), mark);
        key.push_back({d.code, mark, fw::trimSpaces(fw::NumText(d.D))});
    }
    graphs::curveKey(kKeyX, kKeyY, 8, "ﾎｲｰﾙ 直径 D (mm)", key, 2, kKeyColumn);
}

struct Rail {
    const char* name;
    float strength, hardness;
};
constexpr Rail kRails[] = {
    {"旧JIS 30,37kg", 70, 210}, {"旧JIS 50kg   ", 75, 225}, {"旧JIS 40N,50N", 80, 240}, {"SS400        ", 41, 120}};

}  // namespace

void Print_R(int p) {
    if (fw::Ri_MAX == 0 && fw::R_(0, 0) == 0) {
        svc::services().msgBox(std::string("ﾌﾟﾘﾝﾄする結果がありません") + "\r\r" + "Ri_MAX = 0 And R_(0, 0) = 0",
                               svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    for (int j = 0; j <= kTablesSteps; ++j) {
        fw::Col_Width(j) = 5;
        fw::Col_Keta(j) = 0;
    }
    for (int i = 1; i <= kTablesSteps; ++i)
        for (int j = 0; j <= kTablesSteps; ++j) fw::O_(i, j) = fw::R_(i, j);
    fw::Row_Space(6) = 0.5f;
    fw::Row_Space(11) = 0.5f;
    fw::PrintJL_2(kTableX, kTableY, -10, 0, 1, -1, kTablesSteps, -kTablesSteps);
    for (int k = 1; k <= kTablesSteps; ++k)
        fw::Moji_XY(0, fw::Col_X(0) + 1 + 9 * static_cast<float>(k), kTableY - 7, 10,
                    fw::NumText(static_cast<float>(k)));
    // Wheel hardness runs along the columns, rail hardness down the rows.
    fw::Moji_XY(1, fw::Col_X(6) + 0.5f, kTableY - 2, 10, "Hw");
    fw::Moji_XY(1, kTableX + 3, kTableY + 3, 10, "Hr");
    fw::LineX(0.333f, fw::Col_X(0), kTableY - 5, fw::Col_X(kTablesSteps + 1));
    fw::LineY(0.333f, fw::Col_X(0), kTableY, kTableY - 5);
    fw::LineY(0.333f, fw::Col_X(kTablesSteps + 1), kTableY, kTableY - 5);
    fw::Row_Flag_Clr();
    if (p != 0) showAdoptButtons();
}

void optUse_Click(int i) {
    if (i < 1 || i > fw::Ri_MAX) return;
    Use_Row = i;
    fw::Row_Under(i) = 1;
    fw::Row_Color(i) = 1;
    Sousa("optUse");
    Print_R(1);
}

void cmdDraw_Click() {
    fw::PubObj = &Form1;
    Cls_Page();
    Calc_Rail_Window();
    if (fw::Ri_MAX == 0) return;
    stressGraph();
    loadGraph();
}

void cmdData_Click() {
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::PubObj = &fw::Form2;
    for (int i = 1; i <= 4; ++i) {
        fw::O_Txt(i, 1) = kRails[i - 1].name;
        fw::O_(i, 2) = kRails[i - 1].strength;
        fw::O_(i, 3) = kRails[i - 1].hardness;
    }
    const char* const heads[3][2] = {{"レール  ", "        "}, {"引張強さ", "kgf/mm^2"}, {"硬度    ", "HB      "}};
    const int16_t widths[] = {16, 10, 5};
    for (int j = 1; j <= 3; ++j) {
        fw::Col_Keta(j) = j == 1 ? -1 : 0;
        fw::Col_Width(j) = widths[j - 1];
        fw::Head_Txt(1, j) = heads[j - 1][0];
        fw::Head_Txt(2, j) = heads[j - 1][1];
    }
    fw::Head_Color(1) = 3;
    fw::Row_Space(4) = 0.5f;
    fw::Row_Color(4) = 1;
    fw::PrintJL_2(20, 30, -10, 0, 2, -1, 4, 3);
    fw::Head_Txt(2, 2) = "";
    fw::Head_Txt(2, 3) = "";
    for (int i = 1; i <= 4; ++i)
        if (pm::Control* l = fw::Form2.find(names::lblRes, i)) l->setText("");
}

}  // namespace rail_tread_capacity
