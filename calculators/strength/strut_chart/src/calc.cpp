#include <cmath>
#include <string>
#include <vector>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "omega_method/omega.h"
#include "svc/services.h"
#include "window_state.h"

namespace strut_chart {
namespace {

using namespace detail;
namespace names = fw::names;

// Where a sweep starts unless an input row gives it.
constexpr float kLStart = 100;

// One size of the chart: its section, the label at its curve's end and its
// first dimension (the width of a flat bar, the diameter of a round bar,
// which its pen goes by).
struct Size {
    omega_method::Section section;
    std::string label;
    float dimension = 0;
};

// What one calculation charts.
struct Chart {
    std::vector<Size> sizes;
    std::string title;
};

// The lengths of the window's sweep and the ends of its length axis (xMax
// 0: the last length kept).
struct Lengths {
    std::vector<float> lengths;
    float xMin = kLStart;
    float xMax = 0;
};

Lengths sweep(const Sweep& s) {
    Lengths l;
    if (s.step > 0) {
        l.lengths = omega_method::sweepLengths(kLStart, s.step, s.end);
        return l;
    }
    if (s.minRow > 0) l.xMin = rowValue(s.minRow);
    l.xMax = rowValue(s.maxRow);
    l.lengths = omega_method::sweepLengths(l.xMin, l.xMax, s.steps);
    return l;
}

// A sweep that runs past the longest column any size reaches within the
// slenderness limit (L = limit * k * Sqr(n)) ends there instead: its steps
// then fall where the curves are, whatever length max was typed.
Lengths withinReach(const Lengths& l, const Chart& c, float n, float lambdaLimit, int steps) {
    double kMax = 0;
    for (const Size& s : c.sizes) kMax = std::max(kMax, s.section.k);
    const float reach = static_cast<float>(lambdaLimit * kMax * std::sqrt(static_cast<double>(n)));
    if (!(reach > l.xMin) || !(l.xMax > reach)) return l;
    Lengths capped = l;
    capped.xMax = reach;
    capped.lengths = omega_method::sweepLengths(l.xMin, reach, steps);
    return capped;
}

void setLabel(int index, const std::string& text) {
    if (pm::Control* l = ctl(names::lblOOF, index)) l->setText(text);
}

void clearSizeList() {
    for (int i = 0; i <= 90; ++i) setLabel(i, "");
}

// A dimension padded so that the list lines up on the right.
std::string padded(float v) {
    const std::string t = fw::NumText(v);
    if (v < 10) return "  " + t;
    if (v < 100) return " " + t;
    return t;
}

// The area of a pipe from its weight per metre, mm^2.
double pipeArea(float ww) { return 100.0 * ww / 0.785; }

bool squarePipes(Chart& c) {
    const catalogs::CatalogTable& t = catalogs::PipeS_;
    const int n = static_cast<int>(t(0, 0));
    setLabel(0, "  H   T  ");
    for (int i = n, row = 1; i >= 1 && row <= 30; --i, ++row) {
        setLabel(row, padded(t(i, 1)));
        setLabel(row + 30, padded(t(i, 3)));
    }
    for (int i = 1; i <= n; ++i)
        c.sizes.push_back({{pipeArea(t(i, 7)), 10.0 * t(i, 6)}, fw::NumText(t(i, 1)) + " * " + fw::NumText(t(i, 3))});
    c.title = "角パイプ の 許容 坐屈荷重 (ton)";
    return true;
}

// The chosen series of round pipes (1 SGP, 2 Sch 80, 3 Sch 160, 4 a size
// of one's own, which offers no size).
int chosenIndex(std::string_view option, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (pm::Control* o = ctl(option, i); o && o->value() != 0) return i;
    return 0;
}

// The nominal size of a pipe designation ("350(A)" -> "350"): the list's
// heading names the unit, and the column is too narrow for both.
std::string nominalSize(const std::string& designation) {
    const std::string unit = "(A)";
    if (designation.size() > unit.size() && designation.ends_with(unit))
        return designation.substr(0, designation.size() - unit.size());
    return designation;
}

bool roundPipes(Chart& c) {
    const int s = chosenIndex("optZ", 1, 4);
    static const char* const kTitles[] = {"SGP", "Sch 80", "Sch 160", "指定サイズ"};
    c.title = std::string(kTitles[s >= 1 ? s - 1 : 3]) + "  許容 坐屈荷重 (ton)";
    clearSizeList();
    setLabel(0, " (A)     D   T  ");
    if (s < 1 || s > 3) {
        svc::services().msgBox("寸法指定 には サイズ の 入力 が ありません。グラフ は 描きません。", svc::kOkOnly,
                               "Private Sub Calc");
        return false;
    }
    const catalogs::CatalogTable* tables[] = {&catalogs::Sgp_, &catalogs::Sch80_, &catalogs::Sch160_};
    const catalogs::DesignationTable* texts[] = {&catalogs::Sgp_Txt, &catalogs::Sch80_Txt, &catalogs::Sch160_Txt};
    const catalogs::CatalogTable& t = *tables[s - 1];
    const catalogs::DesignationTable& d = *texts[s - 1];
    const int n = static_cast<int>(t(0, 0));
    for (int i = n, row = 1; i >= 1 && row <= 30; --i, ++row) {
        setLabel(row, "  " + nominalSize(d(i, 4)));
        setLabel(row + 30, padded(t(i, 2)));
        setLabel(row + 60, fw::NumTextSigned(t(i, 3)));
    }
    for (int i = 1; i <= n; ++i) c.sizes.push_back({{pipeArea(t(i, 7)), 10.0 * t(i, 6)}, d(i, 4)});
    return true;
}

bool flatBars(Chart& c) {
    const int chosen = chosenIndex("optT", 0, 8);
    pm::Control* option = ctl("optT", chosen);
    if (!option || option->value() == 0) {
        svc::services().msgBox("板厚の指定がされていない", svc::kOkOnly, "Private Sub Calc");
        return false;
    }
    const float t = fw::CSng(fw::Val(option->text()));
    const double k = t / std::sqrt(12.0);
    const catalogs::CatalogTable& bars = catalogs::Fbar_;
    for (int i = 1; i <= static_cast<int>(bars(0, 0)); ++i)
        if (bars(i, 2) == t)
            c.sizes.push_back(
                {{static_cast<double>(bars(i, 1)) * t, k}, "H =" + fw::NumTextSigned(bars(i, 1)), bars(i, 1)});
    c.title = "T = " + fw::NumTextSigned(t) + " の 時の  許容 坐屈荷重 (ton)";
    return true;
}

// Diameters in two runs: D min by 1 mm up to 40, then 40 by 5 mm up to D max.
bool roundBars(Chart& c) {
    const float dMin = rowValue(1), dMax = rowValue(2);
    // More diameters than D_ has columns (a D max far beyond the usual, or a
    // D min typed without Enter) are refused before they are counted out.
    const std::size_t most = static_cast<std::size_t>(fw::D_.lastCol());
    std::vector<float> diameters;
    for (float d = dMin; d <= 40.0001f && diameters.size() <= most; d += 1) diameters.push_back(d);
    for (float d = 40; d <= dMax + 0.0001f && diameters.size() <= most; d += 5) diameters.push_back(d);
    if (!(dMin > 0) || diameters.size() > most) {
        fw::Msg_2("D_min", dMin, "D_max", dMax, "Private Sub Calc");
        return false;
    }
    for (float d : diameters)
        c.sizes.push_back({{0.7853981633974475 * d * d, d / 4.0}, "D =" + fw::NumTextSigned(d), d});
    c.title = "許容 坐屈荷重 (ton)";
    return true;
}

float pen(const StrutParams& p, int j, const Size& s) {
    if (p.pens == Pens::ByDiameter) {
        const long d = std::lround(s.dimension);
        if (d % 10 == 0) return .9002f;
        if (d % 5 == 0) return .0902f;
        return .0091f;
    }
    static const float kPens[] = {.9002f, .0902f, .0092f, .0002f};
    return kPens[j % 4];
}

bool labelled(const StrutParams& p, const Size& s) {
    return p.pens != Pens::ByDiameter || std::lround(s.dimension) % 10 == 0;
}

// The flat bars' slenderness marks 250 .. 400 over the chart. A mark past
// the length axis is cut off with the curves, and its label with it.
void slendernessMarks(graphs::LabelPlacer& labels, float n, double k, float pMin, float pMax) {
    const struct { float lambda, height; } marks[] = {{250, .9f}, {300, .7f}, {350, .5f}, {400, .3f}};
    auto length = [&](float lambda) { return fw::Pround_Sig(lambda * std::sqrt(n) * k, 3); };
    // Each label keeps off the marks drawn after it as well.
    for (const auto& m : marks) {
        labels.keepClear(length(m.lambda), pMin, length(m.lambda), m.height * pMax);
        labels.keepClear(length(m.lambda), m.height * pMax);
    }
    for (const auto& m : marks) {
        const float lm = length(m.lambda);
        graphs::Grid_LL_Line(.9002f, lm, pMin, lm, m.height * pMax);
        labels.Grid_LL_M_Line(lm, pMin, lm, m.height * pMax, 3, 60, "λ=" + fw::NumTextSigned(m.lambda));
    }
}

// The size list of the flat bars: the widths of the curves, last first.
void flatBarList(const std::vector<float>& widths) {
    clearSizeList();
    setLabel(0, "  H");
    int row = 1;
    for (auto it = widths.rbegin(); it != widths.rend() && row <= 30; ++it, ++row)
        setLabel(row, (*it < 100 ? " " : "") + fw::NumTextSigned(*it));
}

// Where a label that has to make way may go: from the top of the graph's
// frame down to the length axis (its numbers stay clear), from the frame's
// left up to the size list (or, without one, the right edge of the work
// area).
graphs::PageBox labelRoom(const StrutParams& p) {
    double right = fw::PubObj ? fw::PubObj->width() : 0;
    if (pm::Control* edge = ctl(names::Line1, -1)) right = edge->x1();
    if (pm::Control* list = ctl(names::lblOOF, 0); list && !p.noSizeList) right = std::min(right, list->left());
    return {graphs::Waku_X1, graphs::Waku_Y2, right, graphs::Gy0};
}

// Every curve into D_, the axes, then each curve with its label. A chart
// without a single point says so and draws no axes.
void drawChart(const Chart& c, const Lengths& l, float n) {
    const StrutParams& p = *state().params;
    const omega_method::Rule rule{.lambdaLimit = p.lambdaLimit};
    omega_method::LoadRange range;
    std::vector<int> counts;
    float lastKept = 0;
    for (std::size_t j = 0; j < c.sizes.size(); ++j) {
        const int kept =
            omega_method::storeCurve(rule, l.lengths, n, c.sizes[j].section, static_cast<int>(j + 1), range);
        counts.push_back(kept);
        if (kept > 0) lastKept = std::max(lastKept, fw::D_(kept, 0));
        state().labels.push_back(kept > 0 ? c.sizes[j].label : "");
    }
    if (!(lastKept > 0)) {
        svc::services().msgBox(
            "細長比 が " + fw::NumText(p.lambdaLimit) + " 以下 の 点 が ありません。グラフ は 描きません。",
            svc::kOkOnly, "Private Sub Calc");
        return;
    }
    const float xMax = l.xMax > 0 ? l.xMax : lastKept;
    const auto& f = p.graphFrame;
    graphs::Grid_LL(f[0], f[1], f[2], f[3], l.xMin, xMax, range.min, range.max, "長さ (mm)", c.title);
    graphs::LabelPlacer labels(labelRoom(p));
    // Off the axis title and the load numbers.
    labels.keepOffTexts();
    labels.keepOffRules();
    // Labels keep off the ends of the curves still to come as well,
    // and, where they have to make way, off the curves.
    for (std::size_t j = 0; j < c.sizes.size(); ++j) {
        const int kept = counts[j], column = static_cast<int>(j + 1);
        if (kept > 0 && labelled(p, c.sizes[j])) labels.keepClear(fw::D_(kept, 0), fw::D_(kept, column));
        for (int i = 2; i <= kept; ++i)
            labels.keepClear(fw::D_(i - 1, 0), fw::D_(i - 1, column), fw::D_(i, 0), fw::D_(i, column));
    }
    if (p.family == Family::FlatBar && !c.sizes.empty())
        slendernessMarks(labels, n, c.sizes.front().section.k, range.min, range.max);
    std::vector<float> widths;
    for (std::size_t j = 0; j < c.sizes.size(); ++j) {
        const int kept = counts[j];
        if (kept == 0) continue;
        const int column = static_cast<int>(j + 1);
        for (int i = 1; i <= kept; ++i) {
            fw::E_(i, 1) = fw::D_(i, 0);
            fw::E_(i, 2) = fw::D_(i, column);
        }
        fw::Ei_MAX = static_cast<int16_t>(kept);
        const Size& s = c.sizes[j];
        if (labelled(p, s)) {
            // The labels in their own size; the page font back to 10 after.
            pm::Page* page = fw::PubObj;
            if (page && p.label.fontSize > 0) page->setFontSize(p.label.fontSize);
            labels.Grid_LL_M_Typ(p.label.code, fw::D_(kept, 0), fw::D_(kept, column), p.label.leader, p.label.angle,
                                 s.label);
            if (page && p.label.fontSize > 0) page->setFontSize(10);
        }
        graphs::Grid_LL_Line_E(pen(p, column, s));
        ++state().curves;
        widths.push_back(s.dimension);
    }
    if (p.family == Family::FlatBar) flatBarList(widths);
}

}  // namespace

void Calc() {
    WindowState& w = state();
    if (!w.form || !w.params) return;
    fw::PubObj = w.form;
    focusEsc();
    fw::Cls_Clr(*w.form);
    fw::Pen_Set(0);
    show(names::cmdCalc, -1, false);
    for (int i = 0; i < 6; ++i) show(names::lblRem, i, true);
    w.labels.clear();
    w.curves = 0;
    const float n = endFactor();
    if (w.params->factorRemark >= 0)
        if (pm::Control* l = ctl(names::lblRem, w.params->factorRemark))
            l->setText("支持係数 =" + fw::NumTextSigned(n));
    Chart chart;
    bool ready = false;
    switch (w.params->family) {
        case Family::SquarePipe: ready = squarePipes(chart); break;
        case Family::RoundPipe: ready = roundPipes(chart); break;
        case Family::FlatBar: ready = flatBars(chart); break;
        case Family::RoundBar: ready = roundBars(chart); break;
    }
    if (!ready) return;
    Lengths lengths = sweep(w.params->sweep);
    if (w.params->sweep.step <= 0 && !(lengths.xMax > lengths.xMin)) {
        fw::Msg_2("L_min", lengths.xMin, "L_max", lengths.xMax, "Private Sub CHECK_INPUT");
        return;
    }
    if (w.params->sweep.step <= 0) lengths = withinReach(lengths, chart, n, w.params->lambdaLimit, w.params->sweep.steps);
    drawChart(chart, lengths, n);
    Sousa("End");
    ++fw::nCALC;
}

}  // namespace strut_chart
