#include "crank_tables/graph_page.h"

#include <algorithm>
#include <cmath>

#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/linear_axes.h"
#include "graphs/markers.h"
#include "pm/page.h"

namespace crank_tables {
namespace {

constexpr float kLastAngle = 360;
constexpr float kStartLeast = 1e11f, kStartLargest = -1e11f;

// The curve through rows 1..rows of a column, through E_.
void drawCurve(const fw::Table2<float>& source, int rows, const GraphCurve& curve) {
    if (rows < 1) return;
    for (int i = 1; i <= rows; ++i) {
        fw::E_(i, 1) = source(i, 1);
        fw::E_(i, 2) = source(i, curve.column);
    }
    fw::Ei_MAX = static_cast<int16_t>(rows);
    graphs::Grid_D_Line_E(curve.pen);
    fw::Ei_MAX = 0;
}

// The Y tick labels may stand this far left of a graph's frame: the page
// edge for the left column of graphs, the plot area of the graph beside it
// for the right column.
constexpr float kLabelReach = 6;

// A marker's leader rises at its angle unless its point lies in the top
// part of the range: there its label would stand on the graph's title, so
// the leader falls at the mirrored angle.
float markerAngle(const GraphMarker& m, float y, const GraphRange& range) {
    constexpr float kTopPart = .85f;
    const float at = (y - range.least) / (range.top - range.least);
    const bool rises = std::sin(m.angle * 3.14159265f / 180) > 0;
    return rises && at > kTopPart ? -m.angle : m.angle;
}

void drawGraph(const fw::Table2<float>& source, int rows, const Graph& g) {
    const GraphRange range = graphRange(source, rows, g);
    // Labels of long numbers would run further: the frame's left edge moves
    // right by the overrun, its right edge stays.
    const double labelLeft = graphs::Grid_0_YLabelLeft(g.x0, g.y0, g.y0 + g.height, range.least, range.top);
    const float shift = static_cast<float>(std::max(0.0, (g.x0 - kLabelReach) - labelLeft));
    graphs::Grid_0(g.x0 + shift, g.x0 + g.width, g.y0, g.y0 + g.height, 0, kLastAngle, range.least, range.top,
                   "クランク角度(deg)", g.title);
    const int curveRows = rows - g.rowsLeftOut;
    for (const GraphCurve& c : g.curves) drawCurve(source, curveRows, c);
    if (g.markers.empty()) return;
    // The markers' labels keep their leaders and texts off the other
    // curves of the graph, which cross each other where the labels point.
    graphs::LabelPlacer placer(graphs::frameRoom(), graphs::LabelPlacer::Scale::Linear);
    for (const GraphCurve& c : g.curves)
        for (int i = 1; i < curveRows; ++i)
            placer.keepClear(source(i, 1), source(i, c.column), source(i + 1, 1), source(i + 1, c.column));
    placer.keepOffTexts();
    for (const GraphMarker& m : g.markers)
        if (m.row >= 1 && m.row <= rows) {
            const float y = source(m.row, m.column);
            placer.Grid_D_M(source(m.row, 1), y, m.leader, markerAngle(m, y, range), m.text);
        }
}

}  // namespace

GraphRange graphRange(const fw::Table2<float>& source, int rows, const Graph& graph) {
    float least = kStartLeast, largest = kStartLargest;
    for (int i = 1; i <= rows; ++i)
        for (int j : graph.rangeColumns) {
            const float v = source(i, j);
            if (!std::isfinite(v)) continue;
            least = std::min(least, v);
            largest = std::max(largest, v);
        }
    if (least > largest) return {};
    const float top = largest + .05f * std::fabs(largest);
    // A flat curve (a load of zero all round) still needs a range to scale
    // its axis by: without one the graph's points lie at infinity. So does
    // a range too small for the axis steps to resolve (values of 1E-38 from
    // the least inputs): it is drawn as the flat curve it is for any use.
    constexpr float kLeastSpan = 1e-30f;
    if (!(top - least > kLeastSpan))
        return {least, least + (std::fabs(least) <= kLeastSpan ? 1 : .1f * std::fabs(least))};
    return {least, top};
}

void drawGraphPage(const fw::Table2<float>& source, int rows, const std::vector<Graph>& graphs) {
    rows = std::min(rows, source.lastRow());
    if (fw::PubObj) fw::PubObj->cls();
    if (rows < 1) return;
    for (const Graph& g : graphs) drawGraph(source, rows, g);
}

}  // namespace crank_tables
