/*
 * Checks how a program's page comes up: Start_Up takes the page, the program with its variant, a
 * catalog step, a settings step, the title and a reset step, and leaves its results in global
 * state. The tests read that state back as caption, input defaults, table sizes, pen behaviour and
 * label visibility. Time and file dates come from the installed services, so they are fixed or
 * advanced by hand. The last tests clear the state again and look at its text dump.
 */
#include "fw/startup.h"

#include <string>
#include <vector>

#include "fixture_page.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/pen.h"
#include "fw/program.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "main_window_support.h"

namespace {

using StartUp = MainWindowTest;

// The title that ends the fixture page's caption, after a gap of twenty blanks.
const std::string kTitle = "材料力学( 重力 単位 )";

TEST_F(StartUp, FixtureLoadRunsTheStartUpInOrder) {
    // Showing the page is the only trigger here; its load runs the whole start-up, down to the
    // focus on the first input box.
    fixture::Form1.show();
    EXPECT_EQ(fw::PubObj, &fixture::Form1);
    EXPECT_EQ(fw::MainForm, &fixture::Form1);
    EXPECT_TRUE(fixture::Form1.visible());
    EXPECT_EQ(fw::Author_Lbl, "R.Kasumi");
    EXPECT_EQ(fw::Pro_Name, "fixture_page");
    EXPECT_EQ(fw::Pro_Date, "26/12/01");
    EXPECT_EQ(fixture::Form1.caption(), "26/12/01  R.Kasumi     fixture_page の Form1" + std::string(20, ' ') + kTitle);
    // Form_Ini took the defaults, then the reset showed the guidance.
    EXPECT_EQ(fw::nInp, 3);
    // The defaults are copied out of the input boxes during start-up, so they are in Inp_Def
    // before the user types anything.
    EXPECT_EQ(fw::Inp_Def(1), 1000.0f);
    EXPECT_EQ(fw::Inp_Def(3), 20.0f);
    EXPECT_TRUE(fw::Ctl(fw::names::lblSousa, 1)->visible());
    EXPECT_TRUE(fw::Ctl(fw::names::lblSousa, 8)->visible());
    EXPECT_EQ(fixture::Form1.focus(), fw::Ctl(fw::names::txtInp, 1));
}

TEST_F(StartUp, Timer1HidesTheStartUpHints) {
    fixture::Form1.show();
    // The two steps bracket the timer: at 1.9 the hints still stand, at 2.1 labels 7 to 9 are gone
    // while label 1 stays.
    services->advance(1.9);
    EXPECT_TRUE(fw::Ctl(fw::names::lblSousa, 7)->visible());
    services->advance(0.2);
    for (int i = 7; i <= 9; ++i) EXPECT_FALSE(fw::Ctl(fw::names::lblSousa, i)->visible()) << i;
    EXPECT_TRUE(fw::Ctl(fw::names::lblSousa, 1)->visible());
}

TEST_F(StartUp, StepsRunInTheirOrder) {
    std::vector<std::string> order;
    // Each callback logs what it can already see, so the entries prove both the order and the
    // state reached. The catalog step finds Pro_Name set, and the settings step fixes nInp before
    // the defaults are taken.
    fw::Start_Up(
        page, fw::Program{"some_calculator"}, [&] { order.push_back("catalogs " + fw::Pro_Name); },
        [&] {
            order.push_back("settings");
            fw::nInp = 2;
        },
        "T",
        [&] {
            // Form_Ini has run: the defaults are taken and the boxes empty.
            order.push_back("reset " + page.caption() + " " + fw::Ctl(fw::names::txtInp, 1)->text());
        });
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "catalogs some_calculator");
    EXPECT_EQ(order[1], "settings");
    // The caption logged inside the reset equals the one after the call, so it was final by then.
    // The closing blank is the separator before the empty box text.
    EXPECT_EQ(order[2], "reset " + page.caption() + " ");
    EXPECT_EQ(fw::Inp_Def(2), 500.0f);
    EXPECT_EQ(fw::programName(), "some_calculator");
}

// Headless services whose project files carry their own date.
class ProjectDated : public svc::HeadlessServices {
public:
    // Keeps the name it was asked for and answers with a date the test can change between
    // start-ups.
    std::string projectFileDate(const std::string& name) override {
        asked = name;
        return projectDate;
    }
    std::string asked;
    std::string projectDate = "2025/03/04 11:12:13";
};

TEST_F(StartUp, CaptionForms) {
    using namespace fw::preset;
    // Project-file dating is one more preset on top of the caption and pen presets; the date then
    // comes from the services under the program's name.
    constexpr fw::Program kProjectDated{"motion_formula_sheet",
                                        fw::variantWith(fourBlankCaption, penKeepsForeColor, projectFileDate)};
    struct Case {
        fw::Program program;
        const char* title;
        std::string caption;
    };
    const std::string eight(8, ' ');
    // clang-format off
    const Case cases[] = {
        {{"profile_efficiency_chart", fw::variantWith(fourBlankCaption, penKeepsForeColor)}, "ﾃｽﾄ", "26/12/01    R.Kasumi    profile_efficiency_chart の Form1    ﾃｽﾄ"},
        // Four-blank form without a file date.
        {{"twin_arm_trial", fw::variantWith(fourBlankCaption, noFileDate)}, "ﾃｽﾄ", "    R.Kasumi    twin_arm_trial の Form1    ﾃｽﾄ"},
        // Name-first: the full year; the title brings its own eight blanks.
        {{"least_squares_fitter", fw::variantWith(nameFirstCaption)}, "最小二乗法        ",
         "least_squares_fitter" + eight + "最小二乗法        2026/12/01" + eight + "R.Kasumi"},
        {{"groove_duo_sizer", fw::variantWith(noFileDate)}, "T", "  R.Kasumi     groove_duo_sizer の Form1" + std::string(20, ' ') + "T"},
        // Project-file date.
        {kProjectDated, "T", "25/03/04    R.Kasumi    motion_formula_sheet の Form1    T"},
    };
    // clang-format on
    ProjectDated dated;
    // The services are global, so the local object must be replaced again before this test
    // returns, or the pointer would outlive it.
    svc::install(&dated);
    for (const Case& c : cases) {
        // Unloaded between cases so that each start-up begins from a page that is not loaded.
        page.unload();
        // Empty callbacks are accepted: the caption does not depend on the catalog, settings or
        // reset steps.
        fw::Start_Up(page, c.program, {}, {}, c.title, {});
        EXPECT_EQ(page.caption(), c.caption) << c.program.name;
    }
    // This holds the last name requested. Of "2025/03/04 11:12:13" the caption kept 25/03/04,
    // without century or time.
    EXPECT_EQ(dated.asked, "motion_formula_sheet");
    // An empty file date must give an empty Pro_Date, not a cut-up or substituted one.
    dated.projectDate = "";
    fw::Start_Up(page, kProjectDated, {}, {}, "T", {});
    EXPECT_EQ(fw::Pro_Date, "");
    svc::install(&*services);
}

// A program's declared variant is what start-up selects: its caption, its
// table sizes and its pen follow the presets it chose.
TEST_F(StartUp, DeclaredVariantReachesStartUp) {
    using namespace fw::preset;
    // One row per program: what it declares, then what start-up must make of it. The sizes go
    // 5000, 50000, 5000, 1000 for E_, so a size left over from the previous program would show.
    struct Case {
        fw::Program program;
        std::string caption;
        int eRows, rRows;     // last rows of E_ and R_
        bool penKeepsColour;  // Pen_Set leaves the page's fore colour
    };
    // clang-format off
    const Case cases[] = {
        {{"standard_tool"},
         "26/12/01  R.Kasumi     standard_tool の Form1" + std::string(20, ' ') + "T", 5000, 5000, false},
        {{"entry_tool", fw::variantWith(largeEntryTables, nameFirstCaption)},
         "entry_tool" + std::string(8, ' ') + "T2026/12/01" + std::string(8, ' ') + "R.Kasumi", 50000, 5000, false},
        {{"pen_tool", fw::variantWith(penKeepsForeColor, fourBlankCaption, noFileDate)},
         "    R.Kasumi    pen_tool の Form1    T", 5000, 5000, true},
        {{"older_tool", fw::variantWith(olderEditionWithOlderPrinters)},
         "26/12/01  R.Kasumi     older_tool の Form1" + std::string(20, ' ') + "T", 1000, 500, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Adds the program's name to failures below, since the same checks run for each case.
        SCOPED_TRACE(c.program.name);
        page.unload();
        fw::Start_Up(page, c.program, {}, {}, "T", {});
        EXPECT_EQ(page.caption(), c.caption);
        EXPECT_EQ(fw::programName(), c.program.name);
        EXPECT_EQ(fw::E_.lastRow(), c.eRows);
        EXPECT_EQ(fw::R_.lastRow(), c.rRows);
        // A marker colour set after start-up: if it survives Pen_Set the pen kept the page's
        // colour, which only the penKeepsForeColor case expects.
        page.setForeColor(0x4080);
        fw::Pen_Set(.9f);
        EXPECT_EQ(page.foreColor() == 0x4080u, c.penKeepsColour);
    }
}

TEST_F(StartUp, ResetStateForgetsTheProgram) {
    fixture::Form1.show();
    // Values that differ from the cleared ones, on top of what the start-up itself filled in, such
    // as Inp_Def(1) at 1000; otherwise the checks after the reset would prove nothing.
    fw::AN_Mode = -1;
    fw::Ref_Txt(4) = "x";
    fw::Pl_X(1) = 3;
    fw::Debug_On = 1;
    fw::resetState();
    EXPECT_EQ(fw::PubObj, nullptr);
    EXPECT_EQ(fw::MainForm, nullptr);
    EXPECT_EQ(fw::Pro_Name, "");
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_EQ(fw::Ref_Txt(4), "");
    EXPECT_EQ(fw::Pl_X(1), 0.0f);
    EXPECT_EQ(fw::Inp_Def(1), 0.0f);
    EXPECT_EQ(fw::Debug_On, 0);
    EXPECT_EQ(fw::programName(), "");
}

TEST_F(StartUp, StateDumpNamesTheCurrentPage) {
    fixture::Form1.show();
    const std::string d = fw::stateDump();
    // The newline is part of the match, so a longer page name beginning with Form1 would not pass.
    EXPECT_NE(d.find("PubObj Form1\n"), std::string::npos) << d;
    EXPECT_NE(d.find("Pro_Date 26/12/01\n"), std::string::npos) << d;
}

}  // namespace
