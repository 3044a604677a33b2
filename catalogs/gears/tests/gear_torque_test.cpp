/*
 * Checks the torque lookup, the formula torque and the thrust factor against quoted results, and
 * checks that misuse ends the program with the right message. With ScopedHeadless in place a
 * message box is recorded in services->boxes and the end of the program arrives as
 * svc::ProgramEnded, and expectEnd relies on both. The fixture loads nothing, because the lookups
 * load the catalog themselves.
 */
#include "gears/gear_torque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gears/helical_gear_catalog.h"
#include "svc/headless.h"

namespace {

class GearTorque : public ::testing::Test {
protected:
    // The one box shown by a call that ends the program.
    void expectEnd(const std::function<void()>& call, const std::string& prompt, const std::string& title) {
        // Drops boxes left by earlier calls in the same test, so that the count of one below
        // refers to this call alone.
        services->boxes.clear();
        EXPECT_THROW(call(), svc::ProgramEnded);
        // Guards the access to boxes[0]. A failure leaves this helper but not the test that called
        // it.
        ASSERT_EQ(services->boxes.size(), 1u);
        EXPECT_EQ(services->boxes[0].prompt, prompt);
        EXPECT_EQ(services->boxes[0].title, title);
    }

    svc::ScopedHeadless services;
};

// Below 50 rpm the torque at 50 holds, so 20 rpm gives 60.9. Between catalog speeds the value lies
// on a line: 450 is halfway from 300 to 600, so 60.5 and 60.1 give 60.3.
TEST_F(GearTorque, CatalogSpeedsGiveCatalogValuesAndOtherSpeedsTheStraightLineValue) {
    struct Case {
        float k, z, ns, torque;
    };
    // clang-format off
    const Case cases[] = {
        {5, 30, 3000, 56.7f}, {5, 30, 20, 60.9f},  {5, 30, .001f, 60.9f}, {5, 30, 50, 60.9f},  {5, 30, 450, 60.3f},
        {5, 30, 1500, 58.8f}, {1, 18, 100, 1.24f}, {1, 120, 900, 9.67f},  {3, 100, 1200, 62.7f},
        {2, 120, 75, 32.7f},  // between equal values
        {4, 80, 2400, 94.3f},  // 95.5 + (93.1 - 95.5) * .5
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(gears::Tor_Ns(c.k, c.z, c.ns), c.torque) << c.k << " " << c.z << " " << c.ns;
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(GearTorque, DebugOnGivesFourDigitsToInterpolatedValuesOnly) {
    fw::Debug_On = -1;
    EXPECT_EQ(gears::Tor_Ns(1, 120, 450), 9.72f);   // 9.74 + (9.7 - 9.74) * .5
    EXPECT_EQ(gears::Tor_Ns(5, 80, 1000), 167.3f);  // 168 + (166 - 168) / 3 = 167.33
    // 1200 rpm is a catalog speed, so the stored value comes back without any rounding.
    EXPECT_EQ(gears::Tor_Ns(5, 80, 1200), 166.0f);
    // With the flag off the same 167.33 is cut to three digits.
    fw::Debug_On = 0;
    EXPECT_EQ(gears::Tor_Ns(5, 80, 1000), 167.0f);
}

TEST_F(GearTorque, TheLookupReloadsHeadersAGraphHasOverwritten) {
    gears::Gear_Data_Set();
    // Spoils the speeds in row 0 and the tooth numbers in column 0 of the shared table. Tor_Ns
    // would find neither its gear nor its speed if it did not reload them first.
    for (int j = 0; j <= 8; ++j) fw::V_(0, j) = 1;
    for (int i = 1; i <= 28; ++i) fw::V_(i, 0) = 0;
    EXPECT_EQ(gears::Tor_Ns(5, 30, 3000), 56.7f);
    EXPECT_EQ(fw::V_(0, 8), 3000);
}

TEST_F(GearTorque, CallsOutsideTheCatalogEndTheProgramWithTheirMessage) {
    const std::string title = "Function Tor_Ns";
    expectEnd([] { gears::Tor_Ns(6, 30, 100); }, "K は 1,2,3,4,5 です　Module が入っていませんか　今は 6", title);
    expectEnd([] { gears::Tor_Ns(2.5f, 30, 100); }, "K は 1,2,3,4,5 です　Module が入っていませんか　今は 2.5", title);
    // 15 teeth exist in the catalog, but module 1.0 starts at 18.
    expectEnd([] { gears::Tor_Ns(1, 15, 100); }, "K =1 の 時\r\r歯数 は 18～120です\r\r今は 歯数 Z が 15 です", title);
    expectEnd([] { gears::Tor_Ns(3, 112, 100); }, "K =3 の 時\r\r歯数 は 15～100です\r\r今は 歯数 Z が 112 です",
              title);
    expectEnd([] { gears::Tor_Ns(3, 30, 3001); }, "回転数 は 0.001～3000 です　　今は 3001", title);
    expectEnd([] { gears::Tor_Ns(3, 30, 0); }, "回転数 は 0.001～3000 です　　今は 0", title);
    // 19 lies within 18 to 120, so it passes the range check and is refused only when no row
    // carries that number.
    expectEnd([] { gears::Tor_Ns(1, 19, 100); }, "歯数 = 19", title);
    // NaN fails every comparison. It matches no module index, and the range checks are written as
    // a negated "inside", so they refuse it too.
    EXPECT_THROW(gears::Tor_Ns(NAN, 30, 100), svc::ProgramEnded);
    EXPECT_THROW(gears::Tor_Ns(1, NAN, 100), svc::ProgramEnded);
    EXPECT_THROW(gears::Tor_Ns(1, 18, NAN), svc::ProgramEnded);
}

TEST_F(GearTorque, TorqueAt100Rpm) {
    EXPECT_EQ(gears::Tor_Ns_100(5, 30), 60.8f);
    EXPECT_EQ(gears::Tor_Ns_100(3, 100), 63.9f);
    expectEnd([] { gears::Tor_Ns_100(0, 30); }, "正面モジュール は 1, 2, 3, 4, 5 の何れかです。 now K = 0",
              "Function Tor_Ns_100");
    // Module 2.5 ends at 80 teeth. The title shows that Tor_Ns_100 refuses the gear before it
    // calls Tor_Ns.
    expectEnd([] { gears::Tor_Ns_100(4, 88); }, "歯数 が 標準以外です。 now 88", "Function Tor_Ns_100");
}

TEST_F(GearTorque, FormulaTorqueScalesTheTorqueAt100RpmBySpeedAndLoadFactor) {
    // 60.8 * .877 * 100^.02849 = 60.8 at 100 rpm; divided by the load factor.
    EXPECT_EQ(gears::Tor(1, 3, 30, 100), 60.8f);
    EXPECT_EQ(gears::Tor(2, 3, 30, 100), 30.4f);
    // 2.28 is the catalog torque of module 1.0 with 30 teeth at 100 rpm, and the two factors
    // belong to module index 1.
    EXPECT_EQ(gears::Tor(1, 1, 30, 1000), fw::Pround_Sig(2.28 * .941 * std::pow(1000.0, .01319), 3));
    const std::string title = "Function Tor";
    expectEnd([] { gears::Tor(.5f, 3, 30, 100); }, "負荷係数 が　.5 です。", title);
    expectEnd([] { gears::Tor(2.5f, 3, 30, 100); }, "負荷係数 が　2.5 です。 max でも 2.25 です。", title);
    expectEnd([] { gears::Tor(1, 3, 30, 0); }, "Ns 回転数 が　0 です。", title);
    expectEnd([] { gears::Tor(1, 3, 30, -100); }, "Ns 回転数 が　-100 です。", title);
    expectEnd([] { gears::Tor(1, 3, 30, 3500); }, "回転数 (rpm) が　3500 です。", title);
    // Module 1.2 becomes K = 2 * 1.2 - 1 = 1.4. Tor leaves this check to Tor_Ns_100, whose title
    // therefore appears.
    expectEnd([] { gears::Tor(1, 1.2f, 30, 100); }, "正面モジュール は 1, 2, 3, 4, 5 の何れかです。 now K = 1.4",
              "Function Tor_Ns_100");
}

TEST_F(GearTorque, ThrustOfAHelicalGear) {
    EXPECT_EQ(gears::Ns_Keisuu(90, 10), 59.7f);
    // The factor is rounded before it is multiplied: 537.4 / 45 = 11.94 becomes 11.9, and twice
    // that is 23.8. Without the first rounding the result would be 23.9.
    EXPECT_EQ(gears::Ns_Keisuu(45, 2), 23.8f);  // kS 11.9
    expectEnd([] { gears::Ns_Keisuu(0, 10); }, "Dp = 0", "Function Ns_Keisuu");
}

TEST_F(GearTorque, TheRetiredEntryPointOnlyPointsToItsSuccessor) {
    expectEnd([] { gears::Tor_Data(); },
              "Sub の Tor_Data は使わないで下さい\r\r(ex) Tor = Tor_Ns(K, Z, Ns) に変更して下さい", "Sub Tor_Data");
}

}  // namespace
