/*
 * Turns one set of inputs into the loads on the four guide blocks, and a finished result into the
 * text lines of a check display. carriageLoads first has refusal reject inputs that would divide
 * by zero, then derives speed, run lengths and inertia forces, and passes the part-filled result
 * to horizontal or vertical. Those two build the rows, and meanLoad reads the run lengths from the
 * same result, so the lengths must be set before any row is built. Rounding and the search for the
 * largest loads come last, over the finished table. Row 0 and block 0 stay unused, so that indices
 * match the block numbers.
 */
#include "carriage_loads.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/typed_compare.h"

namespace rail_carriage_sizer {

namespace {

// g in mm/s^2 for the inertia forces.
constexpr double kGmm = 9800;

using Rows = std::array<std::array<float, 5>, kVerticalRows + 1>;

// Whether T_Acc + T_Dec is at most T_Way: 0.4 + 0.3 typed sums to a hair
// above 0.7, and ramps that fill the run exactly (a triangle profile, no
// constant-speed time) fit.
bool rampsFitIntoRun(const LoadInputs& in) {
    // The sum is formed in double, so that adding two floats brings in no further single-precision
    // rounding before the tolerant comparison.
    return fw::typedAtMost(static_cast<double>(in.T_Acc) + in.T_Dec, in.T_Way);
}

// Looks at every field whatever the travel, so a bad number in the cradle also refuses a
// horizontal calculation that would not use it.
bool finite(const LoadInputs& in) {
    for (float v : {in.S, in.T_Way, in.T_Acc, in.T_Dec, in.L, in.B, in.dBS})
        if (!std::isfinite(v)) return false;
    for (const Part* p : {&in.work, &in.table, &in.cradle})
        for (float v : {p->mass, p->dL, p->dB, p->dZ})
            if (!std::isfinite(v)) return false;
    return true;
}

// The product is narrowed to single precision before it goes back to double, so all sums of
// weights start from the same rounded figure. A mass of 10 kg gives 98 N.
double weight(const Part& p) { return static_cast<float>(kG * p.mass); }

// The inertia force (N) of a weight W speeding up to V (mm/s) in T (s).
float inertia(double W, float V, float T) { return static_cast<float>(W / kGmm * V / T); }

// The cubic mean of the combined loads over one round trip of 2 S: the
// acceleration runs, the constant-speed runs and the deceleration runs.
// Every load enters by its size, so the sum under the root is never
// negative.
float meanLoad(const LoadResult& r, double S, float acc1, float acc2, float con1, float con2, float dec1, float dec2) {
    auto cube = [](float v) { return std::pow(std::fabs(static_cast<double>(v)), 3.0); };
    // Each run happens once per direction, so its length weighs two cubes. With the same load P
    // throughout, the sum is 2 P^3 (L_Acc + L_Con + L_Dec) = 2 P^3 S, and the root gives back P. S
    // is above 0 here because refusal has turned away the rest.
    const double sum =
        r.L_Acc * (cube(acc1) + cube(acc2)) + r.L_Con * (cube(con1) + cube(con2)) + r.L_Dec * (cube(dec1) + cube(dec2));
    return static_cast<float>(std::cbrt(sum / (2 * S)));
}

// The weight presses on the rails and is shared out by the position of the combined centre of
// gravity. Inertia adds one moment through the height dZ and another through the sideways distance
// from the ball screw. The cradle takes no part.
void horizontal(const LoadInputs& in, LoadResult& r) {
    // W is the W_Move that carriageLoads has already stored, and refusal has excluded a zero sum,
    // so the three divisions below are defined.
    const double Ww = weight(in.work), Wt = weight(in.table), W = r.W_Move;
    const double dL = (Wt * in.table.dL + Ww * in.work.dL) / W;
    const double dB = (Wt * in.table.dB + Ww * in.work.dB) / W;
    const double dZ = (Wt * in.table.dZ + Ww * in.work.dZ) / W;
    const double L = in.L, B = in.B;
    // Lever rule across the rails: B = 400 and dB = 50 give left = 150 / 400 = 0.375 and right =
    // 0.625. Each pair adds up to 1, so the four products in k do too. An offset beyond half the
    // spacing makes a share negative, which means the block is pulled instead of pressed.
    const double left = (B / 2 - dB) / B, right = (B / 2 + dB) / B;  // rails of No.1/2 and No.3/4
    const double back = (L / 2 - dL) / L, front = (L / 2 + dL) / L;  // No.1/4 and No.2/3
    const std::array<double, 5> k{0, left * back, left * front, right * front, right * back};
    // Inertia acting at height dZ tips the table along L. The four factors add up to 0: load only
    // moves between the back and front blocks, in the proportion each rail already carries.
    const double h = dZ / L;
    const std::array<double, 5> m{0, -left * h, left * h, right * h, -right * h};
    // The arm is the sideways distance between centre of gravity and screw, and the two rails
    // halve the reaction. With dB = 50, dBS = 10 and L = 500 the factor is 40 / 1000 = 0.04; with
    // dB equal to dBS there is no lateral load.
    const double y1 = (dB - in.dBS) / (2 * L);
    const std::array<double, 5> y{0, y1, -y1, -y1, y1};

    r.check.W_Move = W;
    r.check.dL_G = dL;
    r.check.dB_G = dB;
    r.check.dZ_G = dZ;
    r.check.k = k;

    // The position in this list is the row number, hence the empty first entry. The order must
    // follow the row formulas below, and a new row needs both a label here and a higher
    // kHorizontalRows.
    static const char* const labels[] = {"",
                                         "ラジアル荷重      等速時",
                                         "ラジアル荷重 左行 加速時 ",
                                         "ラジアル荷重 左行 減速時",
                                         "ラジアル荷重 右行 加速時 ",
                                         "ラジアル荷重 右行 減速時",
                                         "横荷重       左行 加速時",
                                         "横荷重       左行 減速時",
                                         "横荷重       右行 加速時",
                                         "横荷重       右行 減速時",
                                         "合成荷重　　　 　 等速時",
                                         "合成荷重     左行 加速時",
                                         "合成荷重     左行 減速時",
                                         "合成荷重     右行 加速時",
                                         "合成荷重     右行 減速時",
                                         "平均荷重"};
    Rows& R = r.load;
    // F_Dec is stored negative, so braking rows use the same signs as accelerating rows and still
    // come out shifted the opposite way.
    const double Fa = r.F_Acc, Fd = r.F_Dec;
    for (int i = 1; i <= 4; ++i) {
        R[1][i] = static_cast<float>(W * k[i]);
        R[2][i] = static_cast<float>(R[1][i] + Fa * m[i]);
        R[3][i] = static_cast<float>(R[1][i] + Fd * m[i]);
        // Travelling the other way reverses the inertia, so rows 4 and 5 subtract what rows 2 and
        // 3 added to the static load.
        R[4][i] = static_cast<float>(R[1][i] - Fa * m[i]);
        R[5][i] = static_cast<float>(R[1][i] - Fd * m[i]);
        R[6][i] = static_cast<float>(Fa * y[i]);
        R[7][i] = static_cast<float>(Fd * y[i]);
        R[8][i] = static_cast<float>(-Fa * y[i]);
        R[9][i] = static_cast<float>(-Fd * y[i]);
        R[10][i] = R[1][i];
        // Pairs each radial row with its lateral row: c = 0 puts rows 2 and 6 into row 11, c = 3
        // puts rows 5 and 9 into row 14. Row 10 has no lateral part and keeps the sign of row 1.
        for (int c = 0; c < 4; ++c) R[11 + c][i] = std::fabs(R[2 + c][i]) + std::fabs(R[6 + c][i]);
        // Constant speed loads a block alike in both directions, so row 10 is passed twice. Rows
        // 11 and 13 are the accelerations, 12 and 14 the decelerations.
        R[15][i] = meanLoad(r, in.S, R[11][i], R[13][i], R[10][i], R[10][i], R[12][i], R[14][i]);
    }
    r.rows = kHorizontalRows;
    for (int row = 1; row <= r.rows; ++row) r.label[row] = labels[row];
}

// The weight acts along the rails here, so blocks are loaded only by the moments of the offsets dZ
// (radial) and dB (lateral). Both directions get their own weight and centre of gravity, because
// the work may ride only one way. B, dBS and the dL offsets do not enter.
void vertical(const LoadInputs& in, LoadResult& r) {
    const double Ww = weight(in.work), Wt = weight(in.table), Wc = weight(in.cradle);
    // A work that does not ride a given way counts as weight 0, which takes it out of that way's
    // total and out of its centre of gravity alike. Refusal has checked both totals against 0.
    const double wUp = in.workUp ? Ww : 0, wDown = in.workDown ? Ww : 0;
    const double W_Up = Wt + Wc + wUp, W_Down = Wt + Wc + wDown;
    const double dB_Up = (Wt * in.table.dB + Wc * in.cradle.dB + wUp * in.work.dB) / W_Up;
    const double dZ_Up = (Wt * in.table.dZ + Wc * in.cradle.dZ + wUp * in.work.dZ) / W_Up;
    const double dB_Down = (Wt * in.table.dB + Wc * in.cradle.dB + wDown * in.work.dB) / W_Down;
    const double dZ_Down = (Wt * in.table.dZ + Wc * in.cradle.dZ + wDown * in.work.dZ) / W_Down;
    // The lower pair, No.1 and No.4, gets the opposite sign to the upper pair. With dZ = 200 and L
    // = 300 the factor is 200 / 600 = 0.333, and the four factors cancel to 0.
    const double sign[] = {0, 1, -1, -1, 1};
    std::array<double, 5> zUp{}, zDown{}, bUp{}, bDown{};
    for (int i = 1; i <= 4; ++i) {
        zUp[i] = sign[i] * dZ_Up / (2 * in.L);
        zDown[i] = sign[i] * dZ_Down / (2 * in.L);
        bUp[i] = sign[i] * dB_Up / (2 * in.L);
        bDown[i] = sign[i] * dB_Down / (2 * in.L);
    }
    r.check.W_Up = W_Up;
    r.check.W_Down = W_Down;
    r.check.dZ_Up = dZ_Up;
    r.check.dZ_Down = dZ_Down;
    r.check.zUp = zUp;
    r.check.zDown = zDown;

    static const char* const labels[] = {"",
                                         "ラジアル荷重 上行 等速時",
                                         "ラジアル荷重 上行 加速時 ",
                                         "ラジアル荷重 上行 減速時 ",
                                         "ラジアル荷重 下行 等速時",
                                         "ラジアル荷重 下行 加速時 ",
                                         "ラジアル荷重 下行 減速時",
                                         "横荷重       上行 等速時",
                                         "横荷重       上行 加速時",
                                         "横荷重       上行 減速時",
                                         "横荷重       下行 等速時",
                                         "横荷重       下行 加速時",
                                         "横荷重       下行 減速時",
                                         "合成荷重　 　上行 等速時",
                                         "合成荷重　 　上行 加速時",
                                         "合成荷重　 　上行 減速時",
                                         "合成荷重　 　下行 等速時",
                                         "合成荷重　 　下行 加速時",
                                         "合成荷重　 　下行 減速時",
                                         "平均荷重"};
    Rows& R = r.load;
    // The inertia of what moves each way: the work only where it rides.
    const double FaUp = inertia(W_Up, r.V_Max, in.T_Acc), FdUp = -inertia(W_Up, r.V_Max, in.T_Dec);
    // FdDown is negative, so subtracting it raises the load. With W_Down = 980 N and ramps of 500
    // mm/s^2, inertia is 50 N: the radial factor multiplies 980 in row 4, 930 in row 5 and 1030 in
    // row 6.
    const double FaDown = inertia(W_Down, r.V_Max, in.T_Acc), FdDown = -inertia(W_Down, r.V_Max, in.T_Dec);
    for (int i = 1; i <= 4; ++i) {
        R[1][i] = static_cast<float>(W_Up * zUp[i]);
        R[2][i] = static_cast<float>(R[1][i] + FaUp * zUp[i]);
        R[3][i] = static_cast<float>(R[1][i] + FdUp * zUp[i]);
        // Lowering: the acceleration points down, so the part weighs less
        // while speeding up and more while braking; radial and lateral
        // loads alike, both coming from the weight's offsets.
        R[4][i] = static_cast<float>(W_Down * zDown[i]);
        R[5][i] = static_cast<float>(R[4][i] - FaDown * zDown[i]);
        R[6][i] = static_cast<float>(R[4][i] - FdDown * zDown[i]);
        R[7][i] = static_cast<float>(W_Up * bUp[i]);
        R[8][i] = static_cast<float>(R[7][i] + FaUp * bUp[i]);
        R[9][i] = static_cast<float>(R[7][i] + FdUp * bUp[i]);
        R[10][i] = static_cast<float>(W_Down * bDown[i]);
        R[11][i] = static_cast<float>(R[10][i] - FaDown * bDown[i]);
        R[12][i] = static_cast<float>(R[10][i] - FdDown * bDown[i]);
        // Six phases here: c = 0 joins rows 1 and 7 into row 13, c = 5 joins rows 6 and 12 into
        // row 18.
        for (int c = 0; c < 6; ++c) R[13 + c][i] = std::fabs(R[1 + c][i]) + std::fabs(R[7 + c][i]);
        R[19][i] = meanLoad(r, in.S, R[14][i], R[17][i], R[13][i], R[16][i], R[15][i], R[18][i]);
    }
    r.rows = kVerticalRows;
    for (int row = 1; row <= r.rows; ++row) r.label[row] = labels[row];
}

// The order of the tests decides which message is shown when several apply. Finiteness comes first
// because the later comparisons mean little on NaN. Positive ramps that fit into the run also keep
// the divisor of V_Max above 0.
LoadError refusal(const LoadInputs& in) {
    if (!finite(in)) return LoadError::NotANumber;
    if (!(in.S > 0)) return LoadError::NoStroke;
    if (!(in.T_Acc > 0) || !(in.T_Dec > 0)) return LoadError::NoAccelTime;
    // Speeding up and slowing down must fit into the run: beyond it the
    // constant-speed distance would be negative.
    if (!rampsFitIntoRun(in)) return LoadError::NoConstantRun;
    // B divides only in horizontal travel, so a vertical calculation may leave it at 0.
    if (in.L == 0 || (in.travel == Travel::Horizontal && in.B == 0)) return LoadError::NoSpacing;
    const double Wt = weight(in.table), Ww = weight(in.work), Wc = weight(in.cradle);
    if (in.travel == Travel::Horizontal) return Wt + Ww == 0 ? LoadError::NoMovingWeight : LoadError::None;
    // Each direction divides by its own weight and is tested alone. A work that rides only up,
    // with massless table and cradle, passes this line and is refused by the next.
    if (Wt + Wc + (in.workUp ? Ww : 0) == 0) return LoadError::NoMovingWeight;
    if (Wt + Wc + (in.workDown ? Ww : 0) == 0) return LoadError::NoLoweringWeight;
    if (Wt + Wc + Ww == 0) return LoadError::NoMovingWeight;
    return LoadError::None;
}

}  // namespace

std::string loadErrorText(LoadError e, const LoadInputs& in) {
    switch (e) {
        case LoadError::None: return "";
        case LoadError::NoStroke: return "ｽﾄﾛ-ｸ が 0 以下 です\r\r計算 できません";
        case LoadError::NoAccelTime: return "加速時間 と 減速時間 は 0 より 大きくして下さい\r\r計算 できません";
        case LoadError::NoConstantRun:
            return "加速時間 + 減速時間 が 片道移動時間 を 超えています\r\r加速時間 " + fw::NumText(in.T_Acc) +
                   " (sec) + 減速時間 " + fw::NumText(in.T_Dec) + " (sec) > 片道移動時間 " + fw::NumText(in.T_Way) +
                   " (sec)\r\r加速時間 + 減速時間 は 片道移動時間 以下 にして下さい";
        case LoadError::NoSpacing: return "L と B は 0 に できません\r\r計算 できません";
        case LoadError::NoMovingWeight: return "移動体 の 質量 が 0 です\r\r計算 できません";
        case LoadError::NoLoweringWeight: return "下降時 の 移動体 の 質量 が 0 です\r\r計算 できません";
        case LoadError::NotANumber: return "数値 で ない 入力 が あります\r\r計算 できません";
        case LoadError::OutOfRange: return "荷重 が 大きすぎて 計算 できません\r\r質量 と 時間 を 見直して下さい";
    }
    // Reached only by a value outside the enumerators, since each of them has its case above.
    return "";
}

LoadResult carriageLoads(const LoadInputs& in) {
    LoadResult r;
    r.travel = in.travel;
    r.error = refusal(in);
    // A refused result keeps rows at 0 and an empty table, so callers must look at error before
    // using any load.
    if (r.error != LoadError::None) return r;

    // Each ramp covers half the distance full speed would in the same time. S = 1000, T_Way = 5
    // and two ramps of 0.5 give 1000 / 4.5 = 222.2 mm/s, ramps of 55.6 mm each and a constant run
    // of 888.9 mm.
    r.V_Max = static_cast<float>(in.S / (in.T_Way - (static_cast<double>(in.T_Acc) + in.T_Dec) / 2));
    r.L_Acc = static_cast<float>(in.T_Acc * static_cast<double>(r.V_Max) / 2);
    r.L_Dec = static_cast<float>(in.T_Dec * static_cast<double>(r.V_Max) / 2);
    // Ramps that fill the run within the typing tolerance leave no
    // constant-speed run, not a sliver of a negative one.
    r.L_Con = static_cast<float>(std::max(0.0, static_cast<double>(in.S) - r.L_Acc - r.L_Dec));
    // The inertia of everything that moves: in vertical travel the heavier
    // way, with the work (the rows take each way's own).
    double W = weight(in.table) + weight(in.work);
    if (in.travel == Travel::Vertical) W += weight(in.cradle);
    r.W_Move = static_cast<float>(W);
    // A weight of 980 N reaching 250 mm/s in 0.5 s gives 980 / 9800 * 250 / 0.5 = 50 N. The
    // braking force below carries a minus sign that the horizontal rows rely on.
    r.F_Acc = inertia(W, r.V_Max, in.T_Acc);
    r.F_Dec = -inertia(W, r.V_Max, in.T_Dec);

    if (in.travel == Travel::Horizontal)
        horizontal(in, r);
    else
        vertical(in, r);

    bool finiteLoads = std::isfinite(r.F_Acc) && std::isfinite(r.F_Dec) && std::isfinite(r.W_Move);
    for (int row = 1; row <= r.rows; ++row)
        for (int i = 1; i <= 4; ++i) {
            float& v = r.load[row][i];
            finiteLoads = finiteLoads && std::isfinite(v);
            // Rounded in place only now, after the mean loads were taken from the unrounded rows.
            // Both maxima therefore equal figures that stand in the table.
            v = fw::Pround_Sig(v, 3);
            r.Pmax = std::max(r.Pmax, std::fabs(v));
            // The last row is the mean load in both travels, row 15 or row 19.
            if (row == r.rows) r.Pm = std::max(r.Pm, std::fabs(v));
        }
    if (!finiteLoads) {
        // Nothing of a result that no longer holds numbers.
        LoadResult refused;
        refused.travel = in.travel;
        refused.error = LoadError::OutOfRange;
        return refused;
    }
    return r;
}

namespace {

std::string S(double v, int digits = 4) { return fw::NumTextSigned(fw::Pround_Sig(v, digits)); }

}  // namespace

// The inputs must be the ones the result was calculated from: part offsets and ramp times are read
// from them, the rest from the result. A refused result gives no lines.
std::vector<CheckLine> checkLines(const LoadInputs& in, const LoadResult& r) {
    std::vector<CheckLine> out;
    if (r.error != LoadError::None) return out;
    const CheckValues& c = r.check;
    auto line = [&out](float y, std::string text, bool red = false, float x = 81) {
        out.push_back({x, y, red, std::move(text)});
    };
    if (r.travel == Travel::Horizontal) {
        line(81, "   Sample 時のみ ５秒間 表示 ", true);
        line(88, "   Foo " + S(c.W_Move));
        line(95, "   dL_Work " + S(in.work.dL) + "   dB_Work " + S(in.work.dB) + "   dZ_Work " + S(in.work.dZ));
        line(100, "   dL_Table " + S(in.table.dL) + "   dB_Table " + S(in.table.dB) + "   dZ_Table " + S(in.table.dZ));
        line(107, "   dL_Foo " + S(c.dL_G) + "   dB_Foo " + S(c.dB_G) + "   dZ_Foo " + S(c.dZ_G));
        std::string shares, loads;
        double sum = 0;
        for (int i = 1; i <= 4; ++i) {
            const std::string n = "   (" + fw::NumText(i) + ") ";
            shares += n + S(c.k[i]);
            loads += n + S(c.W_Move * c.k[i]);
            // Adds the unrounded shares, which come to 1 by construction, so the last line repeats
            // the moving weight. The four printed figures are rounded one by one and may add up
            // slightly differently.
            sum += c.k[i];
        }
        line(114, shares);
        line(119, "   total 比率 = " + S(sum, 3));
        line(126, loads, true);
        line(131, "   (1)+(2)+(3)+(4)  = " + S(c.W_Move * sum) + " = Foo");
        return out;
    }
    line(81, "   Sample 2 時のみ ５秒間 表示 ", true);
    line(88, "   負荷       上昇時 " + S(c.W_Up) + "    下降時 " + S(c.W_Down));
    // The inertia is worked out again per direction, because F_Acc in the result belongs to the
    // full weight with the work on board.
    line(95, "   加速負荷   上昇時 " + S(c.W_Up / kGmm * r.V_Max / in.T_Acc) + "   下降時 " +
                 S(c.W_Down / kGmm * r.V_Max / in.T_Acc));
    line(100, "   減速負荷   上昇時 " + S(-c.W_Up / kGmm * r.V_Max / in.T_Dec) + "  下降時 " +
                  S(-c.W_Down / kGmm * r.V_Max / in.T_Dec));
    line(107, "   Z方向 重心までの距離 上昇時 " + S(c.dZ_Up) + "   下降時 " + S(c.dZ_Down));
    std::string up = "   上昇時 ﾗｼﾞｱﾙ 荷重 負荷率", down = "   下降時 ﾗｼﾞｱﾙ 荷重 負荷率";
    for (int i = 1; i <= 4; ++i) {
        const std::string n = "  (" + fw::NumText(i) + ")";
        up += n + S(c.zUp[i], 3);
        down += n + S(c.zDown[i], 3);
    }
    line(114, up, false, 71);
    line(119, down, false, 71);
    return out;
}

}  // namespace rail_carriage_sizer
