#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "beam_solvers/beam_points.h"
#include "beam_solvers/beam_si.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "plane_lists.h"
#include "resets/registry.h"
#include "shaft_selection.h"
#include "svc/services.h"
#include "torsion/shaft_twist.h"

namespace axle_multiload_sizer {

float U12 = 0, U24 = 0, U45 = 0, U15 = 0;
float Tq = 0, Sm_Max = 0, Y_Mid_Max = 0, Twist_Max = 0, Xs = 0, Ys_Max = 0, As_Max = 0;
float Ds = 0, Ix = 0, Zx = 0, Wm = 0;
fw::Table2<float> Dv_("Dv_", kMaxLoads, 5);
fw::Table2<float> Du_("Du_", kMaxLoads, 5);
AdoptedShaft Adopted;

namespace {

void resetSelection() {
    U12 = U24 = U45 = U15 = 0;
    Tq = Sm_Max = Y_Mid_Max = Twist_Max = Xs = Ys_Max = As_Max = 0;
    Ds = Ix = Zx = Wm = 0;
    Dv_.clear();
    Du_.clear();
    Adopted = {};
}
RESETS_ENTRY("axle_multiload_sizer selection", resets::Layer::Programs, &resetSelection);

constexpr const char* kTitle = "Sub cShaft";

// The result rows 1..42, columns 0..3, before they go to O_.
using Rows = std::array<std::array<float, 4>, 43>;

float sig3(double x) { return fw::Pround_Sig(x, 3); }

void fail(const std::string& text, const char* title = kTitle) {
    svc::services().msgBox(text, svc::kOkOnly | svc::kCritical, title);
}

void takeDefaults(int16_t& mounting) {
    if (Sm_Max == 0) Sm_Max = 140;
    if (Y_Mid_Max == 0) Y_Mid_Max = 10;
    if (Twist_Max == 0) Twist_Max = 2;
    if (Ys_Max == 0) Ys_Max = 10;
    if (As_Max == 0) As_Max = 0.1f;
    if (mounting != kHorizontal && mounting != kVertical) mounting = kHorizontal;
    if (beam_si::YM < 2000) beam_si::YM = 206000;
}

// A component rounded to 3 digits; only an exact 0 leaves the load out of
// that plane's list.
void appendComponent(fw::Table2<float>& plane, int row, float component) {
    if (component == 0) return;
    const int n = static_cast<int>(plane(0, 5)) + 1;
    plane(0, 5) = static_cast<float>(n);
    for (int c = 0; c <= 3; ++c) plane(n, c) = fw::E_(row, c);
    plane(n, 1) = component;
}

void splitLoads() {
    Dv_.clear();
    Du_.clear();
    for (int i = 1; i <= fw::Ei_MAX; ++i) {
        const double load = fw::E_(i, 1), angle = fw::E_(i, 4);
        appendComponent(Dv_, i, sig3(load * fw::CosD(angle)));
        appendComponent(Du_, i, sig3(load * fw::SinD(angle)));
    }
}

// The section of diameter d in the globals and the solver's model.
void takeSection(float d) {
    const double d2 = static_cast<double>(d) * d;
    Ds = d;
    Ix = fw::CSng(0.0490875 * d2 * d2 / 10000);
    Zx = fw::CSng(0.098175 * d2 * d / 1000);
    Wm = sig3(0.00616539 * d2);
    beam_si::U12 = U12;
    beam_si::U24 = U24;
    beam_si::U45 = U45;
    beam_si::Ix = beam_si::Ix12 = beam_si::Ix24 = beam_si::Ix45 = Ix;
    beam_si::Zx = Zx;
    beam_si::Ww = Wm;
}

// The own-weight row of the vertical plane for this diameter.
void takeOwnWeight(int16_t mounting) {
    for (int c = 0; c <= 4; ++c) Dv_(0, c) = 0;
    if (mounting != kHorizontal) return;
    Dv_(0, 0) = 2;
    Dv_(0, 1) = fw::CSng(9.81 * Wm);
    Dv_(0, 2) = 0;
    Dv_(0, 3) = U15;
}

bool noLoad() {
    for (int r = 1; r <= kMaxLoads; ++r)
        if (fw::E_(r, 1) != 0) return false;
    return true;
}

// Result rows that show a check, named where a refusal points at them.
constexpr int kRowEquivalentStress = 9;
constexpr int kRowEquivalentShear = 10;
constexpr int kRowTwist = 11;
constexpr int kRowSupportStress = 25;  // 25..27: left support, mid-span, right support
constexpr int kRowTorsionStress = 28;
constexpr int kRowDeflectionAtXs = 29;
constexpr int kRowSlopeAtXs = 30;
constexpr int kRowMidDeflection = 32;

// What one check compares with the limits (N/mm^2, mm, rad).
struct Demand {
    float bending;                           // the largest bending stress judged
    std::array<float, 3> named;              // of those, rows 25..27
    float deflection, slope, midDeflection;  // at Xs, at Xs, at mid-span
};

// A bending refusal shows in the largest of rows 25..27 when that one is
// over the limit; otherwise the peak lay between the named points, and row
// 9 is the row built from it.
int bendingRow(const std::array<float, 3>& named) {
    int largest = 0;
    for (int k = 1; k < 3; ++k)
        if (std::fabs(named[k]) > std::fabs(named[largest])) largest = k;
    return std::fabs(named[largest]) > Sm_Max ? kRowSupportStress + largest : kRowEquivalentStress;
}

// The row of the first check the demand fails, 0 when it passes them all.
int refusingRow(const Demand& d, float tau) {
    if (d.bending > Sm_Max) return bendingRow(d.named);
    if (Tq / (2 * Zx) > tau) return kRowTorsionStress;
    if (std::fabs(d.deflection) > Ys_Max) return kRowDeflectionAtXs;
    if (std::fabs(d.slope) > As_Max) return kRowSlopeAtXs;
    if (std::fabs(d.midDeflection) > Y_Mid_Max) return kRowMidDeflection;
    return 0;
}

// One plane solved at Xs: the row of the check the diameter fails in it, or
// 0 and its column of rows 21..40 filled, rounded to 3 digits.
int solvePlane(int column, float tau, Rows& t) {
    using namespace beam_points;
    Beam_15_SI(Xs);
    const Demand plane{BM_Max / Zx, {BM_Pt(2) / Zx, BM_Pt(3) / Zx, BM_Pt(4) / Zx}, Y_Pt(0), Slope_Pt(0), Y_Pt(3)};
    if (const int row = refusingRow(plane, tau)) return row;
    const float values[] = {BM_Pt(0),      BM_Pt(2),      BM_Pt(3),      BM_Pt(4),    BM_Pt(2) / Zx,
                            BM_Pt(3) / Zx, BM_Pt(4) / Zx, Tq / (2 * Zx), Y_Pt(0),     Slope_Pt(0),
                            Y_Pt(1),       Y_Pt(3),       Y_Pt(5),       Slope_Pt(1), Slope_Pt(2),
                            Slope_Pt(3),   Slope_Pt(4),   Slope_Pt(5),   Rx_Pt(2),    Rx_Pt(4)};
    for (int k = 0; k < 20; ++k) t[21 + k][column] = sig3(values[k]);
    return 0;
}

// Rows 7..10 of one variant of the equivalent moments.
void equivalent(Rows& t, int column, float m) {
    const double root = std::sqrt(static_cast<double>(m) * m + static_cast<double>(Tq) * Tq);
    const float te = sig3(root);
    const float me = sig3((m + root) / 2);
    t[7][column] = me;
    t[8][column] = te;
    t[9][column] = sig3(me / Zx);
    t[10][column] = sig3(te / (2 * Zx));
}

// The range's row with the largest of |vertical|, |horizontal| and the
// combined value (the first of equal ones), blue and underlined; none when
// all are zero.
void markLargest(const Rows& t, int first, int last) {
    int best = 0;
    float largest = 0;
    for (int r = first; r <= last; ++r) {
        const float v = static_cast<float>(fw::Max3(std::fabs(t[r][1]), std::fabs(t[r][2]), t[r][3]));
        if (v > largest) largest = v, best = r;
    }
    if (best == 0) return;
    fw::Row_Color(best) = 3;
    fw::Row_Under(best) = 1;
}

const char* const kTitles[43] = {"",
                                 "軸径",
                                 "Ix  (cm^4)",
                                 "Zx  (cm^3)",
                                 "質量 (kg)",
                                 "許容 曲げﾓ-ﾒﾝﾄ",
                                 "許容 ﾄﾙｸ",
                                 "相当曲げﾓ-ﾒﾝﾄ",
                                 "相当捩じりﾓ-ﾒﾝﾄ",
                                 "最大主応力",
                                 "最大せんだん応力",
                                 "捩じれ角 (deg/m)",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "指定位置 BM",
                                 "左支点   BM",
                                 "支点中央 BM",
                                 "右支点   BM",
                                 "左支点   Sm",
                                 "支点中央 Sm",
                                 "右支点   Sm",
                                 "  捩じれ応力",
                                 "指定位  撓み",
                                 "指定位  傾斜",
                                 "左先端  撓み",
                                 "中央    撓み",
                                 "右先端  撓み",
                                 "左先端  傾斜",
                                 "左支点  傾斜",
                                 "中央    傾斜",
                                 "右支点  傾斜",
                                 "右先端  傾斜",
                                 "左支点  反力",
                                 "右支点  反力",
                                 "",
                                 ""};

// The adopted diameter's rows, titles, headers and print styles into the
// shared tables.
void publish(Rows& t, float tau, float theta) {
    t[1][1] = Ds;
    t[2][1] = sig3(Ix);
    t[3][1] = sig3(Zx);
    t[4][1] = sig3(Wm * U15 / 1000);
    t[5][1] = sig3(Zx * Sm_Max);
    t[6][1] = sig3(2 * Zx * tau);
    t[11][1] = theta;
    for (int r = 1; r <= 42; ++r) {
        fw::O_Txt(r, 0) = kTitles[r];
        for (int c = 1; c <= 3; ++c) fw::O_(r, c) = t[r][c];
        fw::Col_Keta(r) = 3;
    }
    fw::Head_Txt(21, 0) = "指定位置 " + fw::NumTextSigned(Xs);
    fw::Head_Txt(21, 1) = "垂直方向";
    fw::Head_Txt(21, 2) = "水平方向";
    fw::Head_Txt(21, 3) = "合成値";
    fw::Head_Txt(22, 0) = "------- ";
    fw::Head_Txt(22, 1) = "--------";
    fw::Head_Txt(22, 2) = "--------";
    fw::Head_Txt(22, 3) = "------";
    fw::Row_Color(1) = 1;
    for (int r : {9, 10, 11}) fw::Row_Color(r) = 3;
    for (int r : {2, 4, 5, 7, 9, 11, 25, 28, 29, 31, 34, 39}) fw::Row_Space(r) = 0.5f;
    markLargest(t, 25, 27);
    markLargest(t, 31, 33);
    markLargest(t, 34, 38);
    Adopted = {true, Ds, Ix, Zx, Wm};
}

// An infinite or undefined value would pass every comparison unnoticed.
bool finiteInputs() {
    for (float v : {U12, U24, U45, U15, Tq, Sm_Max, Y_Mid_Max, Twist_Max, Xs, Ys_Max, As_Max})
        if (!std::isfinite(v)) return false;
    const int n = std::min<int>(fw::Ei_MAX, kMaxLoads);
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c <= 4; ++c)
            if (!std::isfinite(fw::E_(i, c))) return false;
    return true;
}

// One diameter's verdict; a refused one carries the row of the check that
// refused it.
struct Trial {
    enum Outcome { Passed, Failed, Stopped } outcome;
    int row = 0;
};

Trial refused(int row) { return {Trial::Failed, row}; }

// One standard diameter through every check.
Trial tryDiameter(float d, int16_t mounting, float tau, Rows& t) {
    const float theta = torsion::shaftTwistDegM(Tq, d);
    if (theta > Twist_Max) return refused(kRowTwist);
    takeSection(d);
    takeOwnWeight(mounting);
    t = Rows{};

    loadPlane(Dv_, true);
    if (noLoad()) {
        fail("E_(*, *) の 負荷の個数 = 0", "Sub c_Shaft");
        return {Trial::Stopped};
    }
    if (const int row = solvePlane(1, tau, t)) return refused(row);
    if (Du_(0, 5) > 0) {
        loadPlane(Du_, false);
        if (noLoad()) {
            fail("E_(*, *) の 負荷の個数 = 0", "Sub c_Shaft");
            return {Trial::Stopped};
        }
        if (const int row = solvePlane(2, tau, t)) return refused(row);
    }
    for (int r = 21; r <= 40; ++r)
        t[r][3] = sig3(std::sqrt(static_cast<double>(t[r][1]) * t[r][1] + static_cast<double>(t[r][2]) * t[r][2]));
    t[28][3] = t[28][1];

    // Bending is judged on the largest combined moment along the whole
    // shaft: between the named points it can be far larger.
    const float mAlong = sig3(combinedMomentMax(Xs));
    const float mNamed = static_cast<float>(fw::Max4(t[21][3], t[22][3], t[23][3], t[24][3]));
    const float mMax = std::max(mAlong, mNamed);
    const std::array<float, 3> named{t[25][3], t[26][3], t[27][3]};
    const float bending = std::max(static_cast<float>(fw::Max3(named[0], named[1], named[2])), mMax / Zx);
    if (const int row = refusingRow({bending, named, t[29][3], t[30][3], t[32][3]}, tau)) return refused(row);

    equivalent(t, 1, mMax);
    equivalent(t, 3, t[24][3]);
    if (t[9][1] > Sm_Max) return refused(kRowEquivalentStress);
    if (t[10][1] > tau) return refused(kRowEquivalentShear);
    if (theta >= Twist_Max) return refused(kRowTwist);
    publish(t, tau, theta);
    return {Trial::Passed};
}

}  // namespace

namespace {

// The checks before any diameter is tried, the defaults taken and the loads
// split into the planes; false after the refusal's message.
bool prepare(int16_t& mounting) {
    Adopted = {};
    U15 = U12 + U24 + U45;
    if (U24 == 0) {
        fail("U24 = 0");
        return false;
    }
    if (!finiteInputs()) {
        fail("入力値 が 不適当 です");
        return false;
    }
    takeDefaults(mounting);
    if (fw::Ei_MAX <= 0) {
        fail("E_(*, 1) に 負荷のデ－タが無い");
        return false;
    }
    if (fw::Ei_MAX > kMaxLoads) {
        fail("負荷 は " + fw::NumText(kMaxLoads) + " 個 まで です");
        return false;
    }
    splitLoads();
    return true;
}

}  // namespace

// The user's load list (rows 0..Ei_MAX, columns 0..4) kept while the
// search loads the plane lists into E_, and put back however it ends.
class KeptLoads {
public:
    KeptLoads() : count_(fw::Ei_MAX) {
        const int last = std::clamp<int>(count_, 0, fw::E_.lastRow());
        rows_.resize(static_cast<std::size_t>(last + 1));
        for (int r = 0; r <= last; ++r)
            for (int c = 0; c <= 4; ++c) rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = fw::E_(r, c);
    }
    ~KeptLoads() {
        const int last = std::max<int>(static_cast<int>(rows_.size()) - 1, kMaxLoads);
        for (int r = 0; r <= last; ++r)
            for (int c = 0; c <= 4; ++c)
                fw::E_(r, c) = r < static_cast<int>(rows_.size())
                                   ? rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                                   : 0;
        fw::Ei_MAX = count_;
    }
    KeptLoads(const KeptLoads&) = delete;
    KeptLoads& operator=(const KeptLoads&) = delete;

private:
    int16_t count_;
    std::vector<std::array<float, 5>> rows_;
};

Selection c_Shaft(int16_t& mounting) {
    const KeptLoads kept;
    if (!prepare(mounting)) return {};
    const float tau = sig3(0.8 * Sm_Max);
    Rows t{};
    int refusedBy = 0;  // the check that refused the diameter before
    for (const float d : kDiameters) {
        const Trial trial = tryDiameter(d, mounting, tau, t);
        switch (trial.outcome) {
            case Trial::Passed: return {true, refusedBy};
            case Trial::Stopped: return {};
            case Trial::Failed: refusedBy = trial.row; break;
        }
    }
    fail("Ds = 300   でも 答え が無い");
    return {};
}

bool diameterPasses(float d, int16_t mounting) {
    const KeptLoads kept;
    if (!prepare(mounting)) return false;
    Rows t{};
    return tryDiameter(d, mounting, sig3(0.8 * Sm_Max), t).outcome == Trial::Passed;
}

}  // namespace axle_multiload_sizer
