// The double-link window in each of its three variants, driven as a user
// drives it: the samples, the row checks, the range message shown once,
// the search that finds no ratio, restarts at a wait, the read-me pages and
// the animation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "double_link/duble_kink.h"
#include "double_link_drawing/double_link_drawing.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/waiting.h"
#include "page_queries.h"
#include "paired_arm_window/paired_arm_window.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace paired_arm_window;

class DoubleLinkWindow : public WindowFixture {
protected:
    explicit DoubleLinkWindow(const Variant& v) : WindowFixture(Form1), v_(v) {}
    void SetUp() override {
        useVariant(v_);
        WindowFixture::SetUp();
    }
    // The ratio shown by each motion study drawn, in order.
    std::vector<std::string> studies() {
        std::vector<std::string> out;
        for (const std::string& t : page_queries::texts(Form1))
            if (t.rfind("Lc / R2 =  ", 0) == 0) out.push_back(t.substr(11));
        return out;
    }

private:
    const Variant& v_;
};

struct SweepWindow : DoubleLinkWindow {
    SweepWindow() : DoubleLinkWindow(sweepVariant()) {}
};
struct GivenWindow : DoubleLinkWindow {
    GivenWindow() : DoubleLinkWindow(givenVariant()) {}
};
struct SmallestWindow : DoubleLinkWindow {
    SmallestWindow() : DoubleLinkWindow(smallestVariant()) {}
};

// Each study of a sweep saved at its wait: the ratios drawn, in order.
std::vector<std::string> sweepRatiosDrawn(const std::function<void()>& start) {
    std::vector<std::string> seen;
    svc::HeadlessServices& h = static_cast<svc::HeadlessServices&>(svc::services());
    h.onWaitBegin = [&seen](long) {
        for (const std::string& t : page_queries::texts(Form1))
            if (t.rfind("Lc / R2 =  ", 0) == 0) seen.push_back(t.substr(11));
    };
    start();
    h.onWaitBegin = nullptr;
    return seen;
}

TEST_F(SweepWindow, StartsWithTheLeversOfASmallDoubleLink) {
    EXPECT_TRUE(page_queries::hasText(Form1, "駆動側"));
    EXPECT_TRUE(page_queries::hasText(Form1, "従動側"));
    EXPECT_FALSE(ctl("cmdCalc").visible());
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_EQ(guidance(1, 2), (std::vector<std::string>{"R2 従動側 ｱ-ﾑ 半径 を 入力して下さい", ""}));
}

// The sweep draws a study for every passing ratio: twelve from 0.95 for the
// defaults, from 0.9 for A2 170, from 1.2 for A2 200, all fifteen for 120.
TEST_F(SweepWindow, SweepDrawsEveryPassingRatio) {
    struct Case {
        const char* A2;
        std::size_t studies;
        const char* first;
    };
    for (const Case& c :
         {Case{"180", 12, ".95"}, Case{"170", 13, ".9"}, Case{"200", 7, "1.2"}, Case{"120", 15, ".8"}}) {
        menu(3);
        row(3, c.A2);
        const auto seen = sweepRatiosDrawn([this] { click("cmdCalc"); });
        ASSERT_EQ(seen.size(), c.studies) << c.A2;
        EXPECT_EQ(seen.front(), c.first) << c.A2;
        EXPECT_EQ(seen.back(), "1.5") << c.A2;
        EXPECT_TRUE(services().boxes.empty()) << c.A2;
        EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
    }
}

// Angles out of range: one message, no study (not one for each ratio).
TEST_F(SweepWindow, AnglesOutOfRangeGiveOneMessage) {
    struct Case {
        int row;
        const char* value;
        const char* message;
    };
    for (const Case& c : {Case{2, "121", "駆動側 ｱ-ﾑ 揺動角は 最大でも 120 (deg)　です"},
                          Case{3, "119", "ﾀﾞﾌﾞﾙ ﾘﾝｸ にする必要はありません"},
                          Case{4, "46", "ﾘﾝｸ 角 min が 45(deg) 以上では 装置が大きくなるだけで ﾒﾘｯﾄ がありません"}}) {
        menu(3);
        services().boxes.clear();
        row(c.row, c.value);
        click("cmdCalc");
        EXPECT_EQ(prompts(), std::vector<std::string>{c.message}) << c.value;
        EXPECT_TRUE(studies().empty()) << c.value;
    }
}

// Bad input in the rows: the refusal or the question, no crash, the page
// as it was.
TEST_F(SweepWindow, BadInputIsRefused) {
    menu(2);
    const auto before = studies();
    struct Case {
        int row;
        const char* text;
        bool asked;
    };
    for (const Case& c : {Case{1, "0", false}, Case{1, "-5", false}, Case{2, "abc", false}, Case{1, "1e40", false},
                          Case{2, "1500", true}, Case{4, "0.5", true}}) {
        services().boxes.clear();
        services().answers.push_back(2);  // Cancel the question
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.text;
        EXPECT_EQ(services().boxes[0].title, c.asked ? "txtInp_KeyPress" : "Sub Inp_NG") << c.text;
        EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.text;
        EXPECT_EQ(studies(), before) << c.text;
        services().answers.clear();
        ctl("txtInp", c.row).setText(c.row == 1 ? "300" : c.row == 2 ? "90" : "30");
    }
}

// Enter in a complete set of rows at a wait abandons the sweep and starts
// anew with the values then in the boxes.
TEST_F(SweepWindow, EnterAtAWaitStartsAnew) {
    menu(3);
    click("cmdCalc");
    std::vector<std::string> seen;
    long waits = 0;
    bool restarted = false;
    services().onWaitBegin = [this, &seen, &waits](long) {
        ++waits;
        seen.push_back(studies().at(0));
    };
    services().onWaitRound = [this, &waits, &restarted] {
        if (waits == 2 && !restarted) {
            restarted = true;
            ctl("txtInp", 3).setText("200");
            pm::user::key(ctl("txtInp", 3), pm::kKeyEnter);
        }
    };
    row(4, "30");
    services().onWaitBegin = nullptr;
    services().onWaitRound = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{".95", "1", "1.2", "1.25", "1.3", "1.35", "1.4", "1.45", "1.5"}));
    EXPECT_FALSE(fw::Sequence_Running());
    EXPECT_FALSE(ctl("cmdPause").visible());
}

// The read-me page: the shovel design and both examples' texts.
TEST_F(SweepWindow, ReadMeShowsTheShovelAndTheCrank) {
    menu(4);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "Sub Arm"));
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "制御も容易で安価です。一度検討してみてください。"));
    EXPECT_TRUE(services().boxes.empty());
    double_link::Duble_Kink(200, 90, 180, 1.5f, 30);
    EXPECT_NEAR(double_link::DL.R1, 353.6, 0.05);
    EXPECT_NEAR(double_link::DL.L12, 228.2, 0.05);
    EXPECT_NEAR(double_link::DL.A213, 20.6, 0.05);
}

// The animation: 51 frames 0.1 s apart, ending at the start position with
// both tip paths complete.
TEST_F(SweepWindow, AnimationRunsFiftyOneFrames) {
    int waits = 0;
    services().onWaitBegin = [&waits](long) { ++waits; };
    menu(5);
    services().onWaitBegin = nullptr;
    EXPECT_EQ(waits, 51);
    const auto lines = page_queries::drawn(fw::Form_Read_Me, page_queries::Kind::Line);
    // The drive tip ends at (3): its path's last line ends there.
    namespace dld = double_link_drawing;
    bool atStart = false;
    for (const auto& l : lines)
        if (std::abs(l.x2 - dld::DL_X[3]) < 0.05 && std::abs(l.y2 - (184 - dld::DL_Y[3])) < 0.05) atStart = true;
    EXPECT_TRUE(atStart);
    EXPECT_TRUE(services().boxes.empty());
}

TEST_F(GivenWindow, SampleAndRatiosWithoutADesign) {
    menu(2);
    EXPECT_EQ(studies(), std::vector<std::string>{"1.2"});
    EXPECT_TRUE(page_queries::hasText(Form1, "指定した Lc / R2 の ﾀﾞﾌﾞﾙ ﾘﾝｸ"));
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "HS/HB"));
    row(4, "0.85");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt.rfind("仕様を満足する結果がもとめれません。", 0), 0u);
    EXPECT_TRUE(studies().empty());
}

// Its input table: refused and asked values.
TEST_F(GivenWindow, InputTable) {
    struct Case {
        int row;
        float value;
        Verdict verdict;
    };
    for (const Case& c : {Case{1, 9, Verdict::Reject}, Case{1, 1500, Verdict::Ask}, Case{1, 2001, Verdict::Reject},
                          Case{2, 50, Verdict::Reject}, Case{2, 125, Verdict::Ask}, Case{2, 90, Verdict::Accept},
                          Case{3, 109, Verdict::Reject}, Case{3, 210, Verdict::Ask}, Case{3, 221, Verdict::Reject},
                          Case{4, 0.7f, Verdict::Reject}, Case{4, 1.6f, Verdict::Ask}, Case{4, 0.8f, Verdict::Accept},
                          Case{5, 25, Verdict::Reject}, Case{5, 42, Verdict::Ask}, Case{5, NAN, Verdict::Reject},
                          Case{6, 1, Verdict::Reject}})
        EXPECT_EQ(check(c.row, c.value), c.verdict) << c.row << " " << c.value;
}

TEST_F(GivenWindow, ReadMe) {
    menu(4);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "この ﾌﾟﾛｸﾞﾗﾑは　Lc / R2 を指定して計算します。"));
}

// The smallest ratio for each follower swing, shown to three decimals.
TEST_F(SmallestWindow, FindsTheSmallestRatio) {
    EXPECT_EQ(ctl("txmInp", 1).text(), " R2 従動側 ｱ-ﾑ 半径");
    menu(2);
    EXPECT_EQ(studies(), std::vector<std::string>{".857"});
    EXPECT_TRUE(page_queries::hasText(Form1, "Lc / R2 が min の ﾀﾞﾌﾞﾙ ﾘﾝｸ"));
    for (auto [A2, shown] : {std::pair{"180", ".948"}, {"200", "1.171"}, {"120", ".8"}}) {
        row(3, A2);
        EXPECT_EQ(studies(), std::vector<std::string>{shown}) << A2;
    }
    EXPECT_TRUE(services().boxes.empty());
}

// Out-of-range angles end the search after one message; a search that
// finds no ratio up to 1.4 says so and draws nothing.
TEST_F(SmallestWindow, SearchEndsCleanly) {
    menu(3);
    row(4, "50");
    click("cmdCalc");
    EXPECT_EQ(prompts(),
              std::vector<std::string>{"ﾘﾝｸ 角 min が 45(deg) 以上では 装置が大きくなるだけで ﾒﾘｯﾄ がありません"});
    EXPECT_TRUE(studies().empty());
    services().boxes.clear();
    ctl("txtInp", 2).setText("30");
    ctl("txtInp", 3).setText("200");
    row(4, "45");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "Lc / R2 = 1.4 までに 仕様を満足する結果がもとめれません。");
    EXPECT_TRUE(studies().empty());
}

// The template's placeholder pages the window carries.
TEST_F(SmallestWindow, PlaceholderPages) {
    Read_Me_Placeholder();
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "Read_Me にプログラムがない  プログラム を 記述して下さい"));
    Read_Me_Placeholder_2();
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "6300 デ－タ"));
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "       Di   Do  B   R      Cr     Cor     IN/(YR)"));
}

// The root finder the windows carry finds both roots of e^x - 3x.
TEST(CarriedRootFinder, BothRootsOfExpMinus3x) {
    svc::ScopedHeadless h;
    EXPECT_NEAR(carriedRoot(0, 1), 0.619061, 1e-5);
    EXPECT_NEAR(carriedRoot(1, 2), 1.512135, 1e-5);
    EXPECT_TRUE(h->boxes.empty());
}

}  // namespace
