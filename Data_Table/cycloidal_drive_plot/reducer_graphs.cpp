// The log-log graphs of the parallel-shaft ratings on the second window.
#include <algorithm>
#include <array>
#include <string>

#include "catalogs/catalog_table.h"
#include "cycloidal_drive_plot.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/waiting.h"
#include "gears/cycloidal_reducer_catalog.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"

namespace cycloidal_drive_plot {
namespace {

using fw::Form2;
using gears::RedM_;

constexpr float kStepSeconds = 3;
constexpr float kLabelTyp = .0001f;
constexpr float kMarkerRadius = .8f;

// Catalog columns.
constexpr int kPower = 1, kRatio = 2, kSpeed60 = 4, kTorque60 = 6;

// Each motor power with its pen and its label leaders: on the torque
// graph (length, angle), on its own speed page (length, angle -60).
struct PowerCurve {
    float kw;
    float pen;
    float torqueLeader, torqueAngle;
    float speedLeader;
};
constexpr std::array<PowerCurve, 7> kPowers = {{
    // The lengths keep each label's glyphs off the grid lines beside them;
    // 0.1 kW inside the frame (longer, it stood over the axis numbers),
    // 0.2 kW up to the left (down, its leader ran across the 0.1 kW curve).
    {.1f, .9002f, 2, -120, 2},
    {.2f, .0902f, 3.5f, 120, 8},
    {.4f, .0092f, 6, 60, 3.5f},
    {.75f, .9902f, 7, 60, 8},
    {1.5f, .9002f, 13, 60, 3},
    {2.2f, .0902f, 7, 60, 10},
    {3.7f, .0092f, .6f, 60, 14},
}};
constexpr float kSpeedAngle = -60;

int ratingRows() { return catalogs::itemCount(RedM_); }

// Smallest and largest value of a column over every rating row.
struct Range {
    float min = 1000, max = 0;
};
Range rangeOf(int column) {
    Range r;
    for (int i = 1; i <= ratingRows(); ++i) {
        r.min = std::min(r.min, RedM_(i, column));
        r.max = std::max(r.max, RedM_(i, column));
    }
    return r;
}

// The rows of one motor power: from the first row whose power is kw and
// higher than the row above (row 0 counting as power 0) to the row after
// which the power rises, or the last row.
struct Block {
    int first = 0, last = 0;
};
Block blockOf(float kw) {
    const int n = ratingRows();
    Block b;
    for (int i = 1; i <= n && b.first == 0; ++i) {
        const float above = i == 1 ? 0 : RedM_(i - 1, kPower);
        if (RedM_(i, kPower) == kw && RedM_(i, kPower) > above) b.first = i;
    }
    if (b.first == 0) return b;
    b.last = b.first;
    while (b.last < n && RedM_(b.last + 1, kPower) <= RedM_(b.last, kPower)) ++b.last;
    return b;
}

// E_ rows 1..count hold the block's (x, y) of the rows of power kw;
// returns the count.
int stageSeries(const PowerCurve& power, int xColumn, int yColumn) {
    const Block b = blockOf(power.kw);
    int count = 0;
    for (int i = b.first; i >= 1 && i <= b.last; ++i) {
        if (RedM_(i, kPower) != power.kw) continue;
        ++count;
        fw::E_(count, 1) = RedM_(i, xColumn);
        fw::E_(count, 2) = RedM_(i, yColumn);
    }
    fw::Ei_MAX = static_cast<int16_t>(count);
    return count;
}

// The curve, its label at the last point and a marker at every point.
void plotSeries(const PowerCurve& power, int count, float leader, float angle) {
    graphs::Grid_LL_Line_E(power.pen);
    graphs::Grid_LL_M_Typ(kLabelTyp, fw::E_(count, 1), fw::E_(count, 2), leader, angle,
                          "PM = " + fw::NumTextSigned(power.kw));
    for (int k = 1; k <= count; ++k) graphs::Grid_LL_Ten(power.pen, fw::E_(k, 1), fw::E_(k, 2), kMarkerRadius);
}

void showGraphPage() {
    fw::PubObj = &Form2;
    Form2.show();
    Form2.cls();
}

}  // namespace

void Graph_RedM() {
    const Range speed = rangeOf(kSpeed60), torque = rangeOf(kTorque60);
    showGraphPage();
    graphs::Grid_LL(15, 200, 0, 170, speed.min, speed.max, torque.min, torque.max, "60 Hz の 出力軸 回転速度 (rpm)",
                    "ﾄﾙｸ (kgf*m)    60(Hz)");
    for (const PowerCurve& power : kPowers) {
        const int count = stageSeries(power, kSpeed60, kTorque60);
        if (count > 0) plotSeries(power, count, power.torqueLeader, power.torqueAngle);
    }
    fw::Wait_Sec(kStepSeconds);

    const Range ratio = rangeOf(kRatio);
    showGraphPage();
    for (const PowerCurve& power : kPowers) {
        if (fw::PubObj) fw::PubObj->cls();
        graphs::Grid_LL(15, 200, 0, 170, ratio.min, ratio.max, speed.min, speed.max, "減速比",
                        "回転速度 (rpm)    60(Hz)");
        const int count = stageSeries(power, kRatio, kSpeed60);
        if (count > 0) plotSeries(power, count, power.speedLeader, kSpeedAngle);
        fw::Wait_Sec(kStepSeconds);
    }
}

}  // namespace cycloidal_drive_plot
