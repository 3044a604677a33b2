#include <gtest/gtest.h>

#include <cmath>

#include "fw/geometry.h"
#include "multibar_linkage/linkage.h"
#include "multibar_linkage/study.h"

namespace {

using multibar::GivenLinkage;
using multibar::Point;
using multibar::Position;
using multibar::RunReference;

float dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(MultibarLinkage, GivenPivotsAreAPlusTheOffsets) {
    const GivenLinkage g;
    EXPECT_FLOAT_EQ(g.B().x, 900);
    EXPECT_FLOAT_EQ(g.B().y, 397);
    EXPECT_FLOAT_EQ(g.C().x, 1008);
    EXPECT_FLOAT_EQ(g.C().y, 1082);
    EXPECT_FLOAT_EQ(g.D().x, 1363);
    EXPECT_FLOAT_EQ(g.D().y, 1723);
}

TEST(MultibarLinkage, TernaryLinkAngleIsTheLawOfCosines) {
    const GivenLinkage g;
    const double closed = std::acos((97.0 * 97 + 407.0 * 407 - 387.0 * 387) / (2 * 97.0 * 407)) * 180 / M_PI;
    EXPECT_NEAR(g.a4C5(), closed, 1e-3);
    EXPECT_NEAR(g.a4C5(), 71.32, 0.005);
}

// Every link keeps its length at every crank angle of a revolution, and the
// pointer starts in direction Ao5P_S.
TEST(MultibarLinkage, GivenLinkageClosesEveryLoopOverARevolution) {
    const GivenLinkage g;
    RunReference ref;
    const Position first = multibar::Multi_Pos_A(g, 15, true, ref);
    EXPECT_NEAR(first.AoC5, 24.25, 0.005);
    EXPECT_NEAR(first.AoP, -4, 1e-4);
    EXPECT_NEAR(dist(first.P, first.p5), 400, 0.01);
    for (float t = 15; t <= 375; t += 10) {
        const Position p = multibar::Multi_Pos_A(g, t, false, ref);
        SCOPED_TRACE(t);
        EXPECT_TRUE(p.solved);
        EXPECT_NEAR(dist(p.p1, p.p2), g.c12, 0.01);
        EXPECT_NEAR(dist(g.B(), p.p2), g.cB2, 0.01);
        EXPECT_NEAR(dist(p.p3, p.p4), g.c34, 0.01);
        EXPECT_NEAR(dist(p.p4, p.p5), g.c45, 0.02);
        EXPECT_NEAR(dist(p.p7, p.p8), g.c78, 0.02);
        EXPECT_NEAR(dist(p.p6, p.p7), g.c67, 0.02);
        // The pointer turns with (5)-(6).
        EXPECT_NEAR(p.AoP - (p.Ao56 - first.Ao56), -4, 1e-3);
    }
}

TEST(MultibarLinkage, RevolutionRangeOfAoC5) {
    const multibar::Revolution r = multibar::revolve(GivenLinkage{}, 10);
    EXPECT_EQ(r.positions.size(), 37u);
    EXPECT_NEAR(r.minAoC5, 18.45, 0.01);
    EXPECT_NEAR(r.maxAoC5, 79.52, 0.01);
}

// The study's last loop with the given linkage's ratios (to three decimals)
// driven through the same AoC5 puts (6) and (7) where the whole linkage does.
TEST(MultibarLinkage, RatioStudyLoopReproducesTheGivenLastLoop) {
    const GivenLinkage g;
    const multibar::Combination ratios{0.872f, 1.575f, 0.799f, 0.762f, 1.079f, 0.462f, 0.744f, 18.4f, 79.5f};
    const multibar::LastLoop loop = multibar::studyLoop(407, ratios);
    const Point shift{g.C().x - loop.C.x, g.C().y - loop.C.y};
    RunReference whole, study;
    for (float t = 15; t <= 375; t += 10) {
        const Position p = multibar::Multi_Pos_A(g, t, t == 15, whole);
        const Position q = multibar::Multi_Pos_C(loop, p.AoC5, t == 15, study);
        SCOPED_TRACE(t);
        EXPECT_NEAR(q.p7.x + shift.x, p.p7.x, 0.5);
        EXPECT_NEAR(q.p7.y + shift.y, p.p7.y, 0.5);
        EXPECT_NEAR(q.p6.x + shift.x, p.p6.x, 0.5);
        EXPECT_NEAR(q.p6.y + shift.y, p.p6.y, 0.5);
        EXPECT_NEAR(q.AoP, p.AoP + 4, 0.1);  // the study's pointer starts along +x
    }
}

// A loop that cannot close is drawn folded: (6) on the line of (5) and (7).
TEST(MultibarLinkage, LoopThatCannotCloseFolds) {
    multibar::LastLoop loop = GivenLinkage{}.lastLoop();
    loop.c67 = 5000;
    RunReference ref;
    const Position p = multibar::Multi_Pos_C(loop, 40, true, ref);
    EXPECT_TRUE(p.solved);
    const float toward7 = static_cast<float>(fw::Angle_2P(p.p5.x, p.p5.y, p.p7.x, p.p7.y));
    EXPECT_NEAR(std::remainder(p.Ao56 - toward7, 360.0f), 180, 1e-3);
    EXPECT_EQ(p.AoP, 0);
}

// A zero length or a joint on its own pivot marks the position unsolved
// instead of ending the program.
TEST(MultibarLinkage, ZeroSidesLeaveThePositionUnsolved) {
    struct Case {
        const char* what;
        void (*spoil)(multibar::LastLoop&);
    };
    const Case cases[] = {
        {"cD7 0", [](multibar::LastLoop& l) { l.cD7 = 0; }},
        {"c56 0", [](multibar::LastLoop& l) { l.c56 = 0; }},
        {"(8) on D",
         [](multibar::LastLoop& l) {
             l.D = {l.C.x + l.cC8, l.C.y};
         }},
        {"negative c78", [](multibar::LastLoop& l) { l.c78 = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        multibar::LastLoop loop = GivenLinkage{}.lastLoop();
        c.spoil(loop);
        RunReference ref;
        EXPECT_FALSE(multibar::Multi_Pos_C(loop, 0, true, ref).solved);
    }
    GivenLinkage g;
    g.cC4 = 0;
    EXPECT_EQ(g.a4C5(), 0);
    RunReference ref;
    EXPECT_FALSE(multibar::Multi_Pos_A(g, 15, true, ref).solved);
}

}  // namespace
