/*
 * Draws the load-deflection chart of the series chosen in optTYP. Calc_Tawami clears the page,
 * scales the axes by the table's last row, lets drawCurve draw each row, and then has markCurves
 * add the numbers and the key. Markers are placed with the origin and scale in graphs::Gx0, Gkx,
 * Gy0 and Gky, so the axes have to be set up before the curves.
 */
#include <string>
#include <vector>

#include "disc_spring_chart.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
#include "graphs/curve_key.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "graphs/markers.h"

namespace disc_spring_chart {
namespace {

namespace names = fw::names;

constexpr float kMarkerPen = .07f;  // green

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

// Light is the fallback, also when the heavy option is not found.
Series selectedSeries() {
    pm::Control* heavy = Form1.find("optTYP", 2);
    return heavy && heavy->value() != 0 ? Series::Heavy : Series::Light;
}

// The key of the curves: right of the chart, short of the frame line.
constexpr double kKeyX = 166, kKeyY = 27, kKeyColumn = 0;

// A curve and its 75 % marker.
void drawCurve(Series s, const fw::Table2<float>& t, int i) {
    const std::vector<Point> curve = discCurve(t, i);
    if (curve.empty()) return;
    // The points travel in the shared table fw::E_, in rows from 1 with the deflection in column 1
    // and the load in column 2. Ei_MAX and E_(0, 0) both carry the count, here 21.
    fw::Ei_MAX = static_cast<int16_t>(curve.size());
    for (std::size_t k = 0; k < curve.size(); ++k) {
        fw::E_(static_cast<int>(k) + 1, 1) = curve[k].delta;
        fw::E_(static_cast<int>(k) + 1, 2) = curve[k].F;
    }
    fw::E_(0, 0) = static_cast<float>(curve.size());
    graphs::Grid_D_Line_E(curvePen(s, t, i));
    // The 75 % point falls between two samples, so its load comes from discLoad: with h = 2.8 the
    // marker stands at 2.1, the nearest sample at 2.1025.
    const float delta75 = 0.75f * curve.back().delta;
    const float ko = drawing::Ko == 0 ? 1 : drawing::Ko;
    fw::Circle_Arc(kMarkerPen, graphs::Gx0 + graphs::Gkx * delta75, graphs::Gy0 + graphs::Gky * discLoad(t, i, delta75),
                   ko, 0, 0);
}

// Up to fifteen curves from one corner, a few millimetres apart at their
// ends: labels beside them would need leaders across their neighbours.
// Each curve carries its number, drawn after all curves, clear of the 75 %
// markers, and the key right of the chart names its size.
void markCurves(Series s, const fw::Table2<float>& t, int first, int last) {
    graphs::LineMarks marks;
    const float ko = drawing::Ko == 0 ? 1 : drawing::Ko;
    // A first pass reserves the place of every marker, so that the number of an early curve also
    // keeps off the markers of later ones.
    for (int i = first; i <= last; ++i) {
        const std::vector<Point> curve = discCurve(t, i);
        if (curve.empty()) continue;
        const float delta75 = 0.75f * curve.back().delta;
        const double x = graphs::Gx0 + graphs::Gkx * delta75, y = graphs::Gy0 + graphs::Gky * discLoad(t, i, delta75);
        marks.keepClear(x - ko, y - ko, x + ko, y + ko);
    }
    std::vector<graphs::KeyEntry> key;
    for (int i = first; i <= last; ++i) {
        const std::vector<Point> curve = discCurve(t, i);
        if (curve.empty()) continue;
        std::vector<graphs::LineMarks::DataPoint> points;
        for (const Point& p : curve) points.push_back({p.delta, p.F});
        // The number is the place in the key, not the table row: row 9 gets 1, and a skipped empty
        // curve leaves no gap.
        const std::string mark = fw::trimSpaces(fw::NumText(static_cast<float>(key.size() + 1)));
        marks.Grid_D_Curve(curvePen(s, t, i), points, mark);
        key.push_back({curvePen(s, t, i), mark, curveLabel(t, i)});
    }
    graphs::curveKey(kKeyX, kKeyY, 8, "", key, static_cast<int>(key.size()), kKeyColumn);
}

}  // namespace

void Calc_Tawami() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    Cls_Sara();
    show(names::cmdCalc, false);
    // Has to follow Cls_Sara, which hides this button.
    show(names::cmdPause, true);
    const Series s = selectedSeries();
    const fw::Table2<float>& t = seriesTable(s);
    const int n = static_cast<int>(t(0, 0));
    // A table that ends before the first charted row gets no axes or curves, yet the captions
    // below are still drawn and the run is counted.
    if (n >= kFirstRow) {
        // The last row alone sets both axis ends, for the light series 2.8 mm and about 1637 kgf.
        const float hMax = fullDeflection(t, n);
        graphs::Grid_0(10, 170, 0, 160, 0, hMax, 0, discLoad(t, n, hMax), "たわみ (mm)", "荷重 (kgf)");
        for (int i = kFirstRow; i <= n; ++i) drawCurve(s, t, i);
        markCurves(s, t, kFirstRow, n);
    }
    fw::Ei_MAX = 0;
    fw::Moji_XY(0, 66, 11, 11, "さらばね の 荷重とたわみ");
    fw::Moji_XY(0, 66, 16, 11, "呼び (無負荷時 内径 x 外径)");
    fw::Moji_XY(2, 66, 21, 10, "○ は 75 % たわみ の時の座標");
    Sousa("End");
    ++fw::nCALC;
    show(names::cmdPause, false);
    show(names::lblPause, false);
}

}  // namespace disc_spring_chart
