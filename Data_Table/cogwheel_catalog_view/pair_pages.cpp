// The pair pages: centre distances of the stock gear pairs of one module by
// speed ratio, as a table and as a graph over the pinion teeth.
#include <algorithm>
#include <array>
#include <string>

#include "catalog_viewer/header_box.h"
#include "catalog_viewer/print_columns.h"
#include "cogwheel_catalog_view.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/helical_gear_catalog.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/linear_axes.h"
#include "graphs/markers.h"

namespace cogwheel_catalog_view {
namespace {

using catalog_viewer::PrintColumn;
using gears::NHG_Pair_;

constexpr float kPairY0 = 15;
constexpr int kRatios = 8;
constexpr int kEmptiedRows = 20;
constexpr float kMarkerPen = .9002f, kLinePen = 1.003f;
// How far left of a line's end a ratio label up to the left reaches: its
// leader, its shelf and a ratio of up to three characters.
constexpr double kLabelRoomLeft = 8;

// The rows of the pair table that belong to module K, and the ratio
// columns any of them uses.
struct Block {
    int first = 0, last = -1, columns = 0;
    int rows() const { return last - first + 1; }
};

Block blockOf(int K) {
    Block b;
    const int n = std::clamp(static_cast<int>(NHG_Pair_(0, 0)), 0, gears::kPairRows);
    const float m = moduleOf(K);
    for (int i = 1; i <= n; ++i) {
        if (NHG_Pair_(i, 0) != m) continue;
        if (b.first == 0) b.first = i;
        b.last = i;
        for (int j = 1; j <= kRatios; ++j)
            if (NHG_Pair_(i, j) != 0) b.columns = std::max(b.columns, j);
    }
    return b;
}

// Centre distance of the pair of row i, ratio column j: m (z1 + z2) / 2,
// z2 = ratio z1.
float centreDistance(int i, int j) {
    const float z1 = NHG_Pair_(i, j);
    const float z2 = NHG_Pair_(0, j) * z1;
    return NHG_Pair_(i, 0) * (z1 + z2) / 2;
}

struct Range {
    float min = 1000, max = 0;
    void take(float v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

void setPairColumns(int columns) {
    for (int j = 1; j <= columns; ++j) {
        const std::string ratio = fw::NumTextSigned(NHG_Pair_(0, j)) + " ";
        catalog_viewer::setPrintColumn(j, PrintColumn{{ratio}, 2, 8});
    }
    catalog_viewer::setPrintColumn(0, PrintColumn{{" m"}, 2, 6});
}

// Markers at every pair of the column, a straight line from its first to
// its last pair and the ratio at the last, placed by `labels` clear of the
// frame's edge, the axis numbers and the other ratios.
void plotRatio(graphs::LabelPlacer& labels, int j, int rows) {
    int first = 0, last = 0;
    for (int r = 1; r <= rows; ++r) {
        if (fw::O_(r, j) == 0) continue;
        graphs::Grid_D_Ten(kMarkerPen, fw::D_(r, j), fw::O_(r, j), 0.5f);
        if (first == 0) first = r;
        last = r;
    }
    if (last == 0) return;
    graphs::Grid_D_Line(kLinePen, fw::D_(first, j), fw::O_(first, j), fw::D_(last, j), fw::O_(last, j));
    const std::string ratio = fw::NumText(NHG_Pair_(0, j));
    // Up to the left, unless the line ends too near the frame's left side
    // for the label to stand inside it: then up to the right.
    const double endX = graphs::Gx0 + graphs::Gkx * fw::D_(last, j);
    const float angle = endX - kLabelRoomLeft < graphs::Grid_Area.left ? 60 : 120;
    labels.Grid_D_M(fw::D_(last, j), fw::O_(last, j), 3, angle, j == 1 ? "速比 = " + ratio : ratio);
}

}  // namespace

void printPairPage(int K) {
    const Block block = blockOf(K);
    for (int r = 1; r <= std::max(kEmptiedRows, block.rows()); ++r)
        for (int j = 1; j <= kRatios; ++j) fw::O_(r, j) = 0;
    Range x, y;
    int r = 0;
    for (int i = block.first; i <= block.last && block.first > 0; ++i) {
        ++r;
        fw::O_(r, 0) = NHG_Pair_(i, 0);
        for (int j = 1; j <= block.columns; ++j) {
            const float z1 = NHG_Pair_(i, j);
            if (z1 == 0) continue;
            fw::D_(r, j) = z1;
            fw::O_(r, j) = centreDistance(i, j);
            x.take(z1);
            y.take(fw::O_(r, j));
        }
    }
    fw::Ri_MAX = static_cast<int16_t>(r);
    if (r == 0 || block.columns == 0) return;
    setPairColumns(block.columns);
    catalog_viewer::setRowRules(2, r, [](int row) { return fw::O_(row, 0) != fw::O_(row - 1, 0); });

    if (fw::PubObj) fw::PubObj->cls();
    fw::PrintJL_2(20, kPairY0, -10, 0, 1, -1, r, -block.columns);
    fw::Moji_XY(0, fw::Col_X(2) + 25, 13, 10, "速比");
    fw::Moji_XY(0, fw::Col_X(2) + 10, 8, 10, "中心距離 (mm)");
    const int right = block.columns + 1;
    const std::array<int, 3> dividers = {0, 1, right};
    catalog_viewer::drawHeaderBox(kPairY0, 0, right, dividers);

    graphs::Grid_0(15, 180, -3, 100, x.min, x.max, y.min, y.max, "小歯車 歯数",
                   "正面モジュール = " + fw::NumTextSigned(fw::O_(1, 0)) + " の 時の 中心距離 (mm)");
    // A ratio ending at the fewest teeth would put its label left of the
    // frame, over the axis numbers.
    graphs::LabelPlacer labels({graphs::Waku_X1, graphs::Waku_Y2, graphs::Waku_X2, graphs::Waku_Y1},
                               graphs::LabelPlacer::Scale::Linear);
    labels.keepOffTexts();
    for (int j = 1; j <= block.columns; ++j) plotRatio(labels, j, r);
    fw::Moji_XY(1, 160, 15, -10, "ﾒｰｶｰ ヘリカルギア");
}

}  // namespace cogwheel_catalog_view
