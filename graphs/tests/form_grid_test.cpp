/*
 * Checks the page Form_Grid: its layout, the read-out that computes Y for a typed X and marks it
 * on the graph, printing, and the way back to the main window. A read-out test draws axes first,
 * since they set the mapping globals, then puts a curve code in R_(0, 0) and coefficients in the
 * row of R_ that the code's units digit names, and last types X and presses Enter. Results are
 * read from the Y box, the display list and the message boxes.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graph_test_support.h"
#include "graphs/graph_pages.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "graphs/semilog_axes.h"
#include "pm/user_input.h"

namespace {

using graphs::Form_Grid;
using Kind = pm::Primitive::Kind;

class FormGridTest : public GraphTest {
protected:
    // The program's name and date are set before show() because the load builds the caption from
    // them.
    void SetUp() override {
        GraphTest::SetUp();
        fw::Pro_Name = "least_squares_fitter";
        fw::Pro_Date = "2026/12/01";
        fw::MainForm = &page;
        page.show();
        fw::PubObj = &Form_Grid;
        Form_Grid.show();
    }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = Form_Grid.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    // Tens digit 1 is a polynomial whose degree is the units digit; 21 is a X^b, 22 a X^b + c, 23
    // a e^(b X), 24 a e^(b X) + c. With tens digit 2, units from 5 on give Y = 0.
    void fit(float code) { fw::R_(0, 0) = code; }
    // Types X into the read-out and presses Enter.
    void readOut(const std::string& x) {
        // The click comes first because it sets both boxes to a blank, wiping the last read-out.
        pm::Control& box = ctl(fw::names::txtInp, 1);
        pm::user::click(box);
        pm::user::type(box, x);
        pm::user::key(box, pm::kKeyEnter);
    }
    std::string y() { return ctl(fw::names::txtInp, 2).text(); }
    // Entries by index: 0 guidance mode, 1 back, 2 print, 3 end of the program.
    void menu(int i) { pm::user::click(ctl(fw::names::mnu_graph_frm, i)); }
    std::vector<pm::Primitive> drawnHere(Kind k) const { return drawn(k, Form_Grid); }
};

TEST_F(FormGridTest, LoadLaysOutThePage) {
    EXPECT_EQ(fw::PubObj, &Form_Grid);
    EXPECT_EQ(Form_Grid.caption(), "least_squares_fitter          2026/12/01");
    struct Place {
        std::string_view name;
        int index;
        double left, top;
    };
    const Place places[] = {{fw::names::txmInp, 1, 150, 165},
                            {fw::names::txmInp, 2, 150, 170},
                            {fw::names::txtInp, 1, 172, 165},
                            {fw::names::txtInp, 2, 172, 170},
                            {fw::names::lblCheck, -1, 150, 160}};
    for (const Place& p : places) {
        EXPECT_DOUBLE_EQ(ctl(p.name, p.index).left(), p.left) << p.name;
        EXPECT_DOUBLE_EQ(ctl(p.name, p.index).top(), p.top) << p.name;
    }
    EXPECT_EQ(ctl(fw::names::txmInp, 2).text(), " Y (計算値)");
    // Value table: five columns, the heading cell blue.
    const Place cells[] = {{fw::names::lblOOF, 0, 206, 44.45},
                           {fw::names::lblOOF, 1, 206, 44.45 + 4.233 + 2},
                           {fw::names::lblOOF, 30, 206, 44.45 + 4.233 * 30 + 2},
                           {fw::names::lblOOF, 31, 211, 44.45 + 4.233 + 2},
                           {fw::names::lblOOF, 61, 226, 44.45 + 4.233 + 2},
                           {fw::names::lblOOF, 91, 261, 44.45 + 4.233 + 2},
                           {fw::names::lblOOF, 150, 276, 44.45 + 4.233 * 30 + 2}};
    // There are 30 rows a column; cells 30 and 150 both lie at 44.45 + 4.233 * 30 + 2 = 173.44.
    // The heading is not shifted by the 2 mm. Columns differ in width: they start at 206, 211,
    // 226, 261 and 276.
    for (const Place& p : cells) {
        EXPECT_DOUBLE_EQ(ctl(p.name, p.index).left(), p.left) << p.index;
        EXPECT_NEAR(ctl(p.name, p.index).top(), p.top, 1e-4) << p.index;
        EXPECT_TRUE(ctl(p.name, p.index).visible());
        EXPECT_EQ(ctl(p.name, p.index).text(), "");
    }
    EXPECT_EQ(ctl(fw::names::lblOOF, 0).foreColor(), fw::Color_N(3));
    EXPECT_FLOAT_EQ(fw::Y_Pub, 173.44f);
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(ctl(fw::names::lblSousa, i).visible());
}

// Its read-out boxes are input rows of the framework, but the main
// window's defaults stay its own; guidance mode goes off at load.
TEST_F(FormGridTest, LoadKeepsTheMainWindowDefaults) {
    Form_Grid.unload();
    // Set while the page is unloaded, so that the show() below meets values it could overwrite.
    fw::nInp = 2;
    fw::Inp_Def(1) = 1000;
    fw::Inp_Def(2) = 500;
    fw::AN_Mode = -1;
    Form_Grid.show();
    EXPECT_FLOAT_EQ(fw::Inp_Def(1), 1000);
    EXPECT_FLOAT_EQ(fw::Inp_Def(2), 500);
    EXPECT_EQ(fw::AN_Mode, 0);
    // Focus on the X box: the focus colour, no default-value hint.
    pm::user::click(ctl(fw::names::txtInp, 1));
    EXPECT_EQ(ctl(fw::names::txtInp, 1).backColor(), fw::Color_N(4));
    EXPECT_FALSE(ctl(fw::names::lblSousa, 3).visible());
}

// Degree 2 with coefficients 0, 0, 0, 1, -2, 3: Y(2) = 3.
TEST_F(FormGridTest, ReadOutOnAPolynomial) {
    graphs::Grid_1(0, 10, 0, 10, "X", "Y");
    fit(12);
    const float row[] = {0, 0, 0, 1, -2, 3};
    // Row 2 for degree 2. The six columns run from X^5 down to the constant: 1 * 4 - 2 * 2 + 3 =
    // 3.
    for (int j = 1; j <= 6; ++j) fw::R_(2, j) = row[j - 1];
    // The axes have already filled the display list, so the new primitives are counted from here.
    const std::size_t before = Form_Grid.displayList().size();
    readOut("2");
    // A positive result carries a leading blank where the minus sign would stand.
    EXPECT_EQ(y(), " 3");
    const auto& list = Form_Grid.displayList();
    ASSERT_EQ(list.size(), before + 3);
    const pm::Primitive& circle = list[before];
    EXPECT_EQ(circle.kind, Kind::Circle);
    // The axes put (0, 0) at (35, 125) with 16 mm a unit of X and 11.3 mm a unit of Y, so (2, 3)
    // falls on (67, 91.1).
    EXPECT_MM(circle.x1, 35 + 16 * 2);
    EXPECT_MM(circle.y1, 125 - 11.3 * 3);
    EXPECT_MM(circle.radius, 2);
    EXPECT_EQ(circle.colour, pm::rgb(0, 0, 255));
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(list[before + k].colour, pm::rgb(0, 0, 250));
    EXPECT_MM(list[before + 1].y2, 125);  // down to the plot bottom
    EXPECT_MM(list[before + 2].x2, 35);   // left to the plot's left edge
}

// Y = 2 X^0.5 on log-log axes: Y(4) = 4, a red circle, black lines.
TEST_F(FormGridTest, ReadOutOnAPowerLaw) {
    graphs::Grid_LL_1(1, 100, 1, 100, "X", "Y");
    fit(21);
    // Row 1 holds a and b: 2 * 4^0.5 = 2 * 2 = 4.
    fw::R_(1, 1) = 2;
    fw::R_(1, 2) = 0.5f;
    const std::size_t before = Form_Grid.displayList().size();
    readOut("4");
    EXPECT_EQ(y(), " 4");
    const auto& list = Form_Grid.displayList();
    ASSERT_EQ(list.size(), before + 3);
    EXPECT_EQ(list[before].kind, Kind::Circle);
    EXPECT_EQ(list[before].colour, pm::rgb(255, 0, 0));
    EXPECT_MM(list[before].radius, 2);
    // Both axes start at 1, whose logarithm is 0, so log10(4), about 0.602, times the scale is the
    // distance from (34, 122). GkLy is negative, which leads upward.
    const double x = 34 + graphs::GkLx * std::log10(4.0), yy = 122 + graphs::GkLy * std::log10(4.0);
    EXPECT_NEAR(list[before].x1, x, 1e-4);
    EXPECT_NEAR(list[before].y1, yy, 1e-4);
    EXPECT_EQ(list[before + 1].colour, pm::kBlack);
    EXPECT_MM(list[before + 1].y2, 122);
    EXPECT_MM(list[before + 2].x2, 34);
}

// Y = e^(0.5 X) on semi-logarithmic axes.
TEST_F(FormGridTest, ReadOutOnAnExponential) {
    graphs::Grid_DL_1(0, 10, 1, 100, "X", "Y");
    fit(23);
    // Row 3 goes with the units digit of 23: 1 * e^(0.5 * 2) = e, shown as 2.718.
    fw::R_(3, 1) = 1;
    fw::R_(3, 2) = 0.5f;
    const std::size_t before = Form_Grid.displayList().size();
    readOut("2");
    EXPECT_EQ(y(), " 2.718");
    const auto& list = Form_Grid.displayList();
    ASSERT_EQ(list.size(), before + 3);
    EXPECT_EQ(list[before].colour, pm::rgb(0, 0, 255));
    EXPECT_MM(list[before + 1].y2, 122);
    EXPECT_MM(list[before + 2].x2, graphs::Gx0 + 7);
}

TEST_F(FormGridTest, OtherCurveForms) {
    struct Case {
        float code;
        float a, b, c;
        const char* x;
        const char* y;
    };
    // clang-format off
    const Case cases[] = {
        {22, 2, 2, 1, "3", " 19"},  // 2 * 3^2 + 1
        {24, 1, 0, 5, "3", " 6"},   // 1 * e^0 + 5
        {15, 0, 0, 0, "3", " 0"},   // degree 5, all zero
        {27, 9, 9, 9, "3", " 0"},   // units 5 to 9: 0
    };
    // clang-format on
    graphs::Grid_1(0, 10, 0, 100, "X", "Y");
    for (const Case& c : cases) {
        // Clears what the last case left in the tables; fit() follows it so that the new code
        // stays.
        fw::resetTables();
        fit(c.code);
        // The units digit picks the row: 22 uses row 2, and 27 fills row 7 with 9s that must not
        // show in Y.
        const int m = static_cast<int>(c.code) % 10;
        fw::R_(m, 1) = c.a, fw::R_(m, 2) = c.b, fw::R_(m, 3) = c.c;
        readOut(c.x);
        EXPECT_EQ(y(), c.y) << c.code;
    }
}

TEST_F(FormGridTest, WithoutACurveAnyKeyHidesTheReadOut) {
    // Neither 20 nor 0 names a curve.
    for (float code : {20.0f, 0.0f}) {
        // Loaded afresh for each code, since the first pass leaves the boxes hidden.
        Form_Grid.unload();
        Form_Grid.show();
        fit(code);
        pm::user::type(ctl(fw::names::txtInp, 2), "5");
        for (fw::ControlName name : {fw::names::txtInp, fw::names::txmInp})
            for (int i = 1; i <= 2; ++i) EXPECT_FALSE(ctl(name, i).visible()) << code;
        EXPECT_TRUE(ctl(fw::names::lblCheck).visible());
    }
}

TEST_F(FormGridTest, EnterInTheYBoxDoesNothing) {
    graphs::Grid_1(0, 10, 0, 10, "X", "Y");
    fit(11);
    // Column 5 holds the factor of X: this is Y = X, a curve that could be read.
    fw::R_(1, 5) = 1;
    const std::size_t before = Form_Grid.displayList().size();
    pm::user::key(ctl(fw::names::txtInp, 2), pm::kKeyEnter);
    EXPECT_EQ(Form_Grid.displayList().size(), before);
    EXPECT_EQ(y(), "");
}

TEST_F(FormGridTest, ClickBlanksBothBoxes) {
    ctl(fw::names::txtInp, 1).setText("5");
    ctl(fw::names::txtInp, 2).setText("7");
    pm::user::click(ctl(fw::names::txtInp, 2));
    // One blank, not an empty text; printing tells the two apart.
    EXPECT_EQ(ctl(fw::names::txtInp, 1).text(), " ");
    EXPECT_EQ(y(), " ");
    // The focus goes to the X box though the Y box was clicked.
    EXPECT_EQ(Form_Grid.focus(), &ctl(fw::names::txtInp, 1));
}

// On a logarithmic graph an X or Y that cannot be marked gets a message;
// the program goes on and nothing is drawn.
TEST_F(FormGridTest, UnmarkableReadOutsGetAMessage) {
    // box is the message as title|text, y what the Y box shows afterwards: empty when X is
    // refused, the computed value when it is Y that cannot be marked.
    struct Case {
        float code;
        float a;
        const char* x;
        const char* box;
        const char* y;
    };
    // clang-format off
    const Case cases[] = {
        {21, 2, "", "Form_Grid|X には 正の数値 を ｲﾝﾌﾟｯﾄして下さい", ""},
        {21, 2, "abc", "Form_Grid|X には 正の数値 を ｲﾝﾌﾟｯﾄして下さい", ""},
        {21, 2, "-2", "Form_Grid|X には 正の数値 を ｲﾝﾌﾟｯﾄして下さい", ""},
        {21, 2, "0", "Form_Grid|X には 正の数値 を ｲﾝﾌﾟｯﾄして下さい", ""},
        {21, -2, "4", "Form_Grid|Y =-4 は 対数目盛 に 記入 できません", "-4"},
        {23, 2, "x", "Form_Grid|X には 数値 を ｲﾝﾌﾟｯﾄして下さい", ""},
        {23, -1, "0", "Form_Grid|Y =-1 は 対数目盛 に 記入 できません", "-1"},
    };
    // clang-format on
    graphs::Grid_LL_1(1, 100, 1, 100, "X", "Y");
    const std::size_t before = Form_Grid.displayList().size();
    // Code 21 with a = -2 and X = 4 gives -2 * 4^0.5 = -4. Code 23 with a = -1 and X = 0 gives -1
    // * e^0 = -1: an exponential takes no logarithm of X, so 0 passes as X and it is Y that is
    // refused.
    for (const Case& c : cases) {
        services->boxes.clear();
        fit(c.code);
        const int m = static_cast<int>(c.code) % 10;
        fw::R_(m, 1) = c.a;
        fw::R_(m, 2) = 0.5f;
        readOut(c.x);
        EXPECT_EQ(boxes(), std::vector<std::string>{c.box}) << c.x;
        EXPECT_EQ(y(), c.y) << c.x;
        EXPECT_EQ(Form_Grid.displayList().size(), before) << c.x;
    }
    // A linear graph still reads an empty X as 0.
    services->boxes.clear();
    fit(11);
    // Column 6 is the constant. With X read as 0 the other terms vanish, so what the loop left in
    // row 1 does not count.
    fw::R_(1, 6) = 5;
    readOut("");
    EXPECT_EQ(y(), " 5");
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(FormGridTest, PrintWithItsOwnHeader) {
    menu(2);
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->printed[0].pageName, "Form_Grid");
    const std::string& dump = services->printed[0].dump;
    // An empty read-out and the frame lines stay off the paper.
    for (const char* hidden : {"txtInp(1)", "txmInp(2)", "lblCheck", "Line0", "Line1"})
        EXPECT_EQ(dump.find(std::string(" ") + hidden + " "), std::string::npos) << hidden;
    EXPECT_NE(dump.find("\"File Name : least_squares_fitter\""), std::string::npos);
    // Today's date (not the program's), the file name line, the clock.
    const double h8 = 1.8, h10 = 2.2;
    // The table gives baselines, while y1 is the top of a text: 9 - 1.8 = 7.2 for the first entry.
    struct Header {
        const char* text;
        double x, baseline, h;
    };
    // The day 16 comes from the clock; Pro_Date holds 01.
    const Header header[] = {{"26", 1, 9, h8},
                             {"12", 1, 12, h8},
                             {"16", 1, 15, h8},
                             {"File Name : least_squares_fitter", 13, 3, h10},
                             {"2026/12/16 10:00:00", 170, 3, h8}};
    for (const Header& t : header) {
        const pm::Primitive* p = textNamed(t.text, &Form_Grid);
        ASSERT_NE(p, nullptr) << t.text;
        EXPECT_MM(p->x1, t.x);
        EXPECT_MM(p->y1, t.baseline - t.h);
    }
    EXPECT_EQ(textNamed("R.Kasumi", &Form_Grid), nullptr);
    // Everything comes back on screen.
    for (fw::ControlName shown : {fw::names::txtInp, fw::names::txmInp}) EXPECT_TRUE(ctl(shown, 1).visible());
    EXPECT_TRUE(ctl(fw::names::Line0).visible());
    EXPECT_TRUE(ctl(fw::names::lblCheck).visible());
}

TEST_F(FormGridTest, PrintKeepsAFilledInReadOut) {
    pm::user::click(ctl(fw::names::txtInp, 1));  // one blank: not empty
    menu(2);
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_NE(services->printed[0].dump.find(" txtInp(1) "), std::string::npos);
}

TEST_F(FormGridTest, PrintInGuidanceModeOnlyShowsTheHeader) {
    menu(0);
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(ctl(fw::names::lblAN).visible());
    const double start = services->elapsed();
    menu(2);
    EXPECT_TRUE(services->printed.empty());
    // The header stays up for at least 5 seconds of the services' clock before the menu call
    // returns.
    EXPECT_GE(services->elapsed() - start, 5);
    EXPECT_NE(textNamed("File Name : least_squares_fitter", &Form_Grid), nullptr);
    menu(0);
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_FALSE(ctl(fw::names::lblAN).visible());
}

// A printer that fails: the user is told once, the page is put back.
TEST_F(FormGridTest, PrintFailureIsTold) {
    services->printerAvailable = false;
    menu(2);
    EXPECT_EQ(boxes(), std::vector<std::string>{std::string(svc::kNotPrintedTitle) + "|" + svc::kNotPrintedText});
    // Lines and boxes hidden for the print must be back even when it fails.
    EXPECT_TRUE(ctl(fw::names::Line1).visible());
    EXPECT_TRUE(ctl(fw::names::txtInp, 1).visible());
}

TEST_F(FormGridTest, BackToTheMainWindow) {
    // Marks this load: the text must be gone once the page is shown again.
    ctl(fw::names::lblOOF, 5).setText("1.25");
    menu(1);
    EXPECT_FALSE(Form_Grid.loaded());
    EXPECT_EQ(fw::PubObj, &page);
    EXPECT_TRUE(page.visible());
    Form_Grid.show();
    EXPECT_EQ(ctl(fw::names::lblOOF, 5).text(), "");
    // Closing the window does the same.
    pm::user::close(Form_Grid);
    EXPECT_FALSE(Form_Grid.loaded());
    EXPECT_EQ(fw::PubObj, &page);
}

TEST_F(FormGridTest, EndFromTheMenu) { EXPECT_THROW(menu(3), svc::ProgramEnded); }

}  // namespace
