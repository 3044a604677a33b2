/*
 * Checks how guide blocks are picked from the catalog for given loads, both by calling
 * requirement, listGuides and fillListing directly and through the second window. The window tests
 * follow one path: a sample on the main window, cmdSentei to open the second window, the factor
 * options, a life, then cmdCalc. Both windows share the fw:: state, with stroke and loads in V_
 * and the shown table in R_, R_Txt and Ri_MAX, so a successful start replaces the table the main
 * window left there. expectListingProperties judges a listing against the catalog itself rather
 * than against a fixed list of rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "guide_selection.h"
#include "linear_motion/linear_guide_catalog.h"
#include "page_queries.h"
#include "rail_carriage_sizer.h"
#include "window_fixture.h"

namespace {

using linear_motion::mrail_carriage_sizer_;
using linear_motion::rail_carriage_sizer_;
using rail_carriage_sizer::Form1;
using rail_carriage_sizer::Form2_rail_carriage_sizer;
namespace rcs = rail_carriage_sizer;
namespace pq = page_queries;

// Columns 10 and 11 are the dynamic and static ratings in kN, the unit of the requirement. Both
// must be reached, and an exact match counts as fitting.
bool fits(int row, const rcs::Requirement& need) {
    return rail_carriage_sizer_(row, 10) >= need.C_need && rail_carriage_sizer_(row, 11) >= need.Co_need;
}

// What a listing must be, whatever the catalog's values: one block per
// type at most, in catalog order, each the first of its type that fits,
// and every type with a fitting block listed.
void expectListingProperties(const std::vector<rcs::ListedGuide>& listed, const rcs::Requirement& need) {
    // Cell (0, 0) holds the number of catalog rows; the blocks themselves start at row 1.
    const int rows = static_cast<int>(rail_carriage_sizer_(0, 0));
    std::set<float> types;
    int previous = 0;
    for (const rcs::ListedGuide& g : listed) {
        // Strictly rising row numbers prove catalog order and also rule out a row listed twice.
        EXPECT_GT(g.row, previous);
        previous = g.row;
        EXPECT_TRUE(fits(g.row, need)) << g.row;
        const float type = rail_carriage_sizer_(g.row, 0);
        EXPECT_TRUE(types.insert(type).second) << "type " << type << " twice";
        // Every earlier row of the same type must fail the requirement, which makes the listed one
        // the first that fits.
        for (int i = 1; i < g.row; ++i) {
            if (rail_carriage_sizer_(i, 0) == type) {
                EXPECT_FALSE(fits(i, need)) << "row " << i << " fits before " << g.row;
            }
        }
    }
    // The opposite direction: the loop above would pass on an empty listing, so this one catches a
    // type that was left out.
    for (int i = 1; i <= rows; ++i) {
        if (fits(i, need)) {
            EXPECT_TRUE(types.count(rail_carriage_sizer_(i, 0))) << "type of row " << i << " missing";
        }
    }
}

class Selection : public WindowFixture {
protected:
    Selection() : WindowFixture(Form1) {}
    pm::Page& form2() { return Form2_rail_carriage_sizer; }
    // The sample computes the loads first; opening the second window then makes them available in
    // fw::V_.
    void openAfterSample() {
        menu(2);
        click("cmdSentei");
    }
    // The order matters: a static condition clicked before the load factor is set is refused with
    // a message. In the calls here the detail index carries its group in the tens digit, as in 3
    // and 34.
    void choose(int efm, int efmd, int efs, int efsd) {
        click(form2(), "optEfm", efm);
        click(form2(), "optEfmd", efmd);
        click(form2(), "optEfs", efs);
        click(form2(), "optEfsd", efsd);
    }
    // Clears the box so that the typed text replaces the old one. Enter is what completes the
    // entry: on an empty box it fills in 100, and it brings up the start button.
    void life(const std::string& text) {
        pm::Control& b = ctl(form2(), "txtN_need", -1);
        b.setText("");
        pm::user::type(b, text);
        pm::user::key(b, pm::kKeyEnter);
    }
    void start() { click(form2(), "cmdCalc"); }
    // After Sample: the selection with the first factors and the default
    // life started; the listing's texts.
    std::string sampleListing() {
        openAfterSample();
        choose(1, 11, 1, 11);
        life("");
        start();
        // No box may be open at this point, so callers can count the prompts of their own step
        // from zero.
        EXPECT_TRUE(services().boxes.empty());
        return pq::textsJoined(form2());
    }
};

TEST_F(Selection, HorizontalSampleRequirementAndListing) {
    openAfterSample();
    EXPECT_EQ(fw::PubObj, &form2());
    // Stroke in mm, then mean and maximum load in N.
    EXPECT_EQ(fw::V_(0, 0), 1450);
    EXPECT_EQ(fw::V_(0, 1), 4620);
    EXPECT_EQ(fw::V_(0, 2), 8570);
    EXPECT_TRUE(pq::hasText(form2(), "ｽﾄﾛ-ｸ (mm) = 1450"));
    choose(1, 11, 1, 11);
    EXPECT_EQ(ctl(form2(), "txtEfm").text(), "1");
    EXPECT_EQ(ctl(form2(), "txtEfs").text(), "1");
    EXPECT_TRUE(ctl(form2(), "fraLife").visible());
    life("");
    EXPECT_EQ(ctl(form2(), "txtN_need").text(), "100");
    start();
    EXPECT_TRUE(services().boxes.empty());

    // L_need = 2 x 100 x 1450 / 1000 = 290 km; C_need = Pm (290 / 50)^(1/3)
    // = 4620 x 1.7967 = 8300 N; Co_need = Pmax = 8.57 kN.
    const rcs::Requirement need = rcs::requirement(1450, 4620, 8570, 1, 1, 100);
    EXPECT_FLOAT_EQ(need.L_need, 290);
    // The division by 1000 turns N into kN before rounding to three significant digits: about 8301
    // N becomes 8.301 and then 8.3.
    EXPECT_FLOAT_EQ(need.C_need, fw::Pround_Sig(4620 * std::cbrt(290.0 / 50) / 1000, 3));
    EXPECT_FLOAT_EQ(need.C_need, 8.3f);
    EXPECT_FLOAT_EQ(need.Co_need, 8.57f);
    EXPECT_TRUE(pq::hasText(form2(), "所要走行距離 = 290 (km)"));
    EXPECT_TRUE(pq::hasText(form2(), "所要 C = 8.3 (kN)"));
    EXPECT_TRUE(pq::hasText(form2(), "所要 Co = 8.57 (kN)"));

    // Computed apart from the window, to be compared with the table that the start wrote into
    // fw::R_.
    const auto listed = rcs::listGuides(need, 4620, 1);
    expectListingProperties(listed, need);
    ASSERT_EQ(fw::Ri_MAX, static_cast<int>(listed.size()));
    // Type 1: "SR  15 TB" (9.51 kN) comes before "SR  15 SB" (5.39 kN).
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0].row, 1);
    EXPECT_EQ(fw::R_Txt(1, 1), mrail_carriage_sizer_(1));
    for (int r = 1; r <= fw::Ri_MAX; ++r) {
        const int i = listed[r - 1].row;
        // Rated life is 50 km times the cube of rating over load, with the rating turned from kN
        // into N. For 9.51 kN this is 50 x (9510 / 4620)^3, about 436 km, and column 10 then shows
        // 436 / 290, about 1.5 times the need.
        const double life = 50 * std::pow(1000.0 * rail_carriage_sizer_(i, 10) / 4620, 3);
        EXPECT_FLOAT_EQ(fw::R_(r, 9), fw::Pround_Sig(life, 3)) << r;
        EXPECT_FLOAT_EQ(fw::R_(r, 10), fw::Pround_Sig(life / 290, 3)) << r;
        EXPECT_FLOAT_EQ(fw::R_(r, 11), fw::Pround_Sig(rail_carriage_sizer_(i, 11) / 8.57, 3)) << r;
    }
}

TEST_F(Selection, ListingPropertiesOverAWideRangeOfLoads) {
    for (float Pm : {10.0f, 500.0f, 4620.0f, 20000.0f, 80000.0f})
        for (float factor : {1.0f, 2.5f}) {
            // The maximum load and the static factor grow with the mean load and its factor, so
            // both ratings are put to the test. The properties also hold for an empty listing,
            // should no row fit.
            const rcs::Requirement need = rcs::requirement(1450, Pm, 1.8f * Pm, factor, 2 * factor, 1000);
            expectListingProperties(rcs::listGuides(need, Pm, factor), need);
        }
}

TEST_F(Selection, RulesBetweenSeriesAndGapsBetweenHsrSizes) {
    openAfterSample();
    choose(1, 11, 1, 11);
    life("");
    start();
    ASSERT_GT(fw::Ri_MAX, 3);
    // The table's rules: lines across the whole table.
    std::vector<double> rules;
    for (const pm::Primitive& l : pq::drawn(form2(), pq::Kind::Line))
        if (std::fabs(l.y1 - l.y2) < 1e-6 && l.x2 - l.x1 > 150) rules.push_back(l.y1);
    // Rows 1 and 2 supply the normal pitch, which presumes that no size gap falls between them.
    const double pitch = fw::Row_Y(2) - fw::Row_Y(1);
    int seriesChanges = 0, sizeGaps = 0;
    for (int r = 2; r <= fw::Ri_MAX; ++r) {
        const std::string a = fw::R_Txt(r - 1, 1), b = fw::R_Txt(r, 1);
        // A rule belongs to row r when it lies more than one unit below the position of row r - 1
        // and less than one unit below that of row r, so no rule is counted for two rows.
        const bool ruled = std::any_of(rules.begin(), rules.end(),
                                       [&](double y) { return y > fw::Row_Y(r - 1) + 1 && y < fw::Row_Y(r) + 1; });
        const double step = fw::Row_Y(r) - fw::Row_Y(r - 1);
        // The first three characters of a name give the series and characters 4 and 5 the size:
        // "SR  15 TB" has "SR " and "15".
        if (a.substr(0, 3) != b.substr(0, 3)) {
            ++seriesChanges;
            EXPECT_TRUE(ruled) << a << " / " << b;
        } else if (b.substr(0, 3) == "HSR" && a.substr(4, 2) != b.substr(4, 2)) {
            ++sizeGaps;
            EXPECT_FALSE(ruled) << a << " / " << b;
            EXPECT_GT(step, pitch * 1.3) << a << " / " << b;
        } else {
            EXPECT_FALSE(ruled) << a << " / " << b;
        }
    }
    // Without these two counts the loop could pass on a listing in which neither case ever
    // occurred.
    EXPECT_GT(seriesChanges, 0);
    EXPECT_GT(sizeGaps, 0);
}

TEST_F(Selection, TinyRequirementListsLivesBeyond1e10) {
    const rcs::Requirement need = rcs::requirement(100, 0.001f, 0.002f, 1, 1, 1);
    const auto listed = rcs::listGuides(need, 0.001f, 1);
    expectListingProperties(listed, need);
    // One row for each type, so this number is tied to the catalog and changes when a type with a
    // fitting row is added.
    ASSERT_EQ(listed.size(), 22u);
    rcs::fillListing(listed, need);
    for (int r = 1; r <= fw::Ri_MAX; ++r) {
        // With a load of 0.001 N, a 9.51 kN block gives 50 x (9.51e6)^3, about 4.3e22 km, far past
        // the limit at which the text replaces the number.
        EXPECT_TRUE(listed[r - 1].beyond());
        EXPECT_EQ(fw::R_Txt(r, 9), "> 1e10") << r;
        EXPECT_EQ(fw::R_Txt(r, 10).substr(0, 2), "> ") << r;
    }
}

TEST_F(Selection, NoGuideFitsGivesTheAdvice) {
    menu(2);
    fw::V_(0, 0) = 1450;
    click("cmdSentei");
    // Loads no catalog block carries.
    fw::V_(0, 1) = 1e7f;
    // Set after cmdSentei, because opening the window puts the main window's loads into V_; the
    // start then works with these values.
    fw::V_(0, 2) = 1e7f;
    choose(3, 34, 4, 45);
    life("1000");
    start();
    ASSERT_EQ(services().boxes.size(), 1u);
    // Only the first line of the advice is compared, up to the carriage return.
    EXPECT_EQ(prompts()[0].substr(0, prompts()[0].find('\r')), "仕様を満足する直動ガイドがありません。");
    // A search that finds nothing empties the table, unlike a refused start, which leaves the old
    // one in place.
    EXPECT_EQ(fw::Ri_MAX, 0);
}

TEST_F(Selection, RefusedStarts) {
    struct Case {
        float Pm, Efm, Efs, N_need;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {4620, 0,   1, 100, "荷重係数 を 動的条件 から 指定して下さい"},
        {4620, 1,   0, 100, "静荷重係数 を 静的条件 から 指定して下さい"},
        {4620, 1,   1,   0, "所要寿命 を 0 より 大きくして下さい"},
        {0,    1,   1, 100, "動荷重 が 0 です"},
        {4620, 1,   1, 100, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string why = rcs::selectionRefusal(c.Pm, c.Efm, c.Efs, c.N_need);
        EXPECT_EQ(why.substr(0, std::string(c.message).size()), c.message);
        // An empty expected message matches the start of any text, so this line is what makes the
        // accepted case demand an empty answer.
        EXPECT_EQ(why.empty(), std::string(c.message).empty());
    }
    // Through the window: the life alone, then 開始.
    openAfterSample();
    life("");
    // The life alone brings up the start button, so the missing factors have to be caught by the
    // start itself.
    ASSERT_TRUE(ctl(form2(), "cmdCalc").visible());
    start();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], "荷重係数 を 動的条件 から 指定して下さい");
    EXPECT_EQ(fw::Ri_MAX, 15);  // the load table is left as it was
    // The static condition before the load factor: its message, unset.
    click(form2(), "optEfs", 2);
    ASSERT_EQ(prompts().size(), 2u);
    EXPECT_EQ(prompts()[1], "動的条件 を 指定して下さい");
    EXPECT_EQ(ctl(form2(), "optEfs", 2).value(), 0);
}

// Bad starts in the window: the message, and the listing shown before
// stays as it was.
TEST_F(Selection, RefusedStartsKeepTheListing) {
    struct Case {
        const char* life;
        bool factors;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"0",     true,  "所要寿命 を 0 より 大きくして下さい"},
        {"-5",    true,  "所要寿命 を 0 より 大きくして下さい"},
        {"1e39",  true,  "1e39  です\r\r適正値を入力して下さい"},  // refused as typed
        {"100",   false, "荷重係数 を 動的条件 から 指定して下さい"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string listing = sampleListing();
        if (!c.factors) {
            // Reopening also clears the listing, which is why this case is left out of the
            // comparison below.
            click("cmdSentei");  // afresh: no factors
        }
        life(c.life);
        start();
        // One box for both steps together: Enter and the start must not each complain about the
        // same life.
        ASSERT_EQ(prompts().size(), 1u) << c.life;
        EXPECT_EQ(prompts()[0], c.message) << c.life;
        if (c.factors) {
            EXPECT_EQ(pq::textsJoined(form2()), listing) << c.life;
        }
        services().boxes.clear();
    }
}

// Load factors typed into their boxes without Enter and beyond single
// precision are refused when 開始 reads them, the box emptied, instead of
// a search with 1e50 (nothing fits) or with 1e-50 read as 0.
TEST_F(Selection, FactorsBeyondSinglePrecisionAreRefusedOnStart) {
    struct Case {
        const char* box;
        const char* typed;
    };
    // Single precision ends near 3.4e38 and its smallest positive value is about 1.4e-45, so all
    // four texts lie outside its range.
    const Case cases[] = {{"txtEfm", "1e50"}, {"txtEfm", "1e-50"}, {"txtEfs", "-1e50"}, {"txtEfs", "1e-45"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        const std::string listing = sampleListing();
        // Setting the text directly skips the check made on Enter, so the start is the first to
        // read the value.
        ctl(form2(), c.box).setText(c.typed);
        life("");  // 開始 shown again
        start();
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0], std::string(c.typed) + "  です\r\r適正値を入力して下さい");
        EXPECT_EQ(ctl(form2(), c.box).text(), "");
        EXPECT_EQ(pq::textsJoined(form2()), listing);
        services().boxes.clear();
    }
}

TEST_F(Selection, BackReturnsToTheMainWindowAsItWasAndReopensAfresh) {
    openAfterSample();
    const std::string mainPage = pq::textsJoined(Form1);
    click(form2(), "mnu_Form2", 0);  // guidance mode: the quickest path preset
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_EQ(ctl(form2(), "txtEfm").text(), "1");
    EXPECT_EQ(ctl(form2(), "txtEfs").text(), "1");
    life("");
    start();
    click(form2(), "mnu_Form2", 1);
    EXPECT_FALSE(form2().loaded());
    EXPECT_EQ(fw::PubObj, &Form1);
    // The main page must be unchanged even though the selection has meanwhile written its own
    // table into the shared state.
    EXPECT_EQ(pq::textsJoined(Form1), mainPage);
    click("cmdSentei");
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_EQ(ctl(form2(), "txtEfm").text(), "");
    EXPECT_EQ(ctl(form2(), "txtN_need").text(), "");
    EXPECT_FALSE(ctl(form2(), "cmdCalc").visible());
    // The loads come back from the main window on reopening, while factors, life and guidance mode
    // start empty.
    EXPECT_EQ(fw::V_(0, 1), 4620);
}

}  // namespace
