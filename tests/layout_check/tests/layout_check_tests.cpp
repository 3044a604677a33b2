#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layout_check/allow_list.h"
#include "layout_check/check_run.h"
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

}  // namespace

struct FaultCase {
    const char* name;
    const char* body;
    Fault fault;
    std::vector<std::string> named;  // what the message must name
};

inline void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class EachFault : public testing::TestWithParam<FaultCase> {};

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
        // A leader may touch its own label only once: this one runs through
        // "M = 80" before it comes back to end at the label's foot.
        FaultCase{"LeaderThroughItsOwnLabelBeforeEndingThere",
                  "text 100.00,80.00 size=10 colour=&H0 \"M = 80\"\n"
                  "line 98.00,80.80 100.50,80.80 pen=&H0/1/solid\nline 100.50,80.80 103.00,80.80 pen=&H0/1/solid\n"
                  "line 103.00,80.80 105.50,80.80 pen=&H0/1/solid\nline 105.50,80.80 108.00,80.80 pen=&H0/1/solid\n"
                  "line 108.00,80.80 110.50,80.80 pen=&H0/1/solid\nline 110.50,80.80 112.00,80.80 pen=&H0/1/solid\n"
                  "line 112.00,80.80 112.00,86.00 pen=&H0/1/solid\nline 112.00,86.00 105.00,86.00 pen=&H0/1/solid\n"
                  "line 105.00,86.00 105.00,83.30 pen=&H0/1/solid\n",
                  Fault::LineThroughText, {"lines at 98.00–112.00 x 80.80–86.00 (line 4–12) through text \"M = 80\""}},
        FaultCase{"TextOnText",
                  "text 100.00,80.00 size=9.75 colour=&H0 \"Sk_max = 1500\"\ntext 110.00,81.00 size=9.75 "
                  "colour=&H0 \"ω 法\"\n",
                  Fault::TextOverlap, {"\"Sk_max = 1500\" at 100.00,80.00", "\"ω 法\" at 110.00,81.00", "overlap 8.60 x 2.44"}},
        // A column too narrow for its values: the glyphs of neighbours meet;
        // a unit printed in two pieces reads as the one word it is.
        FaultCase{"ValuesRunTogether",
                  "text 136.97,56.36 size=10 colour=&H0 \" 1.05E+07 \"\ntext 151.13,56.36 size=10 colour=&H0 \" "
                  "189000 \"\ntext 20.00,100.00 size=10 colour=&H0 \"kgf\"\ntext 25.29,100.00 size=10 colour=&H0 "
                  "\"*m\"\n",
                  Fault::TextsRunTogether, {"\" 1.05E+07 \" at 136.97,56.36", "\" 189000 \"", "run together (gap 0.05 mm)"}},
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
                  Fault::ControlOutsideWindow, {"CommandButton cmdDraw \"画面\" fore=&H80000008 back=&H8000000F at 275.00–292.00", "right by 2.00 mm"}},
        FaultCase{"OptionPastItsFrame",
                  "control Frame fraKind text=\"種類\" at 210.00,40.00 size 30.00x14.00 fore=&H80000008 "
                  "back=&H8000000F size=9.75\ncontrol OptionButton optKind(1) in fraKind text=\"A\" value=1 at 2.00,4.00 size "
                  "20.00x4.20 fore=&H80000008 back=&H8000000F size=9.75\ncontrol OptionButton optKind(2) in fraKind text=\"B\" "
                  "value=0 at 2.00,10.50 size 20.00x4.20 fore=&H80000008 back=&H8000000F size=9.75\n",
                  Fault::ControlOutsideFrame, {"OptionButton optKind(2) \"B\" fore=&H80000008 back=&H8000000F at 212.00–232.00 x 50.50–54.70 in fraKind",
                                               "past its frame fraKind"}}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Touching cells, rows one em apart, erased and repeated texts, glyphs set
// up the page, children of frames placed in their frames, a page of its own
// size, a leader ending at its label, a line cutting a corner of a text's
// box, an underline, a box round a text, rules half a millimetre and more
// from the cells beside them, a rule between two words of one text, lines
// not seen and a line wiped by a later fill, a graph label with its marker,
// leader and shelf over a curve, a curve of short lines ending before a
// label, a text on a coloured cell, the header line ending at the frame
// line, input rows sharing their borders and a label standing in a frame:
// nothing to report.
TEST(LayoutCheck, CleanPageHasNoViolations) {
    const std::string path = std::string(LAYOUT_FIXTURES) + "/faulty_program/golden";
    std::vector<std::string> errors;
    auto found = checkGoldenFolder(path, AllowIndex({}), {}, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::erase_if(found, [](const Finding& f) { return f.dump != "02-clean.txt"; });
    std::string listed;
    for (const auto& f : found) listed += f.violation.elements + "\n";
    EXPECT_TRUE(found.empty()) << listed;
}

TEST(LayoutCheck, FrameChildrenArePlacedInTheFrameTheDumpNames) {
    const PageDump page = readDump(
        "page Form1 loaded shown\n"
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
    EXPECT_THROW(readDump("page Form1 loaded shown\ncontrol TextBox t in fraNone text=\"x\" at 1.00,1.00 size 5.00x5.00 size=9.75\n"),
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

namespace {

const std::string kFaultyGolden = std::string(LAYOUT_FIXTURES) + "/faulty_program/golden";
// The run-together values of 01-faults.txt, as the report names them.
const std::string kRunTogether =
    "text \" 6220000 \" at 138.74,80.00 (glyphs 140.50–152.85 x 80.00–83.53) (line 17) and text \" 112000 \" at "
    "151.13,80.00 (glyphs 152.89–163.48 x 80.00–83.53) (line 18): glyphs run together (gap 0.04 mm)";

std::vector<std::string> openFaults(const std::vector<Finding>& found) {
    std::vector<std::string> open;
    for (const auto& f : found)
        if (!f.allowedBy) open.push_back(std::string(faultName(f.violation.fault)) + " " + f.dump);
    std::sort(open.begin(), open.end());
    return open;
}

}  // namespace

TEST(LayoutCheck, AllowListLetsTheCollisionItNamesPassWithItsReason) {
    const auto list = readAllowList("# comment\nfaulty_program | 01-faults.txt | texts-run-together | " + kRunTogether +
                                    " | the values are wider than the column\n");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].reason, "the values are wider than the column");
    std::vector<std::string> errors;
    const auto found = checkGoldenFolder(kFaultyGolden, AllowIndex(list), {}, errors);
    ASSERT_TRUE(errors.empty());
    for (const auto& f : found) {
        EXPECT_EQ(f.program, "faulty_program");
        if (f.allowedBy) {
            EXPECT_EQ(f.violation.fault, Fault::TextsRunTogether);
        }
    }
    // Every other fault of the fixture stays open.
    EXPECT_EQ(openFaults(found), (std::vector<std::string>{"control-outside-frame 01-faults.txt",
                                                           "control-outside-window 01-faults.txt",
                                                           "crosses-frame-line 01-faults.txt", "outside-window 01-faults.txt",
                                                           "text-wider-than-control 01-faults.txt"}));
}

// An entry is pinned to its program, its dumps and the elements' kinds,
// names, texts, colours, places and sizes: only dump line numbers may
// differ. A pattern is no pattern.
TEST(LayoutCheck, AllowListEntryAllowsNothingElse) {
    const std::string mark =
        "Label lblAN \"●\" fore=&H80000008 back=&H80000005 at 1.00–4.44 x 1.50–4.94 (line 12) and text \"R.Kasumi\" at "
        "1.00,2.20 (glyphs 1.00–12.29 x 2.20–5.02) (line 688): overlap 3.44 x 2.74 mm";
    const auto list = readAllowList("box_tube_table | 03-guidance.txt, golden-limits/05-preview.txt | text-overlap | " +
                                    mark + " | the header under the guidance mark\n");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].dumps, (std::vector<std::string>{"03-guidance.txt", "golden-limits/05-preview.txt"}));
    const AllowIndex allow(list);
    auto allowed = [&](const std::string& program, const std::string& dump, const std::string& elements) {
        return allow.allowedBy(program, dump, "text-overlap", elements) != nullptr;
    };
    auto with = [&](const std::string& from, const std::string& to) {
        std::string e = mark;
        e.replace(e.find(from), from.size(), to);
        return e;
    };
    EXPECT_TRUE(allowed("box_tube_table", "03-guidance.txt", mark));
    EXPECT_TRUE(allowed("box_tube_table", "golden-limits/05-preview.txt", with("(line 688)", "(line 700)")));
    struct Case {
        const char *what, *program, *dump;
        std::string elements;
    };
    const Case refused[] = {
        {"another program", "wide_flange_table", "03-guidance.txt", mark},
        {"another page", "box_tube_table", "04-end-Form1.txt", mark},
        {"the mark moved", "box_tube_table", "03-guidance.txt", with("at 1.00–4.44 x 1.50", "at 1.50–4.94 x 1.50")},
        {"the mark resized", "box_tube_table", "03-guidance.txt", with("x 1.50–4.94 (line", "x 1.50–5.94 (line")},
        {"the mark recoloured", "box_tube_table", "03-guidance.txt", with("back=&H80000005", "back=&HFF")},
    };
    for (const auto& c : refused) EXPECT_FALSE(allowed(c.program, c.dump, c.elements)) << c.what;
    const auto star = readAllowList("* | * | text-overlap | * | any mark\n");
    EXPECT_EQ(AllowIndex(star).allowedBy("box_tube_table", "03-guidance.txt", "text-overlap", mark), nullptr);
}

TEST(LayoutCheck, AllowListEntryWithoutReasonOrFieldIsRefused) {
    EXPECT_THROW(readAllowList("p | d | text-overlap | e\n"), std::runtime_error);
    EXPECT_THROW(readAllowList("p | d | text-overlap | e |   \n"), std::runtime_error);
    EXPECT_THROW(readAllowList("p |  | text-overlap | e | why\n"), std::runtime_error);
    EXPECT_THROW(readAllowList("p | a.txt, , b.txt | text-overlap | e | why\n"), std::runtime_error);
}

TEST(LayoutCheck, ReportCountsFirstThenNamesProgramDumpAndLine) {
    std::vector<std::string> errors;
    const auto found = checkGoldenFolder(kFaultyGolden, AllowIndex({}), {}, errors);
    std::ostringstream out;
    writeReport(out, found, 2);
    const std::string report = out.str();
    EXPECT_EQ(report.rfind("Layout check: 2 dumps, 6 violations, 0 allowed\n", 0), 0u) << report;
    EXPECT_NE(report.find("  texts-run-together: 1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("== faulty_program\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\n  faulty_program 01-faults.txt:17: texts-run-together: text \" 6220000 \""), std::string::npos)
        << report;
}

// One fixture dump per rule: each fault found, and nothing else, with the
// elements named as a reader finds them in the dump.
struct Expected {
    Fault fault;
    std::vector<std::string> named;
};

struct RuleCase {
    const char* dump;  // in fixtures/rules/
    std::vector<Expected> found;
};

inline void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.dump; }

class EachRule : public testing::TestWithParam<RuleCase> {};

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(LAYOUT_FIXTURES) + "/rules/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_P(EachRule, FindsItsFaultsNamingTheElements) {
    const RuleCase& c = GetParam();
    const std::string text = fixture(c.dump);
    ASSERT_FALSE(text.empty()) << c.dump;
    const auto found = checkPage(readDump(text));
    ASSERT_EQ(found.size(), c.found.size()) << faults(found);
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k].fault, c.found[k].fault) << faults(found);
        for (const auto& n : c.found[k].named)
            EXPECT_NE(found[k].elements.find(n), std::string::npos) << n << " in " << faults(found);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LayoutCheck, EachRule,
    testing::Values(
        // A slanted line and an arc through the glyphs of two labels.
        RuleCase{"line-through-text.txt",
                 {{Fault::LineThroughText, {"line at 45.00–70.00 x 48.00–56.00 (line 4)", "text \"σ = 12.5\" at 50.00,50.00"}},
                  {Fault::LineThroughText, {"arc at ", "(line 6)", "text \"R 40\" at 100.00,80.00"}}}},
        // A column rule through a value; the value of the next column starts
        // right of it.
        RuleCase{"text-across-rule.txt",
                 {{Fault::TextAcrossRule,
                   {"text \"1500 N\" at 55.00,50.00", "across the rule line at 60.00–60.00 x 40.00–70.00 (line 3)",
                    "at x 60.00"}}}},
        // A drawn text under a text box; an empty transparent label hides nothing.
        RuleCase{"text-under-control.txt",
                 {{Fault::TextUnderControl,
                   {"text \"荷重\" at 101.00,101.00", "under TextBox txtInp(1) \"  12\" fore=&H80000008 back=&HFFFFFF at 100.00–130.00",
                    "overlap 7.06 x 3.53 mm"}}}},
        // A button on a text box. A page label standing in a frame, an option
        // in its frame and a transparent label whose caption is clear of the
        // box under it hide nothing.
        RuleCase{"control-overlap.txt",
                 {{Fault::ControlOverlap,
                   {"TextBox txtInp(1) \"  12\" fore=&H80000008 back=&HFFFFFF at 100.00–130.00 x 100.00–105.30 (line 3)",
                    "CommandButton cmdCalc \"計算\" fore=&H80000008 back=&H8000000F at 125.00–145.00", "overlap 5.00 x 5.00 mm"}}}},
        RuleCase{"control-across-frame-line.txt",
                 {{Fault::ControlAcrossFrameLine,
                   {"Label lblRes \"最大応力 = 12.5 N/mm^2\" fore=&H0 back=&HFFFFFF at 190.00–230.00",
                    "reaches 25.74 mm past the frame line at x 204.26"}}}},
        // A page whose Line1 was never laid out has its frame line at the
        // standard place.
        RuleCase{"frame-line-not-laid-out.txt",
                 {{Fault::ControlAcrossFrameLine, {"TextBox txtMax \"100\" fore=&H80000008 back=&HFFFFFF at 195.00–215.00", "frame line at x 204.26"}},
                  {Fault::CrossesFrameLine, {"line at 150.00–250.00", "frame line at x 204.26"}}}},
        // Two values edge to edge, and two pieces whose joint makes one
        // number; the pieces of "kgf*m" read as the unit they are.
        RuleCase{"texts-run-together.txt",
                 {{Fault::TextsRunTogether, {"\" 1.05E+07 \" at 136.97,56.36", "\" 189000 \"", "gap 0.05 mm"}},
                  {Fault::TextsRunTogether, {"\"12\" at 20.00,110.00", "\"34\" at 23.53,110.00", "gap 0.00 mm"}}}},
        // A line control through a caption row (the glyphs' upper half),
        // and one reaching across the frame line; the header line Line0
        // ends at the frame line.
        RuleCase{"line-controls.txt",
                 {{Fault::LineThroughText, {"Line Line2 colour=&HC000 at 0.00–203.00 x 40.50–40.50 (line 5)",
                                            "through text \"負荷側 ギヤ\" at 10.00,38.80"}},
                  {Fault::ControlAcrossFrameLine, {"Line Line3", "reaches 25.74 mm past the frame line at x 204.26"}}}},
        // A curve of short lines, each ending within a millimetre of the
        // label's edge, runs through it: one path, two ends, neither at the
        // label.
        // An upright line through the whole of an 8 pt "20" stopping just
        // below its baseline is no leader either.
        RuleCase{"curve-through-label.txt",
                 {{Fault::LineThroughText, {"lines at 48.00–57.00 x 50.40–50.90 (line 4–14)", "text \"100\" at 50.00,50.00"}},
                  {Fault::TextAcrossRule, {"text \"20\" at 80.00,50.00", "line at 81.40–81.40 x 46.00–52.60 (line 16)"}}}},
        // A white fill drawn after a text over most of it, "= 125 N", wipes
        // that part of the text, not the rule through its "σ"; a red arrow body under a
        // text runs its edge through the glyphs; a sector drawn after a text
        // hides part of it.
        RuleCase{"fill-after-text.txt",
                 {{Fault::TextAcrossRule, {"text \"σ = 125 N\"", "at x 51.00"}},
                  {Fault::FillOverText, {"fill-box at 54.00–68.00 x 49.00–54.00 (line 5) over text \"σ = 125 N\"",
                                         "covers part of its glyphs"}},
                  {Fault::FillOverText, {"fill-polygon at 100.00–108.00 x 50.50–60.00 (line 6) under text \"M = 80\""}},
                  {Fault::FillOverText, {"fill-sector at 149.00–152.00 x 51.00–54.00 (line 9) over text \"R = 12\""}}}},
        // Member labels on their white ground, drawn after the links: the
        // ground hides a link under "(3)" but for a sliver at its baseline,
        // which is no crossing; a flat link leaves the ground under "(6)"
        // and runs through the foot of its glyphs.
        RuleCase{"label-ground.txt",
                 {{Fault::LineThroughText, {"line at 95.62–134.57 x 100.90–108.08 (line 4)", "text \"(6)\" at 121.09,102.83"}}}},
        // A part's coloured body ending just inside the top of "R1", whose
        // white ground, drawn after the body, hides it there: R1 stands on
        // white. The ground under "R2" covers only its first letter, and
        // the body's edge runs through the "2".
        RuleCase{"fill-under-ground.txt",
                 {{Fault::FillOverText, {"fill-box at 120.56–130.50 x 133.93–136.70 (line 10) under text \"R2\"",
                                         "covers part of its glyphs"}}}},
        // A graph label's leader (it ends on the shelf of " m 2.0") whose
        // other end stops 0.9 mm inside another label: a leader has one label.
        RuleCase{"leader-into-other-label.txt",
                 {{Fault::LineThroughText, {"lines at 63.00–81.00 x 40.90–52.60 (line 4–5)", "through text \" 1500\""}}}},
        // A line at 78 % of the text's height is no underline; the one
        // below the baseline is.
        RuleCase{"underline.txt",
                 {{Fault::LineThroughText, {"line at 50.00–69.40 x 52.75–52.75 (line 4)", "text \"Sk_max = 14\" at 50.00,50.00"}}}},
        // A load arrow's outline (a closed run of lines) strikes "2000", a
        // filled arrow head strikes "100" and a pin circle runs through
        // "D=[13]", where the label's background, drawn later over most of
        // it, does not reach.
        RuleCase{"block-arrows.txt",
                 {{Fault::LineThroughText, {"lines at 53.97–55.97 x 29.50–33.54 (line 4–10)", "text \"2000\""}},
                  {Fault::FillOverText, {"fill-polygon at 28.40–29.60 x 96.00–100.50 (line 12) over text \"100\""}},
                  {Fault::LineThroughText, {"circle at 174.25–184.25 x 154.00–164.00 (line 13)", "text \"D=[13]\" at 165.65,159.06", "(line 15)"}}}},
        // A crank and a pivot under the frame shown while the page computes,
        // and a pivot below the window.
        RuleCase{"drawing-under-control.txt",
                 {{Fault::DrawingUnderControl, {"line at 40.00–100.00 x 70.00–80.00 (line 4) and 1 more",
                                                "under Frame fraWait \"計算中\""}},
                  {Fault::OutsideWindow, {"circle at 98.00–102.00 x 208.80–212.80 (line 6)", "bottom by 22.80 mm"}}}},
        // A drawn text and a caption below 6 pt; "12.5" with "-3.4" written
        // where its cells end read "12.5-3.4" (the pieces of "kgf*m" read
        // as the unit they are).
        RuleCase{"small-texts-and-pieces.txt",
                 {{Fault::TextTooSmall, {"text \"N/mm^2\" at 20.00,20.00", "5.50 pt, below 6.00"}},
                  {Fault::TextTooSmall, {"Label lblNote \"注\"", "5.00 pt"}},
                  {Fault::TextsRunTogether, {"text \"12.5\" at 20.00,50.00", "text \"-3.4\" at 27.06,50.00"}}}},
        // Rules too near a text: a row's rule 0.2 mm under its baseline, a
        // cell's upright rule 0.2 mm into the last digit's cell, a rule over
        // a heading just under the glyphs' top, a box 0.1 mm left of its
        // text, a line control 0.13 mm above a caption's glyphs, and a rule
        // 0.16 mm left of the top of a turned glyph of a vertical label. The
        // dimension line along the foot of a turned "ｄ", at its cell's
        // edge, keeps 0.39 mm from its baseline: room enough, as under a
        // row of upright glyphs. Graph notes on their white ground, drawn
        // after the grid: the grid lines show only past the notes' ends,
        // which is no nearness; a ground covering only part of a text's
        // height leaves its rule beside it.
        RuleCase{"text-near-rule.txt",
                 {{Fault::TextNearRule, {"text \"row on its rule\"", "0.20 mm from the rule line at 110.00–160.00"}},
                  {Fault::TextNearRule, {"text \"3.72\"", "0.20 mm inside the rule line at 156.86–156.86"}},
                  {Fault::TextNearRule, {"text \"折れ角\"", "0.02 mm inside the rule line at 165.00–185.00"}},
                  {Fault::TextNearRule, {"text \"P = 4000 N\"", "0.10 mm from the rule box at 119.90–138.50 x 79.50–84.00"}},
                  {Fault::TextNearRule, {"text \"負荷側\"", "0.13 mm from the rule Line Line2"}},
                  {Fault::TextNearRule, {"text \"ground too short\"", "0.12 mm from the rule line at 60.70–60.70"}},
                  {Fault::TextNearRule, {"text \"Ｂ\" at 120.00,150.00", "0.16 mm from the rule line at 120.00–120.00"}}}},
        // Grid lines under a graph label's white ground: an upright one
        // 0.05 mm left of the "5" and a level one through the foot of its
        // glyphs, both wiped beside the glyphs, show only past the ground
        // as lines through a label do. The ground of " 7" starts right of
        // the upright line by its "7": that line runs beside the glyphs.
        RuleCase{"grid-under-label-ground.txt",
                 {{Fault::TextNearRule, {"text \" 7\" at 62.90,109.24", "0.05 mm from the rule line at 64.61–64.61"}}}},
        // Graph labels: a leader 39.91 mm long from its marker to its shelf,
        // one across another curve, and a marker on a label's text.
        RuleCase{"leaders.txt",
                 {{Fault::LeaderTooLong, {"lines at 100.00–121.15 x 106.82–140.67 (line 5–6), the leader of text \" 75 * 2.3\"",
                                          "39.91 mm long"}},
                  {Fault::LeaderAcrossCurve, {"the leader of text \" m 2.0\"", "crosses 1 curve, line at 40.00–60.00"}},
                  {Fault::MarkerOverText, {"marker circle at 56.75–57.25 x 109.75–110.25 (line 15) over text \" m 2.0\""}}}},
        // A graph's frame drawn flat: its sides on one line.
        RuleCase{"graph-without-area.txt",
                 {{Fault::GraphWithoutArea, {"the graph frame drawn by lines 3–6 at 30.00–170.00 x 90.00–90.00: no height"}}}},
        // Rows overlapping by half a millimetre, a value 0.2 mm past the
        // window's edge, and a label within the slack of a control whose
        // caption passes the edge.
        RuleCase{"tight-limits.txt",
                 {{Fault::TextOverlap, {"\"row 1\" at 10.00,40.00", "\"row 2\" at 10.00,42.94", "x 0.50 mm"}},
                  {Fault::OutsideWindow, {"\"12345\" at 281.60,10.00", "right by 0.20 mm"}},
                  {Fault::ControlOutsideWindow, {"Label lblUnit \"kN\" fore=&H0 back=none at 286.50–290.40", "its caption \"kN\"",
                                                 "right by 0.03 mm"}}}}),
    [](const testing::TestParamInfo<RuleCase>& info) {
        std::string name = info.param.dump;
        std::erase_if(name, [](char c) { return c == '-' || c == '.'; });
        return name;
    });

// The command's exit codes: 0 when every violation is allowed (or only
// reported), 1 for an open one or an allow-list entry matching nothing, 2
// when there is nothing to check or a dump cannot be read.
namespace {

struct CheckRun {
    int code;
    std::string out, err;
};

CheckRun runOf(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = runCheck(args, out, err);
    return {code, out.str(), err.str()};
}

std::string lastLine(const std::string& s) {
    const auto end = s.find_last_not_of('\n');
    const auto start = s.rfind('\n', end);
    return s.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::string writeList(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("layout_check_" + name);
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

// There is no list of known faults: a finding fails unless the allow-list
// names it, and an entry naming a page it no longer matches fails too.
TEST(LayoutCheckRun, EveryFindingFailsUnlessAllowedAndStaleEntriesFail) {
    const std::string root = std::string(LAYOUT_FIXTURES) + "/faulty_program";
    const CheckRun open = runOf({root});
    EXPECT_EQ(open.code, 1);
    EXPECT_EQ(lastLine(open.out), "6 violations, 0 allowed") << open.out;

    const std::string entry = "faulty_program | 01-faults.txt | texts-run-together | " + kRunTogether + " | wide\n";
    const CheckRun allowed = runOf({"--allow", writeList("allow.txt", entry), root});
    EXPECT_EQ(allowed.code, 1);
    EXPECT_EQ(lastLine(allowed.out), "5 violations, 1 allowed") << allowed.out;

    const std::string stale = writeList("stale.txt", "faulty_program | 01-faults.txt, 09-gone.txt | texts-run-together | " +
                                                         kRunTogether + " | wide\n");
    const CheckRun gone = runOf({"--allow", stale, "--report-only", root});
    EXPECT_EQ(gone.code, 1) << gone.out;
    EXPECT_NE(gone.out.find("allow-list line 1 matches nothing in faulty_program 09-gone.txt: texts-run-together"),
              std::string::npos)
        << gone.out;

    EXPECT_EQ(runOf({"--known", stale, root}).code, 2);
}

// While pages are being mended the findings of the named faults only
// report; every other fault still fails.
TEST(LayoutCheckRun, ReportOnlyForTheNamedFaults) {
    const std::string root = std::string(LAYOUT_FIXTURES) + "/faulty_program";
    const std::string all =
        "outside-window,crosses-frame-line,text-wider-than-control,control-outside-window,control-outside-frame";
    EXPECT_EQ(runOf({"--report-only-for", all, root}).code, 1);
    const CheckRun pending = runOf({"--report-only-for", all + ",texts-run-together", root});
    EXPECT_EQ(pending.code, 0) << pending.out;
    EXPECT_NE(pending.err.find("report only"), std::string::npos);
    EXPECT_EQ(runOf({"--report-only-for", "no-such-fault", root}).code, 2);
}

TEST(LayoutCheckRun, NothingToCheckOrAnUnreadableDumpIsAnError) {
    const CheckRun missing = runOf({std::string(LAYOUT_FIXTURES) + "/no_such_folder"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("no folder"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("no dump found"), std::string::npos) << missing.err;

    // A root holding no golden folder checks nothing, even beside one that does.
    const CheckRun empty = runOf({std::string(LAYOUT_FIXTURES) + "/faulty_program", std::string(LAYOUT_FIXTURES) + "/rules"});
    EXPECT_EQ(empty.code, 2);
    EXPECT_NE(empty.err.find("no golden folder under " + std::string(LAYOUT_FIXTURES) + "/rules"), std::string::npos)
        << empty.err;

    const CheckRun bad = runOf({std::string(LAYOUT_FIXTURES) + "/unreadable_program"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("unreadable_program/golden/01-start.txt: line 4: not a dump line"), std::string::npos)
        << bad.err;
    EXPECT_NE(bad.err.find("unreadable_program/golden/02-empty.txt: no page line"), std::string::npos) << bad.err;
}

// Lines the check does not understand fail naming their number, whatever
// is wrong: a key it does not know, a line starting with a blank, a place
// that is no number, a word a known line does not have.
TEST(LayoutCheck, DumpLinesItDoesNotUnderstandNameTheirNumber) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"curve 1.00,2.00 3.00,4.00 pen=&H0/1/solid", "line 3: not a dump line: curve"},
        {"  line 1.00,2.00 3.00,4.00 pen=&H0/1/solid", "line 3: not a dump line"},
        {" garbage", "line 3: not a dump line"},
        {"line nan,2.00 3.00,4.00 pen=&H0/1/solid", "line 3: not a number: nan"},
        {"circle 1.00,2.00 r=inf pen=&H0/1/solid", "line 3: not a number: inf"},
        {"line 1.00,2.00 3.00,4.00 pen=&H0/1/solid thick", "line 3: line line: unknown word \"thick\""},
        {"line 1.00,2.00 3.00,4.00 pen=&H0/1/wavy", "line 3: not a pen style"},
        {"text 1.00,2.00 size=10 italic colour=&H0 \"x\"", "line 3: text line: \"italic\" where colour= belongs"},
        {"control Label lblA text=\"x\" at 1.00,2.00 size 5.00x3.00 fore=&H0 back=none size=10 blink",
         "line 3: control line: unknown word \"blink\""},
        {"control Line Line2 from 0.00,1.00 to 5.00,1.00 colour=&HC000 dotted", "line 3: control line: unknown word"},
        {"fill-box 1.00,2.00 3.00,4.00 colour=&HZZ", "line 3: not a colour"},
        {"page Form2 loaded", "line 3: page line"},
    };
    for (const auto& c : cases) {
        try {
            readDump(std::string("page Form1 loaded shown\nfocus -\n") + c.line + "\n");
            ADD_FAILURE() << "no error for: " << c.line;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.line << ": " << e.what();
        }
    }
    EXPECT_THROW(readDump(""), std::runtime_error);
    EXPECT_THROW(readDump("\n\n"), std::runtime_error);
}
