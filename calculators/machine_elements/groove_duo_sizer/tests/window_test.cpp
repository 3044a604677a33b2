// The window driven as a user drives it: the sample and the series 68 and
// 69, the stepwise modes with their waits and a command chosen during one,
// the load list, and the entries it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball_bearings/pair_life.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "fw/waiting.h"
#include "groove_duo_sizer.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace groove_duo_sizer;

class DuoSizer : public WindowFixture {
protected:
    DuoSizer() : WindowFixture(Form1) {}

    void TearDown() override {
        services().onWaitBegin = nullptr;
        services().answers.clear();
    }

    bool has(const std::string& part) const { return page_queries::hasTextContaining(Form1, part); }
    std::size_t drawnCount() const { return Form1.displayList().size(); }
    // The display time option of a caption (" 0", " 1", " 3", " 5", "10").
    void displayTime(int option) { click("optWait", option); }
};

TEST_F(DuoSizer, SampleComparesTheThreeSeries) {
    menu(2);
    EXPECT_TRUE(prompts().empty());
    EXPECT_TRUE(has("60 系"));
    EXPECT_TRUE(has("ｱｷｼｱﾙ負荷のある時の Sample です"));
    EXPECT_TRUE(ctl("cmdNext").visible());
    EXPECT_TRUE(ctl("cmdEnd").visible());
    EXPECT_TRUE(ctl("cmdAdd").visible());
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_EQ(nFuka, 3);
}

TEST_F(DuoSizer, Series68RunsOutAndTheProgramGoesOn) {
    menu(2);
    click("cmdNext");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "c_BeaBa_2");
    EXPECT_EQ(services().boxes[0].prompt, "No_1 = 20\r\rNo_2 = 13");
    EXPECT_TRUE(has("68 系"));
    EXPECT_FALSE(ctl("cmdNext").visible());
    EXPECT_TRUE(ctl("cmdEnd").visible());
    // A later recalculation in mode 1 still works through 69 and 68.
    row(6, "3000");
    EXPECT_EQ(fw::nCALC, 3);
    EXPECT_TRUE(has("68 系"));
}

TEST_F(DuoSizer, StepwiseModeWaitsEachStepAndPrintsThePairTable) {
    menu(2);
    displayTime(2);  // 1 s
    long waits = 0;
    services().onWaitBegin = [&waits](long) { ++waits; };
    click("optTyp", 3);
    EXPECT_GT(waits, 0);
    EXPECT_TRUE(prompts().empty());
    EXPECT_GE(ball::Lh_Min, 5000);
    EXPECT_TRUE(has("Fr_1 = "));
    EXPECT_TRUE(has("nCALC = "));
    EXPECT_TRUE(has("Lh 基本定格寿命"));
    EXPECT_FALSE(ctl("cmdPause").visible());
    EXPECT_FALSE(ctl("lblRem", 0).visible());
}

// While a search waits the display-time frame is shown beside the frames it
// shares the panel with: none of them covers another.
TEST_F(DuoSizer, DisplayTimeFrameCoversNoOtherFrame) {
    menu(2);
    click("optTyp", 2);
    struct Box {
        double left, top, right, bottom;
    };
    const auto box = [this](std::string_view name, int index = -1) {
        const pm::Control& c = ctl(name, index);
        return Box{c.pageLeft(), c.pageTop(), c.pageLeft() + c.width(), c.pageTop() + c.height()};
    };
    const Box time = box("fraWait");
    for (const Box& other : {box("fraEfo"), box("fraEf", 1), box("fraKeiretu", 1), box("fraKeiretu", 2)}) {
        const bool apart = time.right <= other.left || other.right <= time.left || time.bottom <= other.top ||
                           other.bottom <= time.top;
        EXPECT_TRUE(apart) << other.left << "," << other.top;
    }
    // Its options and unit inside its border.
    for (int k = 1; k <= 5; ++k) EXPECT_LE(ctl("optWait", k).top() + ctl("optWait", k).height(), 30) << k;
    EXPECT_LE(ctl("lblWait").top() + ctl("lblWait").height(), 29.5);
}

TEST_F(DuoSizer, StepwiseSearchThatRunsOutShowsNoPair) {
    menu(2);
    displayTime(1);
    click("optTyp", 2);
    ASSERT_TRUE(prompts().empty());
    const int before = fw::nCALC;
    // 67 on the right: its 7 rows cannot carry 381 kgf for 5000 h.
    click("optKeiretu_2", 3);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "c_BeaBa_2");
    EXPECT_NE(services().boxes[0].prompt.find("No_2 = 7"), std::string::npos);
    EXPECT_FALSE(has("Fr_1 = "));
    EXPECT_FALSE(has("Lh 基本定格寿命"));
    EXPECT_TRUE(ctl("cmdEnd").visible());
    EXPECT_TRUE(ctl("cmdAdd").visible());
    EXPECT_GT(fw::nCALC, before);
    // The program goes on: back to 62, the pair is found again.
    click("optKeiretu_2", 1);
    EXPECT_EQ(services().boxes.size(), 1u);
    EXPECT_TRUE(has("Fr_1 = "));
}

TEST_F(DuoSizer, SampleChosenAtTheSecondWaitEndsTheSearch) {
    menu(2);
    displayTime(3);
    int waitsSeen = 0;
    services().onWaitBegin = [this, &waitsSeen](long) {
        if (++waitsSeen == 2) menu(2);
    };
    click("optTyp", 3);
    services().onWaitBegin = nullptr;
    // Only the sample's own calculation is on the page: mode 1, no step.
    EXPECT_EQ(waitsSeen, 2);
    EXPECT_EQ(Typ_Keiretu, 1);
    EXPECT_TRUE(has("60 系"));
    EXPECT_FALSE(has("nCALC = "));
    EXPECT_FALSE(has("Fr_1 = "));
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_FALSE(ctl("cmdPause").visible());
    EXPECT_FALSE(ctl("lblRem", 0).visible());
    EXPECT_FALSE(fw::Sequence_Running());
}

// Other commands chosen at a wait end the search the same way: the window
// is left without a half-way page, the pause released.
TEST_F(DuoSizer, CommandsChosenAtAWaitEndTheSearch) {
    struct Case {
        int entry;
        bool calcOffered;  // 計算 shown again: the search's inputs stand
    };
    for (const Case& c : {Case{1, false}, Case{3, true}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.entry);
        menu(2);
        displayTime(3);
        click("cmdPause");  // a pause left on is released too
        click("cmdPause");
        int waitsSeen = 0;
        services().onWaitBegin = [this, &waitsSeen, &c](long) {
            if (++waitsSeen == 2) {
                click("cmdPause");
                menu(c.entry);
            }
        };
        click("optTyp", 3);
        services().onWaitBegin = nullptr;
        EXPECT_EQ(waitsSeen, 2);
        EXPECT_FALSE(fw::Sequence_Running());
        EXPECT_EQ(fw::Pause_On, 0);
        EXPECT_FALSE(ctl("cmdPause").visible());
        EXPECT_FALSE(ctl("lblRem", 0).visible());
        EXPECT_FALSE(has("nCALC = "));
        EXPECT_EQ(ctl("cmdCalc").visible(), c.calcOffered);
        EXPECT_EQ(has("負荷位置"), c.calcOffered);
        Form1.show();
    }
}

TEST_F(DuoSizer, PauseAndDisplayTimeActInsideTheWait) {
    menu(2);
    displayTime(5);  // 10 s
    bool paused = false;
    services().onWaitBegin = [this, &paused](long n) {
        if (n == 1) {
            click("cmdPause");
            paused = fw::Pause_On == 1;
            click("cmdPause");
            displayTime(1);  // 0 s from the next wait on
        }
    };
    const double before = services().elapsed();
    click("optTyp", 3);
    EXPECT_TRUE(paused);
    EXPECT_EQ(fw::Pause_On, 0);
    // One 10 s wait at most; the others took no time.
    EXPECT_LT(services().elapsed() - before, 11);
    EXPECT_GE(ball::Lh_Min, 5000);
}

TEST_F(DuoSizer, LoadListTakesFiftyLoadsAndRefusesTheNext) {
    menu(2);
    for (int i = nFuka + 1; i <= kMaxLoads; ++i) {
        fw::E_(i, 1) = 10;
        fw::E_(i, 2) = 100;
    }
    nFuka = kMaxLoads;
    const float last = fw::E_(kMaxLoads, 1);
    click("cmdAdd");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Fuka_Add");
    EXPECT_EQ(nFuka, kMaxLoads);
    EXPECT_FLOAT_EQ(fw::E_(kMaxLoads, 1), last);
}

TEST_F(DuoSizer, EntryRefusesTheFiftyFirstLoad) {
    menu(1);
    click("optTyp", 1);
    click("optShokku", 1);
    click("optEf1", 1);
    click("optEfo", 2);
    rows({"", "", "", "", "", ""});
    ASSERT_TRUE(ctl("fraInp_E").visible());
    for (int i = 1; i <= kMaxLoads; ++i) {
        fw::E_(i, 1) = 10;
        fw::E_(i, 2) = 5.0f * i;
    }
    nFuka = kMaxLoads;
    enter("txtInp_E", 1, "100");
    enter("txtInp_E", 2, "250");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Fuka_Add");
    EXPECT_EQ(nFuka, kMaxLoads);
    EXPECT_FLOAT_EQ(fw::E_(kMaxLoads, 2), 250);
    EXPECT_FLOAT_EQ(fw::E_(kMaxLoads + 1, 1), 0);
    EXPECT_EQ(fw::nCALC, 0);
}

TEST_F(DuoSizer, CalculationWithoutAModeStopsAfterItsMessage) {
    menu(1);
    click("optShokku", 1);
    click("optEf1", 1);
    click("optEfo", 2);
    rows({"", "", "", "", "", ""});
    enter("txtInp_E", 1, "1200");
    enter("txtInp_E", 2, "162.5");
    click("cmdCalc");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub cBeaBa_2");
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    // Choosing the mode then calculates series 60, 62 and 63, not 68 and 69.
    click("optTyp", 1);
    click("cmdCalc");
    EXPECT_TRUE(has("60 系"));
    EXPECT_EQ(fw::nCALC, 1);
}

TEST_F(DuoSizer, DeletingALoadRecalculates) {
    menu(2);
    click("optCut", 1);
    EXPECT_EQ(nFuka, 2);
    EXPECT_FLOAT_EQ(fw::E_(1, 1), 400);
    EXPECT_FLOAT_EQ(fw::E_(2, 1), 300);
    EXPECT_FLOAT_EQ(fw::E_(3, 1), 0);
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_FALSE(ctl("optCut", 3).visible());
}

// Entries refused or asked about: the message, no crash, the page and the
// load list as they were.
struct BadInput {
    const char* what;
    const char* box;  // txtInp or txtInp_E
    int index;
    const char* text;
    int answer;  // answer of the box (1 OK, 2 Cancel)
    const char* title;
};
// A failing case is named by what it enters.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.what; }
class DuoSizerBadInput : public DuoSizer, public ::testing::WithParamInterface<BadInput> {};

TEST_P(DuoSizerBadInput, RefusedWithItsMessage) {
    const BadInput& in = GetParam();
    menu(2);
    // Loads are entered after 負荷追加 opens the entry.
    if (std::string(in.box) == "txtInp_E") click("cmdAdd");
    const std::size_t drawn = drawnCount();
    const std::string shown = ctl(in.box, in.index).text();
    const int loads = nFuka;
    const int calculations = fw::nCALC;
    services().answers.push_back(in.answer);
    enter(in.box, in.index, in.text);
    ASSERT_FALSE(services().boxes.empty()) << in.what;
    EXPECT_EQ(services().boxes.back().title, in.title) << in.what;
    EXPECT_EQ(nFuka, loads) << in.what;
    EXPECT_EQ(fw::nCALC, calculations) << in.what;
    EXPECT_EQ(drawnCount(), drawn) << in.what;
    EXPECT_FLOAT_EQ(fw::E_(1, 1), 500) << in.what;
    // An input row shows again the value the page was calculated with.
    if (std::string(in.box) == "txtInp") {
        EXPECT_EQ(ctl(in.box, in.index).text(), shown) << in.what;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entries, DuoSizerBadInput, ::testing::Values(
    BadInput{"no mounting distance",   "txtInp",   1, "0",      1, "Sub Inp_NG"},
    BadInput{"negative distance",      "txtInp",   1, "-5",     1, "Sub Inp_NG"},
    BadInput{"no number",              "txtInp",   1, "abc",    1, "Sub Inp_NG"},
    BadInput{"short distance, Cancel", "txtInp",   1, "5",      2, "txtInp_KeyPress"},
    BadInput{"negative bore",          "txtInp",   2, "-1",     1, "Sub Inp_NG"},
    BadInput{"large bore, Cancel",     "txtInp",   3, "150",    2, "txtInp_KeyPress"},
    BadInput{"large axial, Cancel",    "txtInp",   4, "20000",  2, "txtInp_KeyPress"},
    BadInput{"speed 0",                "txtInp",   5, "0",      1, "Sub Inp_NG"},
    BadInput{"life 0",                 "txtInp",   6, "0",      1, "Sub Inp_NG"},
    BadInput{"life beyond 60000",      "txtInp",   6, "70000",  1, "Sub Inp_NG"},
    BadInput{"load 0",                 "txtInp_E", 1, "0",      1, "Sub Inp_NG"},
    BadInput{"no load typed",          "txtInp_E", 1, "",       1, "Sub Inp_NG"},
    BadInput{"large load, Cancel",     "txtInp_E", 1, "-20000", 2, "txtInp_KeyPress"}
));
// clang-format on

TEST_F(DuoSizer, LoadsThatCancelAreRefused) {
    menu(1);
    click("optTyp", 1);
    click("optShokku", 1);
    click("optEf1", 1);
    click("optEfo", 2);
    rows({"", "", "", "", "", ""});
    enter("txtInp_E", 1, "500");
    enter("txtInp_E", 2, "100");
    enter("txtInp_E", 1, "-500");
    enter("txtInp_E", 2, "300");
    EXPECT_EQ(nFuka, 2);
    click("cmdCalc");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Calc");
    EXPECT_FALSE(has("60 系"));
    EXPECT_EQ(nFuka, 2);
    EXPECT_TRUE(ctl("cmdAdd").visible());
    // Another load gives a resultant again: the calculation follows.
    click("cmdAdd");
    enter("txtInp_E", 1, "1000");
    enter("txtInp_E", 2, "200");
    EXPECT_EQ(nFuka, 3);
    click("cmdCalc");
    EXPECT_TRUE(has("60 系"));
    EXPECT_EQ(services().boxes.size(), 1u);
}

TEST_F(DuoSizer, StartsWithoutAProgramDate) {
    EXPECT_EQ(fw::variant().date, fw::DateSource::None);
    EXPECT_EQ(fw::Pro_Date, "");
    EXPECT_EQ(Form1.caption().rfind("  R.Kasumi     groove_duo_sizer の Form1", 0), 0u) << Form1.caption();
}

TEST_F(DuoSizer, UnknownGuideKeyIsReported) {
    Sousa("nothing");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "nothing の 文字が ない");
    EXPECT_EQ(services().boxes[0].title, "Sub Sousa");
}

}  // namespace
