#include "extended_coupler/linkage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "svc/headless.h"

namespace {

using extended_coupler::Link_XY;
using extended_coupler::Linkage;

svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

// Crank 100 about the origin, coupler 150 on to L2 80; the rocker pivot 300
// to the right of the pin's top position so the rocker lies horizontal there.
Linkage rockerAboveAt90() {
    Linkage k;
    k.R1 = 100;
    k.L1 = 150;
    k.L2 = 80;
    k.R2 = 300;
    k.pivot1 = {0, 0};
    k.pivot2 = {300, 250};
    return k;
}

TEST(ExtendedCouplerLinkage, RockerPinAboveTheCrankPinPutsTheTracerL2BelowIt) {
    const Linkage k = rockerAboveAt90();
    const auto p = Link_XY(k, 90);
    EXPECT_NEAR(p.crankPin.x, 0, 1e-4);
    EXPECT_NEAR(p.crankPin.y, 100, 1e-4);
    EXPECT_NEAR(p.rockerPin.x, 0, 2e-3);
    EXPECT_NEAR(p.rockerPin.y, 250, 2e-3);
    EXPECT_NEAR(p.coupler, 270, 1e-3);
    EXPECT_NEAR(p.tracer.x, 0, 2e-3);
    EXPECT_NEAR(p.tracer.y, k.pivot1.y + k.R1 - k.L2, 2e-3);  // closed form
    EXPECT_NEAR(p.angleAt2, std::atan(0.5) * 180 / M_PI, 1e-3);
}

TEST(ExtendedCouplerLinkage, TheLinksKeepTheirLengthsAtEveryAngle) {
    const Linkage k = rockerAboveAt90();
    for (float a = -30; a <= 150; a += 15) {  // all within the rocker's reach
        const auto p = Link_XY(k, a);
        EXPECT_NEAR(std::hypot(p.rockerPin.x - k.pivot2.x, p.rockerPin.y - k.pivot2.y), k.R2, 0.01) << a;
        EXPECT_NEAR(std::hypot(p.crankPin.x - p.rockerPin.x, p.crankPin.y - p.rockerPin.y), k.L1, 0.01) << a;
        EXPECT_NEAR(std::hypot(p.tracer.x - p.crankPin.x, p.tracer.y - p.crankPin.y), k.L2, 0.01) << a;
    }
}

TEST(ExtendedCouplerLinkage, APivotOutOfReachLeavesTheRockerOnTheLineWithoutAMessage) {
    Linkage k = rockerAboveAt90();
    k.pivot2 = {5000, 0};  // far beyond R2 + L1
    const auto p = Link_XY(k, 90);
    EXPECT_EQ(p.angleAt2, 0);
    // (4) on the segment from (2) toward (3): no turn between the two directions.
    const float cross = (p.rockerPin.x - k.pivot2.x) * (p.crankPin.y - k.pivot2.y) -
                        (p.rockerPin.y - k.pivot2.y) * (p.crankPin.x - k.pivot2.x);
    EXPECT_NEAR(cross, 0, 1);
    EXPECT_TRUE(std::isfinite(p.tracer.x) && std::isfinite(p.tracer.y));

    k.pivot2 = {0, 100};  // on the crank pin at 90: no triangle at all
    const auto q = Link_XY(k, 90);
    EXPECT_TRUE(std::isfinite(q.tracer.x) && std::isfinite(q.tracer.y));
    EXPECT_TRUE(headless().boxes.empty());
}

}  // namespace
