// The pair selection by combined life: the worked pair, one designation
// for both, a load left of the bearings and the rows that refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cone_duo_total.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "svc/headless.h"
#include "tapered/pair_life.h"
#include "window_fixture.h"

namespace {

using namespace cone_duo_total;

class DuoTotal : public WindowFixture {
protected:
    DuoTotal() : WindowFixture(Form1) {}

    std::vector<std::string> texts() const { return page_queries::texts(Form1); }
};

// The required life is the pair's: E30306DJ / H-E30305DJ (10600 h and
// 10500 h, 5670 h as a pair) no longer ends the search. It goes on to
// H-E32306J / E30306DJ, 23238 h and 49711 h, whose combined life
// (23238^-1.125 + 49711^-1.125)^-8/9 = 16961 h reaches 8700 h, shown
// beside the two lives.
TEST_F(DuoTotal, SampleEndsAtThePairWhoseCombinedLifeReachesTheRequirement) {
    menu(2);
    EXPECT_TRUE(prompts().empty());  // the nut force 0 is taken
    EXPECT_EQ(fw::O_Txt(0, 1), "H-E32306J  ");
    EXPECT_EQ(fw::O_Txt(0, 2), "E30306DJ   ");
    EXPECT_NEAR(tapered::BeaT_Lh_1, 23238, 1);
    EXPECT_NEAR(tapered::BeaT_Lh_2, 49711, 1);
    EXPECT_NEAR(tapered::BeaT_Lh_Pair, 16961, 1);
    EXPECT_TRUE(page_queries::hasText(Form1, " 23200 "));
    EXPECT_TRUE(page_queries::hasText(Form1, " 49700 "));
    EXPECT_TRUE(page_queries::hasText(Form1, "総合寿命 = 17000 h"));
    EXPECT_TRUE(ctl("cmdEnd").visible());
}

TEST_F(DuoTotal, NutForceZeroIsTakenOnEnter) {
    menu(3);  // defaults, nothing calculated
    services().boxes.clear();
    row(5, "0");
    EXPECT_TRUE(prompts().empty());
    row(5, "-1");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
}

TEST_F(DuoTotal, OneDesignationForBoth) {
    click("optTYP", 1);
    menu(2);
    EXPECT_EQ(fw::O_Txt(0, 1), "H-E32305J  ");
    EXPECT_EQ(fw::O_Txt(0, 2), "H-E32305J  ");
}

TEST_F(DuoTotal, ALoadLeftOfTheBearingsExtendsTheAxis) {
    menu(2);
    row(3, "-50");
    // The axis runs from the spacing's left end out to the load, 50 model
    // mm to the left: at scale 3.5 * (170 + 50) / (190 - 4 * 5), 50 / Ko page mm.
    const double Ko = 3.5 * 220 / 170.0;
    const double x0 = 135 + 50 / Ko;  // the left end moved right by |xFr|
    bool found = false;
    for (const pm::Primitive& p : page_queries::drawn(Form1, pm::Primitive::Kind::Line))
        if (std::abs(std::min(p.x1, p.x2) - 135) < 0.05 && std::abs(std::max(p.x1, p.x2) - x0) < 0.05 &&
            std::abs(p.y1 - 109) < 0.05 && std::abs(p.y2 - 109) < 0.05)
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(DuoTotal, RefusedValuesLeaveThePage) {
    struct Case {
        int row;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {1, "26", "Sub Inp_NG"}, {2, "0", "Sub Inp_NG"},  {6, "76", "Sub Inp_NG"},        {7, "100", "Sub Inp_NG"},
        {8, "0", "Sub Inp_NG"},  {9, "-1", "Sub Inp_NG"}, {3, "-200", "txtInp_KeyPress"},
    };
    menu(2);
    for (const Case& c : cases) {
        const std::vector<std::string> before = texts();
        services().boxes.clear();
        services().answers = {2};
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.row << " " << c.text;
        EXPECT_EQ(services().boxes[0].title, c.title);
        EXPECT_EQ(texts(), before) << c.row << " " << c.text;
        services().answers.clear();
        row(c.row, "");
    }
}

}  // namespace
