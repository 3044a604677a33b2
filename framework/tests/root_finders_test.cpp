/*
 * Runs the two root finders on functions with a known root and on one without any. SAGURI works by
 * regula falsi and SAGURI_2 by bisection; both take a target, two bracket ends and a tolerance.
 * When 1000 rounds do not converge, they put up a message box and return 0. The boxes are read
 * from the headless services, which outlive a single call.
 */
#include "fw/root_finders.h"

#include <gtest/gtest.h>

#include <cmath>

#include "svc/headless.h"

namespace {

// The cast is unchecked: it holds only while the installed services are the headless ones.
svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

// The target functions the windows carry with the finders.
double expMinus3x(double x) { return std::exp(x) - 3 * x; }
double same(double x) { return x; }
double noRoot(double x) { return x * x + 1; }

}  // namespace

TEST(RootFinders, RegulaFalsiFindsTheRootOfExpMinus3xBetween0And1) {
    double x1 = 0, x2 = 1;
    const double x = fw::SAGURI(expMinus3x, x1, x2, 1e-9);
    EXPECT_NEAR(x, 0.6190612867, 1e-8);
    EXPECT_LT(std::fabs(expMinus3x(x)), 1e-9);
    EXPECT_TRUE(headless().boxes.empty());
}

TEST(RootFinders, BisectionFindsTheRootOfXBetweenMinus1And2) {
    double x1 = -1, x2 = 2;
    const double x = fw::SAGURI_2(same, x1, x2, 1e-6);
    EXPECT_LT(std::fabs(x), 1e-6);
    EXPECT_LE(x1, x);  // the bracket closed round the root
    EXPECT_GE(x2, x);
    EXPECT_TRUE(headless().boxes.empty());
}

// A bracket without a root: the 1000-round message under the window's title, and 0.
TEST(RootFinders, NoRootGivesTheMessageAndZero) {
    struct Case {
        const char* title;
        double x1, x2;
        bool bisection;
        fw::RootTarget F;
    };
    // In the third case noRoot gives 2 at both -1 and 1, so the chord is level and its slope, the
    // divisor in regula falsi, is 0. The search must still end in the ordinary message.
    const Case cases[] = {
        {"Function SAGURI", 0, 2, false, noRoot},
        {"Private Function SAGURI", 0, 2, false, noRoot},
        {"Function SAGURI", -1, 1, false, noRoot},  // equal values at both ends
        {"Function SAGURI_2", -1, 2, true, noRoot},
    };
    for (const Case& c : cases) {
        headless().boxes.clear();
        double x1 = c.x1, x2 = c.x2;
        const double x = c.bisection ? fw::SAGURI_2(c.F, x1, x2, 1e-6, c.title)
                                     : fw::SAGURI(c.F, x1, x2, 1e-6, c.title);
        EXPECT_EQ(x, 0) << c.title;
        ASSERT_EQ(headless().boxes.size(), 1u) << c.title;
        EXPECT_EQ(headless().boxes[0].prompt, "計算回数が1000回でも収束しません");
        EXPECT_EQ(headless().boxes[0].title, c.title);
    }
}

TEST(RootFinders, EveryRoundEvaluatesTheTargetOnce) {
    int calls = 0;
    auto counted = [&](double x) {
        ++calls;
        return noRoot(x);
    };
    double x1 = -1, x2 = 2;
    fw::SAGURI_2(counted, x1, x2, 1e-6);
    // Bisection needs the value at one end only, to tell which half to keep, and then one per
    // round.
    EXPECT_EQ(calls, 1 + 1000);
    calls = 0;
    x1 = 0;
    x2 = 2;
    fw::SAGURI(counted, x1, x2, 1e-6);
    // Regula falsi starts from the values at both ends, hence 2 before the rounds.
    EXPECT_EQ(calls, 2 + 1000);
}
