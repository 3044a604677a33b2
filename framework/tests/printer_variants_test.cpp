// The table printers of the programs with their own rules and the older
// titled printer.
#include <string>
#include <vector>

#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "main_window_support.h"
#include "page_queries.h"
#include "pm/page.h"

namespace {

using Kind = pm::Primitive::Kind;

const pm::Colour kGrey333 = pm::rgb(85, 85, 85);
const pm::Colour kGrey444 = pm::rgb(113, 113, 113);

class PrinterVariants : public MainWindowTest {
protected:
    const pm::Primitive& text(const std::string& t) const {
        static pm::Primitive none;
        if (const pm::Primitive* found = page_queries::textNamed(page, t)) return *found;
        ADD_FAILURE() << "missing: " << t;
        return none;
    }
};

// Rows 1..2, columns 1..2 with one header line and a band behind column 1;
// the same table serves both printers.
void fillSmallTable() {
    fw::resetPrintTable();
    fw::O_Txt(1, 0) = "長さ", fw::O_Txt(2, 0) = "重さ";
    fw::O_(1, 1) = 12.5f, fw::O_(2, 1) = 3, fw::O_(1, 2) = 250, fw::O_(2, 2) = 7;
    fw::Col_Keta(1) = 1, fw::Col_Keta(2) = 1;
    fw::Col_Width(1) = 10, fw::Col_Width(2) = 10;
    fw::Head_Txt(1, 1) = "A";
    fw::Col_Band(1) = 0.997f;
}

TEST_F(PrinterVariants, RulesAndBandsOfEachProgram) {
    enum class Printer { JL, iL_V, iL };
    struct Case {
        const char* edition;
        fw::Variant variant;
        Printer printer;
        pm::Colour rowRules;  // the top rule and the first row's rule
        pm::Colour frame;     // the bottom and the column lines
        bool bands;
    };
    constexpr fw::Variant kOlderPen = fw::variantWith(fw::preset::olderEditionWithOlderPen);
    constexpr fw::Variant kOlderPrinters = fw::variantWith(fw::preset::olderEditionWithOlderPrinters);
    // clang-format off
    const Case cases[] = {
        {"older pen", kOlderPen, Printer::JL, kGrey444, kGrey444, true},
        {"older pen", kOlderPen, Printer::iL_V, kGrey444, pm::kBlack, true},
        {"older pen", kOlderPen, Printer::iL, kGrey333, pm::kBlack, true},  // PrintiL keeps the standard grey
        {"older printers", kOlderPrinters, Printer::JL, pm::kBlack, pm::kBlack, false},
        {"older printers", kOlderPrinters, Printer::iL_V, pm::kBlack, pm::kBlack, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string name = std::string(c.edition) + " " + std::to_string(static_cast<int>(c.printer));
        fw::selectVariant(c.variant);
        page.cls();
        fillSmallTable();
        if (c.printer == Printer::JL)
            fw::PrintJL(20, 30, 10, 0, 1, -1, 2, 2);
        else if (c.printer == Printer::iL_V)
            fw::PrintiL_V(20, 30, 10, 0, 1, -1, 2, 2, 18, 10);
        else
            fw::PrintiL(20, 30, 10, 0, 1, -1, 2, 2, 18, 10);

        // Top rule, first row's rule, bottom, then the column lines.
        auto lines = drawn(Kind::Line);
        ASSERT_EQ(lines.size(), c.printer == Printer::JL ? 6u : 7u) << name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].colour, i < 2 ? c.rowRules : c.frame) << name << " " << i;
            EXPECT_EQ(lines[i].width, 1) << name << " " << i;
        }
        EXPECT_EQ(drawn(Kind::FilledBox).size(), c.bands ? 1u : 0u) << name;
        // Without bands, Col_Band is left for the next table.
        EXPECT_FLOAT_EQ(fw::Col_Band(1), c.bands ? 0 : 0.997f) << name;
    }
}

// X0 10, Y0 20, size 10, one header line, rows 1..3, two value columns,
// Lm 0 (taken as 10), Ld 8: M 1.77, pitch 2·M = 3.54.
TEST_F(PrinterVariants, OlderTitledPrinterOfFeedSpindleTransfer) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPrinters));
    fw::nInp_E = 3;
    fw::Head_Txt(1, 0) = " 名称", fw::Head_Txt(1, 1) = " A";
    fw::O_Txt(1, 0) = "長さ", fw::O_(1, 1) = 12.5f, fw::O_(1, 2) = -250, fw::Col_Keta(1) = 1;
    // A row without decimals prints texts, indented like its title.
    fw::O_Txt(2, 0) = "  材質", fw::O_Txt(2, 1) = "SS400", fw::O_Txt(2, 2) = "S45C", fw::Col_Keta(2) = -1;
    fw::O_Txt(3, 0) = "重さ", fw::O_(3, 1) = 3, fw::Col_Keta(3) = 0;
    fw::Col_Keta(4) = 2;
    // Row_Space adds to the row's pitch: 1.5 and 0.5 pitches.
    fw::Row_Space(2) = 0.5f, fw::Row_Space(3) = -0.5f;
    fw::Col_Band(1) = 0.997f;
    fw::PrintiL(10, 20, 10, 0, 1, -1, 3, 2, 0, 8);

    // Col_X 10, 10 + 11·M = 29.47, 29.47 + 9·M = 45.40. Header line 1 one
    // pitch below y0 - pitch, line 2 1.1 pitches further; the rows from
    // 23.894 - 3.54 + 0.8·M = 21.77. D is 2 and 3; column 2 is not shifted
    // for its large negative value.
    struct Cell {
        const char* text;
        double x, y;
    };
    // clang-format off
    const Cell cells[] = {
        {" 名称", 10, 20},
        {" A", 29.47, 20},
        {"長さ", 10, 25.31},
        {" 12.5 ", 29.47 - M10, 25.31},
        {"-250 ", 45.40 - M10, 25.31},
        {"  材質", 10, 30.62},
        {"SS400", 29.47 - 2 * M10, 30.62},  // (2 - 2 - 2)·M
        {"S45C", 45.40 - M10, 30.62},       // (3 - 2 - 2)·M
        {"重さ", 10, 32.39},
        {" 3 ", 29.47, 32.39},
        {"0", 45.40 + 2 * M10, 32.39},
    };
    // clang-format on
    for (const Cell& c : cells) {
        EXPECT_NEAR(text(c.text).x1, c.x, kMm) << c.text;
        EXPECT_NEAR(text(c.text).y1, c.y, kMm) << c.text;
    }
    const float rowY[] = {25.31f, 30.62f, 32.39f};
    for (int r = 1; r <= 3; ++r) EXPECT_NEAR(fw::Row_Y(r), rowY[r - 1], kMm) << r;
    const float digits[] = {1, 2, 3};
    for (int c = 0; c <= 2; ++c) EXPECT_EQ(fw::N_(c), digits[c]) << c;

    // No rules, no bands; Col_X lowered by 2 to the rule places, the right
    // one at Col_X(2) + 8·M.
    EXPECT_TRUE(drawn(Kind::Line).empty());
    EXPECT_TRUE(drawn(Kind::FilledBox).empty());
    EXPECT_FLOAT_EQ(fw::Col_Band(1), 0.997f);
    const double xs[] = {8, 27.47, 43.40, 59.56};
    for (int c = 0; c <= 3; ++c) EXPECT_NEAR(fw::Col_X(c), xs[c], kMm) << c;

    // Decimals, widths and headers of the input columns cleared; row flags too.
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(fw::Col_Keta(c), 0) << c;
    EXPECT_EQ(fw::Col_Keta(4), 2);
    EXPECT_EQ(fw::Head_Txt(1, 0), "");
    EXPECT_EQ(fw::Row_Space(2), 0);

    // Its refusals carry the older title.
    services->boxes.clear();
    EXPECT_THROW(fw::PrintiL(10, 20, 10, 0, 0, -1, 3, 51, 18, 8), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "Jmax = 51");
    EXPECT_EQ(services->boxes[0].title, "Sub Printi");
}

}  // namespace
