#pragma once
#include <string>
#include <vector>

#include "fw/table.h"

// A page of four graphs over the crank angle (0..360 degrees) drawn from a
// crank drive's angle table (column 1 the angle) on the graph window.
namespace crank_tables {

// Pen codes of the curves.
inline constexpr float kRed = .9001f, kBlue = .0091f, kMagenta = .9091f, kBlack = .0001f;

// One curve: a source column in a pen colour.
struct GraphCurve {
    int column = 0;
    float pen = kRed;
};

// A labelled marker at a source row of a column: a leader `leader` mm long
// at `angle` degrees and the text at its end.
struct GraphMarker {
    int column = 0;
    int row = 1;
    float leader = 3, angle = 60;
    std::string text{};
};

// One graph: its frame from (x0, y0) (mm from the left, upwards from page
// y 180) `width` by `height`, its value range over the range columns, its
// curves and their markers (drawn after the curves), and its title.
struct Graph {
    float x0 = 10, y0 = 0, width = 90, height = 87;
    std::vector<int> rangeColumns{};
    std::vector<GraphCurve> curves{};
    // Rows the curves leave out at the end (1: the last point not joined).
    int rowsLeftOut = 0;
    std::vector<GraphMarker> markers{};
    std::string title{};
};

// The range of a graph over source rows 1..rows: the least and largest
// value of its range columns; the top lies 5 % of the largest value's size
// above it, so a negative largest value stays inside the graph.
struct GraphRange {
    float least = 0, top = 0;
};
GraphRange graphRange(const fw::Table2<float>& source, int rows, const Graph& graph);

// Draws the graphs in order on PubObj (cleared first): each its axes
// (Grid_0, X "クランク角度(deg)"), curves and markers. `rows` is cut to the
// source's rows; none: nothing is drawn.
void drawGraphPage(const fw::Table2<float>& source, int rows, const std::vector<Graph>& graphs);

}  // namespace crank_tables
