/*
 * Draws three graphs on Form2: torque against tooth number for all modules, torque against speed
 * for one module, and tangential force against tooth number. They make Form2 the current page and
 * set up the axes before drawing, since curves and labels are placed by the axes set last. Curves
 * are passed through O_, with X in column 0, one curve per column and row 0 for the count or last
 * row. The second graph needs its table in R_ and the third needs O_, Fmin and Fmax filled
 * beforehand.
 */
#include <cmath>
#include <string>

#include "fw/form.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/gear_torque.h"
#include "gears/helical_gear_catalog.h"
#include "graphs/curves.h"
#include "graphs/label_placer.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "graphs/semilog_axes.h"
#include "rated_torque_review.h"

namespace rated_torque_review {
namespace {

// clang-format off
constexpr float kSpeedPens[] = {0, .93f, .92f, .91f, .9f, .19f, .18f, .17f, .16f};
// clang-format on

float teeth(int i) { return gears::kToothNumbers[i]; }
float speed(int J) { return gears::kSpeedsRpm[J]; }
const std::string& label(int K) { return gears::NHG_Label(0, K); }

// PubObj is switched first because the drawing that follows goes to whichever page it points at.
void onForm2() {
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.cls();
}

void textColour(int16_t index) {
    if (fw::PubObj) fw::PubObj->setForeColor(fw::Color_N(index));
}

}  // namespace

void Graph_All_Tor() {
    onForm2();
    gears::Gear_Label_Set();
    // Torque falls with speed and grows with size, so the lowest value is the smallest gear of
    // module 1.0 at 3000 rpm (index 8), and the highest is the largest gear of module 3.0 at 50
    // rpm (index 1).
    const float yMin = gears::NHG_Tor_Cat_F_(gears::Z_Sta(1), 8, 1);
    const float yMax = gears::NHG_Tor_Cat_F_(gears::Z_End(5), 1, 5);
    graphs::Grid_LL(15, 200, 0, 170, 15, 120, yMin, yMax, "歯数",
                    "ﾒｰｶｰ ﾍﾘｶﾙｷﾞｱ 全面浸炭焼入品 歯面強さ 許容伝達ﾄﾙｸ (kgf*m)");
    for (int K = 1; K <= gears::kModules; ++K) {
        int c = 0;
        for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i) {
            // Points are packed from row 1 whatever the module's first catalog row: a module
            // listed from row 3 to row 28 fills points 1 to 26.
            ++c;
            fw::O_(c, 0) = teeth(i);
            for (int J = 1; J <= gears::kSpeeds; ++J) fw::O_(c, J) = gears::NHG_Tor_Cat_F_(i, J, K);
        }
        for (int J = 1; J <= gears::kSpeeds; ++J) fw::O_(0, J) = static_cast<float>(c);
        for (int J = 1; J <= gears::kSpeeds; ++J) {
            graphs::Grid_LL_Line_O(kSpeedPens[J], J, 1, c);
            // One label per module is enough: it goes by the first point of the 50 rpm curve, 2
            // teeth to the right.
            if (J == 1) graphs::Grid_LL_M(fw::O_(c, 0) + 2, fw::O_(c, 1), 0, -60, label(K));
        }
    }
    for (int K = 1; K <= gears::kModules; ++K) {
        int c = 0;
        for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i) {
            ++c;
            fw::O_(c, 0) = teeth(i);
            // O_ is reused with one column per module instead of one per speed. This is possible
            // because the catalog curves have already been drawn by now.
            fw::O_(c, K) = gears::Tor_Ns(K, teeth(i), 100);
        }
        fw::O_(0, K) = static_cast<float>(c);
        graphs::Grid_LL_Line_O(.0001f, K, 1, c);
    }
    graphs::Grid_LL_M(40, 2, 0, 0, "赤色と緑色の線は Ns = 50 ～ 3000 (rpm) ｶﾀﾛｸﾞ値");
    graphs::Grid_LL_M(40, 1.65f, 0, 0, "Ns = 50,100,300,600,900,1200,1800,3000");
    graphs::Grid_LL_M(40, 1.1f, 0, 0, "黒色の線は Ns = 100 (rpm) の時の 計算値");
}

void Graph_Tor_Ns(int kind) {
    // R_ is read below as the catalog torque table of the chosen module, so another kind of
    // calculation or no module ends the call here.
    if (Calc != 1 || Module < 1) return;
    Form1.cls();
    const int K = Module;
    const int last = gears::Z_End(K);
    // R_ has a row per tooth number and a column per speed. It is turned round so that each tooth
    // number becomes a column, that is, one curve over the speeds.
    for (int i = 0; i <= last; ++i)
        for (int J = 0; J <= gears::kSpeeds; ++J) fw::D_(J, i) = fw::O_(J, i) = fw::R_(i, J);
    // Column 0 becomes the X values, overwriting what the copy above put there.
    for (int J = 1; J <= gears::kSpeeds; ++J) fw::D_(J, 0) = fw::O_(J, 0) = speed(J);
    for (int i = 1; i <= gears::kGearRows; ++i) fw::D_(0, i) = 8;
    onForm2();
    gears::Gear_Label_Set();
    const char* xCaption = "回転速度 (rpm)";
    const char* yCaption = "ﾒｰｶｰ ﾍﾘｶﾙｷﾞｱ 全面浸炭焼入品 歯面強さ (kgf*m)";
    const float yMin = fw::R_(gears::Z_Sta(K), 1), yMax = fw::R_(last, 1);
    fw::Moji_XY(-.01f, 165, 15, 15, label(K));
    fw::Moji_XY(0, 187, 16, 10, "歯数");
    switch (kind) {
        case 1: graphs::Grid_0(15, 190, 0, 170, 50, 3000, yMin, yMax, xCaption, yCaption); break;
        case 2: graphs::Grid_LL(15, 190, 0, 170, 50, 3000, yMin, yMax, xCaption, yCaption); break;
        default: graphs::Grid_DL(15, 190, 0, 170, 50, 3000, yMin, yMax, xCaption, yCaption); break;
    }
    // Pen, label colour and label speed index (linear, log-log, semi-log) by i mod 3.
    struct Style {
        float pen;
        int16_t colour;
        int at[3];
    };
    // Three styles take turns so that labels of neighbouring curves sit at different speeds.
    // Catalog row 9 (9 mod 3 = 0) is labelled at 3000 rpm; row 10 is labelled at index 4, 600 rpm,
    // or on log-log axes at index 2, 100 rpm.
    static const Style kStyles[] = {{0, 9, {8, 8, 8}}, {.9f, 1, {4, 2, 4}}, {.009f, 3, {7, 4, 7}}};
    using Scale = graphs::LabelPlacer::Scale;
    const Scale scale = kind == 1 ? Scale::Linear : kind == 2 ? Scale::LogLog : Scale::SemiLog;
    // Every curve is known before the first label: labels keep off them all.
    graphs::LabelPlacer labels(graphs::frameRoom(), scale);
    labels.keepOffTexts();
    for (int i = gears::Z_Sta(K); i <= last; ++i)
        for (int J = 1; J < gears::kSpeeds; ++J) labels.keepClear(speed(J), fw::O_(J, i), speed(J + 1), fw::O_(J + 1, i));
    for (int i = gears::Z_Sta(K); i <= last; ++i) {
        if (kind == 1) fw::O_(0, i) = 8;
        const Style& s = kStyles[i % 3];
        // The graph kind has to be 1 to 3 here, because it indexes the three label positions.
        const int J = s.at[kind - 1];
        const std::string text = fw::NumText(teeth(i));
        textColour(s.colour);
        switch (kind) {
            case 1:
                labels.Grid_D_M(speed(J), fw::O_(J, i), 2, 60, text);
                graphs::Grid_D_Line_O(s.pen, i, 1, 8);
                break;
            case 2:
                labels.Grid_LL_M(speed(J), fw::O_(J, i), 2, 60, text);
                graphs::Grid_LL_Line_O(s.pen, i, 1, 8);
                break;
            default:
                labels.Grid_DL_M(speed(J), fw::O_(J, i), 2, 60, text);
                graphs::Grid_DL_Line_O(s.pen, i, 1, 8);
                break;
        }
    }
    // The labels changed the page's text colour curve by curve, so it is set back to index 9 for
    // whatever is written next.
    textColour(9);
}

// Reads O_ by catalog row: tooth numbers in column 0 and the force of module K in column K.
void Force_Graph() {
    if (pm::Control* b = Form1.find("cmdGraph")) b->setVisible(false);
    onForm2();
    graphs::Grid_LL(15, 200, 0, 170, 15, 120, Fmin, Fmax, "歯数", "");
    // The Y caption is longer than the graph is wide: written 1.5 mm left of
    // the axes' place (x 27) so that it ends inside the printed area, in
    // their style (black, size 11, top at 12 mm), then their text state back.
    if (pm::Page* page = fw::PubObj) {
        page->setFontSize(11);
        page->setCurrentX(25.5);
        page->setCurrentY(12);
        page->print("ﾒｰｶｰ ﾍﾘｶﾙｷﾞｱ  100 (rpm) 時   全面浸炭焼入品 歯面強さ から求めた Dpに於ける  許容接線力 (kgf)");
        page->setFontSize(10);
    }
    graphs::LabelPlacer labels(graphs::frameRoom());
    labels.keepOffTexts();
    for (int K = 1; K <= gears::kModules; ++K)
        for (int i = gears::Z_Sta(K); i < gears::Z_End(K); ++i)
            labels.keepClear(fw::O_(i, 0), fw::O_(i, K), fw::O_(i + 1, 0), fw::O_(i + 1, K));
    for (int K = 1; K <= gears::kModules; ++K) {
        const int first = gears::Z_Sta(K), last = gears::Z_End(K);
        // The rows are not packed here, unlike in Graph_All_Tor, so row 0 gets the last catalog
        // row instead of a number of points, and the curve is drawn from first to last.
        fw::O_(0, K) = static_cast<float>(last);
        graphs::Grid_LL_Line_O(.9f, K, first, last);
        // The label hangs on the curve's last point, the module's largest tooth number; the placer
        // already knows all five curves and can keep it off them.
        labels.Grid_LL_M(fw::O_(last, 0), fw::O_(last, K), 3, -60, label(K));
    }
}

}  // namespace rated_torque_review
