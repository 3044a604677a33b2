#include <string>

#include "fw/control_names.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "graphs/curves.h"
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
std::string twistText(float a) {
    const std::string s = fw::NumTextSigned(a);
    return a < 1 ? " 0" + s.substr(1) : s;
}

void stressLines(const ChartEdition& e, float tmin, float tmax) {
    const torsion::Edition& lib = *e.library;
    for (std::size_t k = 0; k < 2; ++k) {
        const float S = e.stresses[k], Tl = e.stressLabelTorques[k];
        graphs::Grid_LL_Line(kStressPen, tmin, torsion::DSt(lib, tmin, S), tmax, torsion::DSt(lib, tmax, S));
        graphs::Grid_LL_M(Tl, torsion::DSt(lib, Tl, S), kStressLeaders[k], -60,
                          "許容せん断応力 =" + fw::NumTextSigned(S) + e.stressUnit);
    }
}

void twistLines(const ChartEdition& e, float tmin, float tmax) {
    const torsion::Edition& lib = *e.library;
    for (std::size_t k = 0; k < std::size(kTwistLines); ++k) {
        const TwistLine& t = kTwistLines[k];
        const float Tl = e.twistLabelTorques[k];
        graphs::Grid_LL_Line(t.pen, tmin, torsion::DADegM(lib, tmin, t.degPerMetre), tmax,
                             torsion::DADegM(lib, tmax, t.degPerMetre));
        graphs::Grid_LL_M(Tl, torsion::DADegM(lib, Tl, t.degPerMetre), t.leader, 120,
                          "捩れ角 =" + twistText(t.degPerMetre) + " (deg/m)");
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
    const float yMax = torsion::DADegM(lib, tmax, 0.25f);
    const float yMin =
        static_cast<float>(fw::Min3(torsion::DSt(lib, tmin, e.stresses[1]), torsion::DADegM(lib, tmin, 0.25f), yMax));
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
    graphs::Grid_LL(10, 200, 5, 170, tmin, tmax, y.yMin, y.yMax, e.xTitle, "所要 軸径 (mm)");
    stressLines(e, tmin, tmax);
    twistLines(e, tmin, tmax);
    texts(e);
}

}  // namespace torque_chart
