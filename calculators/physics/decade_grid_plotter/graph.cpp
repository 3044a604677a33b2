#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "decade_grid_plotter.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/exponent_form.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "graphs/curves.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "svc/services.h"
#include "value_pages/value_pages.h"

namespace decade_grid_plotter {
namespace {

namespace names = fw::names;

// The list in pages of 20, the most that end above the page controls.
constexpr value_pages::Split kListSplit{20, 20};
value_pages::Pages Listed(kListSplit);

// The list's two columns between its delete marks and the graph's tick
// labels (a region from x 55): 10 characters of 8 points each.
constexpr float kListFont = 8;
// Rows as far apart as the delete marks (3.5 mm high) need.
constexpr float kListPitch = 3.9f;
constexpr int16_t kListColumn = 10;
// Characters a listed value takes at most, right-aligned in its column.
constexpr std::size_t kListValueWidth = 8;

// A point value in the list: to one decimal, a value below 1 to 3
// significant digits (.0281, 1.84E-05, never 0), one longer than its
// column to 3 significant digits in E notation (1.23E+07).
std::string listText(float v) {
    std::string t = fw::NumText(fw::KeepSignificant(v, 1, 3));
    if (t.size() > kListValueWidth) t = fw::NumText(fw::Pround_Sig(v, 3));
    return std::string(kListValueWidth - std::min(t.size(), kListValueWidth), ' ') + t;
}

// The axes need a region of at least this size (mm), and reach no further
// right than the page's graph edge.
constexpr float kLeastRegion = 20, kRightmost = 204;

pm::Control* find(std::string_view name, int index = -1) { return Form1.find(name, index); }

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = find(name, index)) c->setVisible(visible);
}

std::string textOf(std::string_view name, int index) {
    pm::Control* c = find(name, index);
    return c ? c->text() : std::string();
}

float extent(int i) { return fw::CSng(fw::Val(textOf(names::txtInp, i))); }

// The smallest and largest X and Y of the points E_(1..Ei_MAX).
struct PointExtent {
    float xMin, xMax, yMin, yMax;
};
PointExtent pointExtent() {
    PointExtent e{fw::E_(1, 1), fw::E_(1, 1), fw::E_(1, 2), fw::E_(1, 2)};
    for (int i = 2; i <= fw::Ei_MAX; ++i) {
        e.xMin = std::min(e.xMin, fw::E_(i, 1));
        e.xMax = std::max(e.xMax, fw::E_(i, 1));
        e.yMin = std::min(e.yMin, fw::E_(i, 2));
        e.yMax = std::max(e.yMax, fw::E_(i, 2));
    }
    return e;
}

bool isSet(std::string_view name, int index) {
    pm::Control* o = find(name, index);
    return o && o->value() != 0;
}

}  // namespace

float penCode() {
    const float widths[] = {0, .000101f, .000201f};
    const float colours[] = {0, .900001f, .090001f, .009001f};
    float width = .0001f, colour = 0;
    for (int k = 1; k <= 2; ++k)
        if (isSet("optWidth", k)) width = widths[k];
    for (int k = 0; k <= 3; ++k)
        if (isSet("optColor", k)) colour = colours[k];
    return fw::Pround(static_cast<double>(colour) + width, 4);
}

std::optional<std::string> graphRefusal(float xgMin, float xgMax, float ygMin, float ygMax) {
    const int n = fw::Ei_MAX;
    bool twoX = false, twoY = false;
    for (int i = 2; i <= n; ++i) {
        twoX = twoX || fw::E_(i, 1) != fw::E_(1, 1);
        twoY = twoY || fw::E_(i, 2) != fw::E_(1, 2);
    }
    if (!twoX) return "X の 値 が 2種類 以上 ないと ｸﾞﾗﾌ は 作成 できません";
    if (!twoY) return "Y の 値 が 全て 同じ なので ｸﾞﾗﾌ は 作成 できません";
    const PointExtent points = pointExtent();
    // The axes' room for labels and titles, and the decades of the points
    // with their labels clear of each other, in whole mm.
    const graphs::FrameSize least = graphs::Grid_LL_LeastFrame(points.xMin, points.xMax, points.yMin, points.yMax);
    const float leastWidth = std::max(kLeastRegion, std::ceil(least.width));
    const float leastHeight = std::max(kLeastRegion, std::ceil(least.height));
    const float width = std::min(xgMax, kRightmost) - xgMin, height = ygMax - ygMin;
    if (!(width >= leastWidth) || !(height >= leastHeight))
        return "画面 の 幅 は " + fw::NumText(leastWidth) + " mm 以上、高さ は " + fw::NumText(leastHeight) +
               " mm 以上 必要です\r\r幅 = " + fw::NumText(width) + " mm   高さ = " + fw::NumText(height) + " mm";
    return std::nullopt;
}

void List_Inp_Table() {
    const int n = fw::Ei_MAX;
    Listed.resize(std::max(n, 0));
    Listed.showControls(Form1);
    if (n <= 0) return;
    fw::Sort_E(1, n, 2, 1);
    const value_pages::Rows rows = Listed.rows();
    const int shown = rows.last - rows.first + 1;
    for (int r = 1; r <= shown; ++r)
        for (int j = 0; j <= 2; ++j) {
            fw::O_(r, j) = fw::E_(rows.first + r - 1, j);
            fw::O_Txt(r, j) = j == 0 ? fw::E_Txt(rows.first + r - 1, j) : listText(fw::O_(r, j));
        }
    for (int j = 1; j <= 2; ++j) {
        fw::Col_Keta(j) = -1;
        fw::Col_Width(j) = kListColumn;
        fw::Head_Txt(1, j) = textOf(names::txmInp_E, j);
    }
    for (int r = 2; r <= shown; ++r) {
        const int i = rows.first + r - 1;
        if ((i - 1) % 3 == 0) fw::Row_Color(r) = 3;
        if ((i - 1) % 5 == 0) fw::Row_Space(r) = .5f;
    }
    fw::PrintJL(kListX, kListY, kListFont, kListPitch, 1, -1, shown, 2);
    if (pm::Control* cut = find(names::lblCut)) {
        cut->move(kListX - 9, kListY + 1);
        cut->setVisible(true);
    }
    for (int r = 1; r <= kMaxPoints; ++r) {
        pm::Control* o = find(names::optCut, r);
        if (!o) continue;
        const bool onPage = r >= rows.first && r <= rows.last;
        if (onPage) o->setTop(fw::Row_Y(r - rows.first + 1));
        o->setVisible(onPage);
    }
}

void turnPointsPage(int option) {
    value_pages::turnPage(Form1, Listed, option, List_Inp_Table);
}

void Draw_Graph() {
    fw::PubObj = &Form1;
    show(names::fraInp_E, false);
    show(names::cmdCalc, false);
    show("cmdAdd", true);
    Form1.cls();
    const int n = fw::Ei_MAX;
    if (n <= 0) {
        svc::services().msgBox("ﾃﾞ-ﾀ個数 = 0", svc::kOkOnly, "");
        return;
    }
    List_Inp_Table();
    const std::string xTitle = textOf("txtM", 1), yTitle = textOf("txtM", 2);
    const float xgMin = extent(1), xgMax = extent(2), ygMin = extent(3), ygMax = extent(4);
    if (const auto refusal = graphRefusal(xgMin, xgMax, ygMin, ygMax)) {
        svc::services().msgBox(*refusal, svc::kOkOnly | svc::kExclamation, "Private Sub Draw_Graph");
        return;
    }
    const PointExtent p = pointExtent();
    const float pen = penCode();
    graphs::Grid_LL(xgMin, xgMax, ygMin, ygMax, p.xMin, p.xMax, p.yMin, p.yMax, xTitle, yTitle, kMostPoint);
    for (int i = 1; i < n; ++i)
        graphs::Grid_LL_Line(pen, fw::E_(i, 1), fw::E_(i, 2), fw::E_(i + 1, 1), fw::E_(i + 1, 2));
    for (int i = 1; i <= n; ++i) graphs::Grid_LL_Ten(.0001f, fw::E_(i, 1), fw::E_(i, 2), .8f);
    Sousa("Calc");
    ++fw::nCALC;
}

}  // namespace decade_grid_plotter
