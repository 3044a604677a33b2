/*
 * Checks the linkage solve, the sweep over both ratios and the input checks against closed-form
 * geometry and hand-counted figures. The study helper corrects the ranges, runs the sweep and
 * collects the figures, but leaves out checkInputs, which has its own test at the end.
 */
#include "slider_line_study/slider_line_study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace slider_line_study;

StudyInputs defaults() { return {.R1 = 1000, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0.5f, 1.5f, 0.05f}}; }

// Takes its inputs by value, so the corrections do not reach the caller's copy.
std::vector<Figure> study(StudyInputs in) {
    correctRanges(in);
    std::vector<Figure> figures;
    runStudy(in, [&](const Figure& f) { figures.push_back(f); });
    return figures;
}

}  // namespace

// With equal links the slider pin stands twice as high above the pivot as the crank pin, so the
// tracer, as far again below the crank pin, returns to pivot level. At 30 degrees the heights are
// 20, 10 and 0.
TEST(SliderXY, EqualLinksMoveTheTracerOnTheHorizontalThroughThePivot) {
    const Linkage link{.R1 = 20, .L1 = 20, .L2 = 20, .pivot = {60, 115}};
    for (float a = 15; a <= 165; a += 15) {
        const Position p = Slider_XY(link, a);
        EXPECT_NEAR(p.tracer.y, 115, 1e-3) << a;
        EXPECT_NEAR(p.sliderPin.x, 60, 1e-6) << a;
        EXPECT_NEAR(std::hypot(p.crankPin.x - p.sliderPin.x, p.crankPin.y - p.sliderPin.y), 20, 1e-3) << a;
        EXPECT_NEAR(std::hypot(p.tracer.x - p.crankPin.x, p.tracer.y - p.crankPin.y), 20, 1e-3) << a;
    }
}

TEST(SliderXY, AtNinetyTheCouplerHangsStraightDownFromTheSlider) {
    const Linkage link{.R1 = 1000, .L1 = 1150, .L2 = 1322.5f, .pivot = {0, 0}};
    const Position p = Slider_XY(link, 90);
    // The crank pin is at 1000, the slider pin L1 above it at 2150 and the tracer L2 below it at
    // -322.5.
    EXPECT_NEAR(p.sliderPin.y, 2150, 1e-2);
    EXPECT_NEAR(p.tracer.x, 0, 1e-2);
    EXPECT_NEAR(p.tracer.y, 1000 - 1322.5, 1e-2);
}

TEST(SliderStudy, TheDefaultsDrawEightyFourFigures) {
    const auto figures = study(defaults());
    // Four L1/R1 values from 1.15 to 1.3 times 21 Retio_L2 values from 0.5 to 1.5 make 84.
    // Retio_L2 is the inner loop, so figures[10] is the eleventh ratio, nominally 1.
    ASSERT_EQ(figures.size(), 84u);
    EXPECT_FLOAT_EQ(figures.front().l1r1, 1.15f);
    EXPECT_NEAR(figures.back().l1r1, 1.3f, 1e-5);
    EXPECT_EQ(figures.back().n, 84);
    // Retio_L2 stepped by 0.05 in single precision passes 1 as 1.0000001,
    // which takes the scan of the longer extension.
    EXPECT_GT(figures[10].retio, 1.0f);
    EXPECT_NEAR(figures[10].retio, 1.0f, 1e-6);
}

TEST(SliderStudy, ClosedFormsOfStrokeAndHeightAtTheStraightLineRatio) {
    const auto figures = study({.R1 = 1000, .l1r1 = {1.15f, 1.15f, 0.05f}, .retio = {1, 1, 0.05f}});
    ASSERT_EQ(figures.size(), 1u);
    const Figure& f = figures[0];
    const double L1 = 1150, L2 = 1322.5, R1 = 1000;
    EXPECT_FLOAT_EQ(f.link.L2, 1322.5f);
    // At crank angle 0 the tracer is at x = 1000 x 2472.5 / 1150 = 2150, half the stroke.
    EXPECT_NEAR(f.St, 2 * R1 * (L1 + L2) / L1, 0.01);
    EXPECT_NEAR(f.St, 4300, 0.01);
    // The tracer's height at crank angle 90 less its height at 0. Divided by the stroke, 330.57 /
    // 4300 = 0.07688, which rounds to 0.0769.
    const double H = R1 - L2 * (1 - std::sqrt(L1 * L1 - R1 * R1) / L1);
    EXPECT_NEAR(H, 330.57, 0.005);
    EXPECT_NEAR(f.hPoint.y - f.start.y, H, 0.01);
    EXPECT_FLOAT_EQ(f.hOverSt, 0.0769f);
}

TEST(SliderStudy, PageHasTheStrokeThirtyMillimetresFromTheEdgeAndAboveTheBase) {
    const Figure f = study(defaults()).front();
    EXPECT_NEAR(f.start.y, 30 * f.Ko, 1e-2 * f.Ko);
    // Position 20 is crank angle 180, the left end of the stroke. Page distances are multiplied by
    // Ko because the figure holds model millimetres.
    EXPECT_NEAR(f.positions[20].tracer.x, 30 * f.Ko, 1e-2 * f.Ko);
    EXPECT_NEAR(f.positions[0].tracer.x - f.positions[20].tracer.x, f.St, 1e-2);
}

TEST(SliderStudy, HeightPointIsOnThePivotVerticalUpToTheStraightLineRatio) {
    for (const Figure& f : study(defaults())) {
        if (f.retio <= 1) {
            EXPECT_FLOAT_EQ(f.hPoint.x, f.link.pivot.x) << f.n;
            // Position 10 is crank angle 90, at 9 degrees a step.
            EXPECT_FLOAT_EQ(f.hPoint.y, f.positions[10].tracer.y) << f.n;
        } else {
            // The highest point of the rise lies left of the vertical scan start.
            EXPECT_GE(f.hPoint.y, f.start.y) << f.n;
        }
    }
}

// The two corrections chain: 1.1 is below 1.15 and becomes 1.5, which then exceeds the maximum of
// 1.3 and lifts that to 1.5 as well. One L1/R1 value with 21 Retio_L2 values leaves 21 figures.
TEST(SliderStudy, AnL1R1MinimumBelowTheSafeLeastBecomesOneAndAHalf) {
    StudyInputs in = defaults();
    in.l1r1 = {1.1f, 1.3f, 0.05f};
    const Corrections c = correctRanges(in);
    EXPECT_TRUE(c.min);
    EXPECT_TRUE(c.max);
    EXPECT_FLOAT_EQ(in.l1r1.min, 1.5f);
    EXPECT_FLOAT_EQ(in.l1r1.max, 1.5f);
    const auto figures = study(in);
    ASSERT_EQ(figures.size(), 21u);
    for (const Figure& f : figures) EXPECT_FLOAT_EQ(f.l1r1, 1.5f);

    StudyInputs kept = defaults();
    const Corrections none = correctRanges(kept);
    EXPECT_FALSE(none.min || none.max);
}

// The sign of the Step decides which side of Max + 0.001 ends the loop. Counting down from 1.5 to
// 1.401 runs 1.5 and 1.45, while 1.4 is already past the end, hence two figures.
TEST(SliderStudy, StepsThatCannotRunDrawNothing) {
    struct Case {
        Range l1r1, retio;
        std::size_t figures;
    };
    const Case cases[] = {
        {{1.2f, 1.3f, -0.05f}, {0.5f, 1.5f, 0.05f}, 0},  // negative Step, Min below Max
        {{1.2f, 1.2f, 0.05f}, {1.5f, 0.5f, 0.05f}, 0},   // Retio_L2 Min above Max
        {{1.2f, 1.2f, 0.05f}, {1.5f, 1.4f, -0.05f}, 2},  // counted down to Max + 0.001
        {{1.2f, 1.2f, 1.0f}, {1.0f, 1.0f, 5.0f}, 1},     // Min = Max runs once
    };
    for (const Case& c : cases) {
        const auto figures = study({.R1 = 100, .l1r1 = c.l1r1, .retio = c.retio});
        EXPECT_EQ(figures.size(), c.figures) << c.l1r1.step << " " << c.retio.min;
    }
}

// The step of 1e-9 is not zero, but adding it to 1.15 in single precision gives 1.15 again, so the
// loop would never end. NAN is refused because the check asks whether R1 > 0 holds. The 1e30
// lengths are finite themselves, but their squares overflow a float.
TEST(SliderStudy, InputsTheSolveCannotTakeAreRefused) {
    struct Case {
        StudyInputs in;
        Refusal refusal;
        int box;
    };
    const Case cases[] = {
        {{.R1 = 0, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0.5f, 1.5f, 0.05f}}, Refusal::R1NotPositive, 1},
        {{.R1 = -5, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0.5f, 1.5f, 0.05f}}, Refusal::R1NotPositive, 1},
        {{.R1 = 100, .l1r1 = {1.15f, 1.3f, 0}, .retio = {0.5f, 1.5f, 0.05f}}, Refusal::L1R1StepZero, 4},
        {{.R1 = 100, .l1r1 = {1.15f, 1.3f, 1e-9f}, .retio = {0.5f, 1.5f, 0.05f}}, Refusal::L1R1StepZero, 4},
        {{.R1 = 100, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0, 1.5f, 0.05f}}, Refusal::RetioMinNotPositive, 5},
        {{.R1 = 100, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {-1, 1.5f, 0.05f}}, Refusal::RetioMinNotPositive, 5},
        {{.R1 = 100, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0.5f, 1.5f, 0}}, Refusal::RetioStepZero, 7},
        {{.R1 = NAN, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0.5f, 1.5f, 0.05f}}, Refusal::R1NotPositive, 1},
        {{.R1 = 1e30f, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0.5f, 1.5f, 0.05f}}, Refusal::TooLarge, 1},
        {{.R1 = 1000, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0.5f, 1e30f, 1e29f}}, Refusal::TooLarge, 1},
        {defaults(), Refusal::None, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkInputs(c.in), c.refusal) << c.in.R1;
        EXPECT_EQ(boxOf(c.refusal), c.box);
    }
}
