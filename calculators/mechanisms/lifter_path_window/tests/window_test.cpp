// The ranked window driven as a user: refusals that keep the pages, the
// sweep's rows and page option, the sort that stops a replay, the page
// reset by a new sweep, and the root finders the window carries.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fw/control_names.h"
#include "fw/tables.h"
#include "lifter_path_window/window.h"
#include "page_queries.h"
#include "pm/dump.h"
#include "fw/root_finders.h"
#include "window_fixture.h"

namespace {

namespace lp = lifter_path_window;
namespace names = fw::names;

// The initialiser runs configure during static initialisation, ahead of the test bodies. The bool
// only carries that call, and the first test reads it.
const bool kRanked = [] {
    lp::configure({{"lifter_path_ranked"}, true});
    return true;
}();

class RankedWindow : public WindowFixture {
protected:
    RankedWindow() : WindowFixture(lp::Form1) {}

    // Waits are counted from the moment of this call, so earlier waits in the same test do not
    // shift n.
    void atWait(long n, std::function<void()> action) {
        const long from = services().waits();
        services().onWaitBegin = [n, from, action = std::move(action)](long w) {
            if (w - from == n) action();
        };
    }
    // What is drawn on the window (its dump from the first text on).
    static std::string drawing() {
        const std::string d = pm::dump(lp::Form1);
        const auto at = d.find("\ntext ");
        return at == std::string::npos ? "" : d.substr(at);
    }
    // Menu entry 2 sweeps the sample inputs, and the sort option then fills the pages, which a
    // sweep alone leaves empty.
    void sampleAndSort() {
        menu(2);
        click("optNarabi", 1);
    }
};

TEST_F(RankedWindow, TheDefaultsAcceptTwentySixRowsAndOfferANextPage) {
    ASSERT_TRUE(kRanked);
    menu(2);
    EXPECT_EQ(lp::rowCount(), 26);
    // Element (0, 0) carries the row count; the rows themselves start at index 1.
    EXPECT_EQ(fw::D_(0, 0), 26);
    EXPECT_EQ(ctl("txtN").text(), "26");
    EXPECT_TRUE(ctl("optPrint", 2).visible());
    EXPECT_TRUE(ctl(names::cmdDraw).visible());
    EXPECT_FALSE(ctl(names::cmdPause).visible());
    EXPECT_TRUE(services().boxes.empty());
}

TEST_F(RankedWindow, EnterInAnEmptyBoxTakesItsDefault) {
    row(1, "");
    EXPECT_EQ(ctl(names::txtInp, 1).text(), " 1000");
    row(2, "");
    EXPECT_EQ(ctl(names::txtInp, 2).text(), "  1.2");
}

TEST_F(RankedWindow, RefusedInputsLeaveThePagesAsTheyWere) {
    struct Case {
        int box;
        const char* text;
        const char* message;
    };
    // Box 10 shows both limits on a step: 1e-9 is refused as zero, while 0.00001 passes that check
    // and is refused for the number of combinations it makes.
    const Case cases[] = {
        {1, "0", "R1 が 0 以下です  訂正して下さい"},
        {1, "-5", "R1 が 0 以下です  訂正して下さい"},
        {8, "0", "R2 / R1 の Min が 0 以下です  訂正して下さい"},
        {8, "-3", "R2 / R1 の Min が 0 以下です  訂正して下さい"},
        {4, "0", "Step が 0 です  訂正して下さい"},
        {7, "0", "Step が 0 です  訂正して下さい"},
        {10, "0", "Step が 0 です  訂正して下さい"},
        {10, "1e-9", "Step が 0 です  訂正して下さい"},
        {10, "0.00001", "組合せ が 多すぎます  Step を 大きくして下さい"},
        {1, "1E+30", "数値 が 大きすぎます  訂正して下さい"},
    };
    sampleAndSort();
    const std::string shown = drawing();
    for (const Case& c : cases) {
        // Emptied for each case, so the expected single prompt belongs to this case.
        services().boxes.clear();
        const std::string before = ctl(names::txtInp, c.box).text();
        row(c.box, c.text);  // all boxes filled after a sweep: Enter sweeps again
        ASSERT_EQ(prompts().size(), 1u) << c.box << " " << c.text;
        EXPECT_EQ(prompts()[0], c.message);
        EXPECT_EQ(lp::rowCount(), 26);
        EXPECT_EQ(fw::D_(0, 0), 26);
        // Written with setText rather than row(), which would press Enter and sweep again,
        // emptying the pages compared at the end.
        ctl(names::txtInp, c.box).setText(before);
    }
    EXPECT_EQ(drawing(), shown);
}

TEST_F(RankedWindow, ANewSweepEmptiesThePagesUntilASortIsChosen) {
    sampleAndSort();
    EXPECT_TRUE(services().boxes.empty());
    menu(3);  // Sample 2: the same inputs and rows
    EXPECT_EQ(lp::rowCount(), 26);
    // The 26 rows exist but no page does, so this option prompts. The count stays at 1 after the
    // sort below because that sort finds rows and adds no message.
    click("optPrint", 1);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Print_R");
    click("optNarabi", 2);
    EXPECT_EQ(prompts().size(), 1u);
}

TEST_F(RankedWindow, ASortDuringTheReplayEndsItAfterTheFigureShown) {
    sampleAndSort();
    // Set before the replay is started, because the waits happen inside that click. The sort comes
    // during the second figure's wait, so 2 of the 26 figures are replayed.
    atWait(2, [this] { click("optNarabi", 3); });
    click(names::cmdDraw);
    EXPECT_EQ(lp::replayedFigures(), 2);
    EXPECT_TRUE(lp::replayStopped());
    for (int i = 2; i <= 26; ++i) EXPECT_GE(fw::D_(i - 1, 7), fw::D_(i, 7));  // the sort ran
}

TEST(LifterPathRootFinders, BothFindTheRootOfTheIdentity) {
    double x1 = -1, x2 = 2;
    EXPECT_NEAR(fw::SAGURI(lp::SAGURI_Func, x1, x2, 1e-6), 0, 1e-6);
    // Both ends are set again so the second finder starts from the same bracket, whatever the
    // first left in them.
    x1 = -1;
    x2 = 2;
    EXPECT_NEAR(fw::SAGURI_2(lp::SAGURI_Func, x1, x2, 1e-6), 0, 1e-6);
}

}  // namespace
