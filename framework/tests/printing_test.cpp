/*
 * Prints pages through Printer_Print and its relatives and judges the result in two places: the
 * page's own display list and the printouts recorded by the test services. fw::PubObj selects the
 * page, and fw::AN_Mode decides between printing and a timed preview. The header is drawn on the
 * page itself and stays there, which is why repeated printing and clearing matter in several
 * tests. The read-me tests build on the same setup and add a second page, which is loaded by
 * Show_Read_Me or Read_Me_Tmpl and unloaded on the way back to the main page.
 */
#include "fw/printing.h"

#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/variant.h"
#include "main_window_support.h"
#include "pm/user_input.h"

namespace {


// The text drawn on a page at (x, y) in Moji_XY's terms (y the line the text
// stands on), or null.
const pm::Primitive* textAt(const pm::Page& p, double x, double y, const std::string& text) {
    for (const auto& prim : p.displayList()) {
        if (prim.kind != pm::Primitive::Kind::Text || prim.text != text) continue;
        // A text primitive stores its upper edge in y1, so the height of the font is added to
        // reach the line the text stands on. The small tolerance absorbs rounding in that sum.
        if (std::fabs(prim.x1 - x) < 1e-4 && std::fabs(prim.y1 + fw::Moji_H(prim.font.size) - y) < 1e-4) return &prim;
    }
    return nullptr;
}

class PrintTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        fw::Author_Lbl = "R.Kasumi";
        fw::Pro_Name = "beam_check";
        fw::Pro_Date = "26/12/01";
        fw::Form_Ini();
        // Shown on purpose, so that finding these labels hidden later proves that printing hid
        // them.
        for (int i = 0; i <= 2; ++i) ctl(fw::names::lblSousa, i).setVisible(true);
    }

    void expectText(double x, double y, const std::string& text, double size, pm::Colour colour) {
        const pm::Primitive* p = textAt(page, x, y, text);
        // Leaves the helper when the text is missing, as the size and colour checks below go
        // through the pointer.
        ASSERT_NE(p, nullptr) << text << " at " << x << ", " << y;
        EXPECT_DOUBLE_EQ(p->font.size, size) << text;
        EXPECT_EQ(p->colour, colour) << text;
    }
};

TEST_F(PrintTest, PrintsThePageWithItsHeader) {
    // The focus starts on an input, so finding it on txtEsc afterwards shows that printing moved
    // it.
    page.setFocus(ctl(fw::names::txtInp, 1));
    EXPECT_TRUE(fw::Printer_Print());
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->printed[0].pageName, "TestPage");
    expectText(1, 4, "R.Kasumi", 8, pm::kBlack);
    // The program date 26/12/01 is written as three short texts, one below the other: year at 9,
    // month at 12 and day at 15.
    expectText(1, 9, "26", 8, pm::kBlack);
    expectText(1, 12, "12", 8, pm::kBlack);
    expectText(1, 15, "01", 8, pm::kBlack);
    expectText(13, 3, "File Name : beam_check", 10, pm::kBlue);
    expectText(170, 3, "2026/12/16 10:00:00", 8, pm::kBlack);
    // The printout has the header but no screen-only controls.
    const std::string& printed = services->printed[0].dump;
    EXPECT_NE(printed.find("\"File Name : beam_check\""), std::string::npos);
    // The blanks around each name make the search match the whole name, so Line1 would not be
    // found inside a longer one such as Line10.
    for (const char* hidden : {"Line0", "Line1", "lblAN", "lblSousa(0)", "lblSousa(2)"})
        EXPECT_EQ(printed.find(std::string(" ") + hidden + " "), std::string::npos) << hidden;
    // Afterwards: the frame lines are back, the guide labels stay hidden,
    // the focus rests in the sink and the header stays on the page.
    EXPECT_TRUE(ctl(fw::names::Line0).visible());
    EXPECT_TRUE(ctl(fw::names::Line1).visible());
    EXPECT_FALSE(ctl(fw::names::lblAN).visible());
    EXPECT_FALSE(ctl(fw::names::lblSousa, 1).visible());
    EXPECT_EQ(page.focus(), &ctl(fw::names::txtEsc));
    EXPECT_NE(textAt(page, 1, 4, "R.Kasumi"), nullptr);
}

// The program date is read by its form, not by its first digit.
TEST_F(PrintTest, ProgramDateForms) {
    struct Case {
        const char* proDate;
        const char *yy, *mm, *dd;
    };
    // A four-digit year is cut to its last two digits, so 2005/06/26 gives the same three texts as
    // 05/06/26. An empty date falls back to the date of the test clock.
    const Case cases[] = {{"05/06/26", "05", "06", "26"},
                          {"2005/06/26", "05", "06", "26"},
                          {"26/12/01", "26", "12", "01"},
                          {"", "26", "12", "16"}};  // today's date
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proDate);
        // The first two cases expect the same texts at the same places. Without clearing, the
        // second would pass on the header left by the first.
        page.cls();
        fw::Pro_Date = c.proDate;
        fw::Printer_Print();
        EXPECT_NE(textAt(page, 1, 9, c.yy), nullptr);
        EXPECT_NE(textAt(page, 1, 12, c.mm), nullptr);
        EXPECT_NE(textAt(page, 1, 15, c.dd), nullptr);
    }
}

// The texts are those of the standard header, only moved: author and date by 4 to the right and 2
// down, the file name by 7 and 3, the time by 7 and 2.
TEST_F(PrintTest, OlderFrameworkWritesTheHeaderAtItsOwnPlaces) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPrinters));
    fw::Pro_Date = "2005/06/26";
    EXPECT_TRUE(fw::Printer_Print());
    expectText(5, 6, "R.Kasumi", 8, pm::kBlack);
    expectText(5, 11, "05", 8, pm::kBlack);
    expectText(5, 14, "06", 8, pm::kBlack);
    expectText(5, 17, "26", 8, pm::kBlack);
    expectText(20, 6, "File Name : beam_check", 10, pm::kBlue);
    expectText(177, 5, "2026/12/16 10:00:00", 8, pm::kBlack);
}

// For the page named Form_Rem the header takes its file name from FILE_NAME_Rem instead of
// Pro_Name. A missing name is reported in a box but does not stop the printing.
TEST_F(PrintTest, RemarksPageNamesItsFile) {
    pm::Page rem("Form_Rem", fixture::designMainWindow);
    fw::PubObj = &rem;
    EXPECT_TRUE(fw::Printer_Print());
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub Printer_Print");
    EXPECT_EQ(services->boxes[0].prompt, "FILE_NAME_Rem = ");
    EXPECT_NE(textAt(rem, 13, 3, "File Name : "), nullptr);
    EXPECT_EQ(services->printed.size(), 1u);

    rem.cls();
    fw::FILE_NAME_Rem = "kekka.rem";
    fw::Printer_Print();
    // Still the one box of the first call: with a name set, the second call has nothing to report.
    EXPECT_EQ(services->boxes.size(), 1u);
    EXPECT_NE(textAt(rem, 13, 3, "File Name : kekka.rem"), nullptr);
    // The page is local to this test, so it is unloaded before it goes out of scope.
    rem.unload();
}

// With AN_Mode at -1 the header is drawn and held for five seconds, then the call returns false
// because nothing went to the printer. Unlike after a real printout, lblAN is visible at the end.
TEST_F(PrintTest, GuidanceModeOnlyPreviewsForFiveSeconds) {
    fw::AN_Mode = -1;
    ctl(fw::names::lblAN).setVisible(true);
    EXPECT_FALSE(fw::Printer_Print());
    EXPECT_TRUE(services->printed.empty());
    EXPECT_NEAR(services->elapsed(), 5.0, 1e-9);
    EXPECT_NE(textAt(page, 13, 3, "File Name : beam_check"), nullptr);
    EXPECT_TRUE(ctl(fw::names::lblAN).visible());
    EXPECT_TRUE(ctl(fw::names::Line0).visible());
}

// A failed printout must still bring back the frame lines that are hidden for printing. The caller
// learns of the failure from the false result, the user from the box.
TEST_F(PrintTest, UnavailablePrinterIsReportedAndNothingCountsAsPrinted) {
    services->printerAvailable = false;
    EXPECT_FALSE(fw::Printer_Print());
    EXPECT_TRUE(services->printed.empty());
    EXPECT_EQ(services->boxes.size(), 1u);
    EXPECT_TRUE(ctl(fw::names::Line0).visible());
    EXPECT_TRUE(ctl(fw::names::Line1).visible());
}

TEST_F(PrintTest, PrintBtnHidesTheAddButtonWhilePrinting) {
    // Checked first, because the button's absence from the printout proves nothing unless it was
    // visible before.
    ASSERT_TRUE(ctl(fw::names::cmdAdd).visible());
    EXPECT_TRUE(fw::Printer_Print_Btn());
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->printed[0].dump.find("cmdAdd"), std::string::npos);
    EXPECT_TRUE(ctl(fw::names::cmdAdd).visible());
}

// The header stays on the page, so a second printout writes its time where
// the first one's stands: it covers that one first, as two times printed
// over each other read as neither.
TEST_F(PrintTest, ASecondPrintoutCoversTheFirstOnesTime) {
    fw::Printer_Print();
    // 75 seconds turn 10:00:00 into 10:01:15, so the second time differs from the first. The third
    // printout follows at once and repeats the second time.
    services->advance(75);
    fw::Printer_Print();
    fw::Printer_Print();
    const auto& drawn = page.displayList();
    // Searches from a given place on, since the second and third times have the same text and can
    // be told apart only by their order. A missing text gives the size of the list.
    auto indexOf = [&](const std::string& text, std::size_t from) {
        for (std::size_t k = from; k < drawn.size(); ++k)
            if (drawn[k].kind == pm::Primitive::Kind::Text && drawn[k].text == text) return k;
        return drawn.size();
    };
    const std::size_t first = indexOf("2026/12/16 10:00:00", 0);
    const std::size_t second = indexOf("2026/12/16 10:01:15", first);
    const std::size_t third = indexOf("2026/12/16 10:01:15", second + 1);
    // One check is enough for all three: if an earlier text is missing, the later searches start
    // at or beyond the end and also return the size.
    ASSERT_LT(third, drawn.size());
    // Right before each later time, a white box over the time before it.
    for (auto [earlier, later] : {std::pair{first, second}, std::pair{second, third}}) {
        // The cover has to come directly before the new time. Drawn after it, the box would hide
        // the new time as well.
        const pm::Primitive& cover = drawn[later - 1];
        const pm::Primitive& old = drawn[earlier];
        ASSERT_EQ(cover.kind, pm::Primitive::Kind::FilledBox);
        EXPECT_EQ(cover.colour, pm::kWhite);
        EXPECT_DOUBLE_EQ(cover.x1, old.x1);
        EXPECT_DOUBLE_EQ(cover.y1, old.y1);
        EXPECT_GT(cover.x2, old.x1 + 25);  // nineteen characters of size 8
        EXPECT_GT(cover.y2, old.y1 + 2.5);
    }
    // The first printout had nothing to cover.
    EXPECT_NE(drawn[first - 1].kind, pm::Primitive::Kind::FilledBox);
}

// The ending of the program during the preview still puts the frame lines
// back on a page that is still there.
TEST_F(PrintTest, ThePreviewInterruptedLeavesTheFrameLinesShown) {
    fw::AN_Mode = -1;
    // Ends the program from inside the preview's wait, so the exception passes through
    // Printer_Print while the frame lines are hidden.
    services->onWaitRound = [] { svc::services().endProgram(); };
    EXPECT_THROW(fw::Printer_Print(), svc::ProgramEnded);
    EXPECT_TRUE(ctl(fw::names::Line0).visible());
    EXPECT_TRUE(ctl(fw::names::Line1).visible());
}

TEST_F(PrintTest, PrintAbsDayWritesTheDeveloperPage) {
    fw::Print_Abs_Day(10, 20);
    expectText(10, 20, "Print_Abs_Day X, Y で 表示する データ", 11, 0xFF);
    expectText(95, 20, "X, Y は プリント位置", 10, pm::kBlack);
    // The line names its own position, 5 below the Y of 20 that was passed in.
    expectText(10, 25, "今は X = 10   Y = 25", 10, pm::kBlack);
    expectText(10, 33, "Date = 2026/12/16", 10, 0xFF);
    // Val reads the leading number and stops at the first slash, so the whole date 2026/12/16
    // gives just the year.
    expectText(10, 64, "Val(Date)       = 2026", 10, pm::kBlue);
    // The test clock stands at 10:00:00, which is 10 * 3600 = 36000 seconds after midnight; the
    // hours further down are the same figure divided by 3600.
    expectText(10, 85, "Timer        = 36000  今日の午前0時0分0秒からの経過時間(秒)", 10, pm::kBlack);
    expectText(10, 93, "24 * 60 * 60 = 86400 (1日の全秒数)", 10, pm::kBlack);
    expectText(10, 101, "10 (時) 今日の午前0時0分0秒からの経過時間(時)", 10, pm::kBlack);
    expectText(10, 144, "Mid を使用する時 面倒になる", 10, pm::kBlack);
}

// ---- the read-me page ----

class ReadMeTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        // The main page is registered and shown first, because leaving the read-me page has to
        // lead back to it.
        fw::MainForm = &page;
        page.show();
        fw::nInp = 3;
    }
    // Single controls such as lblAN are found with the default index of -1, while members of an
    // array such as lblOOF need their own index.
    pm::Control& readMe(std::string_view name, int index = -1) {
        pm::Control* c = fw::Form_Read_Me.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    // As the tests below show, entry 0 switches the guidance mode, 1 goes back, 2 prints and 3
    // ends the program.
    void choose(int entry) { pm::user::click(readMe(fw::names::mnu_Form_Read_Me, entry)); }
    // Stands in for a program's own explanation; its text at (20, 30) shows whether the callback
    // has run and whether its drawing is still there.
    static void explain() { fw::Moji_XY(0, 20, 30, 10, "このﾌﾟﾛｸﾞﾗﾑ の 説明"); }
};

TEST_F(ReadMeTest, LoadLaysOutThePageAndTheCalculatorWritesOnIt) {
    // Mode and flag start at the opposite of what is expected below, so the checks prove that
    // loading the page sets them.
    fw::AN_Mode = -1;
    fw::Inp_Def_Flag(2) = 0;
    fw::Show_Read_Me(explain);
    pm::Page& r = fw::Form_Read_Me;
    EXPECT_EQ(fw::PubObj, &r);
    EXPECT_TRUE(r.visible());
    EXPECT_EQ(pm::Pages::active(), &r);
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_FALSE(readMe(fw::names::lblAN).visible());
    EXPECT_EQ(r.caption(), "26/12/01  R.Kasumi     beam_check     Read_Me" + std::string(20, ' '));
    EXPECT_NE(textAt(r, 20, 30, "このﾌﾟﾛｸﾞﾗﾑ の 説明"), nullptr);
    EXPECT_EQ(fw::Inp_Def_Flag(2), -1.0f);  // Form_Ini ran on the page
    EXPECT_FALSE(readMe(fw::names::lblSousa, 7).visible());
    EXPECT_EQ(readMe(fw::names::lblGamenSize).text(), "画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。");
    EXPECT_FALSE(readMe(fw::names::lblSetFocus).visible());

    // The developer grid: five columns 10 mm apart, rows 4.233 mm apart from
    // 2 mm below the first row of a main window.
    EXPECT_EQ(fw::OOF_Left, 206.0f);
    EXPECT_DOUBLE_EQ(readMe(fw::names::lblOOF, 0).top(), 44.45);
    EXPECT_EQ(readMe(fw::names::lblOOF, 0).foreColor(), pm::kBlue);
    const struct {
        int index;
        double left;
        int row;
    } grid[] = {{0, 206, 0},  {1, 206, 1},  {30, 206, 30}, {31, 216, 1},  {60, 216, 30},
                {61, 226, 1}, {91, 236, 1}, {121, 246, 1}, {150, 246, 30}};
    // After label 0 each column holds 30 labels: label i stands in column (i - 1) / 30 and row (i
    // - 1) % 30 + 1. Label 150 gives column 4, 206 + 40 = 246, and row 30.
    for (const auto& g : grid) {
        pm::Control& l = readMe(fw::names::lblOOF, g.index);
        EXPECT_DOUBLE_EQ(l.left(), g.left) << g.index;
        // Label 0 stands at 44.45 itself, without the extra 2 mm of the rows, and its top was
        // checked above.
        if (g.row > 0) {
            EXPECT_NEAR(l.top(), 44.45 + 4.233 * g.row + 2, 1e-4) << g.index;
        }
        EXPECT_TRUE(l.visible()) << g.index;
        EXPECT_EQ(l.text(), "") << g.index;
    }
}

TEST_F(ReadMeTest, BackAndClosingTheWindowReturnToForm1) {
    for (bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing ? "close" : "menu");
        fw::Show_Read_Me(explain);
        if (byClosing)
            pm::user::close(fw::Form_Read_Me);
        else
            choose(1);
        // The page has to be unloaded and not just hidden, so that the next showing starts afresh.
        EXPECT_FALSE(fw::Form_Read_Me.loaded());
        EXPECT_EQ(fw::PubObj, &page);
        EXPECT_TRUE(page.visible());
        EXPECT_EQ(pm::Pages::active(), &page);
    }
}

TEST_F(ReadMeTest, ShownAgainAfterBackItLoadsAfresh) {
    fw::Show_Read_Me(explain);
    choose(0);
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(readMe(fw::names::lblAN).visible());
    choose(0);
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_FALSE(readMe(fw::names::lblAN).visible());
    // Leaves the guidance mode on before going back, so the 0 after the next showing can only come
    // from loading the page again.
    choose(0);
    choose(1);
    fw::Show_Read_Me({});
    EXPECT_EQ(fw::AN_Mode, 0);
    // With an empty callback nothing is drawn, which also shows that the earlier explanation went
    // away with the unloaded page.
    EXPECT_TRUE(fw::Form_Read_Me.displayList().empty());
}

TEST_F(ReadMeTest, PrintingTheReadMePage) {
    fw::Show_Read_Me(explain);
    choose(2);
    // The note on the screen size is hidden for the printout and, unlike the frame lines of the
    // main page, is not brought back.
    EXPECT_FALSE(readMe(fw::names::lblGamenSize).visible());
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->printed[0].pageName, "Form_Read_Me");
    EXPECT_NE(textAt(fw::Form_Read_Me, 16, 5, "File Name : beam_check の Read_Me"), nullptr);
    // The read-me header replaces the usual one; both together would print the file name twice.
    EXPECT_EQ(textAt(fw::Form_Read_Me, 13, 3, "File Name : beam_check"), nullptr);
}

TEST_F(ReadMeTest, EndEntryEndsTheProgram) {
    fw::Show_Read_Me(explain);
    EXPECT_THROW(choose(3), svc::ProgramEnded);
}

TEST_F(ReadMeTest, OlderFrameworksHaveNoDeveloperGrid) {
    struct Case {
        const char* edition;
        fw::Variant variant;
        std::string caption;
    };
    // clang-format off
    const Case cases[] = {
        {"older printers", fw::variantWith(fw::preset::olderEditionWithOlderPrinters), "beam_check の Read_Me          26/12/01"},
        {"older pen", fw::variantWith(fw::preset::olderEditionWithOlderPen), "26/12/01  R.Kasumi     beam_check     Read_Me" + std::string(20, ' ')},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        fw::selectVariant(c.variant);
        fw::Show_Read_Me(explain);
        // The labels do not exist at all in these editions, so code that reaches for lblOOF there
        // finds no control.
        EXPECT_EQ(fw::Form_Read_Me.find(fw::names::lblOOF, 0), nullptr);
        EXPECT_EQ(fw::Form_Read_Me.caption(), c.caption);
        // Going back unloads the page, so the next edition builds it anew under its own variant.
        choose(1);
    }
}

TEST_F(ReadMeTest, PlaceholderPageWritesItsHeadingAndExamplesAtTheOriginGiven) {
    struct Case {
        fw::ReadMeTemplate where;
        float x, y;
    };
    // The first case takes the default origin of (16, 11). The second gives its own and adds an
    // extra line, whose position is absolute and does not follow the origin.
    const Case cases[] = {
        {{}, 16, 11},
        {{.x = 10, .y = 15, .extra = {{.colour = 0, .x = 10, .y = 160, .size = 10, .text = "注記"}}}, 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        fw::Show_Read_Me(explain);  // something to clear
        fw::Read_Me_Tmpl(c.where);
        pm::Page& r = fw::Form_Read_Me;
        EXPECT_EQ(fw::PubObj, &r);
        EXPECT_TRUE(r.visible());
        EXPECT_EQ(textAt(r, 20, 30, "このﾌﾟﾛｸﾞﾗﾑ の 説明"), nullptr);
        const pm::Primitive* heading = textAt(r, c.x, c.y, "Read_Me にプログラムがない  プログラム を 記述して下さい");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->colour, fw::Color_N(1));
        EXPECT_TRUE(heading->font.underline);
        // The example lines follow at steps of 5 below the heading: with the origin at y 15 they
        // stand at 20 and 25.
        const pm::Primitive* a = textAt(r, c.x, c.y + 5, "(ex) AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA。");
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->font.underline);
        const pm::Primitive* b = textAt(r, c.x, c.y + 10, "(ex) BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->colour, fw::Color_N(3));
        EXPECT_FALSE(b->font.underline);
        // Compares two truth values, so the note must be present when the case has an extra line
        // and absent when it has none.
        EXPECT_EQ(textAt(r, 10, 160, "注記") != nullptr, !c.where.extra.empty());
        choose(1);
    }
}

TEST_F(ReadMeTest, PlaceholderPageTakesItsOwnHeadingAndExampleLines) {
    // No Show_Read_Me comes before this call, so Read_Me_Tmpl has to load the page by itself.
    fw::Read_Me_Tmpl({.x = 16, .y = 8, .heading = "*** の プログラムです。", .examples = {"(ex) AAAAA。"}});
    pm::Page& r = fw::Form_Read_Me;
    const pm::Primitive* heading = textAt(r, 16, 8, "*** の プログラムです。");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->colour, fw::Color_N(1));
    const pm::Primitive* a = textAt(r, 16, 13, "(ex) AAAAA。");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->colour, fw::Color_N(3));
    EXPECT_TRUE(a->font.underline);
    int texts = 0;
    for (const auto& prim : r.displayList()) texts += prim.kind == pm::Primitive::Kind::Text;
    // One heading and one example make two texts, so lines given by the caller replace the default
    // ones and are not added to them.
    EXPECT_EQ(texts, 2);
    choose(1);
}

}  // namespace
