// The main window and the plane diagrams, driven as a user drives them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "axle_multiload_sizer.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/dump.h"
#include "shaft_selection.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace axle_multiload_sizer;

class WindowTest : public WindowFixture {
protected:
    WindowTest() : WindowFixture(Form1) {}

    // Rows 1..10 with their defaults, then point loads of 1000 N at 500 mm.
    void defaultsWithLoads(int loads) {
        rows({"", "", "", "", "", "", "", "", "", ""});
        for (int k = 0; k < loads; ++k) {
            click("optTyp", 1);
            enter("txtInp_E", 1, "1000");
            enter("txtInp_E", 2, "500");
            enter("txtInp_E", 4, "0");
        }
    }
    // Form3 opened from the button, its dump, and back.
    std::string diagrams() {
        click("cmdForm2");
        const std::string page = pm::dump(Form3);
        click(Form3, "mnu_Form3", 1);
        return page;
    }
};

float sampleLoads[4][5] = {
    {1, 10000, 0, 0, 0}, {1, 10000, 2300, 0, 60}, {2, 1000, 150, 1500, 0}, {2, 2000, 200, 2000, 30}};

TEST_F(WindowTest, SampleAdoptsTheSmallestPassingDiameterAndKeepsTheLoads) {
    menu(2);
    ASSERT_TRUE(Adopted.valid);
    const float adopted = fw::O_(1, 1);
    EXPECT_EQ(adopted, 60);
    EXPECT_TRUE(ctl("cmdForm2").visible());
    // The user's list is back as typed, sorted by kind.
    ASSERT_EQ(fw::Ei_MAX, 4);
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c) EXPECT_EQ(fw::E_(r, c), sampleLoads[r - 1][c]) << r << "," << c;
    // Through the solver: 60 passes every check, 50 fails one.
    EXPECT_TRUE(diameterPasses(60, kHorizontal));
    EXPECT_FALSE(diameterPasses(50, kHorizontal));
    EXPECT_TRUE(page_queries::hasText(Form1, "太字がｼｬﾌﾄ径の決まった条件です"));
}

TEST_F(WindowTest, DiagramsReopenedDrawTheSamePage) {
    menu(2);
    const std::string first = diagrams();
    // The print table is another's since (the load lists), and E_ is the
    // user's: the second opening still draws the adopted shaft.
    const std::string second = diagrams();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("軸径 =  60(mm)"), std::string::npos);
    EXPECT_EQ(fw::Ei_MAX, 4);
    EXPECT_EQ(fw::E_(2, 1), 10000);
}

TEST_F(WindowTest, NoDiameterLeavesOnlyItsMessage) {
    defaultsWithLoads(1);
    ctl("txtInp", 4).setText("3000000");
    services().boxes.clear();
    click("cmdCalc");
    EXPECT_EQ(prompts(), std::vector<std::string>{"Ds = 300   でも 答え が無い"});
    EXPECT_FALSE(ctl("cmdForm2").visible());
    EXPECT_FALSE(page_queries::hasText(Form1, "太字がｼｬﾌﾄ径の決まった条件です"));
    EXPECT_FALSE(page_queries::hasText(Form1, "軸径"));
}

TEST_F(WindowTest, ThirtyLoadsAtMost) {
    defaultsWithLoads(30);
    EXPECT_EQ(fw::Ei_MAX, 30);
    services().boxes.clear();
    defaultsWithLoads(1);
    EXPECT_EQ(fw::Ei_MAX, 30);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "負荷 は 30 個 まで です\r\r追加できません");
}

// Thirty loads go in pages of thirteen on both windows, the results staying
// with each page; the diagrams' lists (31 rows with the own weight) in
// pages of thirteen as well.
TEST_F(WindowTest, LongListsArePaged) {
    defaultsWithLoads(30);
    click("cmdCalc");
    const auto shownCuts = [this] {
        std::vector<int> shown;
        for (int i = 1; i <= 50; ++i)
            if (ctl("optCut", i).visible()) shown.push_back(i);
        return shown;
    };
    EXPECT_EQ(shownCuts().size(), 13u);
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  1 /3 ﾍﾟ-ｼﾞ");
    click("optPrint", 2);
    click("optPrint", 2);
    EXPECT_EQ(shownCuts(), (std::vector<int>{27, 28, 29, 30}));
    EXPECT_TRUE(page_queries::hasText(Form1, "太字がｼｬﾌﾄ径の決まった条件です"));
    click("cmdForm2");
    EXPECT_EQ(ctl(Form3, "fraPrint").text(), "結果表示  1 /3 ﾍﾟ-ｼﾞ");
    click(Form3, "optPrint", 2);
    click(Form3, "optPrint", 2);
    EXPECT_EQ(ctl(Form3, "fraPrint").text(), "結果表示  3 /3 ﾍﾟ-ｼﾞ");
    click(Form3, "mnu_Form3", 1);
}

TEST_F(WindowTest, DeletingTheLastLoadTakesTheResultsOff) {
    defaultsWithLoads(1);
    click("cmdCalc");
    ASSERT_TRUE(page_queries::hasText(Form1, "太字がｼｬﾌﾄ径の決まった条件です"));
    click("optCut", 1);
    EXPECT_EQ(fw::Ei_MAX, 0);
    EXPECT_FALSE(page_queries::hasText(Form1, "太字がｼｬﾌﾄ径の決まった条件です"));
    EXPECT_FALSE(ctl("cmdForm2").visible());
    EXPECT_FALSE(Adopted.valid);
    EXPECT_TRUE(ctl("fraInp_E").visible());
}

TEST_F(WindowTest, InputRowsTakeDefaultsAndTheirZeroValues) {
    rows({"", "", "", "", "", "0", "", "", "", ""});
    const char* expected[] = {"", "100", "2000", "200", "500", "140", "4.6 ", "2", "50", "5", ".01"};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(ctl("txtInp", i).text(), expected[i]) << i;
    EXPECT_FLOAT_EQ(Y_Mid_Max, 4.6f);
    // A new twist limit asks for the slope limit again.
    row(7, "1");
    EXPECT_EQ(ctl("txtInp", 10).text(), "");
    EXPECT_EQ(focus(), &ctl("txtInp", 10));
}

// The texts the page draws bold, in drawing order.
std::vector<std::string> boldTexts(pm::Page& page) {
    std::vector<std::string> texts;
    std::istringstream lines(pm::dump(page));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("text ", 0) != 0 || line.find(" bold") == std::string::npos) continue;
        const auto open = line.find('"');
        texts.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
    }
    return texts;
}

TEST_F(WindowTest, TheBoldRowIsTheCheckThatRefusedTheSmallerDiameter) {
    // The sample without its 60-degree load: 50 mm sags too much at
    // mid-span, a row of the second table.
    menu(2);
    click("optCut", 2);
    ASSERT_EQ(fw::O_(1, 1), 60);
    const std::vector<std::string> sag{"太字がｼｬﾌﾄ径の決まった条件です", "中央    撓み", "-2.55 ", "-1.57 ", " 2.99 "};
    EXPECT_EQ(boldTexts(Form1), sag);

    // A vertical shaft with no torque and a 0.1 N load: the smallest
    // diameter passes, nothing decided it, and the note goes too.
    menu(1);
    rows({"", "", "", "0", "", "", "", "", "", ""});
    click("optTyp_Set", 2);
    click("optTyp", 1);
    enter("txtInp_E", 1, ".1");
    enter("txtInp_E", 2, "500");
    enter("txtInp_E", 4, "0");
    click("cmdCalc");
    ASSERT_TRUE(Adopted.valid);
    EXPECT_EQ(fw::O_(1, 1), 5);
    EXPECT_EQ(boldTexts(Form1), std::vector<std::string>{});
}

TEST_F(WindowTest, BadValuesAreRefused) {
    services().boxes.clear();
    row(2, "-5");
    EXPECT_EQ(U24, 0);
    EXPECT_EQ(services().boxes.size(), 1u);
    // A load before its kind is chosen.
    rows({"", "", "", "", "", "", "", "", "", ""});
    services().boxes.clear();
    enter("txtInp_E", 1, "1000");
    EXPECT_EQ(prompts(), std::vector<std::string>{"負荷 ﾀｲﾌﾟ を 指定して下さい"});
    EXPECT_EQ(fw::Ei_MAX, 0);
}

}  // namespace
