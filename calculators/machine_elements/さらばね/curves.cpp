/*
 * Turns one row of a disc-spring table into its curve, label and pen. Columns 10 to 12 hold the
 * load formula, columns 5 and 4 give the full deflection, and t(0, 0) holds the last row's number.
 * The tables are shared globals that must be loaded first.
 */
#include <cmath>

#include "disc_spring_chart.h"
#include "fw/number_text.h"
#include "springs/disc_spring_tables.h"

namespace disc_spring_chart {

fw::Table2<float>& seriesTable(Series s) { return s == Series::Heavy ? springs::CDS_2_ : springs::CDS_1_; }

float discLoad(const fw::Table2<float>& t, int i, float delta) {
    return t(i, 10) * std::pow(delta, t(i, 11)) + t(i, 12);
}

float fullDeflection(const fw::Table2<float>& t, int i) { return t(i, 5) - t(i, 4); }

std::vector<Point> discCurve(const fw::Table2<float>& t, int i) {
    const float h = fullDeflection(t, i);
    const float step = (h - 0.01f) / (kCurvePoints - 1);
    std::vector<Point> out;
    // A full deflection of 0.01 or less gives an empty curve, which the chart skips; the negated
    // test also catches NaN. For h = 2.8 the step is 2.79 / 20 = 0.1395.
    if (!(step > 0)) return out;
    // Counted steps: a running sum could stop one point short of h.
    for (int k = 0; k < kCurvePoints; ++k) {
        const float delta = 0.01f + step * static_cast<float>(k);
        out.push_back({delta, discLoad(t, i, delta)});
    }
    return out;
}

namespace {

std::string trimmed(float v) {
    std::string s = fw::NumText(v);
    return s.substr(s.find_first_not_of(' '));
}

}  // namespace

std::string curveLabel(const fw::Table2<float>& t, int i) {
    const std::string label = trimmed(t(i, 1)) + " (" + trimmed(t(i, 2)) + " x " + trimmed(t(i, 3)) + ")";
    return i == static_cast<int>(t(0, 0)) ? "呼び " + label : label;
}

float curvePen(Series s, const fw::Table2<float>& t, int i) {
    return s == Series::Heavy && static_cast<int>(t(i, 1)) == kHeavyBlueNominal ? .0091f : .9001f;
}

}  // namespace disc_spring_chart
