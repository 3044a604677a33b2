/*
 * Turns six steel catalogs into series of height, Ix per mass and Zx per mass, and draws them as
 * curves on log-log axes. Calc has to run before a chart: it fills three D_ columns for each
 * family, puts the row counts in row 0 and leaves the extremes in Range. showGraph does not
 * recalculate; it clears the page, swaps the two chart buttons and has drawChart plot one of the
 * two ratio columns from what Calc left.
 */
#include <algorithm>
#include <array>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "profile_efficiency_chart.h"

namespace profile_efficiency_chart {

Ranges Range;
// Seconds; the same value as the display-time bar's start position, 15 tenths.
float T_Wait = 1.5f;

namespace {

namespace names = fw::names;

// The bases lie 5 apart and a family uses 3 columns, so the series cannot overlap: angles take 1
// to 3, channels 6 to 8, rectangular pipes 26 to 28.
struct Family {
    const catalogs::CatalogTable* table;
    int base;      // D_ columns base (H), base + 1 (Ix/Ww), base + 2 (Zx/Ww)
    float leastH;  // rows below it are left out
    const char* label;
    float pen;      // of the curve, before + .0002
    bool sideList;  // its rows also go into lblOOF
};
// clang-format off
const std::array<Family, 6> kFamilies{{
    {&catalogs::Angle_,  1,  40, "ｱﾝｸﾞﾙ",    .9f,   false},
    {&catalogs::Chan_,   6,  0,  "ﾁｬﾝﾈﾙ",    0,     false},
    {&catalogs::Hsteel_, 11, 0,  "H形鋼",     .009f, false},
    {&catalogs::Sgp_,    16, 40, "Sgp",       .909f, true},
    {&catalogs::PipeS_,  21, 0,  "角ﾊﾟｲﾌﾟ",  .99f,  false},
    {&catalogs::PipeC_,  26, 0,  "矩形ﾊﾟｲﾌﾟ", .09f,  false},
}};
// clang-format on
constexpr int kSquarePipeBase = 21;
// The caption offsets 30, 60 and 90 in takeFamily depend on this limit: a 31st row would write its
// H into label 31, which holds the mass of row 1.
constexpr int kSideListRows = 30;
// The last column whose row 0 Calc sets to zero; the families reach only column 28.
constexpr int kClearedColumns = 100;
const char* const kXTitle = "形鋼 断面 H (mm)";

void setCaption(int index, const std::string& text) {
    if (pm::Control* l = Form1.find(names::lblOOF, index)) l->setText(text);
}

void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// Rows of a family with H at least its least H, in catalog order; the
// catalog table is read only.
void takeFamily(const Family& f) {
    const catalogs::CatalogTable& T = *f.table;
    int i = 0;
    for (int r = 1; r <= catalogs::itemCount(T); ++r) {
        const float H = T(r, 1), Ww = T(r, 7), Ix = T(r, 8), Zx = T(r, 9);
        if (H < f.leastH) continue;
        // A row without mass has no ratio.
        if (!(Ww > 0)) continue;
        // Counts the rows taken, not the catalog rows, so the D_ rows run from 1 without gaps
        // however many sizes were left out.
        ++i;
        // The rounded ratios go into both the series and the ranges, so the axis limits enclose
        // the points as they are plotted. The side list rounds again from the catalog values, to 2
        // digits.
        const float IxW = fw::Pround_Sig(Ix / Ww, 3), ZxW = fw::Pround_Sig(Zx / Ww, 3);
        fw::D_(i, f.base) = H;
        fw::D_(i, f.base + 1) = IxW;
        fw::D_(i, f.base + 2) = ZxW;
        Range.Hmin = std::min(Range.Hmin, H);
        Range.Hmax = std::max(Range.Hmax, H);
        Range.IxMin = std::min(Range.IxMin, IxW);
        Range.IxMax = std::max(Range.IxMax, IxW);
        Range.ZxMin = std::min(Range.ZxMin, ZxW);
        Range.ZxMax = std::max(Range.ZxMax, ZxW);
        if (f.sideList && i <= kSideListRows) {
            setCaption(i, fw::NumText(H));
            setCaption(i + 30, fw::NumText(Ww));
            setCaption(i + 60, fw::NumText(fw::Pround_Sig(Ix / Ww, 2)));
            setCaption(i + 90, fw::NumText(fw::Pround_Sig(Zx / Ww, 2)));
        }
    }
    // The count stands over both ratio columns because drawChart reads it at base + offset. Row 0
    // of the H column keeps the zero from Calc.
    fw::D_(0, f.base + 1) = fw::D_(0, f.base + 2) = static_cast<float>(i);
    fw::D_Txt(1, f.base + 2) = f.label;
}

// The chart of Y column offset 1 (Ix / Ww) or 2 (Zx / Ww).
void drawChart(int offset, const char* yTitle, float Ymin, float Ymax, int squarePipeLabelRow) {
    graphs::Grid_LL(10, 185, 0, 160, Range.Hmin, Range.Hmax, Ymin, Ymax, kXTitle, yTitle);
    // Each family's label clear of the grid lines, the axis texts and every
    // family's curve, those drawn after it too.
    graphs::LabelPlacer labels(graphs::frameRoom());
    labels.keepOffTexts();
    labels.keepOffRules();
    for (const Family& f : kFamilies) {
        const int count = static_cast<int>(fw::D_(0, f.base + offset));
        // Row i is joined to row i - 1, so a family with a single row has no segment to keep clear
        // of.
        for (int i = 2; i <= count; ++i)
            labels.keepClear(fw::D_(i - 1, f.base), fw::D_(i - 1, f.base + offset), fw::D_(i, f.base),
                             fw::D_(i, f.base + offset));
    }
    for (const Family& f : kFamilies) {
        const int count = static_cast<int>(fw::D_(0, f.base + offset));
        if (count <= 0) continue;
        graphs::Grid_LL_Line_D(f.pen + .0002f, f.base, f.base + offset);
        const bool square = f.base == kSquarePipeBase;
        // A label sits at the last row of its curve, except for the square pipes, which take row 9
        // (Ix) or 6 (Zx) and the opposite direction, 120 instead of -60. The minimum keeps a short
        // series in range: with 7 rows, row 9 becomes row 7.
        const int row = square ? std::min(squarePipeLabelRow, count) : count;
        labels.Grid_LL_M(fw::D_(row, f.base), fw::D_(row, f.base + offset), 5, square ? 120.0f : -60.0f,
                         fw::D_Txt(1, f.base + 2));
    }
}

}  // namespace

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    fw::Cls_OOF(Form1);
    show(names::cmdCalc, -1, false);
    show(names::cmdPause, -1, true);
    fw::takeDisplayTime(T_Wait, fw::TimeLabel::Plain);
    // takeFamily only widens the ranges, so they must start afresh or a second run would keep the
    // earlier extremes.
    Range = Ranges{};
    for (int j = 0; j <= kClearedColumns; ++j) fw::D_(0, j) = 0;
    for (const Family& f : kFamilies) takeFamily(f);
    Sousa("Calc");
    ++fw::nCALC;
    show(names::cmdPause, -1, false);
}

void Graph_Ix() { drawChart(1, "Ix (cm^4) / Ww (kg/m)", Range.IxMin, Range.IxMax, 9); }

void Graph_Zx() { drawChart(2, "Zx (cm^3) / Ww (kg/m)", Range.ZxMin, Range.ZxMax, 6); }

void showGraph(int index) {
    // Other indexes are dropped here because 3 - index below finds the other button only for 1 and
    // 2: 1 gives 2, and 2 gives 1.
    if (index != 1 && index != 2) return;
    fw::PubObj = &Form1;
    Form1.cls();
    show("cmdGraph", index, false);
    show("cmdGraph", 3 - index, true);
    if (index == 1) {
        Sousa("Graph_1");
        Graph_Ix();
    } else {
        Sousa("Graph_2");
        Graph_Zx();
    }
}

}  // namespace profile_efficiency_chart
