// The weight list: item weights against their closed forms, the list as the
// window builds it, and the refusals of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogs/steel_catalog.h"
#include "fw/input_row_guide.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "section_mass_tally.h"
#include "weights.h"
#include "window_fixture.h"

namespace {

using namespace section_mass_tally;

constexpr double kPi = 3.14159265358979;

TEST(PlainShapes, UnitWeightsAndTextsFollowTheirClosedForms) {
    struct Case {
        int shape;
        float d1, d2, d3;
        double weight;  // kgw/m, from the dimensions as given
        const char* text;
    };
    const double g = 7.85;
    for (const Case& c : {
             Case{1, 50, 9, 0, g * 50 * 9 / 1000, "矩形 板,棒 H  50 B 9"},
             Case{2, 20, 0, 0, g * kPi / 4 * 400 / 1000, "丸棒  20"},
             Case{3, 100, 50, 5, g * (100 + 100 - 10) * 5 / 1000, "溝形  100 *  50 * 5"},
             Case{3, 150, 100, 6, g * (150 + 200 - 12) * 6 / 1000, "溝形  150 * 100 * 6"},
             Case{4, 60, 5, 0, g * kPi / 4 * (3600 - 2500) / 1000, "丸   ﾊﾟｲﾌﾟ   60 * 5"},
             // A wall over half the diameter: a solid bar.
             Case{4, 30, 20, 0, g * kPi / 4 * 900 / 1000, "丸   ﾊﾟｲﾌﾟ   30 * 15"},
             Case{5, 100, 50, 3.2f, g * (5000 - 93.6 * 43.6) / 1000, "矩形 ﾊﾟｲﾌﾟ  100 *  50 * 3.2"},
             Case{5, 40, 20, 15, g * 40 * 20 / 1000, "矩形 ﾊﾟｲﾌﾟ   40 *  20 * 10"},
             Case{6, 100, 60, 12, g * 12 * 160 / 2 / 1000, "台形 板  B1 100 * B2 60 * H 12"},
             // Radii typed the wrong way round are swapped.
             Case{7, 50, 200, 90, g * kPi * (40000 - 2500) * 90 / 360 / 1000, "扇形 板  Ro 200 * Ri 50 * Ar 90"},
             Case{7, 200, 0, 360, g * kPi * 40000 / 1000, "扇形 板  Ro 200 * Ri 0 * Ar 360"},
         }) {
        const Item item = plainItem(c.shape, 7.85f, c.d1, c.d2, c.d3);
        // Plain shapes take codes 12 to 18, above the catalog families 2 to 11, so a list sorted
        // by code puts them after those sections.
        EXPECT_EQ(item.code, 11 + c.shape);
        // The tolerance is relative, because the inputs are floats while the expected weight is
        // computed in double.
        EXPECT_NEAR(item.unitWeight, c.weight, 1e-6 * c.weight) << c.text;
        EXPECT_EQ(item.text, c.text);
    }
}

// The bar has pi / 4 * 400 = 314.16 mm2 and weighs 2.466 kgw/m. The pipe has 100 * 50 - 93.6 *
// 43.6 = 919.04 mm2 and weighs about 7.2145. Both are also checked as rounded to 3 digits, the
// form in which the list stores them.
TEST(PlainShapes, TheWorkedRoundBarAndRectangularPipe) {
    const Item bar = plainItem(2, 7.85f, 20, 0, 0);
    EXPECT_NEAR(bar.unitWeight, 2.466, 5e-4);
    EXPECT_EQ(fw::Pround_Sig(bar.unitWeight, 3), 2.47f);
    const Item pipe = plainItem(5, 7.85f, 100, 50, 3.2f);
    EXPECT_NEAR(pipe.unitWeight, 7.2144, 5e-4);
    EXPECT_EQ(fw::Pround_Sig(pipe.unitWeight, 3), 7.21f);
}

// Checks the count and both end widths of each thickness option, so a run that starts at the wrong
// place or has the wrong length shows up. Option 1 has 8 places, so its last width, 44, is entry
// run.first + 7.
TEST(FlatBars, WidthPlacesPerThicknessWithTwoHundredFiftyAsTheSeventeenth) {
    struct Case {
        int option;
        int count;
        float first, last;
    };
    for (const Case c :
         {Case{1, 8, 13, 44}, Case{2, 14, 13, 125}, Case{3, 17, 13, 250}, Case{4, 15, 16, 200}, Case{5, 13, 25, 250},
          Case{6, 13, 25, 250}, Case{7, 12, 32, 250}, Case{8, 7, 50, 150}, Case{9, 7, 50, 150}}) {
        const WidthRun run = flatWidthRun(c.option);
        EXPECT_EQ(run.count, c.count) << c.option;
        EXPECT_EQ(kFlatWidths[static_cast<std::size_t>(run.first)], c.first) << c.option;
        EXPECT_EQ(kFlatWidths[static_cast<std::size_t>(run.first + run.count - 1)], c.last) << c.option;
    }
    // Width captions are padded to three characters, so 13 gets a leading space and 250 none.
    EXPECT_EQ(flatWidthCaption(1), " 13");
    EXPECT_EQ(flatWidthCaption(17), "250");
}

// The catalog has to be loaded before an item text can be looked up. Both texts must have the same
// column layout, whether found in the catalog or built, and both weights follow 7.85 * thickness *
// width / 1000, which is 3.5325 and 11.775.
TEST(FlatBars, TextFromTheCatalogOrBuiltForASizeItLacks) {
    catalogs::Katakou_Data();
    const Item listed = flatBarItem(9, 50);
    EXPECT_EQ(listed.text, "ﾌﾗｯﾄ ﾊﾞ-   9    50");
    EXPECT_NEAR(listed.unitWeight, 7.85 * 9 * 50 / 1000, 1e-6);
    const Item unlisted = flatBarItem(6, 250);
    EXPECT_EQ(unlisted.text, "ﾌﾗｯﾄ ﾊﾞ-   6   250");
    EXPECT_NEAR(unlisted.unitWeight, 7.85 * 6 * 250 / 1000, 1e-6);
}

TEST(CatalogSections, EveryFamilyFitsTheSizeListAndGivesItsCatalogWeight) {
    catalogs::Katakou_Data();
    for (int k = 2; k <= 11; ++k) {
        const Family& f = family(k);
        const int n = catalogs::itemCount(*f.table);
        EXPECT_GE(n, 1) << k;
        // The window has 41 size buttons, so a longer family would have sizes that cannot be
        // picked.
        EXPECT_LE(n, 41) << k;
        // Takes the last row, so the end of each table is read as well as counted.
        const Item item = catalogItem(k, n);
        EXPECT_EQ(item.code, k);
        EXPECT_EQ(item.text, (*f.texts)(n, 2));
        EXPECT_EQ(item.unitWeight, (*f.table)(n, 7));
    }
    EXPECT_EQ(sizeCaption(2, 1), catalogs::Maru_Txt(1, 0) + "  ");
}

// Drives the window as a user would, by clicks and Enter keys, and then looks at the list tables
// and the text shown.
class TallyTest : public WindowFixture {
protected:
    TallyTest() : WindowFixture(Form1) {}

    // Keeps the order the window asks for: kind, material, shape, dimensions. It types no gravity,
    // so it suits materials that bring their own, such as 1 with 7.85 and 3 with 2.7.
    void plain(int material, int shape, const std::vector<std::string>& dims) {
        click("optShurui", 2);
        click("optMat", material);
        click("optShape", shape);
        for (std::size_t i = 0; i < dims.size(); ++i) enter("txtSize", static_cast<int>(i) + 1, dims[i]);
    }
    // For families 2 to 11; a flat bar is picked by optT and optB instead of a size row.
    void section(int family, int row) {
        click("optShurui", 1);
        click("optKatakou", family);
        click("optYobi", row);
    }
    // The Enter in the count box completes the item if the length was accepted. An empty string
    // stands for Enter without typing, which takes the default.
    void lengthCount(const std::string& L, const std::string& n) {
        enter("txtInp_E", 1, L);
        enter("txtInp_E", 2, n);
    }
    bool shows(std::string_view text) { return page_queries::hasText(Form1, text); }
};

TEST_F(TallyTest, ARoundBarOfOneMetreWeighsItsUnitWeight) {
    plain(1, 2, {"20"});
    // The defaults are 1000 mm and 1 piece, so the weight must equal the rounded unit weight.
    lengthCount("", "");
    ASSERT_EQ(fw::Ri_MAX, 1);
    EXPECT_EQ(fw::R_(1, 0), 13);
    EXPECT_EQ(fw::R_Txt(1, 1), "丸棒  20");
    EXPECT_EQ(fw::R_(1, 2), 7.85f);
    EXPECT_EQ(fw::R_(1, 3), 2.47f);
    EXPECT_EQ(fw::R_(1, 4), 1000);
    EXPECT_EQ(fw::R_(1, 5), 1);
    EXPECT_EQ(fw::R_(1, 6), 2.47f);
    // One item: no total row.
    EXPECT_FALSE(shows("合計"));
}

// The numbers are chosen so that the two ways of rounding differ: 21 * 7.2144 rounds to 152, 21 *
// 7.21 to 151. The last check proves that the case can tell them apart.
TEST_F(TallyTest, TheWeightUsesTheUnroundedUnitWeight) {
    plain(1, 5, {"100", "50", "3.2"});
    lengthCount("3000", "7");
    EXPECT_EQ(fw::R_(1, 3), 7.21f);
    EXPECT_EQ(fw::R_(1, 6), fw::Pround_Sig(7 * 7.2144 * 3, 3));
    EXPECT_NE(fw::R_(1, 6), fw::Pround_Sig(7 * 7.21 * 3, 3));
}

// The codes are entered as 13, 2, 13 and must be listed as 2, 13, 13. The two items of code 13
// differ in size and gravity, which shows that they keep their order of entry.
TEST_F(TallyTest, ItemsAreListedByCodeInEntryOrderWithATotal) {
    plain(1, 2, {"20"});
    lengthCount("1000", "1");
    section(2, 1);  // a catalog round bar, code 2
    lengthCount("500", "2");
    plain(3, 2, {"30"});  // aluminium, code 13 again
    lengthCount("1000", "3");
    ASSERT_EQ(fw::Ri_MAX, 3);
    EXPECT_EQ(fw::R_(1, 0), 2);
    EXPECT_EQ(fw::R_(2, 0), 13);
    EXPECT_EQ(fw::R_Txt(2, 1), "丸棒  20");
    EXPECT_EQ(fw::R_(3, 0), 13);
    EXPECT_EQ(fw::R_(3, 2), 2.7f);
    EXPECT_TRUE(shows("合計"));
    // Row 4 of the output table is the total after three items, with 1 + 2 + 3 = 6 pieces.
    EXPECT_EQ(fw::O_(4, 5), 6);
    EXPECT_NEAR(fw::O_(4, 6), fw::R_(1, 6) + fw::R_(2, 6) + fw::R_(3, 6), 1e-4);
}

TEST_F(TallyTest, AFlatBarTakesItsThicknessAndWidth) {
    click("optShurui", 1);
    click("optKatakou", 1);
    // Option 3 is the 6 mm thickness, whose run uses all 17 width buttons.
    click("optT", 3);
    EXPECT_TRUE(ctl("optB", 17).visible());
    EXPECT_EQ(ctl("optB", 17).text(), "250");
    click("optB", 17);
    lengthCount("2000", "1");
    EXPECT_EQ(fw::R_Txt(1, 1), "ﾌﾗｯﾄ ﾊﾞ-   6   250");
    EXPECT_EQ(fw::R_(1, 3), fw::Pround_Sig(7.85 * 6 * 250 / 1000, 3));
    click("optShurui", 1);
    click("optKatakou", 1);
    // Thickness option 1 has 8 widths, so the ninth button, visible a moment ago, must be hidden
    // again.
    click("optT", 1);
    EXPECT_FALSE(ctl("optB", 9).visible());
}

// Covers each refusal: values of 0 or below, a count that rounds to 0, one above 32767, and text
// that is no number. For 40000 the limit must be reported instead of the question asked above
// 10000.
TEST_F(TallyTest, BadLengthsAndCountsAreRefusedAndNothingIsAdded) {
    struct Case {
        const char* length;
        const char* count;
        const char* says;
    };
    for (const Case& c : {Case{"0", "1", "適正値"}, Case{"-5", "1", "適正値"}, Case{"1000", "0", "適正値"},
                          Case{"1000", "-2", "適正値"}, Case{"1000", "0.4", "適正値"},
                          Case{"1000", "40000", "32767 個 まで"}, Case{"abc", "1", "適正値"}}) {
        // Starts each case from an empty list and empty boxes, so nothing is left over from the
        // case before.
        menu(1);
        plain(1, 2, {"20"});
        // Drops messages from the set-up, so that prompts()[0] belongs to the entry under test.
        services().boxes.clear();
        lengthCount(c.length, c.count);
        EXPECT_EQ(fw::Ri_MAX, 0) << c.length << " " << c.count;
        ASSERT_FALSE(prompts().empty()) << c.length << " " << c.count;
        EXPECT_NE(prompts()[0].find(c.says), std::string::npos) << prompts()[0];
    }
}

// The shape is picked once, because the choices outlast each item; the loop types just the length
// and count until the list is full.
TEST_F(TallyTest, TheListRefusesAnItemBeyondItsCapacity) {
    plain(1, 2, {"20"});
    for (int i = 1; i <= kMaxItems; ++i) lengthCount("1000", "1");
    ASSERT_EQ(fw::Ri_MAX, kMaxItems);
    services().boxes.clear();
    lengthCount("1000", "1");
    EXPECT_EQ(fw::Ri_MAX, kMaxItems);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find("追加できません"), std::string::npos);
}

TEST_F(TallyTest, AShapeBeforeAMaterialIsRefused) {
    click("optShurui", 2);
    services().boxes.clear();
    // Calls the handler directly, with a kind but no material picked.
    shapeClick(2);
    EXPECT_EQ(prompts(), std::vector<std::string>{"材質を指定して下さい"});
    EXPECT_FALSE(ctl("fraSize").visible());
}

TEST_F(TallyTest, BadDimensionsAndGravitiesAreRefused) {
    click("optShurui", 2);
    click("optMat", 7);
    services().boxes.clear();
    // The index -1 goes with txtEw, which was added without an index. A gravity of 0 must not open
    // the choice of shapes.
    enter("txtEw", -1, "0");
    EXPECT_EQ(prompts().size(), 1u);
    EXPECT_FALSE(ctl("fraShape").visible());
    enter("txtEw", -1, "7.2");
    EXPECT_TRUE(ctl("fraShape").visible());
    click("optShape", 7);
    services().boxes.clear();
    enter("txtSize", 1, "-10");
    EXPECT_EQ(prompts().size(), 1u);
    enter("txtSize", 1, "100");
    enter("txtSize", 2, "0");  // a full sector: no inner radius
    enter("txtSize", 3, "90");
    EXPECT_TRUE(ctl("fraInpE").visible());
    lengthCount("1000", "1");
    // A quarter of a full circle of radius 100: 7.2 * pi * 10000 / 4 / 1000 is 56.55, stored as
    // 56.5.
    EXPECT_EQ(fw::R_(1, 3), fw::Pround_Sig(7.2 * kPi * 10000 / 4 / 1000, 3));
}

TEST_F(TallyTest, TheGuidanceAfterAShapeNamesItsDimensions) {
    click("optShurui", 2);
    click("optMat", 1);
    for (int s = 1; s <= kShapes; ++s) {
        click("optShape", s);
        const std::vector<std::string> g = guidance(1, 3);
        EXPECT_EQ(g[0].rfind("断面 寸法 (", 0), 0u) << s;
        EXPECT_NE(g[0].find(fw::trimSpaces(shapeRows(s)[0])), std::string::npos) << s;
        EXPECT_FALSE(g[2].empty()) << s;
    }
}

// Two items are entered because a single one would have no total row to look for.
TEST_F(TallyTest, PrintingShowsTheListAtThePrintPlace) {
    plain(1, 2, {"20"});
    lengthCount("1000", "1");
    plain(1, 2, {"30"});
    lengthCount("1000", "1");
    menu(2);
    EXPECT_EQ(services().printed.size(), 1u);
    EXPECT_FALSE(ctl("fraShurui").visible());
    EXPECT_TRUE(shows("合計"));
}

// The message comes from Print_R, and printTally returns before it reaches the printer.
TEST_F(TallyTest, AnEmptyListIsNotPrinted) {
    services().boxes.clear();
    menu(2);
    EXPECT_EQ(prompts(), std::vector<std::string>{"プリントする結果がありません"});
    EXPECT_TRUE(services().printed.empty());
}

TEST_F(TallyTest, GuideKeysCompareInEitherCaseAndAnUnknownOneIsReported) {
    services().boxes.clear();
    Sousa("START");
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"形鋼種類 を 指定して下さい"});
    Sousa("modify");
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"変更がなければ 計算 を ｸﾘｯｸして下さい"});
    // Known keys must not raise a message, whatever their case; the unknown one below must raise
    // exactly one.
    EXPECT_TRUE(services().boxes.empty());
    Sousa("Nothing");
    EXPECT_EQ(prompts(), std::vector<std::string>{"Nothing の 文字が ない"});
}

// A click on a kind goes back to the later choices but keeps the rows, while menu item 1 drops the
// rows and unsets the kind as well.
TEST_F(TallyTest, ReInputEmptiesTheListAndAKindChoiceKeepsIt) {
    plain(1, 2, {"20"});
    lengthCount("1000", "1");
    click("optShurui", 1);
    EXPECT_EQ(fw::Ri_MAX, 1);
    EXPECT_FALSE(ctl("fraOther").visible());
    menu(1);
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_TRUE(ctl("fraShurui").visible());
    EXPECT_EQ(ctl("optShurui", 1).value(), 0);
}

}  // namespace
