#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "layout_check/allow_list.h"
#include "layout_check/golden_scan.h"
#include "layout_check/layout_rules.h"
#include "layout_check/page_dump.h"

using namespace layout;

namespace {

const std::string kHeader = "page Form1 loaded shown\ncontrol Line Line1 from 204.26,0.00 to 204.26,190.00 colour=&HFFFF80\n";

std::vector<Violation> check(const std::string& body) { return checkPage(readDump(kHeader + body)); }

std::string faults(const std::vector<Violation>& vs) {
    std::string s;
    for (const auto& v : vs) s += std::string(faultName(v.fault)) + ": " + v.elements + "\n";
    return s;
}

struct FaultCase {
    const char* name;
    const char* body;
    Fault fault;
    std::vector<std::string> named;  // what the message must name
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class EachFault : public testing::TestWithParam<FaultCase> {};

}  // namespace

TEST_P(EachFault, IsFoundWithItsElementsNamed) {
    const FaultCase& c = GetParam();
    const auto found = check(c.body);
    ASSERT_EQ(found.size(), 1u) << faults(found);
    EXPECT_EQ(found[0].fault, c.fault) << faults(found);
    for (const auto& n : c.named) EXPECT_NE(found[0].elements.find(n), std::string::npos) << n << " in " << faults(found);
}

INSTANTIATE_TEST_SUITE_P(
    LayoutCheck, EachFault,
    testing::Values(
        // A table row printed past the 190 mm bottom.
        FaultCase{"TextPastTheBottom", "text 20.00,188.00 size=9.75 colour=&H0 \" 47 \"\n", Fault::OutsideWindow,
                  {"text \" 47 \" at 20.00,188.00", "bottom by 1.44 mm", "(line 3)"}},
        FaultCase{"LinePastTheRight", "line 250.00,40.00 300.00,40.00 pen=&H0/1/solid\n", Fault::OutsideWindow,
                  {"line at 250.00–300.00", "right by 10.00 mm"}},
        FaultCase{"ArcAboveTheTop", "arc 100.00,5.00 r=10.00 from 0.00 to 180.00 pen=&H0/1/solid\n",
                  Fault::OutsideWindow, {"arc at 90.00–110.00", "top by 5.00 mm"}},
        FaultCase{"DrawingAcrossTheFrameLine", "line 147.50,48.50 207.50,48.50 pen=&H0/1/solid\n",
                  Fault::CrossesFrameLine, {"line at 147.50–207.50", "frame line at x 204.26"}},
        FaultCase{"TextAcrossTheFrameLine", "text 180.00,60.00 size=9.75 colour=&H0 \"(安全率 = 1.71)\"\n",
                  Fault::CrossesFrameLine, {"text \"(安全率 = 1.71)\" at 180.00,60.00"}},
        FaultCase{"TextOnText",
                  "text 100.00,80.00 size=9.75 colour=&H0 \"Sk_max = 1500\"\ntext 110.00,81.00 size=9.75 "
                  "colour=&H0 \"ω 法\"\n",
                  Fault::TextOverlap, {"\"Sk_max = 1500\" at 100.00,80.00", "\"ω 法\" at 110.00,81.00", "overlap 8.60 x 2.44"}},
        // A column too narrow for its values: the glyphs of neighbours meet.
        FaultCase{"ValuesRunTogether",
                  "text 136.97,56.36 size=10 colour=&H0 \" 1.05E+07 \"\ntext 151.13,56.36 size=10 colour=&H0 \" "
                  "189000 \"\ntext 20.00,100.00 size=10 colour=&H0 \"kgf\"\ntext 25.29,100.00 size=10 colour=&H0 "
                  "\"*m\"\n",
                  Fault::TextOverlap, {"\" 1.05E+07 \" at 136.97,56.36", "\" 189000 \"", "run together (gap 0.05 mm)"}},
        // A label's white background drawn over another label hides it.
        FaultCase{"LabelHiddenUnderAnotherOnesBackground",
                  "text 41.21,64.73 size=10 colour=&HFF \" オイラー (Sk_max = 14)\"\nfill-box 28.90,64.85 94.93,68.35 "
                  "colour=&HFFFFFF\ntext 27.90,64.83 size=10 colour=&HFF0000 \" ω 法 安全率 = 1 (Sk_max = 1.71 * "
                  "14)\"\n",
                  Fault::TextOverlap, {"\" オイラー (Sk_max = 14)\" at 41.21,64.73", "\" ω 法 安全率"}},
        FaultCase{"LabelOnLabel",
                  "control Label lblSousa(1) text=\"入力して下さい\" at 15.00,1.00 size 30.00x3.53 fore=&HFF0000 "
                  "back=none size=10\ncontrol Label lblSousa(3) text=\"数値を入れずに\" at 30.00,1.00 size "
                  "30.00x3.53 fore=&H8000 back=none size=8\n",
                  Fault::TextOverlap, {"Label lblSousa(1)", "Label lblSousa(3)"}},
        FaultCase{"CaptionWiderThanItsBox",
                  "control TextBox txdInp(0) text=\"N/mm^2\" at 50.00,12.00 size 6.00x5.30 fore=&H80000008 "
                  "back=&HFFFFFF size=9.75\n",
                  Fault::TextWiderThanControl, {"TextBox txdInp(0) \"N/mm^2\"", "needs 10.32 mm, has 4.41 mm"}},
        FaultCase{"ButtonPastTheWindow",
                  "control CommandButton cmdDraw text=\"画面\" at 275.00,20.00 size 17.00x6.00 fore=&H80000008 "
                  "back=&H8000000F size=9.75\n",
                  Fault::ControlOutsideWindow, {"CommandButton cmdDraw \"画面\" at 275.00–292.00", "right by 2.00 mm"}},
        FaultCase{"OptionPastItsFrame",
                  "control Frame fraKind text=\"種類\" at 210.00,40.00 size 30.00x14.00 fore=&H80000008 "
                  "back=&H8000000F size=9.75\ncontrol OptionButton optKind(1) in fraKind text=\"A\" value=1 at 2.00,4.00 size "
                  "20.00x4.20 fore=&H80000008 back=&H8000000F size=9.75\ncontrol OptionButton optKind(2) in fraKind text=\"B\" "
                  "value=0 at 2.00,10.50 size 20.00x4.20 fore=&H80000008 back=&H8000000F size=9.75\n",
                  Fault::ControlOutsideFrame, {"OptionButton optKind(2) \"B\" at 212.00–232.00 x 50.50–54.70 in fraKind",
                                               "past its frame fraKind"}}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Touching cells, rows one em apart, erased and repeated texts, glyphs set
// up the page, children of frames placed in their frames, and a page of its
// own size: nothing to report.
TEST(LayoutCheck, CleanPageHasNoViolations) {
    const std::string path = std::string(LAYOUT_FIXTURES) + "/faulty_program/golden";
    std::vector<std::string> errors;
    auto found = checkGoldenFolder(path, {}, {}, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::erase_if(found, [](const Finding& f) { return f.dump != "02-clean.txt"; });
    std::string listed;
    for (const auto& f : found) listed += f.violation.elements + "\n";
    EXPECT_TRUE(found.empty()) << listed;
}

TEST(LayoutCheck, FrameChildrenArePlacedInTheFrameTheDumpNames) {
    const PageDump page = readDump(
        "control Frame fraA text=\"A\" at 10.00,10.00 size 40.00x20.00 fore=&H0 back=&H8000000F size=9.75\n"
        "control Frame fraB text=\"B\" at 60.00,10.00 size 40.00x20.00 fore=&H0 back=&H8000000F size=9.75\n"
        "control Label lblSousa(0) text=\"操\" at 5.00,1.00 size 3.53x3.53 fore=&HFF0000 back=none size=10\n"
        "control TextBox txmInp(1) in fraA text=\"応力\" at 2.00,4.00 size 20.00x5.00 fore=&H0 back=&HFFFFFF "
        "size=9.75\n"
        "control Frame fraC in fraB text=\"C\" at 1.00,6.00 size 30.00x10.00 fore=&H0 back=&H8000000F size=9.75\n"
        "control TextBox txmInp(2) in fraC text=\"撓み\" at 2.00,4.00 size 20.00x5.00 fore=&H0 back=&HFFFFFF "
        "size=9.75\n");
    ASSERT_EQ(page.controls.size(), 6u);
    EXPECT_EQ(page.controls[2].frame, -1);
    EXPECT_EQ(page.controls[3].frame, 0);
    EXPECT_DOUBLE_EQ(page.controls[3].pageLeft, 12);
    EXPECT_DOUBLE_EQ(page.controls[3].pageTop, 14);
    // A frame in a frame: both origins count.
    EXPECT_EQ(page.controls[5].frame, 4);
    EXPECT_DOUBLE_EQ(page.controls[5].pageLeft, 63);
    EXPECT_DOUBLE_EQ(page.controls[5].pageTop, 20);
    EXPECT_THROW(readDump("control TextBox t in fraNone text=\"x\" at 1.00,1.00 size 5.00x5.00 size=9.75\n"),
                 std::runtime_error);
}

TEST(LayoutCheck, ReadsPrimitivesAndSkipsMessageBoxes) {
    const PageDump page = readDump(
        "page Form2 loaded shown\nsize 269.00x191.00\n"
        "text 1.00,2.00 size=8 bold colour=&HFF \"say \\\"L_Set\\\"\"\n"
        "fill-polygon 1.00,1.00 5.00,1.00 3.00,4.00 colour=&HFF00\n"
        "box title=\"Sub\" style=48 icon=exclamation buttons=OK answer=1 text=\"x\"\n");
    EXPECT_EQ(page.page, "Form2");
    EXPECT_DOUBLE_EQ(page.width, 269.0);
    EXPECT_DOUBLE_EQ(page.height, 191.0);
    ASSERT_EQ(page.drawing.size(), 2u);
    EXPECT_EQ(page.drawing[0].shape.text, "say \"L_Set\"");
    EXPECT_DOUBLE_EQ(page.drawing[0].shape.font.size, 8.0);
    EXPECT_TRUE(page.drawing[0].shape.font.bold);
    EXPECT_EQ(page.drawing[1].shape.points.size(), 3u);
}

// A bowed column drawn as an arc of a large circle centred off the page,
// from 345 degrees across 0: the kit splits it at 0 and the second piece is
// a sliver dumped "from 0.00 to 0.00". Only what is drawn is measured; an
// arc with equal ends and no partner is the page's full circle.
TEST(LayoutCheck, ArcSplitAtZeroIsMeasuredByItsDrawnPieces) {
    const std::string split =
        "arc -12.01,54.00 r=77.27 from 345.00 to 360.00 pen=&H0/2/solid\n"
        "arc -12.01,54.00 r=77.27 from 0.00 to 0.00 pen=&H0/2/solid\n"
        "arc 42.00,108.00 r=100.00 from 360.00 to 360.00 pen=&H0/1/solid\n"
        "arc 42.00,108.00 r=100.00 from 0.00 to 10.00 pen=&H0/1/solid\n";
    EXPECT_TRUE(check(split).empty()) << faults(check(split));

    const auto circle = check("arc -12.01,54.00 r=77.27 from 0.00 to 0.00 pen=&H0/2/solid\n");
    ASSERT_EQ(circle.size(), 1u) << faults(circle);
    EXPECT_EQ(circle[0].fault, Fault::OutsideWindow);
    EXPECT_NE(circle[0].elements.find("arc at -89.28–65.26 x -23.27–131.27"), std::string::npos) << faults(circle);

    // The partner must meet the sliver at 0 degrees about the same centre.
    const auto apart = check(
        "arc -12.01,54.00 r=77.27 from 300.00 to 340.00 pen=&H0/2/solid\n"
        "arc -12.01,54.00 r=77.27 from 0.00 to 0.00 pen=&H0/2/solid\n"
        "arc -12.00,54.00 r=77.27 from 0.00 to 20.00 pen=&H0/2/solid\n");
    ASSERT_EQ(apart.size(), 1u) << faults(apart);
    EXPECT_NE(apart[0].elements.find("arc at -89.28–65.26 x -23.27–131.27 (line 4)"), std::string::npos)
        << faults(apart);
}

TEST(LayoutCheck, MalformedLineNamesItsNumber) {
    try {
        readDump("page Form1 loaded shown\nline 1.00,x 2.00,3.00 pen=&H0/1/solid\n");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
}

TEST(LayoutCheck, AllowListLetsANamedCollisionPassWithItsReason) {
    const auto list = readAllowList(
        "# comment\n"
        "faulty_program | 01-faults.txt | text-overlap | *6220000* | the values are wider than the column\n");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].reason, "the values are wider than the column");
    std::vector<std::string> errors;
    const auto found = checkGoldenFolder(std::string(LAYOUT_FIXTURES) + "/faulty_program/golden", list, {}, errors);
    ASSERT_TRUE(errors.empty());
    std::vector<std::string> open;
    for (const auto& f : found) {
        EXPECT_EQ(f.program, "faulty_program");
        if (f.allowedBy)
            EXPECT_EQ(f.violation.fault, Fault::TextOverlap);
        else
            open.push_back(std::string(faultName(f.violation.fault)) + " " + f.dump);
    }
    // Every other fault of the fixture stays open.
    std::sort(open.begin(), open.end());
    EXPECT_EQ(open, (std::vector<std::string>{"control-outside-frame 01-faults.txt", "control-outside-window 01-faults.txt",
                                              "crosses-frame-line 01-faults.txt", "outside-window 01-faults.txt",
                                              "text-wider-than-control 01-faults.txt"}));
}

TEST(LayoutCheck, AllowListEntryWithoutReasonIsRefused) {
    EXPECT_THROW(readAllowList("p | d | text-overlap | *\n"), std::runtime_error);
    EXPECT_THROW(readAllowList("p | d | text-overlap | * |   \n"), std::runtime_error);
}

TEST(LayoutCheck, ReportCountsFirstThenNamesProgramDumpAndLine) {
    std::vector<std::string> errors;
    const auto found = checkGoldenFolder(std::string(LAYOUT_FIXTURES) + "/faulty_program/golden", {}, {}, errors);
    std::ostringstream out;
    writeReport(out, found, 2);
    const std::string report = out.str();
    EXPECT_EQ(report.rfind("Layout check: 2 dumps, 6 violations, 0 allowed\n", 0), 0u) << report;
    EXPECT_NE(report.find("  text-overlap: 1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("== faulty_program\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  01-faults.txt:17: text \" 6220000 \""), std::string::npos) << report;
}
