#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "curve_fitting/engine.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/helical_gear_catalog.h"
#include "graphs/curves.h"
#include "graphs/graph_pages.h"
#include "graphs/label_placer.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "graphs/semilog_axes.h"
#include "pinion_capacity_fit.h"

namespace pinion_capacity_fit {
namespace {

// clang-format off
constexpr float kLinearPens[] = {0, .0002f, .9002f, .0902f, .0092f, .9092f};
constexpr float kLogPen = .9002f;
constexpr float kRatioPens[] = {0, .9002f, .0902f, .0092f, .0002f, .9902f};
constexpr float kRatio3000[] = {0, .965f, .96f, .95f, .94f, .93f};
// clang-format on
constexpr int kHundredRpm = 2, k3000Rpm = 8;

const std::string& moduleLabel(int K) { return gears::NHG_Label(0, K); }

// The fitted curve of module K at its rows' X into V_ column K (X in
// column 0, count in V_(0, K)).
template <class Formula>
void fittedSeries(int K, Formula f) {
    int n = 0;
    for (int i = firstRow(K); i <= lastRow(K); ++i) {
        ++n;
        fw::V_(n, 0) = fw::E_(i, 0);
        fw::V_(n, K) = fw::CSng(f(fw::E_(i, 0)));
    }
    fw::V_(0, K) = static_cast<float>(n);
}

void hideReadOut() {
    pm::Page& g = graphs::Form_Grid;
    for (const char* name : {"lblCheck", "txmInp", "txtInp"}) {
        for (pm::Control* c : g.array(name)) c->setVisible(false);
    }
}

// The axes of the all-modules graph of formula type t: linear for the
// polynomials, log-log for the power laws, semi-log for the exponentials.
struct AllModulesChart {
    graphs::LabelPlacer::Scale placerScale;
    Scale kind;  // the same axes, as Graph_Note names them

    void drawAxes(float gx1, float gx2, float gy1, float gy2, float X1, float X2, float Y1, float Y2,
                  const std::string& xTitle, const std::string& yTitle) const {
        switch (kind) {
            case Scale::Linear: graphs::Grid_0(gx1, gx2, gy1, gy2, X1, X2, Y1, Y2, xTitle, yTitle); break;
            case Scale::LogLog: graphs::Grid_LL(gx1, gx2, gy1, gy2, X1, X2, Y1, Y2, xTitle, yTitle); break;
            case Scale::SemiLog: graphs::Grid_DL(gx1, gx2, gy1, gy2, X1, X2, Y1, Y2, xTitle, yTitle); break;
        }
    }
};

AllModulesChart allModulesChart(int t) {
    using P = graphs::LabelPlacer::Scale;
    if (t <= 4) return {P::Linear, Scale::Linear};
    if (t <= 8) return {P::LogLog, Scale::LogLog};
    return {P::SemiLog, Scale::SemiLog};
}

// One module's fitted curve as drawn (its points in data values) and the
// point its label is set at (none when the axes cannot show one).
struct FittedCurve {
    int K = 0;
    std::vector<std::pair<float, float>> points;
    bool labelled = false;
    float labelX = 0, labelY = 0;
};

// Fits module K with formula type t (the engine drawing nothing), draws its
// input points and fitted curve on the chart and returns the curve.
FittedCurve fitAndDraw(const AllModulesChart& chart, int t, int K, float xFrom, float xTo, const std::string& title) {
    curve_fitting::Hyouji_Off = 1;
    if (t <= 4) {
        curve_fitting::Siki_D(t, 0, 0, K, firstRow(K), lastRow(K), 0, 0, "mX", "mY");
        for (int c = 1; c <= 6; ++c) fw::D_(c, K) = fw::R_(t, c);
        fittedSeries(K, [K](float X) {
            double y = 0;
            for (int c = 1; c <= 6; ++c) y = y * X + fw::D_(c, K);
            return y;
        });
    } else {
        curve_fitting::Siki_L(t - 6, 0, 0, K, firstRow(K), lastRow(K), xFrom, xTo, kXTitle, title);
        const double a = fw::R_(t - 6, 1), b = fw::R_(t - 6, 2), c = fw::R_(t - 6, 3);
        if (t <= 8)
            fittedSeries(K, [=](float X) { return a * std::pow(static_cast<double>(X), b) + c; });
        else
            fittedSeries(K, [=](float X) { return a * std::pow(2.718281828, b * X) + c; });
    }
    FittedCurve curve;
    curve.K = K;
    const int n = static_cast<int>(fw::V_(0, K));
    for (int i = 1; i <= n; ++i) curve.points.emplace_back(fw::V_(i, 0), fw::V_(i, K));
    switch (chart.kind) {
        case Scale::Linear:
            graphs::Grid_D_Line_V(0, 0, K);
            for (int i = firstRow(K); i <= lastRow(K); ++i)
                graphs::Grid_D_Ten(kLinearPens[K], fw::E_(i, 0), fw::E_(i, K), .5f);
            break;
        case Scale::LogLog:
            graphs::Grid_LL_Line_V(0, 0, K);
            for (int i = firstRow(K); i <= lastRow(K); ++i)
                graphs::Grid_LL_Ten(kLogPen, fw::E_(i, 0), fw::E_(i, K), .5f);
            break;
        case Scale::SemiLog:
            for (int i = firstRow(K); i <= lastRow(K); ++i)
                graphs::Grid_DL_Ten(kLogPen, fw::E_(i, 0), fw::E_(i, K), .5f);
            graphs::Grid_DL_Line_V(0, 0, K);
            break;
    }
    auto labelAt = [&](int m) {
        curve.labelled = true;
        curve.labelX = fw::V_(m, 0);
        curve.labelY = fw::V_(m, K);
    };
    if (chart.kind == Scale::Linear) {
        if (n >= 1) labelAt(n);
    } else if (chart.kind == Scale::LogLog) {
        if (n >= 1 && fw::V_(n, 0) > 0 && fw::V_(n, K) > 0) labelAt(n);
    } else {
        // At the middle of the fitted curve, or the nearest point after it
        // that the log axis can show: a fit that falls to 0 or below there
        // gets no label rather than ending the program.
        for (int m = std::max<int>(fw::CInt(fw::V_(0, K) / 2), 1); m <= n; ++m)
            if (fw::V_(m, K) > 0) {
                labelAt(m);
                break;
            }
    }
    return curve;
}

// The modules' labels, kept off each other, off every module's curve and
// off the texts of the chart.
void placeLabels(const AllModulesChart& chart, const std::vector<FittedCurve>& curves) {
    graphs::LabelPlacer labels(graphs::frameRoom(), chart.placerScale);
    labels.keepOffTexts();
    for (const FittedCurve& c : curves)
        for (size_t i = 1; i < c.points.size(); ++i)
            labels.keepClear(c.points[i - 1].first, c.points[i - 1].second, c.points[i].first, c.points[i].second);
    const float length = chart.kind == Scale::Linear ? 3 : 4;
    // Down and to the left, from the highest label point down: most sit at
    // the curves' ends at the right of the frame, and each label then fans
    // out below those placed before it, its leader parallel to theirs.
    constexpr float kAngle = -120;
    std::vector<const FittedCurve*> order;
    for (const FittedCurve& c : curves)
        if (c.labelled) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const FittedCurve* a, const FittedCurve* b) { return a->labelY > b->labelY; });
    for (const FittedCurve* c : order) {
        switch (chart.kind) {
            case Scale::Linear: labels.Grid_D_M(c->labelX, c->labelY, length, kAngle, moduleLabel(c->K)); break;
            case Scale::LogLog: labels.Grid_LL_M(c->labelX, c->labelY, length, kAngle, moduleLabel(c->K)); break;
            case Scale::SemiLog: labels.Grid_DL_M(c->labelX, c->labelY, length, kAngle, moduleLabel(c->K)); break;
        }
    }
}

}  // namespace

void Graph_All(int t) {
    fw::PubObj = &graphs::Form_Grid;
    graphs::Form_Grid.show();
    graphs::Form_Grid.cls();
    Notes_Reset();
    const float xFrom = fw::E_(1, 0), xTo = fw::E_(Row_Count, 0);
    float yMin = .88f, yMax = 1.05f;
    if (Xjiku == 2) {
        yMin = 1e6f;
        yMax = -1e6f;
        for (int K = 1; K <= gears::kModules; ++K)
            for (int i = firstRow(K); i <= lastRow(K); ++i) {
                yMin = std::min(yMin, fw::E_(i, K));
                yMax = std::max(yMax, fw::E_(i, K));
            }
    }
    const std::string title = upperTitle("");
    const AllModulesChart chart = allModulesChart(t);
    chart.drawAxes(10, 190, 0, 175, xFrom, xTo, yMin, yMax, kXTitle, title);
    if (t <= 4) fw::Moji_XY(-0.1f, 165, 10, 11, fw::NumTextSigned(t) + "次式");
    // Every module's curve is on the chart before any label is placed, so
    // that no label lands on a curve fitted after it.
    std::vector<FittedCurve> curves;
    for (int K = 1; K <= gears::kModules; ++K) curves.push_back(fitAndDraw(chart, t, K, xFrom, xTo, title));
    if (t <= 4)
        for (int K = 1; K <= gears::kModules; ++K)
            Graph_Note(
                Scale::Linear, 600, .94f - .005f * K,
                moduleLabel(K) + " の 時  a =" + fw::NumTextSigned(fw::D_(5, K)) + "  b =" + fw::NumTextSigned(fw::D_(6, K)));
    hideReadOut();
    // The caption before the labels, which keep off it; they are drawn in
    // the page's text colour, which the caption changes.
    const pm::Colour textColour = graphs::Form_Grid.foreColor();
    Graph_Caption(t, chart.kind);
    graphs::Form_Grid.setForeColor(textColour);
    placeLabels(chart, curves);
}

RatioLine ratioLine(int K) {
    RatioLine r;
    r.Y2 = kRatio3000[K];
    r.a = fw::Pround_Sig((r.Y2 - 1.0f) / (3000 - 100), 3);
    r.b = fw::Pround(1.0f - 100 * r.a, 4);
    return r;
}

void Ratio_Page() {
    fw::PubObj = &Form1;
    Form1.cls();
    gears::Gear_Data_Set();
    fw::Head_Txt(1, 0) = "歯数";
    for (int i = 1; i <= gears::kGearRows; ++i) {
        fw::E_(i, 0) = fw::O_(i, 0) = gears::kToothNumbers[i];
        for (int K = 1; K <= gears::kModules; ++K) {
            fw::O_(i, K) = 0;
            fw::O_Txt(i, K).clear();
        }
    }
    for (int K = 1; K <= gears::kModules; ++K) {
        fw::Head_Txt(1, K) = moduleLabel(K);
        for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i) {
            const float base = gears::NHG_Tor_Cat_F_(i, kHundredRpm, K);
            const float ratio = base != 0 ? fw::Pround_Sig(gears::NHG_Tor_Cat_F_(i, k3000Rpm, K) / base, 3) : 0.0f;
            fw::E_(i, K) = fw::O_(i, K) = ratio;
        }
    }
    for (int i = 2; i <= gears::kGearRows; ++i) fw::Row_Space(i) = (i - 1) % 5 == 0 ? .5f : 0.0f;
    fw::Col_Keta(0) = 0;
    fw::Col_Width(0) = 5;
    for (int K = 1; K <= gears::kModules; ++K) {
        fw::Col_Keta(K) = 5;
        fw::Col_Width(K) = 8;
    }
    fw::PrintJL_2(20, 60, -10, 0, 1, 1, gears::kGearRows, -gears::kModules);
    fw::Row_Flag_Clr();

    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.cls();
    Notes_Reset();
    graphs::Grid_0(10, 195, 0, 170, 15, 120, .92f, 1, "歯数",
                   "トルク比 = (3000(rpm)時の許容トルク) / (100(rpm)時の許容トルク)");
    fw::Moji_XY(3, 25, 9, 11, "ﾒｰｶｰ ﾍﾘｶﾙｷﾞｱ 全面浸炭焼品");
    auto setLabel = [](int i, const std::string& text) {
        if (pm::Control* l = fw::Form2.find(fw::names::lblOOF, i)) l->setText(text);
    };
    setLabel(0, "  m    Y2     a         b");
    // The heading spans the four columns of the grid.
    if (pm::Control* l = fw::Form2.find(fw::names::lblOOF, 0)) l->setWidth(60);
    Graph_Note(Scale::Linear, 30, 1.04f, "100(rpm) と 3000(rpm) の 時 の ﾄﾙｸ比を結ぶ 1次式 の 常数");
    for (int K = 1; K <= gears::kModules; ++K) {
        const int first = gears::Z_Sta(K), last = gears::Z_End(K);
        for (int i = first; i <= last; ++i) graphs::Grid_D_Ten(kRatioPens[K], fw::O_(i, 0), fw::O_(i, K), .5f);
        graphs::Grid_D_Line_O(kRatioPens[K], K, first, last);
        graphs::Grid_D_M(fw::O_(last, 0), fw::O_(last, K), 3, K == 1 ? 60 : -60, moduleLabel(K));
        const RatioLine r = ratioLine(K);
        setLabel(K, moduleLabel(K));
        setLabel(K + 30, fw::NumTextSigned(r.Y2));
        setLabel(K + 60, fw::NumTextSigned(r.a));
        setLabel(K + 90, fw::NumTextSigned(r.b));
        const float y = 1.04f - .00995f * K;
        Graph_Note(Scale::Linear, 30, y, moduleLabel(K));
        Graph_Note(Scale::Linear, 39, y, "Y2 =" + fw::NumTextSigned(r.Y2));
        Graph_Note(Scale::Linear, 54, y, "a = " + fw::NumTextSigned(r.a));
        Graph_Note(Scale::Linear, 71, y, "b =" + fw::NumTextSigned(r.b));
    }
}

}  // namespace pinion_capacity_fit
