#include <string>
#include <vector>

#include "disc_spring_chart.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/linear_axes.h"
#include "graphs/markers.h"

namespace disc_spring_chart {
namespace {

namespace names = fw::names;

constexpr float kMarkerPen = .07f;  // green

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

Series selectedSeries() {
    pm::Control* heavy = Form1.find("optTYP", 2);
    return heavy && heavy->value() != 0 ? Series::Heavy : Series::Light;
}

// The chart's frame, and right of it up to the frame line: where the
// curves' labels may stand.
graphs::PageBox labelRoom() {
    graphs::PageBox room = graphs::frameRoom();
    room.right = fw::kFrameLineX - 2;
    return room;
}

// Every curve and its 75 % marker, known before any label is placed: a
// label keeps off the curves drawn after it as off those before.
void keepCurvesClear(graphs::LabelPlacer& labels, const fw::Table2<float>& t, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const std::vector<Point> curve = discCurve(t, i);
        for (std::size_t k = 1; k < curve.size(); ++k)
            labels.keepClear(curve[k - 1].delta, curve[k - 1].F, curve[k].delta, curve[k].F);
        if (curve.empty()) continue;
        const float delta75 = 0.75f * curve.back().delta;
        labels.keepClear(delta75, discLoad(t, i, delta75));
    }
}

void drawCurve(graphs::LabelPlacer& labels, Series s, const fw::Table2<float>& t, int i) {
    const std::vector<Point> curve = discCurve(t, i);
    if (curve.empty()) return;
    fw::Ei_MAX = static_cast<int16_t>(curve.size());
    for (std::size_t k = 0; k < curve.size(); ++k) {
        fw::E_(static_cast<int>(k) + 1, 1) = curve[k].delta;
        fw::E_(static_cast<int>(k) + 1, 2) = curve[k].F;
    }
    fw::E_(0, 0) = static_cast<float>(curve.size());
    graphs::Grid_D_Line_E(curvePen(s, t, i));
    const LabelPlace place = labelPlace(s, t, i);
    const Point& at = curve[static_cast<std::size_t>(place.point - 1)];
    labels.Grid_D_M(at.delta, at.F, place.length, place.angle, curveLabel(t, i));
    const float delta75 = 0.75f * curve.back().delta;
    const float ko = drawing::Ko == 0 ? 1 : drawing::Ko;
    fw::Circle_Arc(kMarkerPen, graphs::Gx0 + graphs::Gkx * delta75, graphs::Gy0 + graphs::Gky * discLoad(t, i, delta75),
                   ko, 0, 0);
}

}  // namespace

void Calc_Tawami() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    Cls_Sara();
    show(names::cmdCalc, false);
    show(names::cmdPause, true);
    const Series s = selectedSeries();
    const fw::Table2<float>& t = seriesTable(s);
    const int n = static_cast<int>(t(0, 0));
    if (n >= kFirstRow) {
        const float hMax = fullDeflection(t, n);
        graphs::Grid_0(10, 170, 0, 160, 0, hMax, 0, discLoad(t, n, hMax), "たわみ (mm)", "荷重 (kgf)");
        graphs::LabelPlacer labels(labelRoom(), graphs::LabelPlacer::Scale::Linear);
        labels.keepOffTexts();
        keepCurvesClear(labels, t, kFirstRow, n);
        for (int i = kFirstRow; i <= n; ++i) drawCurve(labels, s, t, i);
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
