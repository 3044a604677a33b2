/*
 * Draws the explanations that go with the charts: the panel of formulas on the main window and two
 * pages in the read-me form, one on the support cases and the yield point, one on the curve of ω.
 * The pages are handed over as functions that use only constants and shared drawing state, and
 * each clears the form before it draws. Axes come before the lines plotted on them.
 */
#include <string>

#include "drawing/kit_state.h"
#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "graphs/markers.h"
#include "omega_method/omega.h"
#include "strut_chart/buckled_shapes.h"
#include "strut_chart/strut_window.h"

namespace strut_chart {
namespace {

// omega against the yield point for one slenderness: a step line whose
// treads (yield-point ranges 20..24, 30..32, 34..36, 44..46) are solid and
// whose risers are dotted.
struct StepLine {
    // Only used in the two labels; the line itself comes from omegas.
    int slenderness;
    float solid, dotted;
    std::vector<float> omegas;  // one per tread
    float firstAngle;
    float firstY;  // where the first label points (0: the first point)
};

// Needs one to four omegas, as there are four treads and both the first and last omega are read.
// With two, as for slenderness 200, it draws 20..24 at 6.75, a dotted line from (24, 6.75) to (30,
// 9.18), and 30..32 at 9.18.
void stepLine(const StepLine& s) {
    static const float kTreads[][2] = {{20, 24}, {30, 32}, {34, 36}, {44, 46}};
    const std::size_t n = s.omegas.size();
    for (std::size_t i = 0; i < n; ++i) {
        graphs::Grid_D_Line(s.solid, kTreads[i][0], s.omegas[i], kTreads[i][1], s.omegas[i]);
        // The last tread has no riser after it.
        if (i + 1 < n) graphs::Grid_D_Line(s.dotted, kTreads[i][1], s.omegas[i], kTreads[i + 1][0], s.omegas[i + 1]);
    }
    const std::string value = fw::NumText(s.slenderness);
    graphs::Grid_D_M(20, s.firstY > 0 ? s.firstY : s.omegas.front(), 5, s.firstAngle, "SS400 細長比 = " + value);
    // The second label points to the right end of the last tread drawn, which is 46 with four
    // omegas and 32 with two.
    graphs::Grid_D_M(kTreads[n - 1][1], s.omegas.back(), 5, -60, "細長比 = " + value);
}

}  // namespace

void Ref_Panel() {
    // Ko is shared drawing state, so it is set anew before the shapes are drawn.
    drawing::Ko = 1;
    gZakutsu_Siji(30, 90);
    fw::Moji_XY(3, 21, 121, 11, "Le (坐屈相当長さ) = L / Sqr(N)");
    fw::Moji_XY(0, 21, 126, 10, "相当細長比 = Le / Kmin");
    fw::Moji_XY(0, 21, 130, 10, "Kmin = 断面２次半径 min");
    fw::Moji_XY(0, 21, 134, 10, "ω =  材質 と 相当細長比 によって決まる定数 (ﾒﾆｭｰﾊﾞｰの ω をｸﾘｯｸ)");
    fw::Moji_XY(1, 21, 140, 10, "許容坐屈応力 =  圧縮許容応力 / ω");
}

void Zakutsu_Page() {
    fw::Show_Read_Me([] {
        fw::Form_Read_Me.cls();
        fw::Moji_XY(1, 16, 8, -11, "丸棒のオメガ法による坐屈計算");
        fw::Moji_XY(3, 16, 13, 10, "機械工学便覧 の 材料力学 の 柱 の 公式を使用。");
        fw::Moji_XY(3, 116, 8, -11, "Le (坐屈相当長さ) = L / Sqr(N)");
        drawing::Ko = 1;
        gZakutsu_Siji(40, 110);
        fw::Moji_XY(1, 6, 106, -11, "材質が異なる時のω");
        fw::Moji_XY(0, 6, 114, 10, "降伏点が大きくなると");
        fw::Moji_XY(0, 6, 118, 10, "ω が大きくらるが");
        fw::Moji_XY(3, 6, 123, 10, "許容坐屈応力=圧縮許容応力/ω の");
        fw::Moji_XY(3, 6, 127, 10, "圧縮許容応力も大きくなる");
        fw::Moji_XY(3, 6, 131, 10, "∴許容坐屈応力も大きくなる");
        fw::Moji_XY(3, 6, 139, 10, "詳しくは JIS B 8821 を参照。");
        // The scales of 20..50 and 1..10 take in all four lines, which run from 20 to 46 and from
        // 1.21 to 9.18.
        graphs::Grid_0(60, 200, 0, 80, 20, 50, 1, 10, "降伏点 (kgf/mm^2)", "ω");
        stepLine({50, 1.9002f, 1.90012f, {1.21f, 1.28f, 1.28f, 1.30f}, -60, 0});
        stepLine({100, 1.9002f, 1.90012f, {1.90f, 2.29f, 2.53f, 3.26f}, 60, 0});
        stepLine({150, 1.0902f, 1.09012f, {3.80f, 5.16f, 5.70f, 7.33f}, 60, 0});
        stepLine({200, 1.0092f, 1.00912f, {6.75f, 9.18f}, -60, 6.76f});
    });
}

void Omega_Page() {
    fw::Show_Read_Me([] {
        fw::Form_Read_Me.cls();
        fw::Moji_XY(0, 16, 11, 10, "工学便覧の値と少し違います");
        fw::Moji_XY(0, 16, 16, 10, "下記の式で計算した値です");
        fw::Moji_XY(0, 16, 21, 10,
                    std::string("相当細長比 <= 110 の時 ") + "ω = 0.1197 * 2.71828 ^ (0.02122 * 相当細長比) + 0.872");
        // The two formulas meet at 110, where both give about 2.11, so the curve has no visible
        // jump there.
        fw::Moji_XY(0, 16, 26, 10,
                    std::string("相当細長比 > 110 の時  ") + "ω = 0.0000853 * 相当細長比 ^ 2.12 + 0.293");
        // By the formulas above, ω runs from about 1.06 at 20 to 6.74 at 200, just inside the axis
        // of 1..6.75. A longer range needs a higher top.
        graphs::Grid_0(10, 170, 10, 150, 20, 200, 1, 6.75f, "相当細長比 = Le / k", "SS400 の 時 の ω");
        int n = 0;
        // Gives 19 points, with the slenderness in column 1 and ω in column 2.
        for (int lambda = 20; lambda <= 200; lambda += 10) {
            ++n;
            fw::E_(n, 1) = static_cast<float>(lambda);
            fw::E_(n, 2) = omega_method::Omega(lambda);
        }
        // The count goes into the corner cell as well as Ei_MAX, before the curve is drawn. E_ and
        // Ei_MAX are shared with the charts, which fill them afresh for each curve.
        fw::E_(0, 0) = static_cast<float>(n);
        fw::Ei_MAX = static_cast<int16_t>(n);
        graphs::Grid_D_Line_E(.9001f);
    });
}

}  // namespace strut_chart
