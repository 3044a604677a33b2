/*
 * Checks the calculation without a window: the module table, the pinion list, the reducer chosen
 * for each pinion and the input limits. Some tests compare with fixed catalog figures for one
 * sample duty, others recompute each result from its formula or drive the calculation into a case
 * with no module or no reducer. The catalog tables and Debug_On are shared global state, so the
 * fixture loads the tables before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/rounding.h"
#include "gear_pair.h"
#include "gears/cycloidal_reducer_catalog.h"
#include "gears/gear_torque.h"
#include "gears/helical_gear_catalog.h"
#include "svc/headless.h"

namespace {

using namespace pinion_reducer_match;

// Base for the tests that need the catalogs. calculateGearPair itself calls only Gear_Data_Set, so
// SetUp loads the reducer tables too. GoogleTest builds a new fixture object for each test, and
// with it a new headless service whose boxes record the messages raised.
class GearPairCalc : public ::testing::Test {
protected:
    void SetUp() override {
        gears::Gear_Data_Set();
        gears::d_Red_Mkr_Rate();
        gears::d_Red_Mkr_Dim();
    }
    // The sample: 8 kgf m at 20 rpm, Do max 150, shaft 30; 60 Hz, kF 1.25.
    static GearPairInputs sample() { return {.Hz = 60, .kF = 1.25f, .T = 8, .Ns = 20, .DoMax = 150, .shaftD = 30}; }
    svc::ScopedHeadless services;
};

TEST_F(GearPairCalc, SampleModuleTable) {
    const GearPair r = calculateGearPair(sample());
    EXPECT_FLOAT_EQ(r.Treq, 10);
    // Index 0 is a filler so that K indexes directly. Module 5 gets a gear of exactly 150 mm,
    // which shows that the diameter limit is inclusive.
    const float Z[] = {0, 120, 96, 72, 54, 48};
    const float Do[] = {0, 122, 147, 148, 140, 150};
    for (int K = 1; K <= kModules; ++K) {
        EXPECT_FLOAT_EQ(r.modules[K].gear.Z, Z[K]) << K;
        EXPECT_FLOAT_EQ(r.modules[K].gear.Do, Do[K]) << K;
        // The allowable torque is the catalog's at the load speed, four figures.
        fw::Debug_On = -1;
        EXPECT_FLOAT_EQ(r.modules[K].T2a, gears::Tor_Ns(static_cast<float>(K), Z[K], 20)) << K;
        EXPECT_FLOAT_EQ(r.modules[K].FS2, gears::Ns_Keisuu(r.modules[K].gear.Dp, 10)) << K;
    }
    // The required 10 exceeds 9.77, so module 1.0 is short; 26.5 covers it, so K is 2 and m is .5
    // * 2 + .5 = 1.5.
    EXPECT_FLOAT_EQ(r.modules[1].T2a, 9.77f);
    EXPECT_TRUE(r.modules[1].shortOfTorque);
    EXPECT_FLOAT_EQ(r.modules[2].T2a, 26.5f);
    EXPECT_EQ(r.K, 2);
    EXPECT_FLOAT_EQ(r.m, 1.5f);
    EXPECT_EQ(fw::Debug_On, -1);
}

TEST_F(GearPairCalc, InterpolatesToFourFiguresWithDebugOn) {
    // Set here because the lookup is called directly, without calculateGearPair to set it.
    fw::Debug_On = -1;
    EXPECT_FLOAT_EQ(gears::Tor_Ns(5, 30, 400), 60.37f);
}

TEST_F(GearPairCalc, SamplePinions) {
    const GearPair r = calculateGearPair(sample());
    std::vector<float> teeth;
    for (const PinionRow& p : r.pinions) teeth.push_back(p.gear.Z);
    // The last entry, 96, is the driven gear's own size: the pinion search runs up to and
    // including that row, which gives a ratio of 1.
    EXPECT_EQ(teeth, (std::vector<float>{44, 45, 48, 50, 54, 60, 64, 66, 72, 75, 80, 88, 96}));
    // The smaller pinions' largest bore is below their reducer's shaft.
    for (const SideLine& s : r.side) EXPECT_EQ(s.fate == PinionFate::Listed, s.Z1 >= 44) << s.Z1;

    // 96 / 44 rounds to 2.18 and 10 / 2.18 to 4.59. The pinion then needs 43.6 rpm, and the
    // reducer's 51 rpm and 7.01 kgf m cover both demands.
    const PinionRow& z44 = r.pinions.front();
    EXPECT_FLOAT_EQ(z44.u, 2.18f);
    EXPECT_FLOAT_EQ(z44.T1, 4.59f);
    EXPECT_EQ(z44.reducer.RED_Name, "CNVM05-5090-B  ");
    EXPECT_FLOAT_EQ(z44.reducer.RED_PM, .4f);
    EXPECT_FLOAT_EQ(z44.reducer.RED_Retio, 35);
    EXPECT_FLOAT_EQ(z44.reducer.RED_Ns, 51);
    EXPECT_FLOAT_EQ(z44.reducer.RED_Tor, 7.01f);
    EXPECT_FLOAT_EQ(z44.reducer.Red_Ds, 28);
    // PinionRow does not keep N1, so the speed is read from the side line with the same tooth
    // count.
    const SideLine* side44 = nullptr;
    for (const SideLine& s : r.side)
        if (s.Z1 == 44) side44 = &s;
    ASSERT_NE(side44, nullptr);
    EXPECT_FLOAT_EQ(fw::Pround_Sig(side44->N1, 3), 43.6f);

    const PinionRow& z96 = r.pinions.back();
    EXPECT_FLOAT_EQ(z96.u, 1);
    EXPECT_FLOAT_EQ(z96.T1, 10);
    EXPECT_EQ(z96.reducer.RED_Name, "CNVM05-5100-B  ");
    EXPECT_FLOAT_EQ(z96.reducer.RED_PM, .4f);
    EXPECT_FLOAT_EQ(z96.reducer.RED_Retio, 87);
    EXPECT_FLOAT_EQ(z96.reducer.RED_Ns, 21);
    EXPECT_FLOAT_EQ(z96.reducer.Red_Ds, 32);
    EXPECT_FLOAT_EQ(z96.correctedNs, 21);
    // The pinions left out for their bore raise no box; only a failed reducer selection does.
    EXPECT_TRUE(services->boxes.empty());
}

// Every listed pinion against the closed forms, for the sample and two
// other duties.
TEST_F(GearPairCalc, ListedPinionsMeetTheClosedForms) {
    const GearPairInputs duties[] = {sample(),
                                     {.Hz = 50, .kF = 1.5f, .T = 20, .Ns = 12, .DoMax = 200, .shaftD = 40},
                                     {.Hz = 60, .kF = 1, .T = 2, .Ns = 100, .DoMax = 100, .shaftD = 20}};
    for (const GearPairInputs& in : duties) {
        const GearPair r = calculateGearPair(in);
        // K has to be positive before it indexes modules, since slot 0 is never filled.
        ASSERT_GT(r.K, 0);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(r.pinions.empty()) << in.T;
        const StockGear& g2 = r.modules[r.K].gear;
        for (const PinionRow& p : r.pinions) {
            const float Z1 = p.gear.Z;
            EXPECT_FLOAT_EQ(p.u, fw::Pround_Sig(static_cast<double>(g2.Z) / Z1, 3));
            EXPECT_FLOAT_EQ(p.T1, fw::Pround_Sig(static_cast<double>(r.Treq) / p.u, 3));
            // Exact comparison works because m is a multiple of one half and tooth counts are
            // whole: 1.5 * (44 + 96) / 2 is exactly 105.
            EXPECT_DOUBLE_EQ(p.C, r.m * (Z1 + g2.Z) / 2.0);
            const float N1 = in.Ns * p.u;
            // The reducer may run faster than asked but not slower. For 44 teeth, 51 rpm against
            // 43.6 gives a corrected load speed of 23.4 instead of 20.
            EXPECT_GE(p.reducer.RED_Ns, N1) << Z1;
            EXPECT_GE(p.reducer.RED_Tor, p.T1) << Z1;
            EXPECT_LE(p.gear.DsMin, p.reducer.Red_Ds);
            EXPECT_GE(p.gear.DsMax, p.reducer.Red_Ds);
            EXPECT_FLOAT_EQ(p.T1a, gears::Tor_Ns(static_cast<float>(r.K), Z1, N1));
            EXPECT_FLOAT_EQ(p.correctedNs, fw::Pround_Sig(static_cast<double>(p.reducer.RED_Ns) * Z1 / g2.Z, 3));
        }
    }
}

// 80 kgf m with kF 2.25 needs 180; module 3.0's largest gear within 246
// (Z 80) carries 172 at 50 rpm and below: no module is adopted.
TEST_F(GearPairCalc, HeavyLoadLeavesEveryModuleShort) {
    const GearPair r = calculateGearPair({.Hz = 60, .kF = 2.25f, .T = 80, .Ns = 20, .DoMax = 246, .shaftD = 30});
    EXPECT_FLOAT_EQ(r.Treq, 180);
    EXPECT_FLOAT_EQ(r.modules[5].gear.Z, 80);
    EXPECT_FLOAT_EQ(r.modules[5].T2a, 172);
    EXPECT_EQ(r.K, 0);
    // The calculation returns before the pinion loop when module 3.0 is short.
    EXPECT_TRUE(r.pinions.empty());
}

// At 200 rpm the pinions with u above 3 would need more than 600 rpm (and
// the slowest take more torque than any reducer gives there): no reducer, one message each, left out of the table (not
// listed with the previous pinion's reducer).
TEST_F(GearPairCalc, PinionsWithoutReducerAreLeftOut) {
    GearPairInputs in = sample();
    in.Ns = 200;
    const GearPair r = calculateGearPair(in);
    ASSERT_GT(r.K, 0);
    int withoutReducer = 0;
    for (const SideLine& s : r.side) {
        // Checked in one direction only: a pinion at or below 600 rpm can also lack a reducer,
        // because of its torque.
        if (s.N1 > 600) {
            EXPECT_EQ(s.fate, PinionFate::NoReducer) << s.Z1;
        }
        if (s.fate != PinionFate::NoReducer) continue;
        ++withoutReducer;
        // The shaft size is stored only after a successful selection, so a value here would have
        // come from an earlier pinion's reducer.
        EXPECT_FLOAT_EQ(s.Red_Ds, 0);
    }
    // Without this, the box count below could match at zero and prove nothing.
    EXPECT_GT(withoutReducer, 0);
    EXPECT_EQ(services->boxes.size(), static_cast<std::size_t>(withoutReducer));
    for (const PinionRow& p : r.pinions) EXPECT_LE(p.u, 3) << p.gear.Z;
}

// Do max 24 leaves modules 1.5 and up without a gear: empty rows that
// count as short, so module 3.0 is short too.
TEST_F(GearPairCalc, ModuleWithoutAGearCountsAsShort) {
    GearPairInputs in = sample();
    // A load this small leaves the missing gear, not the torque, as the reason for the shortage.
    in.T = .5f;
    in.kF = 1;
    in.DoMax = 24;
    const GearPair r = calculateGearPair(in);
    EXPECT_GT(r.modules[1].gear.row, 0);
    for (int K = 2; K <= kModules; ++K) {
        EXPECT_EQ(r.modules[K].gear.row, 0) << K;
        EXPECT_FLOAT_EQ(r.modules[K].T2a, 0);
        EXPECT_TRUE(r.modules[K].shortOfTorque);
    }
    // Module 1.0 has a gear, yet nothing is adopted, because the shortage of module 3.0 ends the
    // calculation first.
    EXPECT_EQ(r.K, 0);
}

// Needs no fixture, since inputFault reads only its argument and no catalog.
TEST(GearPairInputsCheck, LimitsOfTheCalculation) {
    struct Case {
        GearPairInputs in;
        const char* fault;
    };
    const GearPairInputs ok{.Hz = 60, .kF = 1.25f, .T = 8, .Ns = 20, .DoMax = 150, .shaftD = 30};
    // Copies the valid inputs and changes one field, so each expected message has a single cause.
    auto with = [&](auto change) {
        GearPairInputs in = ok;
        change(in);
        return in;
    };
    // The second blank before a number comes from NumTextSigned, which leaves a place for the
    // sign. The cases at 300 and 100 pass because the upper limits are inclusive.
    const Case cases[] = {
        {ok, ""},
        {with([](auto& i) { i.Hz = 0; }), "電源 周波数 未定 "},
        {with([](auto& i) { i.kF = .5f; }), "負荷係数  .5"},
        {with([](auto& i) { i.T = 0; }), "負荷側 所要 ﾄﾙｸ  0"},
        {with([](auto& i) { i.Ns = 3001; }), "負荷 回転速度  3001"},
        {with([](auto& i) { i.DoMax = 301; }), "負荷側 歯先径 max  301"},
        {with([](auto& i) { i.DoMax = 300; }), ""},
        {with([](auto& i) { i.shaftD = 120; }), "負荷側 軸径  120"},
        {with([](auto& i) { i.shaftD = 100; }), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(inputFault(c.in), c.fault);
}

}  // namespace
