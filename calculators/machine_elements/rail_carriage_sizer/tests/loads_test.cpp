#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "carriage_loads.h"

namespace {

using rail_carriage_sizer::carriageLoads;
using rail_carriage_sizer::LoadError;
using rail_carriage_sizer::LoadInputs;
using rail_carriage_sizer::LoadResult;
using rail_carriage_sizer::Travel;

LoadInputs horizontalSample() {
    LoadInputs in;
    in.travel = Travel::Horizontal;
    in.S = 1450;
    in.T_Way = 3;
    in.T_Acc = 0.05f;
    in.T_Dec = 0.15f;
    in.L = 600;
    in.B = 400;
    in.dBS = 0;
    in.work = {800, 120, -50, 350};
    in.table = {500, 0, 0, 200};
    return in;
}

LoadInputs verticalSample() {
    LoadInputs in;
    in.travel = Travel::Vertical;
    in.S = 1000;
    in.T_Way = 5;
    in.T_Acc = 0.05f;
    in.T_Dec = 0.15f;
    in.L = 300;
    in.work = {100, 0, 80, 280};
    in.table = {200, 0, 50, 150};
    in.cradle = {100, 0, 50, 250};
    in.workUp = true;
    in.workDown = false;
    return in;
}

TEST(CarriageLoads, HorizontalSample) {
    const LoadResult r = carriageLoads(horizontalSample());
    ASSERT_EQ(r.error, LoadError::None);
    EXPECT_FLOAT_EQ(r.V_Max, 500);
    EXPECT_FLOAT_EQ(r.L_Acc, 12.5f);
    EXPECT_FLOAT_EQ(r.L_Dec, 37.5f);
    EXPECT_FLOAT_EQ(r.L_Con, 1400);
    EXPECT_FLOAT_EQ(r.W_Move, 12740);
    EXPECT_NEAR(r.F_Acc, 13000, 0.01);
    EXPECT_NEAR(r.F_Dec, -4333.33, 0.01);
    EXPECT_EQ(r.rows, 15);
    EXPECT_EQ(r.label[1], "ラジアル荷重      等速時");
    EXPECT_EQ(r.label[15], "平均荷重");
    // The constant-speed loads, the leftward acceleration and the means.
    const float row1[] = {2770, 4580, 3360, 2030}, row2[] = {-883, 8230, 6040, -648},
                row15[] = {2840, 4620, 3390, 2080};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(r.load[1][i], row1[i - 1]) << i;
        EXPECT_EQ(r.load[2][i], row2[i - 1]) << i;
        EXPECT_EQ(r.load[15][i], row15[i - 1]) << i;
    }
    EXPECT_EQ(r.Pm, 4620);
    EXPECT_EQ(r.Pmax, 8570);
}

TEST(CarriageLoads, VerticalSample) {
    const LoadResult r = carriageLoads(verticalSample());
    ASSERT_EQ(r.error, LoadError::None);
    EXPECT_NEAR(r.V_Max, 204.08, 0.005);
    EXPECT_FLOAT_EQ(r.W_Move, 3920);
    EXPECT_DOUBLE_EQ(r.check.W_Up, 3920);
    EXPECT_DOUBLE_EQ(r.check.W_Down, 2940);
    EXPECT_NEAR(r.F_Acc, 1632.65, 0.01);
    EXPECT_NEAR(r.F_Dec, -544.22, 0.01);
    EXPECT_NEAR(r.check.dZ_Up, 207.5, 1e-9);
    EXPECT_NEAR(r.check.dZ_Down, 183.333, 0.001);
    EXPECT_EQ(r.rows, 19);
    // 1355.7 N to 3 significant digits, positive for No.1 and No.4.
    EXPECT_NEAR(3920 * 207.5 / 600, 1355.7, 0.05);
    const float row1[] = {1360, -1360, -1360, 1360};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.load[1][i], row1[i - 1]) << i;
    // Lowering without the work: W_Down alone (898.3), and the inertia of
    // what lowers: 898.3 - 1224.5 x 183.33 / 600 = 524.2 (399.5 while the
    // work's mass was counted in the inertia).
    EXPECT_EQ(r.load[4][1], 898);
    EXPECT_EQ(r.load[5][1], 524);
    EXPECT_EQ(r.load[19][1], 1500);
}

// Vertical travel from the closed form: a part of weight W whose centre of
// gravity lies dZ from the screw axis and dB across it loads the blocks by
// the moments W dZ and W dB over the block spacing L, +-W dZ / (2 L) and
// +-W dB / (2 L) (No.1 and No.4 +, No.2 and No.3 -). Accelerated by a
// upward, the part weighs W (1 + a/g); downward, W (1 - a/g). Rising, the
// start accelerates upward and the stop downward; lowering, the other way
// round. Radial and lateral loads follow the same weight.
struct VerticalClosedForm {
    double radial[7], lateral[7];  // phases 1..6: up const/acc/dec, down const/acc/dec; block No.1
};

VerticalClosedForm verticalClosedForm(const LoadInputs& in) {
    const double g = 9800;  // mm/s^2
    const double V = in.S / (in.T_Way - (in.T_Acc + in.T_Dec) / 2.0);
    const double aStart = V / in.T_Acc, aStop = V / in.T_Dec;
    auto weight = [](const rail_carriage_sizer::Part& p) { return 9.8 * p.mass; };
    struct Moving {
        double W, dB, dZ;
    };
    auto moving = [&](bool withWork) {
        const double Wt = weight(in.table), Wc = weight(in.cradle), Ww = withWork ? weight(in.work) : 0;
        const double W = Wt + Wc + Ww;
        return Moving{W, (Wt * in.table.dB + Wc * in.cradle.dB + Ww * in.work.dB) / W,
                      (Wt * in.table.dZ + Wc * in.cradle.dZ + Ww * in.work.dZ) / W};
    };
    const Moving up = moving(in.workUp), down = moving(in.workDown);
    // Upward accelerations of the six phases.
    const double a[7] = {0, 0, aStart, -aStop, 0, -aStart, aStop};
    VerticalClosedForm f{};
    for (int phase = 1; phase <= 6; ++phase) {
        const Moving& m = phase <= 3 ? up : down;
        const double W = m.W * (1 + a[phase] / g);
        f.radial[phase] = W * m.dZ / (2.0 * in.L);
        f.lateral[phase] = W * m.dB / (2.0 * in.L);
    }
    return f;
}

// Every radial (rows 1-6), lateral (7-12) and combined (13-18) row of
// block No.1 against the closed form, to the 3 significant digits shown;
// the other blocks carry the same size with the sign pattern + - - +.
void expectVerticalRows(const LoadInputs& in, const char* what) {
    const LoadResult r = carriageLoads(in);
    ASSERT_EQ(r.error, LoadError::None) << what;
    const VerticalClosedForm f = verticalClosedForm(in);
    const int sign[] = {0, 1, -1, -1, 1};
    for (int phase = 1; phase <= 6; ++phase) {
        const double expected[] = {f.radial[phase], f.lateral[phase],
                                   std::fabs(f.radial[phase]) + std::fabs(f.lateral[phase])};
        for (int kind = 0; kind < 3; ++kind) {
            const int row = phase + 6 * kind;
            const double e = expected[kind];
            EXPECT_NEAR(r.load[row][1], e, std::fabs(e) * 0.005 + 0.5) << what << " row " << row;
            for (int i = 2; i <= 4; ++i)
                EXPECT_EQ(r.load[row][i], kind == 2 ? r.load[row][1] : sign[i] * r.load[row][1])
                    << what << " row " << row << " block " << i;
        }
    }
}

TEST(CarriageLoads, VerticalRowsFollowTheClosedForm) {
    struct Case {
        const char* what;
        void (*change)(LoadInputs&);
    };
    // clang-format off
    const Case cases[] = {
        {"sample 2: work rising only",     [](LoadInputs& in) {}},
        {"work lowering only",             [](LoadInputs& in) { in.workUp = false; in.workDown = true; }},
        {"work both ways",                 [](LoadInputs& in) { in.workDown = true; }},
        {"work both ways, offsets apart",  [](LoadInputs& in) { in.workDown = true; in.work.dB = -120; in.table.dZ = 60; in.T_Acc = 0.3f; in.T_Dec = 0.2f; }},
        {"braking harder than gravity",    [](LoadInputs& in) { in.workDown = true; in.T_Dec = 0.01f; in.S = 2000; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        LoadInputs in = verticalSample();
        c.change(in);
        expectVerticalRows(in, c.what);
    }
}

TEST(CarriageLoads, VerticalSampleRowsWhileLowering) {
    // Sample 2, block No.1, lowering without the work: 2940 N of table and
    // cradle. Its lateral load, 245 N at constant speed (2940 N x 50 mm /
    // 600 mm), is lightened while the run starts downward and made heavier
    // while it stops, by the inertia of those 2940 N: 1224.5 N starting,
    // 408.2 N stopping. (With the inertia added both times and taken from
    // all 3920 N the rows read 381 and 200; with the sign alone mended, 109
    // and 290.)
    const LoadResult r = carriageLoads(verticalSample());
    ASSERT_EQ(r.error, LoadError::None);
    struct Row {
        int row;
        float load;
    };
    // clang-format off
    const Row rows[] = {
        {4, 898},    // ラジアル荷重 下行 等速時: 2940 x 183.33 / 600
        {5, 524},    // ラジアル荷重 下行 加速時: (2940 - 1224.5) x 183.33 / 600 = 524.2
        {6, 1020},   // ラジアル荷重 下行 減速時: (2940 + 408.2) x 183.33 / 600 = 1023.1
        {10, 245},   // 横荷重 下行 等速時
        {11, 143},   // 横荷重 下行 加速時: 245 - 1224.5 x 50 / 600 = 143.0
        {12, 279},   // 横荷重 下行 減速時: 245 + 408.2 x 50 / 600 = 279.0
        {17, 667},   // 合成荷重 下行 加速時: 524.2 + 143.0
        {18, 1300},  // 合成荷重 下行 減速時: 1023.1 + 279.0 = 1302.1
        {19, 1500},  // 平均荷重
    };
    // clang-format on
    for (const Row& row : rows) EXPECT_EQ(r.load[row.row][1], row.load) << "row " << row.row;
}

// Block positions of the plan view: No.1 (-L/2, -B/2), No.2 (+L/2, -B/2),
// No.3 (+L/2, +B/2), No.4 (-L/2, +B/2).
struct Plan {
    double x[5], y[5];
};
Plan planOf(const LoadInputs& in) {
    const double hl = in.L / 2.0, hb = in.B / 2.0;
    return {{0, -hl, hl, hl, -hl}, {0, -hb, -hb, hb, hb}};
}

TEST(CarriageLoads, StaticSharesBalanceTheCentreOfGravity) {
    struct Case {
        float L, B, workDl, workDb, tableDl, tableDb;
    };
    // clang-format off
    const Case cases[] = {
        {600, 400,  120, -50,   0,   0},
        {300, 250,  -80,  60,  40, -30},
        {1000, 500, 499, 249, -499, -249},
        {150, 120,    0,   0,   0,   0},
    };
    // clang-format on
    for (const Case& c : cases) {
        LoadInputs in = horizontalSample();
        in.L = c.L;
        in.B = c.B;
        in.work.dL = c.workDl;
        in.work.dB = c.workDb;
        in.table.dL = c.tableDl;
        in.table.dB = c.tableDb;
        const LoadResult r = carriageLoads(in);
        ASSERT_EQ(r.error, LoadError::None);
        const Plan p = planOf(in);
        double sum = 0, mx = 0, my = 0;
        for (int i = 1; i <= 4; ++i) {
            sum += r.check.k[i];
            mx += r.check.k[i] * p.x[i];
            my += r.check.k[i] * p.y[i];
        }
        EXPECT_NEAR(sum, 1, 1e-12) << c.L;
        EXPECT_NEAR(mx, r.check.dL_G, 1e-9) << c.L;
        EXPECT_NEAR(my, r.check.dB_G, 1e-9) << c.L;
        const double W = 9.8 * 800.0 + 9.8 * 500.0;
        EXPECT_NEAR(r.check.dL_G, (9.8 * 800 * c.workDl + 9.8 * 500 * c.tableDl) / W, 1e-3);
    }
}

TEST(CarriageLoads, CentredPartsShareEquallyAndMirror) {
    LoadInputs in = horizontalSample();
    in.work.dL = in.work.dB = in.table.dL = in.table.dB = 0;
    const LoadResult r = carriageLoads(in);
    ASSERT_EQ(r.error, LoadError::None);
    // 12740 / 4 = 3185, to 3 significant digits.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.load[1][i], 3190) << i;
    // Leftward and rightward rows are mirror images front to back (No.1 <->
    // No.2, No.3 <-> No.4).
    const int mirror[] = {0, 2, 1, 4, 3};
    for (int i = 1; i <= 4; ++i) {
        for (int row : {2, 3, 6, 7, 11, 12}) EXPECT_EQ(r.load[row][i], r.load[row + 2][mirror[i]]) << row << " " << i;
    }
}

TEST(CarriageLoads, NoLateralLoadWhenTheScrewIsUnderTheCentreOfGravity) {
    LoadInputs in = horizontalSample();
    in.work.dB = 26;
    in.table.dB = 26;
    in.dBS = 26;
    const LoadResult r = carriageLoads(in);
    ASSERT_EQ(r.error, LoadError::None);
    for (int row = 6; row <= 9; ++row)
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.load[row][i], 0) << row << " " << i;
}

// The combined load on block i at each point of one round trip, from the
// closed forms, and its cubic mean by summing over 1 mm steps of travel.
double steppedMean(const LoadInputs& in, const LoadResult& r, int i) {
    const Plan p = planOf(in);
    const double W = r.W_Move, h = r.check.dZ_G / in.L;
    const double k = r.check.k[i];
    // Pitching share of a leftward run: -/+ by the block's side of the
    // centre along the travel, weighted by its rail's share across.
    const double across = (in.B / 2.0 + (p.y[i] < 0 ? -1 : 1) * r.check.dB_G) / in.B;
    const double pitch = (p.x[i] < 0 ? -1 : 1) * across * h;
    const double yaw = (p.x[i] * p.y[i] > 0 ? 1 : -1) * (r.check.dB_G - in.dBS) / (2.0 * in.L);
    double sum = 0;
    const double steps = 200000;
    for (int dir : {1, -1}) {
        for (int s = 0; s < steps; ++s) {
            const double at = (s + 0.5) / steps * in.S;
            double F = 0;
            if (at < r.L_Acc)
                F = r.F_Acc;
            else if (at > r.L_Acc + r.L_Con)
                F = r.F_Dec;
            const double radial = W * k + dir * F * pitch, lateral = dir * F * yaw;
            const double load = F == 0 ? std::fabs(W * k) : std::fabs(radial) + std::fabs(lateral);
            sum += std::pow(load, 3) * in.S / steps;
        }
    }
    return std::cbrt(sum / (2.0 * in.S));
}

TEST(CarriageLoads, MeanLoadIsTheCubicMeanOfOneRoundTrip) {
    LoadInputs offset = horizontalSample();
    offset.dBS = 40;
    // A centre of gravity beyond No.1 and No.4: their static share is
    // negative, and the mean still takes every load by its size.
    LoadInputs outside = horizontalSample();
    outside.table.dL = 700;
    for (const LoadInputs& in : {horizontalSample(), offset, outside}) {
        const LoadResult r = carriageLoads(in);
        ASSERT_EQ(r.error, LoadError::None);
        for (int i = 1; i <= 4; ++i) {
            const double expected = steppedMean(in, r, i);
            EXPECT_NEAR(r.load[15][i], expected, expected * 0.006) << i;
            EXPECT_GT(r.load[15][i], 0) << i;
        }
    }
    const LoadResult r = carriageLoads(outside);
    EXPECT_LT(r.check.k[1], 0);
    EXPECT_LT(r.load[10][1], 0);
}

TEST(CarriageLoads, RefusedInputs) {
    struct Case {
        const char* what;
        Travel travel;
        void (*change)(LoadInputs&);
        LoadError error;
    };
    // clang-format off
    const Case cases[] = {
        {"T_Way = (T_Acc + T_Dec) / 2", Travel::Horizontal, [](LoadInputs& in) { in.T_Way = 0.1f; },            LoadError::NoConstantRun},
        {"T_Way shorter",                Travel::Vertical,   [](LoadInputs& in) { in.T_Way = 0.05f; },           LoadError::NoConstantRun},
        {"ramps longer than the run",    Travel::Horizontal, [](LoadInputs& in) { in.T_Acc = 1.5f; in.T_Dec = 2; }, LoadError::NoConstantRun},
        {"no acceleration time",         Travel::Horizontal, [](LoadInputs& in) { in.T_Acc = 0; },               LoadError::NoAccelTime},
        {"no deceleration time",         Travel::Vertical,   [](LoadInputs& in) { in.T_Dec = -1; },              LoadError::NoAccelTime},
        {"no stroke",                    Travel::Horizontal, [](LoadInputs& in) { in.S = 0; },                   LoadError::NoStroke},
        {"no L",                         Travel::Vertical,   [](LoadInputs& in) { in.L = 0; },                   LoadError::NoSpacing},
        {"no B",                         Travel::Horizontal, [](LoadInputs& in) { in.B = 0; },                   LoadError::NoSpacing},
        {"nothing moves",                Travel::Horizontal, [](LoadInputs& in) { in.work.mass = in.table.mass = 0; }, LoadError::NoMovingWeight},
        {"masses cancel",                Travel::Horizontal, [](LoadInputs& in) { in.work.mass = -in.table.mass; }, LoadError::NoMovingWeight},
        {"nothing rises",                Travel::Vertical,   [](LoadInputs& in) { in.table.mass = in.cradle.mass = 0; in.workUp = false; in.workDown = true; }, LoadError::NoMovingWeight},
        {"nothing lowers",               Travel::Vertical,   [](LoadInputs& in) { in.table.mass = in.cradle.mass = 0; }, LoadError::NoLoweringWeight},
        {"not a number",                 Travel::Horizontal, [](LoadInputs& in) { in.work.dZ = NAN; },           LoadError::NotANumber},
        {"weight beyond a single",       Travel::Horizontal, [](LoadInputs& in) { in.work.mass = 3e38f; },        LoadError::OutOfRange},
        {"inertia beyond a single",      Travel::Vertical,   [](LoadInputs& in) { in.T_Acc = 1e-38f; },          LoadError::OutOfRange},
        {"infinite",                     Travel::Vertical,   [](LoadInputs& in) { in.S = INFINITY; },            LoadError::NotANumber},
    };
    // clang-format on
    for (const Case& c : cases) {
        LoadInputs in = c.travel == Travel::Horizontal ? horizontalSample() : verticalSample();
        c.change(in);
        const LoadResult r = carriageLoads(in);
        EXPECT_EQ(r.error, c.error) << c.what;
        EXPECT_EQ(r.rows, 0) << c.what;
        EXPECT_FALSE(rail_carriage_sizer::loadErrorText(r.error, in).empty()) << c.what;
    }
}

// A triangle profile (T_Acc + T_Dec = T_Way, typed as decimals): the top
// speed is V = 2 S / T_Way, reached after T_Acc, and the inertia forces are
// the moving mass times V / T_Acc and V / T_Dec.
TEST(CarriageLoads, TriangleProfileFollowsTheClosedForm) {
    const struct {
        float T_Way, T_Acc, T_Dec;
    } cases[] = {{0.7f, 0.4f, 0.3f}, {2.3f, 1.1f, 1.2f}, {0.3f, 0.1f, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T_Acc << " + " << c.T_Dec << " = " << c.T_Way);
        LoadInputs in = horizontalSample();
        in.T_Way = c.T_Way;
        in.T_Acc = c.T_Acc;
        in.T_Dec = c.T_Dec;
        const LoadResult r = carriageLoads(in);
        ASSERT_EQ(r.error, LoadError::None);
        const double V = 2 * 1450 / static_cast<double>(c.T_Way);
        const double mass = 800 + 500;  // kg; mm/s^2 to m/s^2 by / 1000
        EXPECT_NEAR(r.V_Max, V, V * 1e-6);
        EXPECT_NEAR(r.L_Acc, V * c.T_Acc / 2, 1e-3);
        EXPECT_NEAR(r.L_Dec, V * c.T_Dec / 2, 1e-3);
        EXPECT_NEAR(r.L_Con, 0, 1e-3);
        EXPECT_NEAR(r.F_Acc, mass * V / 1000 / c.T_Acc, 0.05);
        EXPECT_NEAR(r.F_Dec, -mass * V / 1000 / c.T_Dec, 0.05);
        EXPECT_EQ(r.rows, 15);
    }
}

// The travel of a trapezoidal speed profile: the top speed V is held for
// T_Way - T_Acc - T_Dec, so the constant-speed distance is V (T_Way - T_Acc
// - T_Dec) with V = S / (T_Way - (T_Acc + T_Dec) / 2). A profile whose ramps
// take longer than the run does not exist and is refused, naming the times.
TEST(CarriageLoads, MotionProfileMustFitIntoTheRun) {
    struct Case {
        const char* what;
        float T_Way, T_Acc, T_Dec;
        bool refused;
        double L_Con;  // closed form, mm (S 1450)
    };
    // clang-format off
    const Case cases[] = {
        {"sample",                    3,    0.05f, 0.15f, false, 1450 * (3 - 0.2) / (3 - 0.1)},    // 1400
        {"long start",                3,    1.5f,  0.15f, false, 1450 * (3 - 1.65) / (3 - 0.825)}, // 900
        {"triangle: no constant run", 3,    1.5f,  1.5f,  false, 0},
        {"triangle of the sample",    0.2f, 0.05f, 0.15f, false, 0},
        {"1.5 + 2 in 3 s",            3,    1.5f,  2,     true,  0},  // was 等速距離 -580 mm
        {"just beyond",               3,    1.5f,  1.51f, true,  0},
        // Triangles typed as decimals: their single-precision sums land a
        // hair above or below the one-way time.
        {"0.4 + 0.3 in 0.7 s",        0.7f, 0.4f,  0.3f,  false, 0},
        {"1.1 + 1.2 in 2.3 s",        2.3f, 1.1f,  1.2f,  false, 0},
        {"0.1 + 0.2 in 0.3 s",        0.3f, 0.1f,  0.2f,  false, 0},
        {"0.4 + 0.31 in 0.7 s",       0.7f, 0.4f,  0.31f, true,  0},
    };
    // clang-format on
    for (const Case& c : cases) {
        LoadInputs in = horizontalSample();
        in.T_Way = c.T_Way;
        in.T_Acc = c.T_Acc;
        in.T_Dec = c.T_Dec;
        const LoadResult r = carriageLoads(in);
        if (c.refused) {
            EXPECT_EQ(r.error, LoadError::NoConstantRun) << c.what;
            EXPECT_EQ(r.rows, 0) << c.what;
            continue;
        }
        ASSERT_EQ(r.error, LoadError::None) << c.what;
        EXPECT_NEAR(r.L_Con, c.L_Con, 0.01) << c.what;
        EXPECT_NEAR(r.L_Acc + r.L_Con + r.L_Dec, 1450, 0.01) << c.what;
    }
    LoadInputs in = horizontalSample();
    in.T_Acc = 1.5f;
    in.T_Dec = 2;
    EXPECT_EQ(rail_carriage_sizer::loadErrorText(LoadError::NoConstantRun, in),
              "加速時間 + 減速時間 が 片道移動時間 を 超えています\r\r"
              "加速時間 1.5 (sec) + 減速時間 2 (sec) > 片道移動時間 3 (sec)\r\r"
              "加速時間 + 減速時間 は 片道移動時間 以下 にして下さい");
}

TEST(CarriageLoads, CheckDisplayOfTheHorizontalSample) {
    const LoadInputs in = horizontalSample();
    const auto lines = rail_carriage_sizer::checkLines(in, carriageLoads(in));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].text, "   Sample 時のみ ５秒間 表示 ");
    EXPECT_TRUE(lines[0].red);
    EXPECT_EQ(lines[1].text, "   Foo  12740");
    EXPECT_EQ(lines[4].text, "   dL_Foo  73.85   dB_Foo -30.77   dZ_Foo  292.3");
    EXPECT_EQ(lines[6].text, "   total 比率 =  1");
    EXPECT_TRUE(lines[7].red);
    EXPECT_EQ(lines[8].text, "   (1)+(2)+(3)+(4)  =  12740 = Foo");
    EXPECT_EQ(lines[8].y, 131);
}

}  // namespace
