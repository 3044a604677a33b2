/*
 * Tests entry into the list by driving the main window through the WindowTest helpers: typing into
 * boxes, choosing menu entries and clicking. Each test then checks both what the window shows and
 * the state behind it, namely listCount, Ei_MAX and E_, along with the message boxes raised. The
 * parameterised test covers which formula types are offered for a given set of pairs.
 */
#include <string>
#include <vector>

#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "window_test.h"

namespace {

namespace msf = multi_series_fitter;

using ListEntry = WindowTest;

TEST_F(ListEntry, PairsAreListedSortedByXAndShownInTheKeta8Form) {
    captions();
    // Typed as 100, 400, 10, so only sorting puts 10 in row 1 and 100 in row 2, each with its own
    // Y.
    pair("100", "5.09");
    pair("400", "17.7");
    pair("10", ".64");
    EXPECT_EQ(msf::listCount, 3);
    EXPECT_EQ(fw::Ei_MAX, 3);
    EXPECT_EQ(listX(1), fw::Str_Keta8(10));
    EXPECT_EQ(listY(1), fw::Str_Keta8(.64f));
    EXPECT_EQ(listX(3), fw::Str_Keta8(400));
    EXPECT_FLOAT_EQ(fw::E_(2, 1), 100);
    EXPECT_TRUE(ctl("txtINPx", 3).visible());
    EXPECT_FALSE(ctl("txtINPx", 4).visible());
    EXPECT_TRUE(ctl("fraTyp").visible());
}

TEST_F(ListEntry, TheSampleListsEightPairsWithThePowerLawChosen) {
    captions();
    menu(2);
    EXPECT_EQ(msf::listCount, 8);
    EXPECT_EQ(fw::Ei_MAX, 8);
    EXPECT_NE(ctl("optTyp", 7).value(), 0);
    EXPECT_FALSE(ctl("fraInp_E").visible());
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(listX(8), fw::Str_Keta8(700));
    EXPECT_EQ(listY(1), fw::Str_Keta8(.64f));
    EXPECT_EQ(ctl("lblSousa", 1).text(), "変更がなければ ｸﾞﾗﾌ  を ｸﾘｯｸして下さい");
    // 再入力 empties the list and the captions but the series value.
    menu(1);
    EXPECT_EQ(msf::listCount, 0);
    EXPECT_FALSE(ctl("txtINPx", 1).visible());
    EXPECT_EQ(ctl("txtM", 1).text(), "");
    EXPECT_EQ(ctl("txtM", 3).text(), "14");
}

struct Offer {
    // X needs no field: it is always positive here, so the Y values alone decide whether log types
    // are allowed.
    std::vector<std::string> ys;  // one pair per Y, X = 1, 2, ...
    std::vector<int> types;
};
// GoogleTest finds this by argument-dependent lookup and prints the Y values when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const Offer& o, std::ostream* os) {
    *os << "Y values";
    for (const auto& y : o.ys) *os << ' ' << y;
}

class TypeOffer : public WindowTest, public ::testing::WithParamInterface<Offer> {};

// Each pair redoes the offer, so the final one must also withdraw what no longer applies. With Y
// 1, 0, 3 the first pair is all positive, yet the zero leaves only degrees 1 and 2 at the end.
TEST_P(TypeOffer, FollowsThePairCountAndTheSignOfTheData) {
    captions();
    int x = 0;
    for (const std::string& y : GetParam().ys) pair(std::to_string(++x), y);
    EXPECT_EQ(offeredTypes(), GetParam().types);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pairs, TypeOffer, ::testing::Values(
    Offer{{"1", "2"},                     {1, 7}},
    Offer{{"1", "2", "3"},                {1, 2, 7, 9}},
    Offer{{"1", "2", "3", "4"},           {1, 2, 3, 6, 7, 8, 9, 10}},
    Offer{{"1", "2", "3", "4", "5"},      {1, 2, 3, 4, 6, 7, 8, 9, 10}},
    Offer{{"1", "2", "3", "4", "5", "6"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    Offer{{"1", "0", "3"},                {1, 2}},
    Offer{{"1", "-2", "3", "4", "5", "6"}, {0, 1, 2, 3, 4, 5}}));
// clang-format on

TEST_F(ListEntry, ATwentyFirstPairIsRefusedAndTheListKept) {
    captions();
    for (int i = 1; i <= msf::kListRows; ++i) pair(std::to_string(i), std::to_string(2 * i));
    services().boxes.clear();
    // X 0.5 would sort into row 1 if it were accepted, so row 1 still showing 1 proves that the
    // pair was dropped. Row 20 keeps its Y of 2 * 20 = 40.
    pair("0.5", "99");
    ASSERT_EQ(titles(), std::vector<std::string>{"X と Y"});
    EXPECT_EQ(msf::listCount, msf::kListRows);
    EXPECT_EQ(listX(1), fw::Str_Keta8(1));
    EXPECT_EQ(listY(msf::kListRows), fw::Str_Keta8(40));
}

TEST_F(ListEntry, UnusualValuesAreQuestionedAndCancelEmptiesOnlyTheBoxAsked) {
    captions();
    services().answers = {svc::kAnswerCancel};
    // 200000 is above the limit of 100000 for X, and -20000 below is under the limit of -10000 for
    // Y, so both raise a question.
    enter("txtInp_E", 1, "200000");
    EXPECT_EQ(ctl("txtInp_E", 1).text(), "");
    enter("txtInp_E", 1, "5");
    services().answers = {svc::kAnswerCancel};
    enter("txtInp_E", 2, "-20000");
    EXPECT_EQ(titles(), (std::vector<std::string>{"X", "Y"}));
    // The accepted X survives the Cancel for Y, so only Y has to be typed again.
    EXPECT_EQ(ctl("txtInp_E", 1).text(), "5");
    EXPECT_EQ(ctl("txtInp_E", 2).text(), "");
    EXPECT_EQ(multi_series_fitter::Form1.focus(), &ctl("txtInp_E", 2));
    EXPECT_EQ(msf::listCount, 0);
    // OK keeps the value.
    enter("txtInp_E", 2, "-20000");
    EXPECT_EQ(msf::listCount, 1);
    EXPECT_FLOAT_EQ(fw::E_(1, 2), -20000);
}

TEST_F(ListEntry, YOnlyChangeKeepsTheXListAndTakesANewSeries) {
    menu(2);
    menu(3);
    EXPECT_EQ(ctl("txtM", 3).text(), "");
    EXPECT_FALSE(ctl("cmdCalc").visible());
    // Ei_MAX drops to 0 while listCount stays 8: the X rows remain, but the new series does not
    // count as complete until listYEnter restores Ei_MAX.
    EXPECT_EQ(fw::Ei_MAX, 0);
    enter("txtM", 3, "21");
    // Y_Only_Reset has raised nCALC, so captionEnter goes from the series value straight to the
    // first Y box instead of the suffix box.
    EXPECT_EQ(multi_series_fitter::Form1.focus(), &ctl("txtINPy", 1));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(listY(i), "");
        EXPECT_EQ(listX(i), fw::Str_Keta8(fw::E_(i, 1)));
    }
    // Seven values leave row 8 blank, which keeps the button hidden until the eighth is entered.
    for (int i = 1; i <= 7; ++i) enter("txtINPy", i, std::to_string(i));
    EXPECT_FALSE(ctl("cmdCalc").visible());
    enter("txtINPy", 8, "8.5");
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(fw::Ei_MAX, 8);
    EXPECT_EQ(listY(8), fw::Str_Keta8(8.5f));
    EXPECT_FLOAT_EQ(fw::E_(8, 2), 8.5f);
    EXPECT_EQ(msf::listCount, 8);
}

TEST_F(ListEntry, AnEmptiedYBoxIsFilledBeforeTheGraphButtonIsArmed) {
    menu(2);
    menu(3);
    enter("txtM", 3, "21");
    // Enter in the last row would normally arm the button, but listYEnter looks for blank Y boxes
    // first and returns to row 1.
    enter("txtINPy", 8, "8");
    EXPECT_EQ(multi_series_fitter::Form1.focus(), &ctl("txtINPy", 1));
    EXPECT_FALSE(ctl("cmdCalc").visible());
}

TEST_F(ListEntry, AGraphWithoutATypeAsksForOne) {
    captions();
    pair("1", "2");
    pair("2", "3");
    // Entering pairs shows the type frame but not the button, so the test shows it to reach the
    // click with no type chosen.
    ctl("cmdCalc").setVisible(true);
    click("cmdCalc");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "式のタイプ を 指定して下さい");
}

TEST_F(ListEntry, GuidanceNamesTheCaptionsAndRefusesAnUnknownKey) {
    captions();
    // pairEnter stores 25 in X_Pub before moving to the Y box, whose guidance then quotes it
    // between the two captions.
    enter("txtInp_E", 1, "25");
    EXPECT_EQ(ctl("lblSousa", 1).text(), "回転速度 = 25 の 時の 歯数 =  を ｲﾝﾌﾟｯﾄして下さい");
    // A key that matches no table entry raises a message box under the table's title and quotes
    // the key.
    multi_series_fitter::Sousa("Nothing");
    ASSERT_EQ(titles(), std::vector<std::string>{"Sub Sousa"});
    EXPECT_EQ(services().boxes[0].prompt, "Nothing の 文字が ない");
}

}  // namespace
