// The shaft size and critical speeds, driven as a user drives the window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "axle_whirl_sizer.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace axle_whirl_sizer;

// Drives the calculator's single global window. Results are read from the framework's tables or
// searched for as text on the page.
class WhirlTest : public WindowFixture {
protected:
    WhirlTest() : WindowFixture(Form1) {}

    // Entering the position completes the pair, so the mass has to be typed first; an accepted
    // pair raises Ei_MAX by one.
    void mass(const std::string& kg, const std::string& mm) {
        enter("txtInp_E", 1, kg);
        enter("txtInp_E", 2, mm);
    }
    bool shows(std::string_view text) { return page_queries::hasText(Form1, text); }
};

// The size is rounded to the nearest ten, and 5 is added if that falls below the requirement: 41
// gives 40, which is short, so 45; 45 rounds up to 50 at once.
TEST(AdoptedDiameter, NearestTenHalvesUpThenFiveMoreWhenShort) {
    struct Case {
        float required, adopted;
    };
    for (const Case c : {Case{45, 50}, Case{41, 45}, Case{44, 45}, Case{46, 50}, Case{40, 40}, Case{46.8f, 50},
                         Case{43.8f, 45}, Case{5, 10}, Case{0.5f, 5}})
        EXPECT_EQ(adoptedDiameter(c.required), c.adopted) << c.required;
}

TEST_F(WhirlTest, SampleReproducesTheWorkedFigures) {
    menu(2);
    for (const char* text :
         {"許容捩じれ応力からの軸径 =  39.2", "許容捩じれ角  からの軸径 =  46.8", "採用する　　　　 　軸径 =  50",
          "捩じれ角 (deg/m)         =  1.56", "総合 危険回転速度 =  584 (rpm)", "許容 回転速度     =  468 (rpm)",
          "許容 回転速度(安全係数 1.0) =  1190(rpm)"})
        EXPECT_TRUE(shows(text)) << text;
    // Row 0 of R_ is the shaft alone and row i is mass i; column 4 holds the speed to three
    // significant digits.
    EXPECT_EQ(fw::R_(0, 4), 1190);
    EXPECT_EQ(fw::R_(1, 4), 937);
    EXPECT_EQ(fw::R_(2, 4), 961);
    // Column 3 is the distance to the far support: 2250 - 1750 = 500.
    EXPECT_EQ(fw::R_(2, 3), 500);
}

// Here the twist angle decides again: 43.8 leads to 45. The shaft alone gives 120900000 * 45 /
// 1500^2 = 2418, shown as 2420.
TEST_F(WhirlTest, ATypedChainReproducesTheIndependentFigures) {
    rows({"1500", "500", "50", "1"});
    mass("20", "500");
    click("cmdCalc");
    for (const char* text :
         {"許容捩じれ応力からの軸径 =  37.1", "許容捩じれ角  からの軸径 =  43.8", "採用する　　　　 　軸径 =  45",
          "捩じれ角 (deg/m)         =  .913", "軸のみ の 危険回転速度            2420 (rpm)",
          "総合 危険回転速度 =  1460 (rpm)", "許容 回転速度     =  1170 (rpm)"})
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_EQ(fw::R_(1, 4), 1840);
}

// Both limits are exclusive, so positions 0 and 1500 are refused on a span of 1500, just like
// those outside it.
TEST_F(WhirlTest, MassesMustBePositiveAndBetweenTheSupports) {
    rows({"1500", "500", "50", "1"});
    struct Case {
        const char* kg;
        const char* mm;
    };
    for (const Case c : {Case{"0", "500"}, Case{"-0.5", "500"}, Case{"-5", "500"}, Case{"20", "0"}, Case{"20", "1500"},
                         Case{"20", "2000"}, Case{"20", "-3"}}) {
        // Emptied for each case, so that a message left by the one before cannot satisfy the check
        // below.
        services().boxes.clear();
        ctl("txtInp_E", 1).setText("");
        ctl("txtInp_E", 2).setText("");
        mass(c.kg, c.mm);
        EXPECT_EQ(fw::Ei_MAX, 0) << c.kg << " " << c.mm;
        EXPECT_FALSE(services().boxes.empty()) << c.kg << " " << c.mm;
    }
    // A span shortened after the entry leaves a mass beyond it: refused when
    // calculating, with no speeds shown.
    ctl("txtInp_E", 1).setText("");
    ctl("txtInp_E", 2).setText("");
    mass("20", "1200");
    ASSERT_EQ(fw::Ei_MAX, 1);
    services().boxes.clear();
    // The position 1200 was valid for a span of 1500 and is not for 1000; only the check made when
    // calculating can notice this.
    row(1, "1000");
    click("cmdCalc");
    // An assertion that stops the test, since back() on an empty list is undefined.
    ASSERT_FALSE(services().boxes.empty());
    EXPECT_EQ(services().boxes.back().prompt, "単体質量 No.1\r\r質量位置 は 0 と 支点間距離 1000 の間 です");
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "総合 危険回転速度"));
}

TEST_F(WhirlTest, DeletingTheLastMassTakesTheSpeedsOff) {
    menu(2);
    click("optCut", 1);
    EXPECT_EQ(fw::Ei_MAX, 1);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "総合 危険回転速度"));
    // The second mass has moved up to row 1, so the same button deletes it too.
    click("optCut", 1);
    EXPECT_EQ(fw::Ei_MAX, 0);
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "危険回転速度"));
    EXPECT_TRUE(ctl("fraInp_E").visible());
    EXPECT_EQ(focus(), &ctl("txtInp_E", 1));
}

TEST_F(WhirlTest, FiftyMassesAtMost) {
    // With no span entered a position only has to be above 0, and masses may share one, so the
    // same pair can fill the whole list.
    rows({"", "", "", ""});
    for (int i = 0; i < kMaxMasses; ++i) mass("1", "100");
    EXPECT_EQ(fw::Ei_MAX, kMaxMasses);
    services().boxes.clear();
    mass("1", "100");
    EXPECT_EQ(fw::Ei_MAX, kMaxMasses);
    // Comparing the whole list also proves that the refused entry gives just one message.
    EXPECT_EQ(prompts(), std::vector<std::string>{"単体質量 は 50 個 まで です\r\r追加できません"});
}

// Twelve masses go in pages of five, the newest shown; the speed table
// shows the page's masses, the total speed is that of all twelve.
TEST_F(WhirlTest, LongListsArePagedWithTheirSpeeds) {
    // The last mass stands at 150 * 12 = 1800, inside the span of 2250.
    rows({"2250", "1300", "110", "2"});
    for (int i = 1; i <= 12; ++i) mass("10", std::to_string(150 * i));
    click("cmdCalc");
    const auto shownCuts = [this] {
        std::vector<int> shown;
        for (int i = 1; i <= kMaxMasses; ++i)
            if (ctl("optCut", i).visible()) shown.push_back(i);
        return shown;
    };
    // Twelve masses make pages of 5, 5 and 2, so the third holds 11 and 12.
    EXPECT_EQ(shownCuts(), (std::vector<int>{11, 12}));
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  3 /3 ﾍﾟ-ｼﾞ");
    const std::string total = "総合 危険回転速度 =  " +
                              fw::NumText(fw::Pround_Sig(
                                  [] {
                                      double s = 0;
                                      // Adds 1 / Nc^2 over the shaft and all twelve masses,
                                      // whichever page is shown; the cast makes the products
                                      // double.
                                      for (int i = 0; i <= 12; ++i) s += 1 / (double(fw::R_(i, 4)) * fw::R_(i, 4));
                                      return std::sqrt(1 / s);
                                  }(),
                                  3)) +
                              " (rpm)";
    EXPECT_TRUE(shows(total)) << total;
    click("optPrint", 1);
    EXPECT_EQ(shownCuts(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(shows(total)) << total;
    click("optPrint", 2);
    EXPECT_EQ(shownCuts(), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  2 /3 ﾍﾟ-ｼﾞ");
    // Deleted from the page shown down to seven: one page, no page frame.
    for (int i = 0; i < 5; ++i) click("optCut", 6);
    // Each deletion moves the later masses up, so five clicks on button 6 remove masses 6 to 10.
    // Seven is the longest list that still fits on one page.
    EXPECT_EQ(fw::Ei_MAX, 7);
    EXPECT_EQ(shownCuts(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(ctl("fraPrint").visible());
}

}  // namespace
