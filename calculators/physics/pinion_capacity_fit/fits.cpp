#include <cmath>
#include <string>

#include "curve_fitting/engine.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/helical_gear_catalog.h"
#include "graphs/graph_pages.h"
#include "pinion_capacity_fit.h"

namespace pinion_capacity_fit {

float speedFactor(float b) { return fw::Pround_Sig(std::pow(100.0, -static_cast<double>(b)), 3); }

void Fit_Module(int K, int t) {
    const int first = firstRow(K), last = lastRow(K);
    const std::string title = upperTitle(gears::NHG_Label(0, K) + "    " + "    ");
    fw::PubObj = &graphs::Form_Grid;
    curve_fitting::Hyouji_Off = 0;
    if (t <= 5)
        curve_fitting::Siki_D(t, 0, 0, K, first, last, fw::E_(first, 0), fw::E_(last, 0), kXTitle, title);
    else
        curve_fitting::Siki_L(t - 6, 0, 0, K, first, last, fw::E_(first, 0), fw::E_(last, 0), kXTitle, title);
    if (t == 7) {
        const float a = fw::R_(1, 1), b = fw::R_(1, 2);
        fw::Moji_XY(1, 207, 50, 10, "a = " + fw::NumTextSigned(a));
        fw::Moji_XY(1, 207, 55, 10, "b = " + fw::NumTextSigned(b));
        fw::Moji_XY(1, 130, 155, 10,
                    "速度係数 = " + fw::NumTextSigned(speedFactor(b)) + " * N^" + fw::NumTextSigned(b));
    }
    Notes_Reset();
    Graph_Caption(t, resultPageScale(t));
}

Scale resultPageScale(int t) {
    // The engine draws a power law on log-log axes, an exponential on
    // semi-log ones and their plus-c forms, like the polynomials, on linear
    // axes.
    if (t == 7) return Scale::LogLog;
    if (t == 9) return Scale::SemiLog;
    return Scale::Linear;
}

void Graph_Caption(int t, Scale axes) {
    pm::Page* page = fw::PubObj;
    if (!page) return;
    fw::Sousa_Hide();
    page->setForeColor(fw::Color_N(1));
    const std::string caption = "トルク比 = (X軸回転数時 許容トルク) / (100(rpm)時の許容トルク)";
    // Its point on the axes of the graph page; one the axes do not reach
    // moves inside the frame.
    if (t <= 4)
        Graph_Note(axes, 600, 1.03f, caption);
    else if (t <= 8)
        Graph_Note(axes, 100, 1.8f, caption);
    else
        Graph_Note(axes, 600, 1.8f, caption);
}

}  // namespace pinion_capacity_fit
