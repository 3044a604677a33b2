#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bearings/tapered_roller_catalog.h"
#include "lift_spindle_heavy.h"
#include "svc/headless.h"

namespace {

using bearings::BeaT_;
using bearings::BeaTm_;
using lift_spindle_heavy::selectSupportBearings;
using lift_spindle_heavy::SupportPair;

// The lives of bearings i (left) and j (right) back to back over a 60 mm
// spacing with 100 kgf radially at 90 mm, an axial load Fa towards bearing
// 2 and a preload of 20 kgf, worked by hand: lever-rule reactions about
// the load centres, the induced axial loads 0.5 Fr / Y, P = 0.4 Fr + Y Fa'
// for each bearing with its own axial load Fa' (the preload included; Fr
// alone when Fa' / Fr <= e), L10 = (C / P)^(10/3) million revolutions,
// Lh = 10^6 L10 / (60 n).
struct Lives {
    double Lh1, Lh2;
};
Lives closedForm(int i, int j, double Fa, double n) {
    const double w = 90 - BeaT_(i, 11), A = 60 - 90 - BeaT_(j, 11);
    const double Fr1 = std::fabs(100 * A / (w + A)), Fr2 = std::fabs(100 * w / (w + A));
    const double induced1 = 0.5 * Fr1 / BeaT_(i, 13), induced2 = 0.5 * Fr2 / BeaT_(j, 13);
    double Fa1, Fa2;
    const bool firstCarries = Fa >= induced1 - induced2;
    if (firstCarries) {
        Fa1 = induced2 + Fa;
        Fa2 = induced2;
    } else {
        Fa1 = induced1;
        Fa2 = induced1 - Fa;
    }
    const auto load = [](int row, double Fr, double FaWithPreload) {
        if (FaWithPreload / Fr <= BeaT_(row, 12)) return Fr;
        return 0.4 * Fr + BeaT_(row, 13) * FaWithPreload;
    };
    const double P1 = load(i, Fr1, Fa1 + 20), P2 = load(j, Fr2, Fa2 + 20);
    const auto hours = [n](double C, double P) { return 1e6 * std::pow(C / P, 10.0 / 3) / (60 * n); };
    return {hours(BeaT_(i, 9), P1), hours(BeaT_(j, 9), P2)};
}

class SupportBearings : public ::testing::Test {
protected:
    void SetUp() override { bearings::d_BeaT_Mkr(); }
};

// 80 kN is 8163 kgf on the bearings (not a fixed 8000).
TEST_F(SupportBearings, AxialLoadIsTheEnteredLoad) {
    EXPECT_EQ(lift_spindle_heavy::supportAxialLoad(80), 8163);
    EXPECT_EQ(lift_spindle_heavy::supportAxialLoad(9.8f), 1000);
}

// For the adopted screws of the worked example (speed and life as listed),
// the pair found is the one a walk by hand through the catalog ends at:
// bearing 1 from the first bore of 20 mm, bearing 2 from the smallest,
// the shorter-lived one moving on. The pair before it fails; the pair found
// reaches the life, its lives within 0.2 % of the closed form (the
// catalog's life factor takes 500 h at 33.3 rpm).
TEST_F(SupportBearings, PairMatchesTheClosedForm) {
    struct Screw {
        const char* name;
        float n, Lh;
    };
    const double Fa = lift_spindle_heavy::supportAxialLoad(80);
    for (const Screw& s : {Screw{"BLK 5050-3.6", 8, 177}, Screw{"WTF 50100-3", 4, 225}, Screw{"BTK 5016-5.3", 25, 622},
                           Screw{"BLK 5050-7.2", 8, 1050}}) {
        int i = 1, j = 1;
        while (BeaT_(i, 2) < 20) ++i;
        int previousI = 0, previousJ = 0;
        Lives lives = closedForm(i, j, Fa, s.n);
        while (!(lives.Lh1 >= s.Lh && lives.Lh2 >= s.Lh)) {
            previousI = i;
            previousJ = j;
            if (lives.Lh1 > lives.Lh2)
                ++j;
            else
                ++i;
            lives = closedForm(i, j, Fa, s.n);
        }
        ASSERT_GT(previousI, 0) << s.name;
        const Lives before = closedForm(previousI, previousJ, Fa, s.n);
        EXPECT_LT(std::min(before.Lh1, before.Lh2), s.Lh) << s.name;

        const SupportPair pair = selectSupportBearings(static_cast<float>(Fa), s.n, s.Lh);
        ASSERT_TRUE(pair.found) << s.name;
        EXPECT_EQ(pair.bearing1.No, i) << s.name;
        EXPECT_EQ(pair.bearing2.No, j) << s.name;
        EXPECT_NEAR(pair.bearing1.Lh, lives.Lh1, 0.002 * lives.Lh1) << s.name;
        EXPECT_NEAR(pair.bearing2.Lh, lives.Lh2, 0.002 * lives.Lh2) << s.name;
        EXPECT_EQ(pair.Fa, 8163);
        const auto trimmed = [](std::string t) {
            t.erase(0, t.find_first_not_of(' '));
            t.erase(t.find_last_not_of(' ') + 1);
            return t;
        };
        EXPECT_EQ(pair.bearing1.designation, trimmed(BeaTm_(i, 1)));
        EXPECT_EQ(pair.bearing2.designation, trimmed(BeaTm_(j, 1)));
        EXPECT_EQ(pair.bearing1.d, BeaT_(i, 2));
        EXPECT_EQ(pair.bearing1.D, BeaT_(i, 3));
        EXPECT_EQ(pair.bearing2.T, BeaT_(j, 4));
    }
}

// A life no pair reaches: the search's message, no pair.
TEST_F(SupportBearings, NoPairReachesTheLife) {
    const SupportPair pair = selectSupportBearings(8163, 25, 1e12f);
    EXPECT_FALSE(pair.found);
    auto& services = static_cast<svc::HeadlessServices&>(svc::services());
    ASSERT_FALSE(services.boxes.empty());
    EXPECT_EQ(services.boxes.back().prompt, "登録してある呼びの軸受では仕様を満足出来ません");
}

}  // namespace
