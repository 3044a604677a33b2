// The adopted-section page on a fixture main window: what it draws from the
// adopted row and the beam, its guards and its menu.
#include "section_selection/adopted_section_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using page_queries::hasText;
using Kind = pm::Primitive::Kind;
using section_selection::showAdoptedSection;

struct Load {
    float type, value, position, range;
};

// Page y of a drawing-kit model y.
double pageY(double y) { return 184 - y; }

class AdoptedSection : public ::testing::Test {
protected:
    void SetUp() override {
        form1.load();
        fw::MainForm = &form1;
        fw::PubObj = &form1;
        beam_si::YM = 206000;
        beam_si::U12 = 0;
        beam_si::U24 = 1000;
        beam_si::U45 = 0;
        beam_si::Ix12 = beam_si::Ix24 = beam_si::Ix45 = 0;
        fw::I_Use = 1;
        adopt(fw::R_, 16, 12);
        fw::O_Txt(0, 0) = "H形鋼 100x100";
    }

    // Adopted row 1 of a table, from column `first`: k min 2.5 cm, a unit
    // mass light enough to leave the loads' values at three digits, Ix 100
    // cm^4 and the given Zx.
    static void adopt(fw::Table2<float>& table, int first, float zx) {
        table(1, first) = 2.5f;
        table(1, first + 1) = .001f;
        table(1, first + 2) = 100;
        table(1, first + 3) = zx;
    }
    static void enter(const std::vector<Load>& loads) {
        int i = 0;
        for (const Load& l : loads) {
            ++i;
            fw::E_(i, 0) = l.type;
            fw::E_(i, 1) = l.value;
            fw::E_(i, 2) = l.position;
            fw::E_(i, 3) = l.range;
        }
        fw::Ei_MAX = static_cast<int16_t>(i);
    }
    std::string text(const char* name) const {
        const pm::Control* c = const_cast<pm::Page&>(page).find(name);
        return c ? c->text() : "(missing)";
    }
    // Filled shapes lying between page x1 and x2.
    int filledWithin(double x1, double x2) const {
        int n = 0;
        for (const pm::Primitive& p : page.displayList()) {
            std::vector<double> xs;
            if (p.kind == Kind::FilledBox) xs = {p.x1, p.x2};
            if (p.kind == Kind::FilledPolygon)
                for (const pm::Point2& q : p.points) xs.push_back(q.x);
            if (!xs.empty() && *std::min_element(xs.begin(), xs.end()) >= x1 - 1e-3 &&
                *std::max_element(xs.begin(), xs.end()) <= x2 + 1e-3)
                ++n;
        }
        return n;
    }
    // The texts under the beam line (page y 44), where its dimensions stand, sorted.
    std::vector<std::string> dimensionTexts() const {
        std::vector<std::string> out;
        for (const pm::Primitive& p : page.displayList())
            if (p.kind == Kind::Text && p.y1 > 45 && p.y1 < 70) out.push_back(p.text);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Lines lying between page x1 and x2 and page y1 and y2.
    int linesWithin(double x1, double x2, double y1, double y2) const {
        int n = 0;
        for (const pm::Primitive& p : page_queries::drawn(page, Kind::Line))
            if (std::min(p.x1, p.x2) >= x1 && std::max(p.x1, p.x2) <= x2 && std::min(p.y1, p.y2) >= y1 &&
                std::max(p.y1, p.y2) <= y2)
                ++n;
        return n;
    }
    bool everyCoordinateFinite() const {
        for (const pm::Primitive& p : page.displayList())
            if (!std::isfinite(p.x1) || !std::isfinite(p.y1) || !std::isfinite(p.x2) || !std::isfinite(p.y2))
                return false;
        return true;
    }

    svc::ScopedHeadless services;
    pm::Page form1{"Form1"};
    pm::Page page{"Form2"};
};

TEST_F(AdoptedSection, DimensionsLeaveOutOverhangsOfNoLength) {
    // clang-format off
    const struct { float u12, u45; std::vector<std::string> texts; } cases[] = {
        {0,   0,   {"1000", "1000"}},
        {.2f, .5f, {"1000", "1001"}},
        {.3f, .6f, {".3", ".6", "1000", "1001"}},  // overhangs under 1 mm keep their length
        {100, 200, {"100", "1000", "1300", "200"}},
    };
    // clang-format on
    enter({{1, 1000, 300, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u12);
        beam_si::U12 = c.u12;
        beam_si::U45 = c.u45;
        showAdoptedSection(page, section_selection::kPickerTwoSupports);
        EXPECT_EQ(dimensionTexts(), c.texts);
    }
}

TEST_F(AdoptedSection, SupportsMidSpanAndEndsAreEvaluationPoints) {
    beam_si::U12 = 150;
    beam_si::U45 = 250;
    // A distributed load: a point load's arrow would use V_ as its work table.
    enter({{2, 1000, 300, 200}});
    showAdoptedSection(page, section_selection::kPickerTwoSupports);

    ASSERT_EQ(fw::V_(0, 0), 36);
    std::vector<float> points;
    for (int i = 1; i <= 36; ++i) points.push_back(fw::V_(i, 1));
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end()));
    for (const float at : {0.f, 150.f, 650.f, 1150.f, 1400.f})
        EXPECT_NE(std::find(points.begin(), points.end(), at), points.end()) << at;
    // The deflection curve meets its base line at both supports (x 40 + 130 p / 1400).
    const double yd = pageY(88);
    for (const double p : {150.0, 1150.0}) {
        const double x = 40 + 130 * p / 1400;
        const bool met = std::any_of(page.displayList().begin(), page.displayList().end(), [&](const pm::Primitive& l) {
            return l.kind == Kind::Line && std::fabs(l.x2 - x) < 1e-3 && std::fabs(l.y2 - yd) < 1e-3;
        });
        EXPECT_TRUE(met) << p;
    }
}

// A point load at a quarter of the span, between two grid points: the page
// shows the moment under the load, 3PL/16, not the largest moment of the
// grid or of mid-span (PL/8).
TEST_F(AdoptedSection, ExtremesAndCurvePeakUnderALoadBetweenGridPoints) {
    beam_si::U45 = 100;  // grid step 1100 / 32 misses x = 250
    enter({{1, 10000, 250, 0}});
    showAdoptedSection(page, section_selection::kPickerTwoSupports);

    const float stress = fw::Pround_Sig(3.0 * 10000 * 1000 / 16 / 1000 / 12, 3);  // N*m / cm^3
    EXPECT_EQ(text("txtmSmax"), "+" + fw::NumText(stress));
    EXPECT_EQ(text("txtmSmax"), "+156");
    EXPECT_FLOAT_EQ(beam_si::Stress_max, stress);
    // The stress curve reaches its full height of 5 mm right under the load.
    const double x = 40 + 130 * 250.0 / 1100, ys = pageY(110 + 5);
    const bool peak = std::any_of(page.displayList().begin(), page.displayList().end(), [&](const pm::Primitive& l) {
        return l.kind == Kind::Line && std::fabs(l.x2 - x) < 1e-3 && std::fabs(l.y2 - ys) < 1e-3;
    });
    EXPECT_TRUE(peak);
}

TEST_F(AdoptedSection, ReactionsAndEndValues) {
    beam_si::U45 = 100;
    enter({{1, 10000, 250, 0}});
    showAdoptedSection(page, section_selection::kPickerTwoSupports);

    EXPECT_EQ(text("txtmR2"), "R2 = 7500");
    EXPECT_EQ(text("txtmR4"), "R4 = 2500");
    // The right overhang turns with the support: 100 mm x P a b (2a + b) / (6 EI L).
    EXPECT_TRUE(hasText(page, "右端     撓み .19"));
    // .0019 at 3 decimals would read .002, 5 % off: shown to three digits, and 100 mm x .0019 is the .19 above.
    EXPECT_TRUE(hasText(page, "右端     傾斜 .0019"));
    EXPECT_TRUE(hasText(page, "左端     撓み 0"));
    EXPECT_GT(linesWithin(37, 43, pageY(140 - .5), pageY(140 - 3.5)), 0) << "a support mark under the left support";
}

TEST_F(AdoptedSection, CantileverHasItsWallAndTheForceAtTheFixedEnd) {
    beam_si::U45 = 1000;
    adopt(fw::O_, 16, 10);
    fw::O_Txt(1, 2) = "L 50x50x6";
    enter({{1, 1000, 1000, 0}});
    showAdoptedSection(page, section_selection::kPickerCantilever);

    EXPECT_EQ(page.caption(), "Form3     Beam_45_form3");
    EXPECT_TRUE(page.has("mnu_Form3", 1));
    EXPECT_FALSE(page.has("txtmR2"));
    EXPECT_EQ(text("txtmR4"), "R4 = 1000");
    EXPECT_TRUE(hasText(page, "L 50x50x6"));
    EXPECT_EQ(filledWithin(41, 45), 3) << "a wall block at each base line";
    EXPECT_EQ(text("txtmSmin"), "-100") << "P L / Zx at the wall";
    EXPECT_FALSE(page_queries::hasTextContaining(page, "撓み")) << "no end values on a cantilever";
}

TEST_F(AdoptedSection, BackUnloadsThePageAndTheNextDrawReadsTheAdoptedRowAgain) {
    enter({{1, 1000, 300, 0}});
    showAdoptedSection(page, section_selection::kPickerTwoSupports);
    ASSERT_TRUE(hasText(page, "H形鋼 100x100"));
    EXPECT_EQ(fw::PubObj, &page);

    page.raise(pm::Event::Click, "mnu_Form2", 1);
    EXPECT_FALSE(page.loaded());
    EXPECT_EQ(fw::PubObj, &form1);
    EXPECT_TRUE(form1.visible());

    fw::O_Txt(0, 0) = "H形鋼 150x150";
    showAdoptedSection(page, section_selection::kPickerTwoSupports);
    EXPECT_TRUE(hasText(page, "H形鋼 150x150"));
    EXPECT_FALSE(hasText(page, "H形鋼 100x100"));
}

TEST_F(AdoptedSection, MenuEntryZeroMarksThePageOrTogglesGuidanceMode) {
    enter({{1, 1000, 300, 0}});
    showAdoptedSection(page, section_selection::kPickerTwoSupports);
    page.raise(pm::Event::Click, "mnu_Form2", 0);
    EXPECT_TRUE(page.find("lblAN")->visible());
    EXPECT_EQ(fw::AN_Mode, 0) << "the two-support page marks itself only";

    fw::AN_Mode = -1;
    adopt(fw::O_, 16, 10);
    beam_si::U45 = 1000;
    showAdoptedSection(page, section_selection::kPickerCantilever);
    EXPECT_EQ(fw::AN_Mode, 0) << "the cantilever page starts out of guidance mode";
    page.raise(pm::Event::Click, "mnu_Form3", 0);
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(page.find("lblAN")->visible());
}

TEST_F(AdoptedSection, ZeroSectionModulusTellsTheUserAndDrawsNoCurves) {
    adopt(fw::R_, 16, 0);
    enter({{1, 1000, 300, 0}});
    showAdoptedSection(page, section_selection::kPickerTwoSupports);

    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Form2");
    EXPECT_NE(services->boxes[0].prompt.find("Zx = 0"), std::string::npos);
    EXPECT_EQ(text("txtmSmax"), "");
    EXPECT_EQ(text("txtmR2"), "");
    EXPECT_TRUE(hasText(page, "H形鋼 100x100")) << "the section table stays";
    EXPECT_TRUE(hasText(page, "集中 負荷")) << "and so does the load table";
    EXPECT_TRUE(everyCoordinateFinite());
}

TEST_F(AdoptedSection, ABeamTheSolverRefusesGetsOneMessage) {
    beam_si::U24 = 0;
    enter({{1, 1000, 0, 0}});
    showAdoptedSection(page, section_selection::kPickerTwoSupports);

    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "U24 = 0");
    EXPECT_EQ(services->boxes[0].title, "Sub Beam_15_SI");
    EXPECT_EQ(text("txtmSmax"), "");
    EXPECT_TRUE(everyCoordinateFinite());
}

// Loads that give nothing to scale by, and loads beyond the ends.
TEST_F(AdoptedSection, LoadsOfNoSizeAreSkippedAndLoadsBeyondAnEndLengthenTheBeamLine) {
    enter({{1, 0, 300, 0}, {3, 0, 500, 0}, {1, 1000, 1200, 0}, {1, 1000, -100, 0}});
    showAdoptedSection(page, section_selection::kPickerTwoSupports);

    EXPECT_TRUE(everyCoordinateFinite());
    EXPECT_TRUE(page_queries::drawn(page, Kind::Arc).empty()) << "no moment of size 0";
    const double yb = pageY(140);
    EXPECT_FALSE(page_queries::linesBetween(page, 170, yb, 40 + 130 * 1.2, yb).empty());
    EXPECT_FALSE(page_queries::linesBetween(page, 40 - 13, yb, 40, yb).empty());
}

}  // namespace
