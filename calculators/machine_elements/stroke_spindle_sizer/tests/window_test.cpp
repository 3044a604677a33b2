// The stroke-screw sizer: the load factor from the speed, the listing and
// the motor of the first screw, the input checks, and a duty no screw
// carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ball_screws/candidate_table.h"
#include "fw/form.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "pm/user_input.h"
#include "program.h"
#include "stroke_spindle_window/stroke_window.h"
#include "window_fixture.h"

namespace {

using stroke_spindle_sizer::Form1;
using stroke_spindle_window::results;

const char* const kNoScrew = "Private Sub Calc_BSc";

class StrokeSizer : public WindowFixture {
protected:
    StrokeSizer() : WindowFixture(Form1) {}
    void time(int T) { pm::user::scrollTo(ctl("vscT1"), T); }
    // The support, the rows and the time, then 計算 (or the recalculation).
    void duty(const std::vector<std::string>& texts, int T, int support = 2) {
        click("optSiji", support);
        time(T);
        rows(texts);
        if (ctl("cmdCalc").visible()) click("cmdCalc");
    }
    bool listed(const std::string& name) { return page_queries::hasTextContaining(Form1, name); }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const svc::ShownBox& b : services().boxes) out.push_back(b.title);
        return out;
    }
};

TEST_F(StrokeSizer, StartsAskingForTheSupport) {
    EXPECT_EQ(fw::Pro_Name, "stroke_spindle_sizer");
    EXPECT_NE(
        Form1.caption().find("stroke_spindle_sizer の Form1" + std::string(20, ' ') + "機械要素　　( 重力 単位 )"),
        std::string::npos);
    EXPECT_EQ(ctl("optSiji", 2).value(), 1);  // preset, yet not taken as chosen
    EXPECT_EQ(results().Typ, 0);
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"支持方法 を 指定して下さい"});
    click("optSiji", 2);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_EQ(ctl("optSiji", 2).foreColor(), fw::Color_N(1));
}

// V = S / 1000 / T to 3 digits; Kf = 1 + V / 2 to 2 digits, at most 3.5.
TEST_F(StrokeSizer, SpeedGivesTheLoadFactor) {
    struct Case {
        const char* S;
        int T;
        float V, Kf;
    };
    const Case cases[] = {
        {"200", 40, 0.005f, 1}, {"1234", 10, 0.123f, 1.1f}, {"6000", 10, 0.6f, 1.3f}, {"60000", 10, 6, 3.5f}};
    for (const Case& c : cases) {
        menu(1);
        duty({"500", c.S, "1"}, c.T);
        EXPECT_EQ(results().V, c.V) << c.S;
        EXPECT_EQ(results().Kf, c.Kf) << c.S;
        // The speed block beside the time bar ends before it, whatever its
        // digits.
        const pm::Control& bar = ctl("vscT1");
        for (const pm::Primitive& t : page_queries::drawn(Form1, page_queries::Kind::Text))
            if (t.y1 > bar.top() && t.y1 < bar.top() + bar.height() && t.x1 < bar.left()) {
                EXPECT_LE(t.x1 + pm::textWidth(t.text, t.font.size), bar.left()) << c.S << ": " << t.text;
            }
    }
    // The bar's ends: 60 s at the top, 10 s at the bottom.
    EXPECT_EQ(ctl("vscT1").min(), 60);
    EXPECT_EQ(ctl("vscT1").max(), 10);
}

// Sample: 6300 kg, 200 mm, 50000 reciprocations in 40 s, supported ends.
TEST_F(StrokeSizer, SampleListsTheScrewsAndTheirMotor) {
    menu(2);
    ASSERT_EQ(fw::Ri_MAX, 4);
    const char* const names[] = {"BLK 4040-7.2", "BTK 5016-5.3", "BLK 5050-7.2", "WTF 50100-3"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(fw::R_Txt(k, 1).rfind(names[k - 1], 0), 0u) << k;
    // The first screw, lead 40 mm, turns 200 / (40 x 40) x 60 = 7.5 rpm with
    // 6300 x 40 / 5969 = 42.2 kgf m: 0.325 kW, the next motor 0.4 kW.
    EXPECT_EQ(fw::R_(1, 8), 42.2f);
    const double nm = 200.0 / (40 * 40) * 60;
    EXPECT_EQ(results().P, fw::Pround_Sig(fw::R_(1, 8) / 974.0 * nm, 3));
    EXPECT_EQ(results().P, 0.325f);
    EXPECT_EQ(results().Pm, 0.4f);
    // The speed and the load factor on lines of their own: one line would run
    // under the time bar.
    for (const char* text : {"V = .005 (m/sec)", "負荷係数 = 1", "ﾓｰﾀ 所要定格出力 = .325 (kW)",
                             "ﾓｰﾀ     定格出力 = .4 (kW)", "J = 14 は Dp (mm)", "ねじ効率 = 0.95"})
        EXPECT_TRUE(page_queries::hasText(Form1, text)) << text;
    EXPECT_EQ(results().slenderRows, 0);
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"});
    // After the first calculation the bar recalculates at once.
    time(10);
    EXPECT_EQ(results().V, 0.02f);
    EXPECT_EQ(fw::nCALC, 2);
}

// The buckling note names the support chosen, and the allowable lengths
// follow it: the omega method rates the buckling length L / sqrt(n), so at
// the same load L grows as sqrt(n) (n 0.25, 1, 2, 4 for fixed-free,
// supported-supported, fixed-supported, fixed-fixed), within the solver's
// 1 kgf and the 3 digits shown.
TEST_F(StrokeSizer, BucklingNoteAndLengthsFollowTheSupport) {
    struct Case {
        int Typ;
        const char* note;
        double n;
    };
    // clang-format off
    const Case cases[] = {
        {1, "端末  固定 x 自由", 0.25},
        {2, "端末  支持 x 支持", 1},
        {3, "端末  固定 x 支持", 2},
        {4, "端末  固定 x 固定", 4},
    };
    // clang-format on
    menu(2);
    const float supported = fw::R_(1, 13);  // BLK 4040-7.2, d1 35.2 mm, 6300 kgf
    ASSERT_GT(supported, 0);
    for (const Case& c : cases) {
        click("optSiji", c.Typ);
        EXPECT_EQ(results().Typ, c.Typ);
        EXPECT_TRUE(page_queries::hasText(Form1, c.note)) << c.note;
        int notes = 0;
        for (const std::string& t : page_queries::texts(Form1)) notes += t.find("端末") != std::string::npos;
        EXPECT_EQ(notes, 1) << c.note;
        EXPECT_NEAR(fw::R_(1, 13), supported * std::sqrt(c.n), supported * std::sqrt(c.n) * 0.01) << c.note;
    }
}

// Allowable lengths beyond slenderness 250 are marked, with a footnote;
// the marks of all pages together.
TEST_F(StrokeSizer, SlenderLengthsAreMarked) {
    int marks = 0;
    services().onWaitBegin = [&](long) { marks += page_queries::textCount(Form1, "*"); };
    duty({"500", "200", "50000"}, 40);
    services().onWaitBegin = nullptr;
    marks += page_queries::textCount(Form1, "*");
    EXPECT_GT(results().slenderRows, 0);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "相当細長比 250 超"));
    int marked = 0;
    for (int k = 1; k <= fw::Ri_MAX; ++k) {
        const float lambda = fw::R_(k, 13) / (fw::R_(k, 3) / 4);  // supported ends: n = 1
        if (lambda > 250) ++marked;
    }
    EXPECT_EQ(marks, marked);
    EXPECT_EQ(results().slenderRows, marked);
}

// Everything drawn on the page lies inside the window's page area: left of
// the frame line and above the window's bottom.
void expectInsidePageArea(const pm::Page& page, const std::string& what) {
    const double frameLine = 204.26, bottom = 190;
    for (const pm::Primitive& p : page.displayList()) {
        if (p.kind == page_queries::Kind::Text) {
            const double right = p.x1 + pm::textWidth(p.text, p.font.size);
            const double lower = p.y1 + pm::textHeight(p.font.size);
            EXPECT_LE(right, frameLine) << what << ": \"" << p.text << "\" at " << p.x1 << ", " << p.y1;
            EXPECT_LE(lower, bottom) << what << ": \"" << p.text << "\" at " << p.x1 << ", " << p.y1;
        } else if (p.kind == page_queries::Kind::Line || p.kind == page_queries::Kind::FilledBox) {
            EXPECT_LE(std::max(p.x1, p.x2), frameLine) << what << ": a line at " << p.x1 << ", " << p.y1;
            EXPECT_LE(std::max(p.y1, p.y2), bottom) << what << ": a line at " << p.x1 << ", " << p.y1;
        }
    }
}

// 500 kg, 200 mm, 50000 reciprocations in 40 s: 46 screws, more than a page
// holds. They run on two pages of 23, the display time apart; every screw
// is listed once, and the last page, which stays, ends with the last screw
// and the footnotes. No page runs past the window, no column into the next.
TEST_F(StrokeSizer, LongListingRunsPageByPage) {
    std::vector<std::vector<std::string>> pages;
    services().onWaitBegin = [&](long) { pages.push_back(page_queries::texts(Form1)); };
    duty({"500", "200", "50000"}, 40);
    services().onWaitBegin = nullptr;
    pages.push_back(page_queries::texts(Form1));
    ASSERT_EQ(fw::Ri_MAX, 46);
    EXPECT_EQ(results().pages, 2);
    ASSERT_EQ(pages.size(), 2u);
    for (int k = 1; k <= fw::Ri_MAX; ++k) {
        int shown = 0;
        for (const auto& page : pages)
            for (const std::string& t : page) shown += t == fw::R_Txt(k, 1).substr(0, t.size()) && t.size() >= 10;
        EXPECT_EQ(shown, 1) << fw::R_Txt(k, 1);
    }
    const auto has = [](const std::vector<std::string>& page, const std::string& text) {
        return std::find(page.begin(), page.end(), text) != page.end();
    };
    EXPECT_TRUE(has(pages[0], "1 / 2 ﾍﾟ-ｼﾞ"));
    EXPECT_TRUE(has(pages[1], "2 / 2 ﾍﾟ-ｼﾞ"));
    for (const auto& page : pages) {
        EXPECT_TRUE(has(page, "J = 14 は Dp (mm)"));
        EXPECT_TRUE(has(page, "ﾓｰﾀ 所要定格出力 = .0258 (kW)"));
    }
    // The last page: the last screw, its mark and the footnotes, in sight.
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "WTF 50100-3"));
    EXPECT_TRUE(page_queries::hasText(Form1, "* 相当細長比 250 超 : ｵﾒｶﾞ法 の 適用範囲外 (参考値)"));
    EXPECT_GT(fw::Row_Y(46), 0);
    expectInsidePageArea(Form1, "last page");
    EXPECT_FALSE(ctl("cmdPause").visible());  // the run is over
}

// Each column is as wide as its widest value: its cells end clear of the
// next column's rule (the rules stand at Col_X), on every page; and the
// listing ends left of the frame line, also when a light load's lives run
// to E notation (10 kg, one reciprocation; 1 kg over 1 mm, the widest).
TEST_F(StrokeSizer, ColumnsHoldTheirValues) {
    std::vector<std::string> why;
    auto checkColumns = [&](long) {
        // The header and the rows: from the table's top rule (y 80) to the
        // foot line under the last row.
        const pm::Primitive* foot = page_queries::textNamed(Form1, "J = 14 は Dp (mm)");
        ASSERT_NE(foot, nullptr);
        for (const pm::Primitive& t : page_queries::drawn(Form1, page_queries::Kind::Text)) {
            if (t.y1 < 80 || t.y1 > foot->y1 - 3) continue;
            const double right = t.x1 + pm::textWidth(t.text.substr(0, t.text.find_last_not_of(' ') + 1), t.font.size);
            for (int c = 2; c <= 14; ++c) {
                const double rule = fw::Col_X(c);
                if (t.x1 < rule && right > rule - 0.3) why.push_back(t.text + " across the rule at " + std::to_string(rule));
            }
        }
        if (fw::Col_X(14) > 204.26) why.push_back("the listing ends at " + std::to_string(fw::Col_X(14)));
    };
    const struct {
        std::vector<std::string> rows;
        int T;
    } duties[] = {{{"500", "200", "50000"}, 40}, {{"500", "200", "50000"}, 10}, {{"10", "200", "1"}, 40}, {{"1", "1", "1"}, 40}};
    for (const auto& d : duties) {
        menu(1);
        services().onWaitBegin = checkColumns;
        duty(d.rows, d.T);
        services().onWaitBegin = nullptr;
        ASSERT_GT(fw::Ri_MAX, 20) << d.rows[0];
        checkColumns(0);
    }
    EXPECT_TRUE(why.empty()) << (why.empty() ? "" : why.front());
}

// Load: 10..500 kg taken, other positive loads asked; 0 and below refused.
TEST_F(StrokeSizer, LoadRowChecks) {
    struct Case {
        const char* text;
        const char* box;  // title of the box shown, "" none
    };
    const Case cases[] = {
        {"500", ""},         {"10", ""},          {"501", "txtInp_KeyPress"}, {"9", "txtInp_KeyPress"},
        {"0", "Sub Inp_NG"}, {"-5", "Sub Inp_NG"}};
    click("optSiji", 2);
    for (const Case& c : cases) {
        services().boxes.clear();
        row(1, c.text);
        EXPECT_EQ(titles(), *c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.text;
    }
}

// Bad input on a listed page: refused or cancelled entries leave the page
// as it was; a duty that cannot run says so and leaves no listing.
TEST_F(StrokeSizer, BadInputNeverLeavesAStaleListing) {
    struct Case {
        int row;
        const char* text;
        bool cancel;
        const char* box;  // the last box's title
        bool listingKept;
    };
    const Case cases[] = {
        {1, "0", false, "Sub Inp_NG", true},       {2, "-200", false, "Sub Inp_NG", true},
        {1, "501", true, "txtInp_KeyPress", true},  // Cancel: nothing recalculated
        {3, "0", false, "Sub c_Bsc_Mkr", false},    // no reciprocations to size for
        {1, "40000", false, kNoScrew, false},       // above every static rating
        {3, "1000000000", false, kNoScrew, false},  // no screw lives that long
    };
    for (const Case& c : cases) {
        menu(2);
        ASSERT_TRUE(listed("BLK 4040-7.2"));
        services().boxes.clear();
        if (c.cancel) services().answers.push_back(2);
        row(c.row, c.text);
        ASSERT_FALSE(services().boxes.empty()) << c.text;
        EXPECT_EQ(services().boxes.back().title, c.box) << c.text;
        EXPECT_EQ(listed("BLK 4040-7.2"), c.listingKept) << c.text;
        if (!c.listingKept) {
            EXPECT_FALSE(page_queries::hasTextContaining(Form1, "ﾓｰﾀ")) << c.text;
            EXPECT_TRUE(ctl("cmdCalc").visible()) << c.text;
        }
        for (const std::string& t : titles()) EXPECT_NE(t, "Sub PrintJL") << c.text;
    }
    EXPECT_EQ(services().boxes.back().prompt,
              "条件 を 満たす ボールねじ が ありません\r\r負荷 = 6300 kg   所要往復回数 = 1E+09\r\r"
              "負荷 か 所要往復回数 を 見直して下さい");
    EXPECT_EQ(ball_screws::BSc_Found, 0);
}

// A load below the usual 10 kg, confirmed: every screw of the catalog is
// listed with its allowable length, found without a box (the buckling
// search used to give up with a box for each thick shaft).
TEST_F(StrokeSizer, LightestLoadListsEveryAllowableLength) {
    for (const char* load : {"1", "10"}) {
        menu(1);
        services().boxes.clear();
        duty({load, "2000", "1"}, 10);
        EXPECT_EQ(fw::Ri_MAX, 58) << load;
        for (int k = 1; k <= fw::Ri_MAX; ++k) EXPECT_GT(fw::R_(k, 13), 0) << load << " " << fw::R_Txt(k, 1);
        for (const std::string& t : titles()) EXPECT_EQ(t, "txtInp_KeyPress") << load;
        EXPECT_EQ(results().slenderRows, 58) << load;
    }
}

TEST_F(StrokeSizer, LoadFactorPage) {
    menu(4);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    for (const char* text : {"ｶﾀﾛｸﾞ記載 の 負荷係数", "速度(m/sec)", "0.25～1", "2  ～3.5"})
        EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, text)) << text;
}

}  // namespace
