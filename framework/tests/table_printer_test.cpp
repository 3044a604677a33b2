#include "fw/table_printer.h"

#include <string>
#include <vector>

#include "fw/significant_cells.h"
#include "fw/tables.h"
#include "main_window_support.h"
#include "page_queries.h"
#include "pm/page.h"

namespace {

using Kind = pm::Primitive::Kind;

const pm::Colour kGrey = pm::rgb(85, 85, 85);

class PrintTable : public MainWindowTest {
protected:
    // The text drawn with the given content (which must be drawn once).
    const pm::Primitive& text(const std::string& t) const {
        static pm::Primitive none;
        EXPECT_LE(page_queries::textCount(page, t), 1) << "twice: " << t;
        const pm::Primitive* found = page_queries::textNamed(page, t);
        EXPECT_NE(found, nullptr) << "missing: " << t;
        return found ? *found : none;
    }
    bool hasText(const std::string& t) const { return page_queries::hasText(page, t); }
    std::vector<pm::Primitive> horizontalRules() const {
        std::vector<pm::Primitive> out;
        for (const auto& p : drawn(Kind::Line))
            if (p.y1 == p.y2) out.push_back(p);
        return out;
    }
    std::vector<pm::Primitive> verticalRules() const {
        std::vector<pm::Primitive> out;
        for (const auto& p : drawn(Kind::Line))
            if (p.x1 == p.x2) out.push_back(p);
        return out;
    }

    // Two number columns of ten characters, one decimal each, one header line.
    void fillTwoColumns() {
        fw::O_(1, 1) = 12.5f, fw::O_(2, 1) = 3;
        fw::O_(1, 2) = 250, fw::O_(2, 2) = -3.5f;
        fw::Col_Keta(1) = 1, fw::Col_Keta(2) = 1;
        fw::Col_Width(1) = 10, fw::Col_Width(2) = 10;
        fw::Head_Txt(1, 1) = " A   ";
        fw::Head_Txt(1, 2) = "B";
    }
};

// X0 20, Y0 30, size 10, one header line, rows 1..2, columns 1..2.
TEST_F(PrintTable, WorkedLayoutToTheHundredth) {
    fillTwoColumns();
    fw::PrintJL(20, 30, 10, 0, 1, -1, 2, 2);

    // Header: the print position is the text's top left; column x less 0.7,
    // trailing blanks dropped.
    EXPECT_NEAR(text(" A").x1, 21.916 - 0.7, kMm);
    EXPECT_NEAR(text(" A").y1, 30.7788, kMm);
    EXPECT_NEAR(text("B").x1, 39.616 - 0.7, kMm);
    // Rows at y 35.0268 and 38.9208; numbers with sign blank and a blank after,
    // the units digit at Col_X + (D - 1)·M: D 2 in column 1, 3 in column 2.
    struct Cell {
        const char* text;
        double x, y;
    };
    // clang-format off
    const Cell cells[] = {
        {" 12.5 ", 21.916 - M10, 35.0268},  // d 1
        {" 3 ", 21.916, 38.9208},           // d 0
        {" 250 ", 39.616 - M10, 35.0268},   // blank, then 250
        {"-3.5 ", 39.616 + M10, 38.9208},   // minus, 3, point, 5: no shift below the decade 100
    };
    // clang-format on
    for (const Cell& c : cells) {
        const pm::Primitive& p = text(c.text);
        EXPECT_NEAR(p.x1, c.x, kMm) << c.text;
        EXPECT_NEAR(p.y1, c.y, kMm) << c.text;
        EXPECT_DOUBLE_EQ(p.font.size, 10) << c.text;
        EXPECT_EQ(p.colour, pm::kBlack) << c.text;
    }
    EXPECT_EQ(drawn(Kind::Text).size(), 6u);

    // Rules in grey: top, above row 1, bottom; column rules and the right frame.
    auto h = horizontalRules();
    ASSERT_EQ(h.size(), 3u);
    const double ys[] = {30, 34.6168, 42.4048};
    const double rights[] = {56.016, 55.816, 55.816};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(h[i].y1, ys[i], kMm) << i;
        EXPECT_NEAR(h[i].x1, 19.916, kMm) << i;
        EXPECT_NEAR(h[i].x2, rights[i], kMm) << i;
        EXPECT_EQ(h[i].colour, kGrey);
    }
    auto v = verticalRules();
    ASSERT_EQ(v.size(), 3u);
    const double xs[] = {19.916, 37.616, 55.816};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(v[i].x1, xs[i], kMm) << i;
        EXPECT_NEAR(v[i].y1, 42.4048, kMm) << i;
        EXPECT_NEAR(v[i].y2, 29.99, kMm) << i;
        EXPECT_EQ(v[i].colour, kGrey);
    }

    // Outputs: every Col_X a rule, Col_X(J + 1) the right frame; Row_Y the row tops.
    const double after[] = {19.916, 19.916, 37.616, 55.816};
    for (int c = 0; c <= 3; ++c) EXPECT_NEAR(fw::Col_X(c), after[c], kMm) << c;
    EXPECT_NEAR(fw::Row_Y(1), 35.0268, kMm);
    EXPECT_NEAR(fw::Row_Y(2), 38.9208, kMm);

    // The page font is back; the header lines are emptied, widths and decimals kept.
    EXPECT_DOUBLE_EQ(page.font().size, 9.75);
    EXPECT_EQ(fw::Head_Txt(1, 1), "");
    EXPECT_EQ(fw::Col_Width(1), 10);
    EXPECT_EQ(fw::Col_Keta(2), 1);
    EXPECT_TRUE(page.visible());
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(PrintTable, ZeroCellsBySizeSignAndLastRowFlag) {
    struct Case {
        float Fsize;
        int16_t zeroLastOff;
        bool row1Zero, row2Zero;
    };
    const Case cases[] = {{10, 0, true, true}, {-10, 0, false, false}, {10, 1, true, false}};
    for (const Case& c : cases) {
        page.cls();
        fw::O_(1, 1) = 0, fw::O_(2, 1) = 0, fw::O_(3, 1) = 25;
        fw::Col_Keta(1) = 0;
        fw::Zero_Last_Off = c.zeroLastOff;
        fw::PrintJL(20, 30, c.Fsize, 0, 0, -1, 2, 1);
        // D 1 (the printed rows hold only zeros): "0" at Col_X itself.
        int zeros = 0;
        for (const auto& p : drawn(Kind::Text)) {
            ASSERT_EQ(p.text, "0");
            EXPECT_NEAR(p.x1, 21.916, kMm);
            ++zeros;
        }
        EXPECT_EQ(zeros, int(c.row1Zero) + int(c.row2Zero)) << c.Fsize << " " << c.zeroLastOff;
        EXPECT_EQ(fw::Zero_Last_Off, 0);
    }
}

TEST_F(PrintTable, LargeNegativeValueShiftsTheColumnForItsSign) {
    // Largest 5 (decade 1), smallest -20: the column moves 1.5 characters right.
    fw::O_(1, 1) = 5, fw::O_(2, 1) = -20;
    fw::Col_Keta(1) = 0;
    fw::PrintJL(20, 30, 10, 0, 0, -1, 2, 1);
    EXPECT_NEAR(text(" 5 ").x1, 21.916 + 1.5 * M10, kMm);
    EXPECT_NEAR(text("-20 ").x1, 21.916 - M10 + 1.5 * M10, kMm);
}

// Values printed in E notation start where the column's widest plain value
// starts, not further right by their exponents.
TEST_F(PrintTable, ENotationStartsWithTheWidestPlainValue) {
    fw::O_(1, 1) = 13800, fw::O_(2, 1) = 3.25e10f, fw::O_(3, 1) = 9.53e8f, fw::O_(4, 1) = 25;
    fw::Col_Keta(1) = 4;
    fw::PrintJL(20, 30, 10, 0, 0, -1, 4, 1);
    const double start = text(" 13800 ").x1;
    EXPECT_NEAR(text(" 3.25E+10 ").x1, start, kMm);
    EXPECT_NEAR(text(" 9.53E+08 ").x1, start, kMm);
    EXPECT_NEAR(text(" 25 ").x1, start + 3 * M10, kMm);
}

// An infinite value has no digits either: it starts with the widest plain
// value too, inside its column (not millions of millimetres right of it).
TEST_F(PrintTable, InfiniteValueStartsWithTheWidestPlainValue) {
    fw::O_(1, 1) = 13800, fw::O_(2, 1) = INFINITY;
    fw::Col_Keta(1) = 4;
    fw::PrintJL(20, 30, 10, 0, 0, -1, 2, 1);
    EXPECT_NEAR(text(" 1.#INF ").x1, text(" 13800 ").x1, kMm);
}

// Digit count with the factor 0.4343 (9.9999 counts 2), and the sign room
// taken only when the smallest value outweighs the decade of the largest.
TEST_F(PrintTable, DigitCountsAndDecadeThresholds) {
    struct Case {
        std::vector<float> values;
        int digits;
        bool shifted;
    };
    // clang-format off
    const Case cases[] = {
        {{9.9999f}, 2, false},
        {{0.5f}, 1, false},
        {{-3.5f, 250}, 3, false},
        {{-250, 3}, 3, true},
        {{-5, 9.99985f}, 2, true},    // below 9.9999: decade 1
        {{-5, 9.99995f}, 2, false},   // from 9.9999: decade 10
        {{-1500, 9999.5f}, 5, true},  // below 10000: decade 1000
        {{-1500, 10000}, 5, false},
        {{-2e7f, 2e7f}, 1, false},    // from 10^7 the decade is the largest value itself;
        {{-3e7f, 2e7f}, 1, true},     // printed "2E+07", they count no digits of their own
        {{}, 1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        fw::resetTables();
        for (std::size_t i = 0; i < c.values.size(); ++i) fw::O_(static_cast<int>(i + 1), 1) = c.values[i];
        const fw::table_print::RowRange rows{1, static_cast<int>(c.values.size())};
        const auto column = fw::table_print::measureColumn(1, rows, M10);
        const std::string name = c.values.empty() ? "none" : std::to_string(c.values.back());
        EXPECT_EQ(column.digits, c.digits) << name;
        EXPECT_FLOAT_EQ(column.shift, c.shifted ? 1.5f * M10 : 0) << name;
    }
}

// A column of 1 decimal prints a small value with 3 significant digits
// while SignificantCells lives; its end puts the values and decimals back.
TEST_F(PrintTable, SmallValuesPrintTheirLeadingDigits) {
    fw::O_(1, 1) = 0.0281f, fw::O_(2, 1) = 12.5f, fw::O_(3, 1) = 2.76e-7f;
    fw::Col_Keta(1) = 1, fw::Col_Width(1) = 10;
    {
        const fw::SignificantCells kept(1, 3, 1, 1);
        fw::PrintJL(20, 30, 10, 0, 0, -1, 3, 1);
    }
    EXPECT_TRUE(hasText(" .0281 "));
    EXPECT_TRUE(hasText(" 12.5 "));
    EXPECT_TRUE(hasText(" 2.76E-07 "));
    EXPECT_FALSE(hasText("0"));
    EXPECT_EQ(fw::O_(1, 1), 0.0281f);
    EXPECT_EQ(fw::O_(3, 1), 2.76e-7f);
    EXPECT_EQ(fw::Col_Keta(1), 1);
}

TEST_F(PrintTable, RowSpaceGapsAndRules) {
    for (int r = 1; r <= 3; ++r) fw::O_(r, 1) = r;
    const float pitch = 2.2f * M10;
    struct Case {
        float space;
        double row2, row3;
        std::size_t rules;  // horizontal: first row, bottom, and one above row 2 for a positive space
    };
    // clang-format off
    const Case cases[] = {
        {0, 30 + pitch, 30 + 2 * pitch, 2},
        {-0.5f, 30 + 1.5 * pitch, 30 + 2.5 * pitch, 2},
        {0.5f, 30 + pitch, 30 + 2 * pitch, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        page.cls();
        fw::Row_Space(2) = c.space;
        fw::PrintJL(20, 30, 10, 0, 0, -1, 3, 1);
        EXPECT_NEAR(fw::Row_Y(1), 30, kMm);
        EXPECT_NEAR(fw::Row_Y(2), c.row2, kMm) << c.space;
        EXPECT_NEAR(fw::Row_Y(3), c.row3, kMm) << c.space;
        auto h = horizontalRules();
        ASSERT_EQ(h.size(), c.rules) << c.space;
        if (c.space > 0) {
            EXPECT_NEAR(h[1].y1, c.row2 - 0.41, kMm);
        }
        EXPECT_NEAR(h.back().y1, c.row3 - 0.41 + pitch, kMm);
        // Without a header the column rules start 0.7 above Y0.
        EXPECT_NEAR(verticalRules()[0].y2, 30 - 0.71, kMm);
        EXPECT_EQ(fw::Row_Space(2), 0);
    }
}

TEST_F(PrintTable, RunningRowNumbersLeftOfTheTable) {
    for (int r = 0; r <= 10; ++r) fw::O_(r, 1) = 50;
    fw::PrintJL(20, 30, 10, 0, 0, 1, 10, 1);
    EXPECT_NEAR(text(" 1 ").x1, 21.916 - 3.5 * M10, kMm);
    EXPECT_NEAR(text(" 9 ").x1, 21.916 - 3.5 * M10, kMm);
    EXPECT_NEAR(text(" 10 ").x1, 21.916 - 4.5 * M10, kMm);

    // Ista 0: from row 0, no numbers; Ista -1: from row 1, no numbers.
    page.cls();
    fw::PrintJL(20, 30, 10, 0, 0, 0, 2, 1);
    EXPECT_EQ(drawn(Kind::Text).size(), 3u);
    EXPECT_NEAR(fw::Row_Y(0), 30, kMm);
    page.cls();
    fw::PrintJL(20, 30, 10, 0, 0, -1, 2, 1);
    EXPECT_EQ(drawn(Kind::Text).size(), 2u);
}

TEST_F(PrintTable, NegativeJmaxPrintsTheTextColumnZero) {
    fw::O_Txt(1, 0) = "SS400  ";
    fw::O_Txt(2, 0) = "  S45C";
    fw::Col_Keta(0) = -1;
    fw::Col_Width(0) = 8;
    fw::O_(1, 1) = 7, fw::O_(2, 1) = 8;
    fw::Col_Keta(1) = 0;
    fw::Col_Width(1) = 6;
    fw::Head_Txt(1, 0) = "材質";
    fw::PrintJL(20, 30, 10, 0, 1, -1, 2, -1);

    EXPECT_NEAR(text("SS400").x1, 21.916, kMm);
    EXPECT_NEAR(text("  S45C").x1, 21.916, kMm);         // leading blanks kept
    EXPECT_NEAR(text(" 7 ").x1, 21.916 + 7 * M10, kMm);  // units digit on column 1's start
    // Column 0's rule, column 1's rule, the right frame.
    EXPECT_EQ(verticalRules().size(), 3u);
    EXPECT_NEAR(fw::Col_X(0), 19.916, kMm);
    EXPECT_NEAR(fw::Col_X(1), 19.916 + 8 * M10, kMm);
    EXPECT_NEAR(fw::Col_X(2), 21.916 + 14 * M10 - 1.5, kMm);
    // Header lines stay with a negative Jmax; O_Txt(1, 0) and the width of
    // column 0 do not.
    EXPECT_EQ(fw::Head_Txt(1, 0), "材質");
    EXPECT_EQ(fw::O_Txt(1, 0), "");
    EXPECT_EQ(fw::O_Txt(2, 0), "  S45C");
    EXPECT_EQ(fw::Col_Width(0), 0);
}

TEST_F(PrintTable, DefaultWidthsWhenColumnOneHasNone) {
    fw::Col_Width(21) = 3;
    fw::PrintJL(20, 30, 10, 0, 0, -1, 1, 2);
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(fw::Col_Width(c), 10) << c;
    EXPECT_EQ(fw::Col_Width(21), 3);
}

// Half-row gaps before rows 2 and 3 lower them by half a pitch each: the
// band behind the column reaches past the last row, as it does without gaps.
TEST_F(PrintTable, BandReachesTheLastRowBelowItsGaps) {
    fillTwoColumns();
    fw::O_(3, 1) = 7, fw::O_(3, 2) = 8;
    fw::Col_Band(1) = .997f;
    fw::Row_Space(2) = -0.5f;
    fw::Row_Space(3) = -0.5f;
    fw::PrintJL(20, 30, 10, 0, 1, -1, 3, 2);
    const auto bands = drawn(Kind::FilledBox);
    ASSERT_EQ(bands.size(), 1u);
    // Pitch 2.2 M; three rows and two half pitches below the header.
    EXPECT_NEAR(bands[0].y2, 30 + 2.34 * M10 + 2.2 * M10 * 3 + 2 * 0.5 * 2.2 * M10, kMm);
    // The last row's text (its top at Row_Y, one text height deep) lies on it.
    EXPECT_GT(bands[0].y2, fw::Row_Y(3) + 3.0);
}

TEST_F(PrintTable, SecondTableStartsWithoutBandsColoursAndRowFlags) {
    fillTwoColumns();
    fw::Col_Band(1) = .997f;
    fw::Head_Color(1) = 1;
    fw::Row_Color(1) = 3;
    fw::Row_Bold(2) = 1;
    fw::Row_Under(2) = 1;
    fw::Row_Bold(150) = 1;  // beyond the rows the printer clears
    fw::PrintJL(20, 30, 10, 0, 1, -1, 2, 2);

    auto bands = drawn(Kind::FilledBox);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].colour, pm::rgb(255, 255, 198));
    EXPECT_NEAR(bands[0].x1, 21.916 - 0.9 * M10, kMm);
    EXPECT_NEAR(bands[0].x2, 39.616 - 1.1 * M10, kMm);
    EXPECT_NEAR(bands[0].y1, 30, kMm);
    EXPECT_NEAR(bands[0].y2, 30 + 2.34 * M10 + 2.2 * M10 * 2, kMm);
    // The band lies under the texts.
    EXPECT_EQ(page.displayList().front().kind, Kind::FilledBox);
    EXPECT_EQ(text(" A").colour, 0xFFu);
    EXPECT_EQ(text(" 12.5 ").colour, 0xFF0000u);
    EXPECT_FALSE(text(" 12.5 ").font.bold);
    EXPECT_TRUE(text(" 3 ").font.bold);
    EXPECT_TRUE(text(" 3 ").font.underline);
    EXPECT_FALSE(page.font().bold);

    page.cls();
    fw::Head_Txt(1, 1) = "A";
    fw::PrintJL(20, 30, 10, 0, 1, -1, 2, 2);
    EXPECT_TRUE(drawn(Kind::FilledBox).empty());
    EXPECT_EQ(text("A").colour, pm::kBlack);
    EXPECT_EQ(text(" 12.5 ").colour, pm::kBlack);
    EXPECT_FALSE(text(" 3 ").font.bold);
    // Decimals and widths carry over.
    EXPECT_TRUE(hasText("-3.5 "));
    EXPECT_NEAR(fw::Col_X(3), 55.816, kMm);
    EXPECT_EQ(fw::Row_Bold(150), 1);
    fw::Row_Flag_Clr();
    EXPECT_EQ(fw::Row_Bold(150), 0);
}

// An empty list prints its header and a frame around it; no box, no end.
TEST_F(PrintTable, EmptyListPrintsTheHeaderAlone) {
    fillTwoColumns();
    fw::PrintJL(20, 30, 10, 0, 1, -1, 0, 2);
    EXPECT_TRUE(services->boxes.empty());
    EXPECT_EQ(drawn(Kind::Text).size(), 2u);
    EXPECT_NEAR(text(" A").y1, 30.7788, kMm);
    // Top rule, and the bottom rule where the first row's rule would stand.
    auto h = horizontalRules();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_NEAR(h[0].y1, 30, kMm);
    EXPECT_NEAR(h[1].y1, 34.6168, kMm);
    EXPECT_EQ(verticalRules().size(), 3u);
    EXPECT_NEAR(fw::Col_X(3), 55.816, kMm);

    // Nothing to print: nothing drawn.
    page.cls();
    fw::PrintJL(20, 30, 10, 0, 0, 1, 0, 2);
    EXPECT_TRUE(page.displayList().empty());
}

TEST_F(PrintTable, RefusedCallsEndTheProgramBeforeDrawing) {
    struct Case {
        float nHead;
        int Ista, Iend, Jmax;
        const char* prompt;
    };
    // clang-format off
    const Case cases[] = {
        {1, -1, 2, 0, "Jmax = 0"},
        {1, -1, 2, 51, "Jmax = 51"},
        {1, -1, 2, -51, "Jmax = 51"},
        {1, 1, 5001, 2, "Ista = 1   Iend = 5001"},
        {500, 1, 2, 2, "nHead = 500"},
    };
    // clang-format on
    for (const Case& c : cases) {
        services->boxes.clear();
        EXPECT_THROW(fw::PrintJL(20, 30, 10, 0, c.nHead, c.Ista, c.Iend, c.Jmax), svc::ProgramEnded) << c.prompt;
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, "Sub PrintJL");
        EXPECT_TRUE(page.displayList().empty()) << c.prompt;
    }
}

TEST_F(PrintTable, PrintJL2AndTheHeaderCopyPrintTheSame) {
    fillTwoColumns();
    fw::PrintJL(20, 30, 10, 0, 1, -1, 2, 2);
    const auto first = page.displayList();

    page.cls();
    fillTwoColumns();
    fw::PrintJL_2(20, 30, 10, 0, 1, -1, 2, 2);
    EXPECT_EQ(page.displayList().size(), first.size());

    // The copies go to lines |Ista|..; lines 1..5 are emptied afterwards.
    page.cls();
    fillTwoColumns();
    fw::PrintJL_Sta(20, 30, 10, 0, 1, 6, 7, 2);
    EXPECT_EQ(fw::Head_Txt(6, 1), " A   ");
    EXPECT_EQ(fw::Head_Txt(6, 2), "B");
    EXPECT_EQ(fw::Head_Txt(1, 1), "");
}

TEST_F(PrintTable, WithoutAPageTheLayoutIsStillReported) {
    fw::PubObj = nullptr;
    fillTwoColumns();
    fw::PrintJL(20, 30, 10, 0, 1, -1, 2, 2);
    EXPECT_NEAR(fw::Col_X(3), 55.816, kMm);
    EXPECT_NEAR(fw::Row_Y(2), 38.9208, kMm);
    EXPECT_TRUE(page.displayList().empty());
}

TEST(PrintTableCharWidth, BySizeInWholePoints) {
    struct Case {
        double size;
        float M;
    };
    const Case cases[] = {{8, 1.48f},  {8.4, 1.48f}, {9, 1.63f},  {10, 1.77f}, {10.6, 1.98f},
                          {12, 2.13f}, {13, 2.13f},  {14, 2.51f}, {16, 2.83f}, {20, 20 / 5.65f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(fw::table_print::charWidth(c.size), c.M) << c.size;
}

}  // namespace
