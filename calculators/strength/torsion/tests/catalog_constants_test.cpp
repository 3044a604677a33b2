#include "torsion/catalog_constants.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogs/steel_catalog.h"
#include "fw/trig.h"
#include "svc/headless.h"

namespace {

class CatalogConstants : public ::testing::Test {
protected:
    void SetUp() override {
        catalogs::Katakou_Data();
        torsion::d_Twist();
    }
    svc::ScopedHeadless services;
};

// The row of `family` with these first three dimensions (0: none).
int rowOf(const catalogs::CatalogTable& family, int first, float a, float b, float c = -1) {
    for (int i = 1; i <= catalogs::itemCount(family); ++i)
        if (family(i, first) == a && family(i, first + 1) == b && (c < 0 || family(i, first + 2) == c)) return i;
    return 0;
}

// Square pipe 100 x 100 x 4.5: Ae and Se to 3 digits, Re from the two
// rounded values (317520 * 4.5 * 9080^2 / 370). Round bar D 20:
// 3.1416 * 79380 * 20^4 / 32.
TEST_F(CatalogConstants, WorkedRows) {
    const int box = rowOf(catalogs::PipeS_, 1, 100, 100, 4.5f);
    ASSERT_GT(box, 0);
    EXPECT_FLOAT_EQ(torsion::PipeS_Tw_(box, 3), 9080);
    EXPECT_FLOAT_EQ(torsion::PipeS_Tw_(box, 4), 370);
    EXPECT_FLOAT_EQ(torsion::PipeS_Tw_(box, 0), 3.18e11f);

    int bar = 0;
    for (int i = 1; i <= catalogs::itemCount(catalogs::Maru_); ++i)
        if (catalogs::Maru_(i, 1) == 20) bar = i;
    ASSERT_GT(bar, 0);
    EXPECT_FLOAT_EQ(torsion::Maru_Tw_(bar, 0), 1.25e9f);
}

// Every row of every family has a rigidity; the pipes match the thick
// tube's pi G (Do^4 - Di^4) / 32 to the rounding of pi; every channel
// carries its plate.
TEST_F(CatalogConstants, EveryRow) {
    struct Family {
        const catalogs::CatalogTable& catalog;
        const fw::Table2<float>& torsion;
    };
    const Family families[] = {{catalogs::Maru_, torsion::Maru_Tw_},   {catalogs::Sgp_, torsion::Sgp_Tw_},
                               {catalogs::Sch80_, torsion::Sch80_Tw_}, {catalogs::Sch160_, torsion::Sch160_Tw_},
                               {catalogs::PipeS_, torsion::PipeS_Tw_}, {catalogs::PipeC_, torsion::PipeC_Tw_},
                               {catalogs::Chan_, torsion::Chan_Tw_}};
    for (const Family& f : families) {
        ASSERT_GT(catalogs::itemCount(f.catalog), 0) << f.torsion.name();
        for (int i = 1; i <= catalogs::itemCount(f.catalog); ++i)
            EXPECT_GT(f.torsion(i, 0), 0) << f.torsion.name() << i;
    }
    const double pi = 3.141592653589793;
    for (int i = 1; i <= catalogs::itemCount(catalogs::Sgp_); ++i) {
        const double Do = catalogs::Sgp_(i, 2), Di = Do - 2 * catalogs::Sgp_(i, 3);
        EXPECT_NEAR(torsion::Sgp_Tw_(i, 0), pi * 79380 * (std::pow(Do, 4) - std::pow(Di, 4)) / 32,
                    0.006 * torsion::Sgp_Tw_(i, 0));
    }
    for (int i = 1; i <= catalogs::itemCount(catalogs::Chan_); ++i) {
        const float tp = catalogs::Chan_(i, 15);
        EXPECT_TRUE(tp == 6 || tp == 9 || tp == 12 || tp == 16) << i << " " << tp;
        EXPECT_GT(torsion::Chan_Tw_(i, 3), 0);
        EXPECT_GT(torsion::Chan_Tw_(i, 4), 0);
    }
}

// A closed channel against the exact integral of the tapered flange,
// -ln(1 - L k / tr) / k, and Bredt's 4 G Ae^2 / sum(s / t).
TEST_F(CatalogConstants, ClosedChannelClosedForm) {
    const float H = 150, B = 75, t1 = 6.5f, t2 = 10, tp = 9;
    const double k = fw::TanD(5), tr = t2 + B / 2.0 * k, s1 = (B - t1 - tp) / 2.0;
    const double tt = t2 - s1 * k, L = B - (t1 + tp) / 2.0;
    const double flange = -std::log(1 - L * k / tr) / k;
    const double sum = 2 * flange + (H - tr) / t1 + (H - tt) / tp;
    const double Ae = (H - (tt + tr) / 2) * L;
    const torsion::ClosedChannel c = torsion::closedChannel(H, B, t1, t2, tp);
    EXPECT_NEAR(c.Ae, Ae, 0.005 * Ae);
    EXPECT_NEAR(c.sum, sum, 0.005 * sum);
    EXPECT_NEAR(c.Re, 317520 * Ae * Ae / sum, 0.01 * c.Re);
}

}  // namespace
