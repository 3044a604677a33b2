// The family check of the beam-check windows: what is kept, what is listed,
// and the specified sections.
#include "section_selection/family_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "catalogs/steel_catalog.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace family_check_test {
namespace {

using namespace section_selection;

struct Load {
    float typ, value, pos, range;
};

class FamilyCheck : public ::testing::Test {
protected:
    void SetUp() override { catalogs::Katakou_Data(); }

    static void beam(BeamKind kind, float u12, float u24, float u45, const std::vector<Load>& loads) {
        beam_si::YM = 0;
        beam_si::U12 = u12;
        beam_si::U24 = u24;
        beam_si::U45 = u45;
        beam_si::U15 = u12 + u24 + u45;
        int i = 0;
        for (const Load& l : loads) {
            ++i;
            fw::E_(i, 0) = l.typ;
            fw::E_(i, 1) = l.value;
            fw::E_(i, 2) = l.pos;
            fw::E_(i, 3) = l.range;
        }
        fw::Ei_MAX = static_cast<int16_t>(i);
        (void)kind;
    }
    svc::ScopedHeadless services_;
};

const std::vector<Load> kSample15{
    {2, 1000, 300, 2500}, {1, 5000, 0, 0}, {1, 10000, 2000, 0}, {2, 2000, 1200, 2000}, {3, 200, 1800, 0}};

// The channel family of the two-support sample: every listed size passes
// all three limits at its true extremes, in catalog order.
TEST_F(FamilyCheck, ChannelSampleKeepsPassingSizesInCatalogOrder) {
    beam(BeamKind::TwoSupports, 1000, 2000, 500, kSample15);
    ASSERT_EQ(checkFamily(3, kTwoSupportCheck), CheckOutcome::Kept);
    ASSERT_GE(fw::Ri_MAX, 2);
    // The lightest channel is over-stressed: the list starts at the next.
    EXPECT_EQ(fw::R_Txt(1, 1), "100  50  5");
    EXPECT_EQ(fw::R_Txt(1, 1), catalogs::Chan_Txt(2, 0));
    EXPECT_FLOAT_EQ(fw::R_(2, 2), 78.3f);
    EXPECT_FLOAT_EQ(fw::R_(2, 3), 2.04f);
    for (int k = 1; k <= fw::Ri_MAX; ++k) {
        EXPECT_LT(fw::R_(k, 2), 200.5f);
        EXPECT_LE(fw::R_(k, 3), 2000.0f / 300);
        EXPECT_LE(fw::R_(k, 4), 500);
        EXPECT_GT(fw::R_(k, 9), 0);  // Zx carried in column 9
    }
}

// The edge cases of the walk, one row each.
struct Edge {
    const char* what;
    int option;
    float span;  // two supports, no overhangs
    std::vector<Load> loads;
    int expectedRows;  // -1: min(20, rows checked)
};

TEST_F(FamilyCheck, EdgeCases) {
    // H-sections: only the first 25 rows are checked, so a light load keeps
    // 20 of them (the most listed) and the 25-row limit caps what is read.
    EXPECT_EQ(familyRowsChecked(5), 25);
    EXPECT_GT(catalogs::itemCount(catalogs::Hsteel_), 25);
    EXPECT_EQ(familyRowsChecked(3), catalogs::itemCount(catalogs::Chan_));
    EXPECT_EQ(familyRowsChecked(12), 0);
    beam(BeamKind::TwoSupports, 0, 1000, 0, {{1, 10, 500, 0}});
    ASSERT_EQ(checkFamily(5, kTwoSupportCheck), CheckOutcome::Kept);
    EXPECT_EQ(fw::Ri_MAX, 20);
    EXPECT_EQ(fw::R_Txt(20, 1), catalogs::Hsteel_Txt(20, 0));
    // Nothing carries a load beyond every size: no rows, Ri_MAX 0.
    beam(BeamKind::TwoSupports, 0, 3000, 0, {{1, 1e8f, 1500, 0}});
    EXPECT_EQ(checkFamily(1, kTwoSupportCheck), CheckOutcome::None);
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_EQ(checkFamily(0, kTwoSupportCheck), CheckOutcome::None);
}

// The keep rule at its boundaries: a deflection of exactly length / 300
// (two supports) or / 200 (cantilever) is kept, a stress of exactly 200 is
// not, a slenderness of exactly 500 is.
TEST_F(FamilyCheck, KeepRuleBoundaries) {
    struct Case {
        float stress, deflection, slenderness;
        const CheckRules* rules;
        bool kept;
    };
    // clang-format off
    const Case cases[] = {
        {199.9f, 3000.0f / 300, 100, &kTwoSupportCheck, true},
        {200,    1,             100, &kTwoSupportCheck, false},
        {150,    1,             500, &kTwoSupportCheck, true},
        {150,    1,             501, &kTwoSupportCheck, false},
        {150,    10.01f,        100, &kTwoSupportCheck, false},
        {150,    3000.0f / 250, 100, &kCantileverCheck, true},
        {150,    3000.0f / 200, 100, &kCantileverCheck, true},
        {150,    3000.0f / 190, 100, &kCantileverCheck, false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(sizeKept(c.stress, c.deflection, c.slenderness, 3000, *c.rules), c.kept)
            << c.stress << " " << c.deflection << " " << c.slenderness;
}

// The walk judges with the rule above: a moment of exactly 200 N*m on
// Zx 1 cm^3 is a stress of exactly 200.
TEST_F(FamilyCheck, SolvedStressOf200IsNotKept) {
    beam(BeamKind::TwoSupports, 0, 1000, 0, {{1, 800, 500, 0}});
    beam_si::Ix = beam_si::Ix12 = beam_si::Ix24 = beam_si::Ix45 = 1e6f;
    fw::E_(0, 0) = 2;
    fw::E_(0, 1) = 0;
    fw::E_(0, 3) = 1000;
    ASSERT_TRUE(beam_si::Solve_15_SI(0));
    EXPECT_FLOAT_EQ(beam_si::Moment_max, 200);
    EXPECT_FALSE(sizeKept(beam_si::Moment_max / 1.0f, 0, 0, 1000, kTwoSupportCheck));
}

// Specified sections: the section values and texts.
TEST_F(FamilyCheck, SpecifiedSectionValues) {
    const auto rect = specifiedSection(SpecifiedShape::Rectangle, {.T = 19, .H = 165}, "   D");
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->A, 31.4f);
    EXPECT_FLOAT_EQ(rect->Ix, 711);
    EXPECT_FLOAT_EQ(rect->Zx, 86.2f);
    EXPECT_FLOAT_EQ(rect->Kmin, .548f);  // sqrt(9.43 / 31.4)
    EXPECT_FLOAT_EQ(rect->Ww, 24.6f);
    EXPECT_EQ(rect->rowText, "H=165   T=19");
    EXPECT_EQ(rect->pageTitle, "H 165  T 19");
    const auto bar = specifiedSection(SpecifiedShape::RoundBar, {.D = 76}, "   D");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->Kmin, 1.9f);
    EXPECT_EQ(bar->pageTitle, "   D 76");
    EXPECT_EQ(specifiedSection(SpecifiedShape::RoundBar, {.D = 76}, "D")->pageTitle, "D 76");
    const auto pipe = specifiedSection(SpecifiedShape::RoundPipe, {.T = 10, .D = 100}, "D");
    ASSERT_TRUE(pipe);
    EXPECT_NEAR(pipe->A, 3.141592 / 4 * (100 * 100 - 80 * 80) / 100, 1e-3);
    EXPECT_NEAR(pipe->Kmin, std::sqrt(pipe->Ix / pipe->A), 1e-4);
    const auto iz = specifiedSection(SpecifiedShape::GivenIZ, {.Ix = 366, .Zx = 38.6f, .Ww = 17.9f}, "D");
    ASSERT_TRUE(iz);
    EXPECT_EQ(iz->Kmin, 0);
    EXPECT_EQ(iz->rowText, "Ix=366   Zx=38.6   Ww=17.9");
}

// Bad dimensions give no section: nothing to divide by, no pipe without a bore.
TEST_F(FamilyCheck, SpecifiedSectionRefusesBadDimensions) {
    struct Bad {
        SpecifiedShape shape;
        SpecifiedInputs in;
    };
    const Bad cases[] = {
        {SpecifiedShape::Rectangle, {.T = 0, .H = 100}},
        {SpecifiedShape::Rectangle, {.T = -5, .H = 100}},
        {SpecifiedShape::RoundBar, {.D = 0}},
        {SpecifiedShape::RoundPipe, {.T = 30, .D = 60}},  // wall exactly half the diameter
        {SpecifiedShape::RoundPipe, {.T = 40, .D = 60}},
        {SpecifiedShape::RoundPipe, {.T = 0, .D = 60}},
        {SpecifiedShape::GivenIZ, {.Ix = 366, .Zx = 0, .Ww = 17.9f}},
        {SpecifiedShape::GivenIZ, {.Ix = NAN, .Zx = 1, .Ww = 1}},
    };
    for (const Bad& b : cases) EXPECT_FALSE(specifiedSection(b.shape, b.in, "D")) << static_cast<int>(b.shape);
    EXPECT_TRUE(pipeWallTooThick(60, 30));
    EXPECT_FALSE(pipeWallTooThick(60, 29.9f));
}

// The specified-section row: stress, deflection, slenderness, the section
// values in columns 6..9; no slenderness for given Ix and Zx.
TEST_F(FamilyCheck, SpecifiedSectionRow) {
    beam(BeamKind::TwoSupports, 1000, 2000, 500, kSample15);
    const auto rect = specifiedSection(SpecifiedShape::Rectangle, {.T = 19, .H = 165}, "   D");
    ASSERT_TRUE(checkSpecified(SpecifiedShape::Rectangle, *rect, kTwoSupportCheck));
    EXPECT_EQ(fw::Ri_MAX, 1);
    EXPECT_FLOAT_EQ(fw::R_(1, 2), fw::Pround_Sig(beam_si::Moment_max / rect->Zx, 3));
    EXPECT_FLOAT_EQ(fw::R_(1, 4), fw::Pround_Sig(2000 / (10 * rect->Kmin), 3));
    EXPECT_FLOAT_EQ(fw::R_(1, 6), rect->Kmin);
    EXPECT_FLOAT_EQ(fw::R_(1, 9), rect->Zx);
    EXPECT_EQ(fw::R_Txt(1, 1), "H=165   T=19");
    EXPECT_FLOAT_EQ(fw::E_(0, 1), fw::Pround_Sig(9.81 * rect->Ww, 3));
    const auto iz = specifiedSection(SpecifiedShape::GivenIZ, {.Ix = 366, .Zx = 38.6f, .Ww = 17.9f}, "D");
    ASSERT_TRUE(checkSpecified(SpecifiedShape::GivenIZ, *iz, kTwoSupportCheck));
    EXPECT_EQ(fw::R_(1, 4), 0);
}

// The cantilever judges with its own length and keeps up to length / 200:
// 5000 N at the free end of 1000 mm bends the lighter channels between
// 1/300 and 1/200 of the length.
TEST_F(FamilyCheck, CantileverUsesItsLength) {
    beam(BeamKind::Cantilever, 0, 0, 1000, {{1, 5000, 1000, 0}});
    EXPECT_FLOAT_EQ(checkedLength(BeamKind::Cantilever), 1000);
    ASSERT_EQ(checkFamily(3, kCantileverCheck), CheckOutcome::Kept);
    bool someBeyond300 = false;
    for (int k = 1; k <= fw::Ri_MAX; ++k) {
        EXPECT_LE(fw::R_(k, 3), 1000.0f / 200);
        someBeyond300 = someBeyond300 || fw::R_(k, 3) > 1000.0f / 300;
        EXPECT_FLOAT_EQ(fw::R_(k, 4), fw::Pround_Sig(1000 / (10 * fw::R_(k, 6)), 3));
    }
    EXPECT_TRUE(someBeyond300);
}

}  // namespace
}  // namespace family_check_test
