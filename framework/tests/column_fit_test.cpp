// Fitted print-table columns hold their longest texts between their rules.
#include "fw/column_fit.h"

#include <string>

#include "fw/form.h"
#include "fw/print_columns.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "main_window_support.h"
#include "pm/text_metrics.h"

namespace column_fit_test {

using Kind = pm::Primitive::Kind;

class ColumnFit : public MainWindowTest {
protected:
    // Room every text keeps from the rules on both sides.
    static constexpr double kClear = 0.5;

    // Every text printed between the first row's top and the last row's
    // bottom (and the header above) lies between the rules of its column:
    // the rule left of its start and the next one right of it.
    void expectTextsInsideRules(int J) const {
        for (const auto& p : page.displayList()) {
            if (p.kind != Kind::Text) continue;
            // Trailing blanks print nothing.
            const std::string shown = p.text.substr(0, p.text.find_last_not_of(' ') + 1);
            const double x0 = p.x1, x1 = p.x1 + pm::textWidth(shown, p.font.size);
            // Glyphs start after the leading blank of a number, which may
            // stand left of the rule.
            const double glyphs = p.text.front() == ' ' ? x0 + pm::textWidth(" ", p.font.size) : x0;
            if (glyphs < fw::Col_X(0)) continue;  // running numbers
            int c = 0;
            while (c < J + 1 && fw::Col_X(c + 1) <= glyphs) ++c;
            EXPECT_GE(glyphs, fw::Col_X(c) + kClear - 1e-3) << p.text;
            // Header lines keep 0.3 mm, values kClear.
            EXPECT_LE(x1, fw::Col_X(c + 1) - 0.3 + 1e-3) << p.text << " in column " << c << " size " << p.font.size;
        }
    }
};

// Long values in narrow columns: plain digits, E notation, a large negative
// value, a long designation and a header longer than its values; printed
// with and without zeros and at the small and the usual sizes.
TEST_F(ColumnFit, EveryTextStaysBetweenItsRules) {
    for (float size : {10.f, -10.f, 8.f, 12.f}) {
        fw::O_Txt(1, 0) = "SR 150 TB-Y HEAVY";
        fw::O_Txt(2, 0) = "S";
        fw::O_(1, 1) = 12345678, fw::O_(2, 1) = 0.5f;
        fw::O_(1, 2) = 3.25e10f, fw::O_(2, 2) = 7;
        fw::O_(1, 3) = -98765.4321f, fw::O_(2, 3) = 0;
        fw::O_(1, 4) = 1, fw::O_(2, 4) = 2;
        fw::Col_Keta(0) = -1;
        for (int c = 1; c <= 4; ++c) fw::Col_Keta(c) = 3;
        for (int c = 0; c <= 4; ++c) fw::Col_Width(c) = 2;
        fw::Head_Txt(1, 4) = "Long header text";
        fw::fitColumnWidths(0, 4, 1, 2, 1, size);
        fw::PrintJL(20, 30, size, 0, 1, -1, 2, -4);
        expectTextsInsideRules(4);
        page.cls();
    }
}

// A column wide enough keeps its width; a narrow one gets just what its
// longest cell needs. At size 10 (1.77 mm a cell) the units digit of 250.5
// stands 2 cells right of the cells' x, 2 mm right of the rule: " 250.5"
// starts 1 cell left of it and, with 0.5 mm to spare, ends 9.35 mm right of
// it: 11.35 mm, 6.4 cells.
TEST_F(ColumnFit, WidensOnlyWhatIsTooNarrow) {
    fw::O_(1, 1) = 250.5f, fw::O_(2, 1) = 3;
    fw::O_(1, 2) = 250.5f;
    fw::Col_Keta(1) = 1, fw::Col_Keta(2) = 1;
    fw::Col_Width(1) = 3, fw::Col_Width(2) = 20;
    fw::fitColumnWidths(1, 2, 1, 2, 0, 10);
    EXPECT_EQ(fw::Col_Width(2), 20);
    EXPECT_EQ(fw::Col_Width(1), 7);
    EXPECT_EQ(fw::fittedColumnWidth(1, 1, 2, 0, 10), 7);
    // Rounded to no decimals it is " 251": 2 mm + 3 cells + 0.5 mm, 4.4 cells.
    fw::Col_Keta(1) = 0;
    EXPECT_EQ(fw::fittedColumnWidth(1, 1, 2, 0, 10), 5);
}

// Columns of 9 cells that cannot grow give up decimals their largest values
// leave no room for: beside 1409560 none, beside 52184.53 one (52184.5, a
// value a decimal less shows within 1 %); a column that fits keeps its 3;
// every text then stays between its rules.
TEST_F(ColumnFit, NarrowColumnsGiveUpDecimals) {
    fw::O_(1, 1) = 1409560, fw::O_(2, 1) = 931933.5f;
    fw::O_(1, 2) = 52184.53f, fw::O_(2, 2) = 3.5f;
    fw::O_(1, 3) = 12.125f, fw::O_(2, 3) = 3.5f;
    for (int c = 1; c <= 3; ++c) fw::Col_Keta(c) = 3, fw::Col_Width(c) = 9;
    fw::fitColumnDecimals(1, 3, 1, 2, 0, 10);
    EXPECT_EQ(fw::Col_Keta(1), 0);
    EXPECT_EQ(fw::Col_Keta(2), 1);
    EXPECT_EQ(fw::Col_Keta(3), 3);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(fw::Col_Width(c), 9);
    fw::PrintJL(20, 30, 10, 0, 0, -1, 2, 3);
    expectTextsInsideRules(3);
}

// Columns of ordinary numbers keep their widths and the font; E-notation
// values widen their column, and a table widened past the frame line is
// listed smaller, never below 8 points.
TEST_F(ColumnFit, LongNumbersWidenTheirColumnsAndShrinkTheTableFont) {
    const auto columns = [](int n) {
        for (int c = 1; c <= n; ++c) fw::setPrintColumn(c, fw::PrintColumn{{"x"}, 1, 8});
    };
    columns(2);
    fw::O_(1, 1) = 1234.5f;
    fw::O_(1, 2) = -5.5f;
    EXPECT_EQ(fw::fitTable(1, 2, 1, 1, 20, 10), 10);
    EXPECT_EQ(fw::Col_Width(1), 8);
    EXPECT_EQ(fw::Col_Width(2), 8);

    fw::O_(1, 1) = 2.271565e7f;
    EXPECT_EQ(fw::fitTable(1, 2, 1, 1, 20, 10), 10);
    EXPECT_GT(fw::Col_Width(1), 8);

    columns(12);
    for (int j = 1; j <= 12; ++j) fw::O_(1, j) = -2.271565e7f;
    EXPECT_EQ(fw::fitTable(1, 12, 1, 1, 20, 10), 8);
}

// One page of a longer listing (rows 51 and 52) printed without zeros
// (size -10): only its own rows widen the columns (row 1's -2.271565E+07
// would need 15 cells), and the size it is listed at keeps its sign.
// " 2.5E+16" starts a cell left of the cells of a column whose widest plain
// value is 12.5 and keeps 0.5 mm before the next rule, 2 mm after its own:
// (-1.77 + 8 * 1.77 + 0.5 + 2) / 1.77 = 8.4, 9 cells. Twelve such columns,
// 108 cells of 1.77 mm, end right of the frame line from x 20; at 9 points
// (1.63 mm a cell) they end left of it.
TEST_F(ColumnFit, APageOfAListingIsFittedByItsOwnRows) {
    for (int c = 1; c <= 12; ++c) fw::setPrintColumn(c, fw::PrintColumn{{"x"}, 1, 8});
    for (int c = 1; c <= 12; ++c) fw::O_(1, c) = -2.271565e7f, fw::O_(51, c) = 12.5f, fw::O_(52, c) = 0;
    EXPECT_EQ(fw::fitTableRows(1, 12, 51, 52, 1, 20, fw::kFrameLineX - 2, -10), -10);
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(fw::Col_Width(c), 8) << c;

    for (int c = 1; c <= 12; ++c) fw::O_(52, c) = 2.5e16f;
    EXPECT_EQ(fw::fitTableRows(1, 12, 51, 52, 1, 20, fw::kFrameLineX - 2, -10), -9);
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(fw::Col_Width(c), 9) << c;
}

// At 10 points (1.77 mm a cell) " 1234.5 " in a column of 6 cells would
// run 2 mm across its rule into the mass beside it: its digits start at the
// cells, 2 mm right of the rule, and end 6 cells later, 0.5 mm kept:
// (2 + 10.62 + 0.5) / 1.77 = 7.4, so the column is fitted 8 cells (14.16 mm)
// wide.
TEST_F(ColumnFit, AFittedColumnKeepsItsValueClearOfTheNext) {
    fw::O_(1, 1) = 1234.5f, fw::O_(1, 2) = 34.2f;
    fw::Col_Keta(1) = 1, fw::Col_Width(1) = 6;
    fw::Col_Keta(2) = 1, fw::Col_Width(2) = 6;
    fw::fitColumnWidths(1, 2, 1, 1, 0, 10);
    EXPECT_EQ(fw::Col_Width(1), 8);
    fw::PrintJL(20, 30, 10, 0, 0, -1, 1, 2);
    EXPECT_NEAR(fw::Col_X(2) - fw::Col_X(1), 8 * 1.77, 1e-3);
    expectTextsInsideRules(2);
}

// A minus sign never touches the rule left of it: -7260000 in a column whose
// largest value prints in E notation starts one cell left of the cells, 0.23
// mm from the rule at 10 points and 0.13 mm across it at 12; the column moves
// right until the sign is 0.5 mm clear.
TEST_F(ColumnFit, AMinusSignKeepsHalfAMillimetreFromItsRule) {
    for (float size : {8.f, 10.f, 12.f}) {
        fw::O_(1, 1) = -7260000, fw::O_(2, 1) = 2.27e7f;
        fw::Col_Keta(1) = 0, fw::Col_Width(1) = 14;
        fw::PrintJL(20, 30, size, 0, 0, -1, 2, 1);
        bool found = false;
        for (const auto& p : page.displayList()) {
            if (p.kind != Kind::Text || p.text != "-7260000 ") continue;
            found = true;
            EXPECT_GE(p.x1 - fw::Col_X(1), kClear - 1e-3) << size;
            EXPECT_LE(p.x1 - fw::Col_X(1), size == 8 ? 0.53 : kClear + 1e-3) << size;  // at 8: 0.52 as laid out
        }
        EXPECT_TRUE(found) << size;
        expectTextsInsideRules(1);
        page.cls();
    }
}

// A titled table rounds each row to its own decimals, aligned on the units
// digit: under a life of 6890000 hours (its digits from the column's x on),
// a safety factor of 229.67 ends 10 cells right of that x, which stands 2 mm
// right of the rule: with 0.5 mm kept before the next rule, 20.2 mm at 10
// points, 11.4 cells, so 12 (the table was designed with 10). Fitted, every
// value and header line stays between its rules.
TEST_F(ColumnFit, TitledTableColumnsHoldEveryRowAtItsDecimals) {
    const float values[][3] = {{483000, 6890000, 1180000}, {16.1f, 229.67f, 39.33f}, {-5.2f, -6.55f, -5.96f}};
    const int decimals[] = {1, 2, 3};
    for (int r = 1; r <= 3; ++r) {
        fw::O_Txt(r, 0) = "寿命";
        fw::Col_Keta(r) = static_cast<int16_t>(decimals[r - 1]);
        for (int c = 1; c <= 3; ++c) fw::O_(r, c) = values[r - 1][c - 1];
    }
    for (int c = 1; c <= 3; ++c) fw::Head_Txt(1, c) = "3636-3.6";
    const int16_t width = fw::fittedTitledWidth(3, 1, 3, 1, 10);
    EXPECT_EQ(width, 12);
    fw::PrintiL_V(20, 30, 10, 4.2f, 1, -1, 3, 3, 10, width);
    expectTextsInsideRules(3);
}

}  // namespace column_fit_test
