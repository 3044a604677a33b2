// The search, the result list in its two orders, the adoption of a row and
// what a new search does to it, on the sample beam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "span_member_picker.h"
#include "window_test.h"

namespace {

using span_member_picker::Form1;

// Adds the sample beam and a colour lookup. An adopted row is recognised by its size text being
// printed in red.
class ResultsTest : public WindowTest {
protected:
    void sample() { menu(2); }

    // The colour the size text of result row i is printed in.
    pm::Colour sizeColour(int i) {
        const pm::Primitive* text = page_queries::textNamed(Form1, fw::R_Txt(i, 1));
        EXPECT_NE(text, nullptr) << fw::R_Txt(i, 1);
        // The expectation above does not end the function, so a missing text needs this way out;
        // it has already failed the test.
        return text ? text->colour : 0;
    }
};

constexpr pm::Colour kRed = 0xFF;

TEST_F(ResultsTest, TheSampleListsByMaterialAndAdoptsRowThree) {
    sample();
    // The sample stores its values directly, so no question or refusal may appear.
    EXPECT_TRUE(services().boxes.empty());
    ASSERT_EQ(fw::Ei_MAX, 5);
    // The load list, sorted by kind.
    const float kinds[] = {1, 1, 2, 2, 3};
    const float magnitudes[] = {5000, 10000, 1000, 2000, 200};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(fw::E_(i, 0), kinds[i - 1]) << i;
        EXPECT_EQ(fw::E_(i, 1), magnitudes[i - 1]) << i;
    }
    // Row 3 is read below, so a shorter list must stop the test here.
    ASSERT_GE(fw::Ri_MAX, 3);
    for (int i = 2; i <= fw::Ri_MAX; ++i) EXPECT_LE(fw::R_(i - 1, 0), fw::R_(i, 0)) << i;
    EXPECT_EQ(ctl("lblRes", 1).text(), "材質順に表示");
    // The button of the order already shown is disabled, the other can be clicked.
    EXPECT_FALSE(ctl("cmdPrint", 1).enabled());
    EXPECT_TRUE(ctl("cmdPrint", 2).enabled());
    EXPECT_EQ(fw::I_Use, 3);
    EXPECT_EQ(fw::O_Txt(0, 0), fw::R_Txt(3, 1));
    EXPECT_EQ(sizeColour(3), kRed);
    EXPECT_NE(sizeColour(2), kRed);
    EXPECT_TRUE(ctl("cmdDraw").visible());
    for (int i = 1; i <= fw::Ri_MAX; ++i) EXPECT_TRUE(ctl("optUse", i).visible()) << i;
    EXPECT_FALSE(ctl("optUse", fw::Ri_MAX + 1).visible());
    EXPECT_EQ(span_member_picker::Last_Mnu, 2);
    // Every kept size carries the beam within the allowances.
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        // Columns 2 and 3 hold stress and deflection, compared with the sample's allowances of 140
        // and 4.
        EXPECT_LE(fw::R_(i, 2), 140) << fw::R_Txt(i, 1);
        EXPECT_LE(fw::R_(i, 3), 4) << fw::R_Txt(i, 1);
    }
}

// Column 0 is the material and column 6 the price. Changing the order moves the rows, so the red
// row and the drawing button must go.
TEST_F(ResultsTest, ThePriceOrderClearsTheAdoptionAndTheMaterialOrderListsEachFamilyByPrice) {
    sample();
    click("cmdPrint", 2);
    EXPECT_EQ(ctl("lblRes", 1).text(), "価格順に表示");
    EXPECT_FALSE(ctl("cmdDraw").visible());
    for (int i = 2; i <= fw::Ri_MAX; ++i) EXPECT_LE(fw::R_(i - 1, 6), fw::R_(i, 6)) << i;
    for (int i = 1; i <= fw::Ri_MAX; ++i) EXPECT_NE(sizeColour(i), kRed) << i;
    click("cmdPrint", 1);
    for (int i = 2; i <= fw::Ri_MAX; ++i) {
        EXPECT_LE(fw::R_(i - 1, 0), fw::R_(i, 0)) << i;
        // Price needs to rise only within one material; it may fall where the next material
        // begins.
        if (fw::R_(i - 1, 0) == fw::R_(i, 0)) {
            EXPECT_LE(fw::R_(i - 1, 6), fw::R_(i, 6)) << i;
        }
    }
}

// The sample's own adoption leaves these buttons visible. This later click finds Last_Mnu at 2, so
// the guidance hides them and leaves out the first part of its line.
TEST_F(ResultsTest, AnAdoptionAfterTheSampleHidesTheButtonsThatChangeTheList) {
    sample();
    click("optUse", 2);
    EXPECT_EQ(fw::I_Use, 2);
    EXPECT_EQ(sizeColour(2), kRed);
    EXPECT_NE(sizeColour(3), kRed);
    EXPECT_FALSE(ctl("cmdAdd").visible());
    EXPECT_FALSE(ctl("cmdPrint", 1).visible());
    EXPECT_EQ(guidance()[0], "指定材での 応力と撓み作図 を ｸﾘｯｸして下さい");
    EXPECT_TRUE(ctl("cmdDraw").visible());
}

// The adoption follows the size text, not the row number, because a new search may place the same
// size in another row.
TEST_F(ResultsTest, ANewSearchKeepsTheAdoptedSizeInItsNewRowOrDropsTheAdoption) {
    sample();
    // Copied before the search, which may rewrite the table it comes from.
    const std::string adopted = fw::O_Txt(0, 0);
    // A slightly lower stress allowance keeps the sample's row 3 in the list.
    row(4, "130");
    ASSERT_GT(fw::I_Use, 0);
    EXPECT_EQ(fw::R_Txt(fw::I_Use, 1), adopted);
    EXPECT_EQ(fw::O_Txt(0, 0), adopted);
    EXPECT_EQ(sizeColour(fw::I_Use), kRed);
    EXPECT_TRUE(ctl("cmdDraw").visible());
    // A much lower stress allowance needs a larger channel: nothing stays
    // adopted.
    row(4, "50");
    // Makes sure the size really left the list; otherwise the checks below would prove nothing.
    for (int i = 1; i <= fw::Ri_MAX; ++i) ASSERT_NE(fw::R_Txt(i, 1), adopted);
    EXPECT_EQ(fw::I_Use, 0);
    EXPECT_FALSE(ctl("cmdDraw").visible());
}

// Entering the allowance runs a new search. Three messages come in order: the question about the
// unusual value, the search's own message, and the notice that there is nothing to print.
TEST_F(ResultsTest, ASearchThatKeepsNoSizeLeavesNoEarlierListBehind) {
    sample();
    row(5, "0.001");
    ASSERT_EQ(services().boxes.size(), 3u) << ::testing::PrintToString(prompts());
    EXPECT_EQ(services().boxes[0].prompt, "撓み mm = .001 でも  OK ?");
    EXPECT_EQ(services().boxes[1].title, "c_katakou_15");
    EXPECT_EQ(services().boxes[2].prompt, "プリントする結果がありません");
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_EQ(fw::I_Use, 0);
    EXPECT_FALSE(ctl("cmdDraw").visible());
    EXPECT_FALSE(ctl("optUse", 1).visible());
    EXPECT_FALSE(ctl("lblUse").visible());
    // The order buttons stay and tell the same.
    click("cmdPrint", 2);
    // Looks at the newest message, since the earlier three are still recorded.
    EXPECT_EQ(services().boxes.back().prompt, "プリントする結果がありません");
}

// A further load changes the problem, so the drawing button goes while the editor opens again.
TEST_F(ResultsTest, AddingALoadAfterTheListOpensTheEditor) {
    sample();
    click("cmdAdd");
    EXPECT_FALSE(ctl("cmdAdd").visible());
    EXPECT_FALSE(ctl("cmdDraw").visible());
    EXPECT_TRUE(ctl("fraTyp").visible());
    EXPECT_TRUE(ctl("fraInp_E").visible());
    EXPECT_EQ(guidance()[0], "負荷 ﾀｲﾌﾟ を 指定して下さい");
}

}  // namespace
