/*
 * Checks the load factor table that gears::Print_Fuka_Keisuu draws, by comparing the recorded
 * lines and texts with literal expected values. The print call takes no page argument, so the
 * fixture first points the global fw::PubObj at its own page, and each test then prints once and
 * reads the primitives back. Entries are matched by index, which makes drawing order part of what
 * is tested.
 */
#include "gears/load_factor_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixture_page.h"
#include "fw/state.h"
#include "fw/text.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using Kind = pm::Primitive::Kind;

class LoadFactorTable : public ::testing::Test {
protected:
    // Has to run before any print call, since this global is the only link between the printing
    // code and the page the tests read.
    void SetUp() override { fw::PubObj = &page; }

    // Lines and texts are fetched separately, so their order relative to each other goes
    // unchecked.
    std::vector<pm::Primitive> drawn(Kind kind) const { return page_queries::drawn(page, kind); }

    // Members are built in declaration order and destroyed in reverse, so the services exist
    // before the page and outlast it.
    svc::ScopedHeadless services;
    pm::Page page{"TestPage", fixture::designMainWindow};
};

TEST_F(LoadFactorTable, GridAtTheDefaultCorner) {
    // Passing (0, 0) selects the default corner: the expected grid starts at (20, 150), not at the
    // origin.
    gears::Print_Fuka_Keisuu(0, 0);
    struct Line {
        double x1, y1, x2, y2;
    };
    // clang-format off
    const Line want[] = {
        {20, 150, 133.5, 150}, {20, 155, 133.5, 155}, {20, 165, 133.5, 165}, {20, 170, 133.5, 170},
        {20, 175, 133.5, 175}, {20, 180, 133.5, 180}, {73, 160, 133.5, 160}, {20, 150, 20, 180},
        {133.5, 150, 133.5, 180}, {73, 160, 73, 180}, {89.3, 160, 89.3, 180}, {113.5, 160, 113.5, 180},
        {20, 155, 73, 160},
    };
    // clang-format on
    const auto lines = drawn(Kind::Line);
    // A wrong count ends the test here, which keeps want[n] within its bounds in the loop.
    ASSERT_EQ(lines.size(), std::size(want));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(lines[n].x1, want[n].x1, 1e-4);
        EXPECT_NEAR(lines[n].y1, want[n].y1, 1e-4);
        EXPECT_NEAR(lines[n].x2, want[n].x2, 1e-4);
        EXPECT_NEAR(lines[n].y2, want[n].y2, 1e-4);
        EXPECT_EQ(lines[n].colour, pm::kBlack);
        EXPECT_EQ(lines[n].width, 1);
    }
}

TEST_F(LoadFactorTable, TitlesHeadingsAndFactorsInTheirColours) {
    // An explicit corner shifts everything with it: the factor column begins 53 mm right of the
    // corner, so its texts start at 10 + 53 + 1 = 64.
    gears::Print_Fuka_Keisuu(10, 40);
    struct Text {
        const char* text;
        double x, y, size;
        pm::Colour colour;
    };
    // Colours hold red in the lowest byte and blue in the third.
    const pm::Colour red = 0xFF, blue = 0xFF0000, black = pm::kBlack;
    // clang-format off
    const Text want[] = {
        {"負荷係数", 84.3, 43.9, 11, red},
        {"被動機械からの衝撃", 73, 48.9, 11, black},
        {"均一負荷", 64, 53.9, 10, black},
        {"中程度の衝撃", 80.3, 53.9, 10, black},
        {"激しい衝撃", 104.5, 53.9, 10, black},
        {"   1         1.25        1.75", 64, 58.9, 10, red},
        {"   1.25      1.5         2   ", 64, 63.9, 10, red},
        {"   1.5       1.75        2.25", 64, 68.9, 10, red},
        {"原動機からの衝撃", 11, 53, 11, blue},
        {"均一負荷 (ﾓｰﾀ ﾀｰﾋﾞﾝ 油圧ﾓｰﾀ)", 11, 58.5, 10, blue},
        {"軽度の衝撃　 (多気筒ｴﾝｼﾞﾝ)", 11, 63.5, 10, blue},
        {"中程度の衝撃 (単気筒ｴﾝｼﾞﾝ)", 11, 68.5, 10, blue},
    };
    // clang-format on
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), std::size(want));
    for (std::size_t n = 0; n < texts.size(); ++n) {
        SCOPED_TRACE(want[n].text);
        EXPECT_EQ(texts[n].text, want[n].text);
        EXPECT_NEAR(texts[n].x1, want[n].x, 1e-4);
        // The expected y is the text's lower edge, so the character height for the size is added
        // to the recorded y1.
        EXPECT_NEAR(texts[n].y1 + fw::Moji_H(want[n].size), want[n].y, 1e-3);
        EXPECT_EQ(texts[n].font.size, want[n].size);
        EXPECT_EQ(texts[n].colour, want[n].colour);
    }
}

// Clear of the rules, the driven machine's headings and the factors stand
// 1.5 mm above their rows' lower rules, as the prime mover's rows do; the
// titles and the grid stay.
TEST_F(LoadFactorTable, RowsClearOfTheirRules) {
    // Same corner as the test before, so the y values compare directly: the headings move from
    // 53.9 to 53.5, or from 1.1 to 1.5 mm above the rule at 40 + 15 = 55.
    gears::Print_Fuka_Keisuu(10, 40, gears::LoadFactorRows::ClearOfRules);
    struct Text {
        const char* text;
        double y;
    };
    const Text want[] = {
        {"負荷係数", 43.9},    {"被動機械からの衝撃", 48.9}, {"均一負荷", 53.5},
        {"中程度の衝撃", 53.5}, {"激しい衝撃", 53.5},         {"   1         1.25        1.75", 58.5},
        {"   1.25      1.5         2   ", 63.5}, {"   1.5       1.75        2.25", 68.5},
        {"原動機からの衝撃", 53}, {"均一負荷 (ﾓｰﾀ ﾀｰﾋﾞﾝ 油圧ﾓｰﾀ)", 58.5},
        {"軽度の衝撃　 (多気筒ｴﾝｼﾞﾝ)", 63.5}, {"中程度の衝撃 (単気筒ｴﾝｼﾞﾝ)", 68.5},
    };
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), std::size(want));
    for (std::size_t n = 0; n < texts.size(); ++n) {
        SCOPED_TRACE(want[n].text);
        EXPECT_EQ(texts[n].text, want[n].text);
        EXPECT_NEAR(texts[n].y1 + fw::Moji_H(texts[n].font.size), want[n].y, 1e-3);
    }
    // Only the number of lines is compared here, 7 horizontal, 5 vertical and 1 slanted; their
    // coordinates are checked at the default corner.
    EXPECT_EQ(drawn(Kind::Line).size(), 13u);
}

}  // namespace
