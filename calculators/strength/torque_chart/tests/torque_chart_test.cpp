// The chart in both editions, and the refusals of the torque rows, driven
// as a user drives the window.
#include "torque_chart/torque_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "graphs/axes_state.h"
#include "graphs/label_placer.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "torsion/twist.h"
#include "window_fixture.h"

namespace {

using page_queries::Kind;

struct EditionCase {
    const char* name;
    const torque_chart::ChartEdition* edition;
    float tmin, tmax;
    float stressLow, stressHigh;  // the S1 line's diameters at tmin and tmax
    float yMin, yMax;
    const char* firstStressLabel;
};
void PrintTo(const EditionCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const EditionCase kEditions[] = {
    {"gravitational", &torque_chart::kGravitationalChart, 1,  1000,  10.1f, 101, 7.99f, 130, " 許容せん断応力 = 5 (kgf/mm^2)"},
    {"metric",        &torque_chart::kMetricChart,        10, 10000, 10.1f, 101, 7.99f, 131, " 許容せん断応力 = 50 (N/mm^2)"},
};
// clang-format on

class TorqueChart : public WindowFixture, public ::testing::WithParamInterface<EditionCase> {
protected:
    TorqueChart() : WindowFixture(torque_chart::window({"torque_chart_test"}, *GetParam().edition)) {}
};

// Defaults, the range and the S1 line; the labels of the gravitational
// edition at 23 kgf*m and 28.6 mm, 290 kgf*m and 95.6 mm.
TEST_P(TorqueChart, DefaultsDrawTheChart) {
    const EditionCase& c = GetParam();
    rows({"", ""});
    EXPECT_EQ(ctl("txtInp", 1).text(), fw::Str_Keta8(c.tmin));
    EXPECT_EQ(ctl("txtInp", 2).text(), fw::Str_Keta8(c.tmax));
    ASSERT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(guidance(1, 1)[0], "数値の変更がなければ ｸﾞﾗﾌ 作成 を ｸﾘｯｸして下さい");

    const torque_chart::DiameterRange y = torque_chart::diameterRange(*c.edition, c.tmin, c.tmax);
    EXPECT_FLOAT_EQ(y.yMin, c.yMin);
    EXPECT_FLOAT_EQ(y.yMax, c.yMax);
    const torsion::Edition& lib = *c.edition->library;
    EXPECT_FLOAT_EQ(torsion::DSt(lib, c.tmin, c.edition->stresses[0]), c.stressLow);
    EXPECT_FLOAT_EQ(torsion::DSt(lib, c.tmax, c.edition->stresses[0]), c.stressHigh);
    if (c.edition == &torque_chart::kGravitationalChart) {
        EXPECT_FLOAT_EQ(torsion::DSt(lib, 23, 5), 28.6f);
        EXPECT_FLOAT_EQ(torsion::DADegM(lib, 290, 0.25f), 95.6f);
    }

    click("cmdCalc");
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_TRUE(page_queries::hasText(fw::Form2, c.firstStressLabel));
    EXPECT_TRUE(page_queries::hasText(fw::Form2, " 捩れ角 = 0.25 (deg/m)"));
    EXPECT_TRUE(page_queries::hasText(fw::Form2, " 捩れ角 = 3 (deg/m)"));
    EXPECT_FALSE(page_queries::hasTextContaining(fw::Form2, "0.75"));
    // Two stress lines and five twist lines, all straight across the frame.
    int across = 0;
    for (const pm::Primitive& l : page_queries::drawn(fw::Form2, Kind::Line))
        if (std::abs(l.x1 - 22) < 0.01 && std::abs(l.x2 - 195) < 0.01 && l.y1 != l.y2) ++across;
    EXPECT_EQ(across, 7);
    EXPECT_TRUE(services().boxes.empty());
}

// A range that leaves out the label torques (1 to 50): every label's dot
// lies on its line inside the grid, and its text inside the grid too; no
// text lies on another.
TEST_P(TorqueChart, LabelsOfARangeWithoutTheirTorquesStayOnTheirLines) {
    rows({"1", "50"});
    click("cmdCalc");
    ASSERT_EQ(fw::PubObj, &fw::Form2);
    const graphs::PageBox grid{graphs::Gx0, graphs::Gy1, graphs::Gx1, graphs::Gy0};
    std::vector<pm::Primitive> lines;
    for (const pm::Primitive& l : page_queries::drawn(fw::Form2, Kind::Line))
        if (std::abs(l.x1 - grid.left) < 0.01 && std::abs(l.x2 - grid.right) < 0.01 && l.y1 != l.y2)
            lines.push_back(l);
    ASSERT_EQ(lines.size(), 7u);
    const auto dots = page_queries::drawn(fw::Form2, Kind::Circle);
    ASSERT_EQ(dots.size(), 7u);
    for (std::size_t k = 0; k < dots.size(); ++k) {
        const pm::Primitive& d = dots[k];
        const pm::Primitive& l = lines[k];
        // The diameters are rounded to three digits, so the line through the
        // ends passes within a few tenths of a millimetre of the others.
        EXPECT_NEAR(d.y1, l.y1 + (l.y2 - l.y1) * (d.x1 - l.x1) / (l.x2 - l.x1), 0.2) << k;
        EXPECT_GT(d.x1, grid.left);
        EXPECT_LT(d.x1, grid.right);
    }
    std::vector<graphs::PageBox> texts;
    for (const pm::Primitive& t : page_queries::drawn(fw::Form2, Kind::Text)) {
        if (!t.text.starts_with(" 捩れ角 =") && !t.text.starts_with(" 許容せん断応力 =")) continue;
        const pm::TextBlock b = pm::measureBlock(t.text, t.font.size);
        texts.push_back({t.x1, t.y1, t.x1 + b.width, t.y1 + b.height});
    }
    ASSERT_EQ(texts.size(), 7u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const graphs::PageBox& a = texts[i];
        EXPECT_TRUE(a.left >= grid.left && a.right <= grid.right && a.top >= grid.top && a.bottom <= grid.bottom)
            << i;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const graphs::PageBox& b = texts[j];
            EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top) << i << j;
        }
    }
}

// A maximum not above the minimum, and a minimum raised to the maximum (at
// its Enter, or typed without Enter before the chart): refused, no chart.
TEST_P(TorqueChart, RangeNotIncreasingIsRefused) {
    const EditionCase& c = GetParam();
    rows({"", ""});
    row(2, fw::NumText(c.tmin));
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], "トルク max <= トルク min\r\r適正値を入力して下さい");
    EXPECT_EQ(focus(), &ctl("txtInp", 2));

    row(2, fw::NumText(c.tmax));
    row(1, fw::NumText(c.tmax));  // beyond 1000 it asks first (OK)
    EXPECT_EQ(prompts().back(), "トルク max <= トルク min\r\r適正値を入力して下さい");
    EXPECT_EQ(focus(), &ctl("txtInp", 1));

    const std::size_t shown = prompts().size();
    ctl("txtInp", 1).setText(fw::NumText(c.tmax * 2));
    click("cmdCalc");
    EXPECT_EQ(prompts().size(), shown + 1);
    EXPECT_EQ(prompts().back(), "トルク max <= トルク min\r\r適正値を入力して下さい");
    EXPECT_NE(fw::PubObj, &fw::Form2);
    EXPECT_FALSE(fw::Form2.loaded());
}

// Zero or negative torques are refused by row; an unusual one asks first.
TEST_P(TorqueChart, RowChecks) {
    row(1, "0");
    row(1, "-5");
    EXPECT_EQ(prompts().size(), 2u);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    services().answers.push_back(svc::kAnswerCancel);
    row(1, "0.5");
    EXPECT_EQ(prompts().size(), 3u);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    row(1, "0.5");  // OK this time
    EXPECT_EQ(focus(), &ctl("txtInp", 2));
    row(2, "200000");  // asks, OK
    EXPECT_EQ(prompts().size(), 5u);
    EXPECT_TRUE(ctl("cmdCalc").visible());
}

INSTANTIATE_TEST_SUITE_P(Editions, TorqueChart, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
