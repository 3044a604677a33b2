#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "torque_chart/torque_chart.h"
#include "torque_chart_rows.h"
#include "torsion/twist.h"

namespace torque_chart {
namespace {

struct TwistLine {
    float degPerMetre;
    float pen;
    float leader;  // mm
};
// clang-format off
constexpr TwistLine kTwistLines[] = {
    {0.25f, .0092f, 10},  // blue, width 2: machine-tool shafts
    {0.5f,  .0002f, 15},
    {1,     .0002f, 19},
    {2,     .9002f, 25},  // red: ordinary transmission shafts
    {3,     .9001f, 28},
};
// clang-format on
constexpr float kStressLeaders[] = {14, 8};
constexpr float kStressPen = .0902f;  // green, width 2

// " 0.25", " 0.5", " 1": the number text with a zero before the point.
std::string twistText(float a) { return " " + fw::ZeroBeforePoint(fw::NumText(a)); }

// The torque at which a line is labelled when the range leaves out some
// of the edition's label torques: the torque at the same place of the
// range (on the log scale) as the edition's has in the default range, so
// that the labels stand along the lines as in the default chart.
float relativeTorque(const ChartEdition& e, float asked, float tmin, float tmax) {
    const double low = fw::Val(e.defaults[0]), high = fw::Val(e.defaults[1]);
    const double at = std::log(asked / low) / std::log(high / low);
    return static_cast<float>(tmin * std::pow(static_cast<double>(tmax) / tmin, at));
}

// Where the labels may go: inside the grid of the axes.
graphs::PageBox labelRoom() { return {graphs::Gx0, graphs::Gy1, graphs::Gx1, graphs::Gy0}; }

// Each line of the chart from tmin to tmax, as its diameters give it.
struct Line {
    float pen;
    std::function<float(float)> diameter;
    float labelTorque, leader, angle;
    std::string label;
};

std::vector<Line> chartLines(const ChartEdition& e) {
    const torsion::Edition& lib = *e.library;
    std::vector<Line> lines;
    for (std::size_t k = 0; k < 2; ++k) {
        const float S = e.stresses[k];
        lines.push_back({kStressPen, [&lib, S](float T) { return torsion::DSt(lib, T, S); }, e.stressLabelTorques[k],
                         kStressLeaders[k], -60, "許容せん断応力 =" + fw::NumTextSigned(S) + e.stressUnit});
    }
    for (std::size_t k = 0; k < std::size(kTwistLines); ++k) {
        const TwistLine& t = kTwistLines[k];
        lines.push_back({t.pen, [&lib, a = t.degPerMetre](float T) { return torsion::DADegM(lib, T, a); },
                         e.twistLabelTorques[k], t.leader, 120, "捩れ角 =" + twistText(t.degPerMetre) + " (deg/m)"});
    }
    return lines;
}

// The stress lines, then the twist lines, each with its label on it; a
// label that would land on another makes way.
void drawLines(const ChartEdition& e, float tmin, float tmax) {
    const std::vector<Line> lines = chartLines(e);
    graphs::LabelPlacer labels(labelRoom());
    labels.keepOffTexts();
    labels.keepOffRules();
    for (const Line& l : lines) labels.keepClear(tmin, l.diameter(tmin), tmax, l.diameter(tmax));
    const bool allInRange =
        std::ranges::all_of(lines, [&](const Line& l) { return l.labelTorque >= tmin && l.labelTorque <= tmax; });
    for (const Line& l : lines) {
        graphs::Grid_LL_Line(l.pen, tmin, l.diameter(tmin), tmax, l.diameter(tmax));
        const float T = allInRange ? l.labelTorque : relativeTorque(e, l.labelTorque, tmin, tmax);
        labels.Grid_LL_M(T, l.diameter(T), l.leader, l.angle, l.label);
    }
}

void texts(const ChartEdition& e) {
    fw::Moji_XY(-1, 24, 7, -11, "SS材 丸棒 の 許容せん断応力,許容捩れ角 と 所要軸径");
    fw::Moji_XY(0, e.noteX, 7, e.noteSize, e.note);
    fw::Moji_XY(1, 21, 176, -10, "伝導軸の捩れ角の許容値");
    fw::Moji_XY(1, 66, 176, 10, "一般の伝導軸 2～3 (deg/m)");
    fw::Moji_XY(3, 121, 176, 10, "工作機械の伝導軸 0.25 (deg/m)");
}

}  // namespace

DiameterRange diameterRange(const ChartEdition& e, float tmin, float tmax) {
    const torsion::Edition& lib = *e.library;
    float yMax = torsion::DADegM(lib, tmax, 0.25f);
    float yMin =
        static_cast<float>(fw::Min3(torsion::DSt(lib, tmin, e.stresses[1]), torsion::DADegM(lib, tmin, 0.25f), yMax));
    // Over wide ranges another line crosses below or above these: the axis
    // holds every line whole.
    for (const Line& l : chartLines(e)) {
        yMin = std::fmin(yMin, l.diameter(tmin));
        yMax = std::fmax(yMax, l.diameter(tmax));
    }
    return {yMin, yMax};
}

void Torque_Chart() {
    if (pm::Control* esc = Form1.find(fw::names::txtEsc)) Form1.setFocus(*esc);
    const float tmin = rowValue(1), tmax = rowValue(2);
    // Values typed without Enter are checked as Enter checks them: the axes
    // need a positive, increasing range.
    if (refuseRow(1, tmin) || refuseRow(2, tmax) || refuseRange(2, tmin, tmax)) return;
    const ChartEdition& e = edition();
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.cls();
    const DiameterRange y = diameterRange(e, tmin, tmax);
    // The torque axis reaches tmax however high: the lines are drawn to it.
    graphs::Grid_LL(10, 200, 5, 170, tmin, tmax, y.yMin, y.yMax, e.xTitle, "所要 軸径 (mm)",
                    std::fmax(graphs::kLogAxisHighest, std::fmax(tmax, y.yMax)));
    drawLines(e, tmin, tmax);
    texts(e);
}

}  // namespace torque_chart
