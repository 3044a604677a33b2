#include <string>
#include <utility>
#include <vector>

#include "curve_fitting/engine.h"
#include "form1_internal.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "graphs/graph_pages.h"
#include "multi_series_fitter.h"
#include "svc/services.h"

namespace multi_series_fitter {
namespace {

namespace names = fw::names;

// The degree or log type k of a chosen type: 0 for all degrees or all log
// types, else the degree (1..5) or the log type (1..4).
int formulaOf(int type) { return type >= kFirstLogType ? type - kFirstLogType : type; }


void refuse(const std::string& prompt) { svc::services().msgBox(prompt, svc::kOkOnly | svc::kExclamation, "ｸﾞﾗﾌ"); }

}  // namespace

void Calc_Fit() {
    focus(names::txtEsc);
    const int type = chosenType();
    if (type < 0) return;
    const int c = listCount;
    // The graph's X range: the smallest and largest X of the last refresh.
    const float xMin = c > 0 ? fw::E_(1, 1) : 0, xMax = c > 0 ? fw::E_(c, 1) : 0;
    // Every box read, and a value single precision cannot hold refused,
    // before E_ takes any of them.
    std::vector<std::pair<float, float>> list;
    for (int i = 1; i <= c; ++i)
        list.push_back({fw::boxValue(Form1, names::txtINPx, i), fw::boxValue(Form1, names::txtINPy, i)});
    for (int i = 1; i <= c; ++i) {
        fw::E_(i, 1) = list[static_cast<std::size_t>(i) - 1].first;
        fw::E_(i, 2) = list[static_cast<std::size_t>(i) - 1].second;
    }
    const bool log = type >= kFirstLogType;
    // Logarithms need every value above 0: the data as they stand now,
    // not as they stood when the types were offered.
    if (log && !allPositive(fw::Ei_MAX)) {
        refuse("Log式 は X と Y が 全て 0 より大きい時 だけ 作れます\r\r0 や ﾏｲﾅｽ の値 を 直して下さい");
        return;
    }
    // The graph needs a range of X to draw over.
    if (fw::Ei_MAX >= 2 && !(xMin < xMax)) {
        refuse("X が 全て 同じ値 です\r\r式 と ｸﾞﾗﾌ には 異なる X が 必要です");
        return;
    }
    const std::string xTitle = text("txtM", 1);
    const std::string yTitle = text("txtM", 2) + text("txtM", 3) + text("txtM", 4);
    fw::PubObj = &graphs::Form_Grid;
    for (int j = 1; j <= 6; ++j)
        if (pm::Control* g = graphs::Form_Grid.find(names::lblSousa, j)) g->setText("");
    const int k = formulaOf(type);
    if (log) {
        curve_fitting::Siki_L(k, 0, 1, 2, 1, fw::Ei_MAX, xMin, xMax, xTitle, yTitle);
    } else {
        curve_fitting::Siki_D(k, 0, 1, 2, 1, fw::Ei_MAX, xMin, xMax, xTitle, yTitle);
    }
}

}  // namespace multi_series_fitter
