// The load editor of the section windows: choosing a kind, entering and
// checking the fields, appending, listing and deleting loads, and the loads
// on the sketch, on a small window of its controls.
#include "section_selection/load_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace load_editor_test {
namespace {

namespace names = section_selection::names;
using section_selection::BeamKind;
using section_selection::LoadEditor;

// Passed to the page as its designer, so each test starts from a fresh window. The search button
// starts hidden so that a test can see a completed load make it visible.
void designWindow(pm::Page& p) {
    fw::addFrameworkControls(p);
    for (int i = 1; i <= 3; ++i) {
        p.add(pm::ControlKind::TextBox, names::txmInp, i).setText("長さ" + std::to_string(i));
        p.add(pm::ControlKind::TextBox, names::txtInp, i).move(20 * i, 16, 15, 5);
    }
    p.add(pm::ControlKind::CommandButton, names::cmdCalc).setVisible(false);
    section_selection::addLoadEditorControls(p);
}

// One row of fw::E_, columns 0 to 3 in this order. The comparison is exact, so an expected
// fraction has to be written as the float that is stored, such as .1f.
struct Load {
    float kind, magnitude, position, range;
    bool operator==(const Load&) const = default;
};

// Lets a failed comparison print the rows as numbers. It has to stand in the namespace of Load,
// where the test library finds it by the argument's type.
std::ostream& operator<<(std::ostream& os, const Load& l) {
    return os << "{" << l.kind << ", " << l.magnitude << ", " << l.position << ", " << l.range << "}";
}

class LoadEditorTest : public ::testing::Test {
protected:
    void SetUp() override { start(BeamKind::TwoSupports); }

    // SetUp runs this for two supports. A cantilever test calls it again, which destroys the first
    // editor and wires a new one to the same page. The callbacks only record or count, so a test
    // can tell how often the window was asked to redraw or move on. familyCheck sets the two clamp
    // rules to opposite values: either a point load at the clamp is refused, or one behind it is
    // asked about.
    void start(BeamKind beam, bool familyCheck = false) {
        editor = std::make_unique<LoadEditor>(section_selection::LoadEditorWindow{
            .form = &page,
            .beam = beam,
            .sousa = [this](const std::string& key) { guidance.push_back(key); },
            .sketch =
                [this] {
                    ++sketches;
                    fw::Cls_Use_Cut();
                },
            .nextInput = [this] { ++nextInputs; },
            .refusePointLoadAtClamp = !familyCheck,
            .askBehindClamp = familyCheck,
        });
        fw::PubObj = &page;
        fw::MainForm = &page;
        fw::nInp_E = 3;
        page.show();
        editor->wire();
    }

    // Lengths 1000, 2000 and 500 as the window keeps them.
    void enterLengths(const char* left = "1000", const char* span = "2000", const char* right = "500") {
        ctl(names::txtInp, 1).setText(left);
        ctl(names::txtInp, 2).setText(span);
        ctl(names::txtInp, 3).setText(right);
        // Setting the texts presses no Enter, so the beam lengths are stored here by hand. With
        // the defaults the supports stand at 1000 and 1000 + 2000 = 3000 and the beam ends at
        // 3500. The refusals and questions tested below are worked out from these three positions.
        beam_si::U12 = fw::CSng(fw::Val(left));
        beam_si::U24 = fw::CSng(fw::Val(span));
        beam_si::U45 = fw::CSng(fw::Val(right));
        beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }

    void kind(int k) { pm::user::click(ctl(names::optTyp, k)); }
    // The value is taken on Enter, not while typing. An empty text still presses Enter, which the
    // guidance tests use to have the editor fill in its own values.
    void enter(int j, const std::string& text) {
        pm::Control& box = ctl(names::txtInp_E, j);
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
    // One whole load through the editor.
    void add(int k, const std::string& magnitude, const std::string& position, const std::string& range = "") {
        // The kind comes first because choosing it clears the magnitude box. Only a distributed
        // load has a range, so for the other kinds the Enter in the position box already completes
        // the load.
        kind(k);
        enter(1, magnitude);
        enter(2, position);
        if (k == 2) enter(3, range);
    }

    // Reads rows 1 to Ei_MAX only. Whatever stands in row 0 or behind the last load is not seen
    // here, so the deletion tests look at the vacated row themselves.
    std::vector<Load> loads() const {
        std::vector<Load> out;
        for (int i = 1; i <= fw::Ei_MAX; ++i) out.push_back({fw::E_(i, 0), fw::E_(i, 1), fw::E_(i, 2), fw::E_(i, 3)});
        return out;
    }

    // The cast holds only while the headless services are the ones installed.
    svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
    // Holds every prompt since the boxes were last cleared, so one comparison checks both the
    // wording and the number of messages.
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const svc::ShownBox& b : services().boxes) out.push_back(b.prompt);
        return out;
    }

    // Declared before the editor, which keeps a pointer to it: members are destroyed in reverse
    // order, so the page outlives the editor.
    pm::Page page{"Form1", designWindow};
    std::unique_ptr<LoadEditor> editor;
    std::vector<std::string> guidance;
    int sketches = 0, nextInputs = 0;
};

// The ending shared by the refusals of a value. The questions that can be answered with OK or
// Cancel end differently.
const std::string kRetry = "\r\r適正値を入力して下さい";

TEST_F(LoadEditorTest, AKindBeforeTheSpanAsksForTheBeamAndChoosesNothing) {
    // Only the left overhang is filled and the span stays empty. The click must then be undone
    // completely: no option stays set, Load_Typ stays 0 and the range box stays hidden.
    ctl(names::txtInp, 1).setText("1000");
    kind(2);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "梁の寸法 を 入力して下さい");
    EXPECT_EQ(services().boxes[0].title, "optTyp_Click");
    EXPECT_EQ(services().boxes[0].style, svc::kOkOnly);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(ctl(names::optTyp, k).value(), 0);
    EXPECT_EQ(page.focus(), &ctl(names::txtInp, 1));
    EXPECT_EQ(section_selection::Load_Typ, 0);
    EXPECT_FALSE(ctl(names::txtInp_E, 3).visible());
}

TEST_F(LoadEditorTest, EachKindSetsItsCaptionsFieldsAndNotes) {
    enterLengths();
    struct Case {
        int kind;
        const char *magnitude, *position;
        bool range, momentNote;
    };
    // The range box belongs to kind 2 alone and the note to kind 3 alone. Running the kinds in
    // turn on one page also shows that the range box of kind 2 is hidden again by kind 3.
    const Case cases[] = {
        {1, "負荷 N", "負荷位置", false, false},
        {2, "負荷 N/m", "負荷始め位置", true, false},
        {3, "負荷 N*m", "負荷位置", false, true},
    };
    for (const Case& c : cases) {
        // A leftover value, so that the empty box checked below proves that choosing a kind clears
        // it.
        ctl(names::txtInp_E, 1).setText("12");
        kind(c.kind);
        EXPECT_EQ(section_selection::Load_Typ, c.kind);
        EXPECT_EQ(ctl(names::txmInp_E, 1).text(), c.magnitude) << c.kind;
        EXPECT_EQ(ctl(names::txmInp_E, 2).text(), c.position) << c.kind;
        EXPECT_EQ(ctl(names::txtInp_E, 3).visible(), c.range) << c.kind;
        EXPECT_EQ(ctl(names::txmInp_E, 3).visible(), c.range) << c.kind;
        EXPECT_EQ(ctl(names::lblRem, 1).visible(), c.momentNote) << c.kind;
        EXPECT_EQ(ctl(names::txtInp_E, 1).text(), "") << c.kind;
        EXPECT_EQ(page.focus(), &ctl(names::txtInp_E, 1)) << c.kind;
    }
    EXPECT_TRUE(services().boxes.empty());
}

TEST_F(LoadEditorTest, ACompleteLoadIsAppendedListedAndTheFieldsCleared) {
    enterLengths();
    kind(1);
    enter(1, "5000");
    EXPECT_EQ(page.focus(), &ctl(names::txtInp_E, 2));
    // The magnitude alone stores nothing; the row is written when the last field the kind needs is
    // entered.
    EXPECT_EQ(fw::Ei_MAX, 0);
    enter(2, "1500");
    EXPECT_EQ(loads(), (std::vector<Load>{{1, 5000, 1500, 0}}));
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(ctl(names::txtInp_E, j).text(), "") << j;
    EXPECT_TRUE(ctl(names::cmdCalc).visible());
    EXPECT_EQ(page.focus(), &ctl(names::txtInp_E, 1));
    EXPECT_EQ(sketches, 1);
    EXPECT_TRUE(page_queries::hasTextContaining(page, "集中 負荷"));
    EXPECT_TRUE(page_queries::hasTextContaining(page, "5000"));
    EXPECT_TRUE(page_queries::hasTextContaining(page, "1500"));
    EXPECT_TRUE(ctl(names::lblCut).visible());
    EXPECT_TRUE(ctl(names::optCut, 1).visible());
    // The delete option has to stand level with the printed row it deletes, so its top is compared
    // with the row position kept by the table printer.
    EXPECT_DOUBLE_EQ(ctl(names::optCut, 1).top(), fw::Row_Y(1));
    EXPECT_FALSE(ctl(names::optCut, 2).visible());
    EXPECT_TRUE(services().boxes.empty());
    // With a load listed, the magnitude box guides to the search.
    pm::user::click(ctl(names::txtInp_E, 2));
    // The focus already stands in the magnitude box, so it has to leave before a click there can
    // count as entering it again.
    pm::user::click(ctl(names::txtInp_E, 1));
    // Five moves of the focus give five keys: the kind chosen, the first Enter, the return after
    // the append, and the two clicks. The last visit to the magnitude box gives "End_Input" where
    // the earlier ones gave "Inp_E 1".
    EXPECT_EQ(guidance, (std::vector<std::string>{"Inp_E 1", "Inp_E 2", "Inp_E 1", "Inp_E 2", "End_Input"}));
}

// The fields may be filled in any order. With the start and the range entered but no magnitude,
// both Enters lead back to box 1 and no row is stored; 1000 typed there completes the load at
// once.
TEST_F(LoadEditorTest, AnIncompleteLoadAsksForItsFirstEmptyField) {
    enterLengths();
    kind(2);
    enter(2, "300");  // the start first
    EXPECT_EQ(page.focus(), &ctl(names::txtInp_E, 1));
    enter(3, "800");
    EXPECT_EQ(page.focus(), &ctl(names::txtInp_E, 1));
    EXPECT_EQ(fw::Ei_MAX, 0);
    enter(1, "1000");
    EXPECT_EQ(loads(), (std::vector<Load>{{2, 1000, 300, 800}}));
}

TEST_F(LoadEditorTest, ZeroMagnitudeAndAConcentratedLoadOnASupportAreRefused) {
    enterLengths();
    struct Case {
        int kind;
        const char *magnitude, *position;
        int loadsAfter;
        std::string prompt;
    };
    // The supports stand at 1000 and 3000. Only a concentrated load is refused there: a moment at
    // 1000 and a distributed load starting at 3000 are both stored. An empty position marks the
    // case that is already refused at its magnitude.
    const Case cases[] = {
        {1, "0", "", 0, "負荷 N = 0 です" + kRetry},
        {1, "500", "1000", 0, "負荷位置 が 左支点 です" + kRetry},
        {1, "500", "3000", 0, "負荷位置 が 右支点 です" + kRetry},
        {3, "200", "1000", 1, ""},
        {2, "100", "3000", 1, ""},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that loadsAfter counts this case's load alone.
        fw::Ei_MAX = 0;
        services().boxes.clear();
        kind(c.kind);
        enter(1, c.magnitude);
        if (*c.position) enter(2, c.position);
        // The load then covers 3000 to 3100, which is short of the end at 3500, so no question
        // about the range can mix into the result.
        if (c.kind == 2) enter(3, "100");
        EXPECT_EQ(fw::Ei_MAX, c.loadsAfter) << c.kind << " at " << c.position;
        if (c.prompt.empty()) {
            EXPECT_TRUE(services().boxes.empty()) << c.kind << " at " << c.position;
            continue;
        }
        ASSERT_EQ(services().boxes.size(), 1u) << c.kind << " at " << c.position;
        EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
        EXPECT_EQ(services().boxes[0].prompt, c.prompt);
        // The focus goes to the box whose value was refused: the magnitude for 0 N, the position
        // for a load on a support.
        EXPECT_EQ(page.focus(), &ctl(names::txtInp_E, *c.position ? 2 : 1));
    }
}

TEST_F(LoadEditorTest, ARangeBelowATenthOfAMillimetreIsRefusedWhereverTheLoadIsCompleted) {
    enterLengths();
    struct Case {
        const char* range;
        std::string prompt;
        bool completeFromMagnitude;  // a zero range leaves the load incomplete
    };
    const Case cases[] = {
        {"0", "負荷範囲 = 0 です" + kRetry, false},
        {"-5", "負荷範囲 =  -5  です" + kRetry, true},
        {".05", "負荷範囲 =  .05  です" + kRetry, true},
    };
    for (const Case& c : cases) {
        fw::Ei_MAX = 0;
        services().boxes.clear();
        add(2, "1000", "300", c.range);
        EXPECT_EQ(fw::Ei_MAX, 0) << c.range;
        EXPECT_EQ(prompts(), std::vector<std::string>{c.prompt}) << c.range;
        EXPECT_EQ(page.focus(), &ctl(names::txtInp_E, 3)) << c.range;
        // Enter in the magnitude box finds the load complete; the range
        // standing in its box is refused again.
        pm::user::key(ctl(names::txtInp_E, 1), pm::kKeyEnter);
        EXPECT_EQ(fw::Ei_MAX, 0) << c.range;
        // The first box comes from Enter in the range box. For -5 and .05 the Enter in the
        // magnitude box runs the check again and adds a second; for 0 it adds none.
        EXPECT_EQ(services().boxes.size(), c.completeFromMagnitude ? 2u : 1u) << c.range;
    }
    // Exactly a tenth is the smallest range accepted. Choosing the kind again inside add starts
    // the load afresh after the refusals above.
    add(2, "1000", "300", ".1");
    EXPECT_EQ(loads(), (std::vector<Load>{{2, 1000, 300, .1f}}));
}

TEST_F(LoadEditorTest, UnusualValuesAreAskedAboutAndCancelKeepsTheFocusInTheBox) {
    enterLengths();
    struct Case {
        int kind;
        std::vector<std::pair<int, const char*>> before;
        int field;
        const char* text;
        std::string question;
    };
    // The magnitude is asked about when it is large in either direction or very small. A position
    // is asked about before 0 or beyond 3500. The last case has a start within the beam, but 3000
    // + 600 = 3600 passes its end.
    const Case cases[] = {
        {1, {}, 1, "200000", "負荷 N = 200000 でも  OK ?"},
        {1, {}, 1, "-200000", "負荷 N = -200000 でも  OK ?"},
        {1, {}, 1, ".005", "負荷 N = .005 でも  OK ?"},
        {1, {{1, "100"}}, 2, "-100", "負荷位置 = -100 でも  OK ?"},
        {3, {{1, "100"}}, 2, "3600", "負荷位置 = 3600 でも  OK ?"},
        {2, {{1, "100"}, {2, "3000"}}, 3, "600", "負荷範囲 = 600 でも  OK ?"},
    };
    for (const Case& c : cases) {
        for (int answer : {svc::kAnswerCancel, svc::kAnswerOk}) {
            fw::Ei_MAX = 0;
            kind(c.kind);
            for (const auto& [j, text] : c.before) enter(j, text);
            // Cleared after the preparing fields, so that only the box raised by the field under
            // test is counted.
            services().boxes.clear();
            // The answer is queued before the Enter, because the box is raised and answered while
            // that key is being handled.
            services().answers.push_back(answer);
            enter(c.field, c.text);
            ASSERT_EQ(services().boxes.size(), 1u) << c.question;
            EXPECT_EQ(services().boxes[0].prompt, c.question);
            EXPECT_EQ(services().boxes[0].title, "txtInp_KeyPress");
            const bool ok = answer == svc::kAnswerOk;
            // OK takes the value: the load is complete once its last field is.
            EXPECT_EQ(fw::Ei_MAX, ok && c.field > 1 ? 1 : 0) << c.question;
            // Cancel leaves the focus in the box for another value. OK moves it on: to the next
            // field, or back to the magnitude once the load is stored.
            EXPECT_EQ(page.focus() == &ctl(names::txtInp_E, c.field), !ok) << c.question;
        }
    }
}

TEST_F(LoadEditorTest, ALoadWithoutAKindIsRefused) {
    enterLengths();
    // No kind is chosen first. The value is refused with a message but stays in its box, and no
    // row is stored.
    enter(1, "500");
    ASSERT_EQ(prompts(), std::vector<std::string>{"負荷 ﾀｲﾌﾟ を 指定して下さい"});
    EXPECT_EQ(fw::Ei_MAX, 0);
    EXPECT_EQ(ctl(names::txtInp_E, 1).text(), "500");
}

TEST_F(LoadEditorTest, AThirtyFirstLoadIsRefusedAndTheThirtyStay) {
    enterLengths();
    // The positions run from 10 to 300, all on the left overhang before the support at 1000, and
    // the magnitudes from 100 to 3000. None of them raises a refusal or a question, so the first
    // box to appear is the one about the limit.
    for (int i = 1; i <= section_selection::kMaxLoads; ++i) add(1, std::to_string(100 * i), std::to_string(10 * i));
    ASSERT_EQ(fw::Ei_MAX, 30);
    EXPECT_TRUE(services().boxes.empty());
    const std::vector<Load> before = loads();
    add(3, "200", "600");
    EXPECT_EQ(fw::Ei_MAX, 30);
    // The whole list is compared, not just the count, since a refused load must not overwrite or
    // reorder the thirty rows either.
    EXPECT_EQ(loads(), before);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "負荷 は 30 個 まで です\r\r追加できません");
    // The refused load stays in its boxes to be seen.
    EXPECT_EQ(ctl(names::txtInp_E, 1).text(), "200");
}

// Thirty loads take three pages of ten rows; the page options reach the
// last, whose delete options are those of its own rows.
TEST_F(LoadEditorTest, ALongListIsTurnedPageByPageToItsLastRow) {
    enterLengths();
    for (int i = 1; i <= section_selection::kMaxLoads; ++i) add(1, std::to_string(100 * i), std::to_string(10 * i));
    EXPECT_TRUE(ctl("fraPrint").visible());
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  1 /3 ﾍﾟ-ｼﾞ");
    EXPECT_TRUE(ctl(names::optCut, 10).visible());
    EXPECT_FALSE(ctl(names::optCut, 11).visible());
    // Two turns lead from page 1 to page 3. There the option to turn further is hidden, as no page
    // follows.
    for (int turn = 1; turn <= 2; ++turn) pm::user::click(ctl("optPrint", 2));
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  3 /3 ﾍﾟ-ｼﾞ");
    EXPECT_FALSE(ctl("optPrint", 2).visible());
    EXPECT_FALSE(ctl(names::optCut, 20).visible());
    EXPECT_TRUE(ctl(names::optCut, 21).visible());
    EXPECT_TRUE(ctl(names::optCut, 30).visible());
    // The top row of the last page deleted: the page keeps its place.
    pm::user::click(ctl(names::optCut, 21));
    // The 29 loads left still need three pages, the last holding rows 21 to 29. The list therefore
    // stays on page 3 instead of going back to the first, and option 30 goes away with its row.
    EXPECT_EQ(fw::Ei_MAX, 29);
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  3 /3 ﾍﾟ-ｼﾞ");
    EXPECT_TRUE(ctl(names::optCut, 29).visible());
    EXPECT_FALSE(ctl(names::optCut, 30).visible());
}

TEST_F(LoadEditorTest, GuidanceModeWritesTheDemonstrationValues) {
    enterLengths();
    fw::AN_Mode = -1;
    add(1, "", "");
    add(2, "", "", "");
    // The point load lands at 2000, which is mid-span (1000 + 2000 / 2), and the distributed load
    // covers the whole beam from 0 to 1000 + 2000 + 500 = 3500.
    EXPECT_EQ(loads(), (std::vector<Load>{{1, 9800, 2000, 0}, {2, 9800, 0, 3500}}));
}

TEST_F(LoadEditorTest, TheListIsSortedByKindWithRulesAndColours) {
    enterLengths();
    add(3, "200", "1800");
    add(1, "5000", "500");
    add(2, "1000", "300", "2500");
    add(1, "7000", "2500");
    // The rows come out in order of kind, whatever the order of entry. The two concentrated loads
    // were entered in order of position, so this list does not tell which of the two orders
    // decides within a kind.
    EXPECT_EQ(loads(),
              (std::vector<Load>{{1, 5000, 500, 0}, {1, 7000, 2500, 0}, {2, 1000, 300, 2500}, {3, 200, 1800, 0}}));
    const auto* distributed = page_queries::textNamed(page, "分布 負荷");
    const auto* moment = page_queries::textNamed(page, "ﾓ-ﾒﾝﾄ負荷");
    ASSERT_NE(distributed, nullptr);
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(distributed->colour, 0xFFu);
    EXPECT_EQ(moment->colour, 0xFF0000u);
    EXPECT_EQ(page_queries::textNamed(page, "集中 負荷")->colour, 0u);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(ctl(names::optCut, i).visible()) << i;
    EXPECT_FALSE(ctl(names::optCut, 5).visible());
}

TEST_F(LoadEditorTest, DeletingAMiddleRowMovesTheLaterRowsUp) {
    enterLengths();
    add(1, "100", "100");
    add(1, "200", "200");
    add(1, "300", "300");
    add(1, "400", "400");
    // Texts are placed in the rows by hand to show that a deletion moves them up together with the
    // numbers.
    fw::E_Txt(2, 1) = "two";
    fw::E_Txt(3, 1) = "three";
    fw::E_Txt(4, 1) = "four";
    // Each added load has already redrawn the sketch, so the deletion is measured as one more than
    // this count.
    const int sketchesBefore = sketches;
    pm::user::click(ctl(names::optCut, 2));
    EXPECT_EQ(loads(), (std::vector<Load>{{1, 100, 100, 0}, {1, 300, 300, 0}, {1, 400, 400, 0}}));
    EXPECT_EQ(fw::E_Txt(2, 1), "three");
    EXPECT_EQ(fw::E_Txt(3, 1), "four");
    // The vacated row 4 must be cleared in the load table and in the output table alike, or old
    // values would remain behind the end of the list.
    for (int j = 0; j <= 3; ++j) {
        EXPECT_EQ(fw::E_(4, j), 0) << j;
        EXPECT_EQ(fw::E_Txt(4, j), "") << j;
        EXPECT_EQ(fw::O_(4, j), 0) << j;
        EXPECT_EQ(fw::O_Txt(4, j), "") << j;
    }
    EXPECT_EQ(sketches, sketchesBefore + 1);
    EXPECT_EQ(nextInputs, 1);
    EXPECT_FALSE(ctl(names::optCut, 4).visible());
    // The load that was row 3 now stands at option 2. The option has to be unset, or that load
    // would look chosen for deletion.
    EXPECT_EQ(ctl(names::optCut, 2).value(), 0);
}

TEST_F(LoadEditorTest, DeletingTheLastRowOnlyClearsIt) {
    enterLengths();
    add(1, "100", "100");
    add(2, "200", "200", "50");
    // No row follows this one, so nothing moves up. Deleting the remaining load afterwards empties
    // the list and hides the delete label with it.
    pm::user::click(ctl(names::optCut, 2));
    EXPECT_EQ(loads(), (std::vector<Load>{{1, 100, 100, 0}}));
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(fw::E_(2, j), 0) << j;
    EXPECT_EQ(nextInputs, 1);
    pm::user::click(ctl(names::optCut, 1));
    EXPECT_EQ(fw::Ei_MAX, 0);
    EXPECT_EQ(nextInputs, 2);
    EXPECT_FALSE(ctl(names::lblCut).visible());
}

TEST_F(LoadEditorTest, ADeleteOutsideTheListChangesNothing) {
    fw::Ei_MAX = 2;
    fw::E_(1, 1) = 5;
    fw::E_(2, 1) = 6;
    // With two loads listed, 0 and -1 lie below the list and 3 just behind it. The handler is
    // called directly because a click could not supply such a row. Both callbacks count, so their
    // sum of 0 shows that neither ran.
    for (int i : {0, 3, -1})
        section_selection::optCut_Click(
            i, [this] { ++sketches; }, [this] { ++nextInputs; });
    EXPECT_EQ(fw::Ei_MAX, 2);
    EXPECT_EQ(fw::E_(2, 1), 6);
    EXPECT_EQ(sketches + nextInputs, 0);
}

TEST_F(LoadEditorTest, TheCantileverRefusesAConcentratedLoadAtTheWallAndAsksBeyondTheFreeEnd) {
    start(BeamKind::Cantilever);
    ctl(names::txtInp, 1).setText("1000");
    // The cantilever runs from its wall at 0 to its free end at U45, so 1000 is the limit the
    // positions below are judged against.
    beam_si::U45 = 1000;
    add(1, "500", "0");
    EXPECT_EQ(prompts(), std::vector<std::string>{"負荷位置 = 0 です" + kRetry});
    services().boxes.clear();
    // The wall refuses only a concentrated load: a moment there is stored. With askBehindClamp
    // off, the load at -100 is stored without a question.
    add(3, "200", "0");
    add(1, "500", "-100");
    EXPECT_TRUE(services().boxes.empty());
    // No answer is queued for this question, yet the list checked below holds the load: an
    // unanswered box counts as OK here.
    add(1, "500", "1200");
    EXPECT_EQ(prompts(), std::vector<std::string>{"負荷位置 = 1200 でも  OK ?"});
    EXPECT_EQ(loads(), (std::vector<Load>{{1, 500, -100, 0}, {1, 500, 1200, 0}, {3, 200, 0, 0}}));
    fw::AN_Mode = -1;
    add(2, "", "", "");
    // The list is sorted by kind, so the distributed load lands at index 2, behind the two
    // concentrated loads and before the moment. Its range is the whole length of 1000.
    EXPECT_EQ(loads()[2], (Load{2, 9800, 0, 1000}));
}

// The family check's cantilever: the wall takes a load at the clamp, and a
// position behind the clamp is asked about as one beyond the free end.
TEST_F(LoadEditorTest, TheFamilyCheckTakesALoadAtTheWallAndAsksBehindIt) {
    // The second argument turns off the refusal at the clamp and turns on the question behind it,
    // so the same two positions now behave the other way round.
    start(BeamKind::Cantilever, true);
    ctl(names::txtInp, 1).setText("1000");
    beam_si::U45 = 1000;
    add(1, "500", "0");
    EXPECT_TRUE(services().boxes.empty());
    // Cancel keeps the load at -100 out of the list, so that only the load at the wall remains.
    services().answers.push_back(svc::kAnswerCancel);
    add(1, "300", "-100");
    EXPECT_EQ(prompts(), std::vector<std::string>{"負荷位置 = -100 でも  OK ?"});
    EXPECT_EQ(loads(), (std::vector<Load>{{1, 500, 0, 0}}));
}

TEST_F(LoadEditorTest, TheSketchDrawsTheLargestLoadOfEachKindSixLongAndTiesOuterLoadsToTheEnds) {
    beam_si::U15 = 4000;
    fw::Ei_MAX = 3;
    // The beam of 4000 is drawn 80 long from x 20, which is .02 per mm. The load at -400 comes to
    // 20 - 8 = 12; the distributed one starts at 20 + 76 = 96 and ends at 20 + 88 = 108.
    const float rows[][4] = {{1, 5000, -400, 0}, {1, 2500, 2000, 0}, {2, 1000, 3800, 600}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j) fw::E_(i, j) = rows[i - 1][j];
    section_selection::drawSketchLoads(4000, 100);
    // Page y of the beam line: 184 - 150.
    EXPECT_EQ(page_queries::linesBetween(page, 12, 34, 20, 34).size(), 1u);
    // The distributed load starts at x 96 and runs to 108, past the end.
    EXPECT_EQ(page_queries::linesBetween(page, 100, 34, 108, 34).size(), 1u);
    const auto boxes = page_queries::drawn(page, pm::Primitive::Kind::Line);
    EXPECT_FALSE(boxes.empty());
    // Nothing is drawn for a beam without length.
    page.cls();
    section_selection::drawSketchLoads(0, 100);
    EXPECT_TRUE(page.displayList().empty());
}

// Another list drawn at another place: a shaft's load plane 60 mm long
// from x 30 on line 155.
TEST_F(LoadEditorTest, TheSketchDrawsAnyLoadListAtAnyPlace) {
    fw::Table2<float> plane("plane", 30, 5);
    plane(1, 0) = 1;
    plane(1, 1) = 800;
    plane(1, 2) = -200;
    // The window's own list is empty, so whatever is drawn must come from the table and count
    // handed over in the layout.
    fw::Ei_MAX = 0;
    // The scale is 60 / 1200 = .05, so the load at -200 lies 10 to the left of x 30, at x 20.
    section_selection::drawSketchLoads(1200, 90,
                                       {.loads = &plane, .count = 1, .leftEnd = 30, .drawnLength = 60, .beamY = 155});
    // The load 10 mm before the left end, tied to it on page y 184 - 155.
    EXPECT_EQ(page_queries::linesBetween(page, 20, 29, 30, 29).size(), 1u);
}

// The depth a caller keeps its texts below: the lowest line the sketch
// draws under the beam, for an upward point load (full size and one at the
// head's length), an upward band, a moment and a downward load alone.
TEST_F(LoadEditorTest, TheSketchDepthIsHowFarItsDrawingReachesBelowTheBeam) {
    struct Case {
        const char* what;
        std::vector<std::array<float, 4>> rows;
        float depth;
    };
    // Only what hangs below the beam counts, so a downward load gives 0. In the second case -10
    // against 800 would scale to 6 * 10 / 800 = .075, but the arrow keeps the length of its head
    // and the depth stays 1.5.
    const Case cases[] = {
        {"upward point load", {{1, -800, 300, 0}, {1, 400, 600, 0}}, 6.5f},
        {"small upward point load keeps its head", {{1, 800, 300, 0}, {1, -10, 600, 0}}, 1.5f},
        {"upward band", {{2, -50, 100, 300}}, 6.5f},
        {"moment", {{3, 100, 500, 0}}, 5},
        {"downward point load", {{1, 800, 300, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::Table2<float> plane("plane", 30, 5);
        // Loads stand in the table from row 1, so the index of the case's list is shifted by one.
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            for (int j = 0; j < 4; ++j) plane(static_cast<int>(i) + 1, j) = c.rows[i][static_cast<std::size_t>(j)];
        const section_selection::SketchLoads layout{
            .loads = &plane, .count = static_cast<int>(c.rows.size()), .leftEnd = 30, .drawnLength = 60, .beamY = 155};
        const float depth = section_selection::sketchLoadsDepth(1200, layout);
        EXPECT_NEAR(depth, c.depth, 1e-4);
        // The page is cleared for each case, or a deeper line from the case before would be
        // measured again.
        page.cls();
        section_selection::drawSketchLoads(1200, 90, layout);
        // Page y of the beam line: 184 - 155 = 29.
        double lowest = 29;
        // Page y grows downwards, so the largest y is the lowest point. The search starts at the
        // beam line itself, which makes the depth 0 when everything is drawn above it.
        for (const pm::Primitive& l : page_queries::drawn(page, pm::Primitive::Kind::Line))
            lowest = std::max({lowest, l.y1, l.y2});
        EXPECT_NEAR(lowest - 29, depth, 0.01);
    }
}

}  // namespace
}  // namespace load_editor_test
