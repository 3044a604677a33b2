/*
 * Draws the graph page from the rows that the last family choice left in fw::R_. Draw_Graph lays
 * out the log-log axes, reserves the space of the lines, then draws one line per size with a label
 * at its upper end; rowPen, rowLabel and rowLeader settle how each row looks. The page's Back
 * command returns to Form1 and clears the beam-kind buttons. Nothing is recalculated here, so a
 * family must have been listed first.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "gravity_droop_chart.h"

namespace gravity_droop_chart {
namespace graph {

using pm::ControlKind;

// The values equal the optZAI indexes, and so ZAI; a new family has to keep both in step.
enum Family { kAngle = 1, kChannel, kHsection, kRoundBar, kSgp, kSch80, kSch160, kSquarePipe, kRectPipe };

struct Leader {
    float length = 3;
    float angle = 60;
};

// A leader that differs from the default: on family `zai`'s graph of beam
// kind `hari`, row `row`.
struct LeaderRule {
    // The row is a position in the listed table, not a size. Row 7 of the H-sections is the 300
    // height, so a change in which sizes are listed moves these rules onto other sizes.
    int zai, hari, row;
    Leader leader;
};
// clang-format off
constexpr LeaderRule kLeaders[] = {
    {kAngle, 1, 6, {8, 60}}, {kAngle, 1, 8, {8, 60}}, {kAngle, 1, 10, {8, 60}}, {kAngle, 1, 12, {8, 60}},
    {kHsection, 1, 2, {8, 60}}, {kHsection, 1, 5, {8, 60}}, {kHsection, 1, 9, {8, 60}},
    {kHsection, 1, 4, {13, 60}}, {kHsection, 1, 8, {13, 60}},
    {kHsection, 1, 7, {21, -60}}, {kHsection, 1, 11, {8, -60}},
    {kHsection, 2, 2, {8, 60}}, {kHsection, 2, 4, {8, 60}}, {kHsection, 2, 6, {8, 60}},
    {kHsection, 2, 8, {3, -60}}, {kHsection, 2, 9, {3, -60}}, {kHsection, 2, 10, {3, -60}}, {kHsection, 2, 11, {3, -60}},
    {kRoundBar, 1, 4, {13, 60}}, {kRoundBar, 1, 8, {13, 60}}, {kRoundBar, 1, 5, {8, 60}}, {kRoundBar, 1, 9, {8, 60}},
    {kRoundBar, 1, 7, {21, -60}}, {kRoundBar, 1, 11, {8, -60}},
    {kSgp, 1, 10, {8, 60}}, {kSgp, 1, 12, {8, 60}},
    {kSch80, 1, 10, {8, 60}}, {kSch80, 1, 12, {8, 60}},
    {kSch160, 1, 10, {8, 60}}, {kSch160, 1, 12, {8, 60}},
    {kRectPipe, 1, 2, {3, 120}}, {kRectPipe, 1, 3, {8, 60}}, {kRectPipe, 1, 5, {8, 60}},
    {kRectPipe, 1, 7, {3, -60}}, {kRectPipe, 1, 8, {3, -60}}, {kRectPipe, 1, 9, {3, -60}}, {kRectPipe, 1, 10, {3, -60}},
    {kRectPipe, 1, 11, {3, -60}}, {kRectPipe, 1, 12, {3, -60}}, {kRectPipe, 1, 13, {3, -60}},
};
// clang-format on

// The note under the graph for the families whose designation has more than
// one dimension; empty for round bars and pipes.
std::string noteOf(int zai) {
    const char* head = nullptr;
    switch (zai) {
        case kAngle: head = "ｱﾝｸﾞﾙ の 呼び は  H * T  ですが T"; break;
        case kChannel: head = "ﾁｬﾝﾈﾙ の 呼び は  H * B * T  ですが B T"; break;
        case kHsection: head = "H 形鋼 の 呼び は  H * B * T1 * T2  ですが B T1 T2"; break;
        case kSquarePipe: head = "角 ﾊﾟｲﾌﾟ の 呼び は  H * T ですが T"; break;
        case kRectPipe: head = "矩形 ﾊﾟｲﾌﾟ の 呼び は  H * B * T  ですが B T"; break;
        default: return "";
    }
    // Each head stops at the dimensions left out of the labels, so that this one ending completes
    // the sentence for all five families.
    return std::string(head) + " は ﾒﾆｭ-ﾊﾞ-の「戻る」を ｸﾘｯｸして下さい";
}

// Gives an empty string when the control is not found, so a missing button costs the chart its
// title but not the drawing.
std::string caption(std::string_view name, int index) {
    pm::Control* c = Form1.find(name, index);
    return c ? c->text() : std::string();
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form2");
    fw::addFrameworkControls(p, {.guidesVisible = false});
    auto& rem = p.add(ControlKind::Label, fw::names::lblRem);
    rem.setAutoSize(true);
    rem.setTransparent(true);
    rem.move(52, 170);
    // Stays hidden until Draw_Graph has a note for the family.
    rem.setVisible(false);
    static const char* const menu[] = {".", "        <--- 戻る", "     印刷 ", "     終了"};
    fw::addMenu(p, fw::names::mnu_Form2, menu);
}

void load(int) {
    fw::setGuidance(Form2, false);
    fw::PubObj = &Form2;
    Form2.show();
    Form2.setCaption(fw::Pro_Date + "  " + fw::Author_Lbl + "     " + fw::Pro_Name + "     " + "Form2" +
                     std::string(20, ' '));
    fw::Sousa_Hide_7();
}

// Back: the page unloaded, Form1 current again with both graph kinds free.
void back() {
    fw::backToMainForm(Form2);
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* o = Form1.find("optHari", k)) o->setValue(0);
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", load);
    fw::onSecondaryMenu(p, fw::names::mnu_Form2, {.back = back});
}

}  // namespace graph

pm::Page Form2("Form2", graph::designWithHandlers);

// The first 20 rows cycle through three pens so that neighbouring lines differ: rows 1, 4, 7 share
// one, rows 2, 5, 8 the next. Row 19 still gets the first pen, but row 22, which would also fall
// on it, gets the last one like every row after 20.
float rowPen(int row) {
    if (row <= 20 && (row - 1) % 3 == 0) return .9001f;
    if (row <= 20 && (row - 1) % 3 == 1) return .0902f;
    return .0091f;
}

// Just the first label spells out what the number means; the others carry the bare size to save
// room. Round bars starting at 10 and 20 read "直径 D =10" and then "20".
std::string rowLabel(int zai, int row) {
    const std::string value = fw::NumText(fw::R_(row, 0));
    if (row != 1) return value;
    if (zai == graph::kRoundBar) return "直径 D =" + value;
    if (zai == graph::kSgp || zai == graph::kSch80 || zai == graph::kSch160) return "呼び" + value + "(A)";
    return "呼び H =" + value;
}

// Starts from the default, 3 mm at 60 degrees or at 120 for row 1, and lets a matching rule
// replace both values. H-sections as cantilevers get 21 and -60 on row 7, while row 3 has no rule
// and keeps 3 and 60. If two rules matched, the later one would win.
void rowLeader(int zai, int hari, int row, float& length, float& angle) {
    graph::Leader l{3, row == 1 ? 120.0f : 60.0f};
    for (const graph::LeaderRule& r : graph::kLeaders)
        if (r.zai == zai && r.hari == hari && r.row == row) l = r.leader;
    length = l.length;
    angle = l.angle;
}

void Draw_Graph(int hari) {
    // Leaves before Hari or the page is touched when the kind is out of range or no family is
    // listed.
    if (hari < 1 || hari > 2 || fw::Ri_MAX <= 0) return;
    Hari = static_cast<int16_t>(hari);
    // Needed on each call, even with the page open, because a family click in between points
    // fw::PubObj back at Form1.
    fw::PubObj = &Form2;
    Form2.show();
    // A graph chosen while the page is still open replaces the one shown.
    Form2.cls();
    // A note from the previous graph has to go here: for round bars and pipes noteOf is empty, and
    // the block at the end then leaves the label alone.
    if (pm::Control* rem = Form2.find(fw::names::lblRem)) rem->setVisible(false);
    const float cap = lengthCap(ZAI);
    fw::Moji_XY(-1, 25, 7, -11, graph::caption("optZAI", ZAI));
    // First of the three columns of the beam kind: the length at 1 mm, the longest length charted,
    // and the deflection at that length.
    const int c = hari == 1 ? 3 : 6;
    // The length range starts at row 1's 1 mm length, which suits the other rows as long as the
    // first row has the shortest one.
    graphs::Grid_LL(10, 195, 5, 170, fw::R_(1, c), cap, kD1, kD2, "長さ (m)",
                    hari == 1 ? "片持ち梁 先端 たわみ (mm)" : "両端支持梁 中央 たわみ (mm)");
    // The labels over the chart's top edge keep off each other's leaders
    // and the lines: from the frame's left to the window's frame line, under
    // the printout's header.
    graphs::LabelPlacer labels({graphs::Waku_X1, 4.5, 200, graphs::Gy0});
    labels.keepOffTexts();
    labels.keepOffRules();
    // All lines and their end points are reserved before the first label is placed; in a single
    // pass, row 1's label could land on the line of row 2.
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        labels.keepClear(fw::R_(i, c), kD1, fw::R_(i, c + 1), fw::R_(i, c + 2));
        labels.keepClear(fw::R_(i, c + 1), fw::R_(i, c + 2));
    }
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        // Deflection grows with the fourth power of length, so two points give the whole line on
        // log-log axes. A row whose 200 mm length exceeds the cap ends at the cap instead, with
        // its smaller deflection there.
        graphs::Grid_LL_Line(rowPen(i), fw::R_(i, c), kD1, fw::R_(i, c + 1), fw::R_(i, c + 2));
        float length = 0, angle = 0;
        rowLeader(ZAI, hari, i, length, angle);
        labels.Grid_LL_M(fw::R_(i, c + 1), fw::R_(i, c + 2), length, angle, rowLabel(ZAI, i));
    }
    const std::string note = graph::noteOf(ZAI);
    if (!note.empty()) {
        if (pm::Control* rem = Form2.find(fw::names::lblRem)) {
            // The longest note ends left of the frame line.
            rem->move(52, 170);
            rem->setText(note);
            rem->setVisible(true);
        }
    }
}

}  // namespace gravity_droop_chart
