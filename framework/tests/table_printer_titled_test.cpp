#include "fw/table_printer_titled.h"

#include <string>
#include <vector>

#include "fw/table_printer.h"
#include "fw/tables.h"
#include "main_window_support.h"
#include "page_queries.h"
#include "pm/page.h"

// Its own namespace: the binary compiles its test files together.
namespace table_printer_titled_test {
namespace {

using Kind = pm::Primitive::Kind;

const pm::Colour kGrey = pm::rgb(85, 85, 85);

class PrintTitled : public MainWindowTest {
protected:
    const pm::Primitive& text(const std::string& t) const {
        static pm::Primitive none;
        if (const pm::Primitive* found = page_queries::textNamed(page, t)) return *found;
        ADD_FAILURE() << "missing: " << t;
        return none;
    }
    std::vector<pm::Primitive> lines(bool horizontal) const {
        std::vector<pm::Primitive> out;
        for (const auto& p : drawn(Kind::Line))
            if ((p.y1 == p.y2) == horizontal) out.push_back(p);
        return out;
    }

    // Three named rows, three value columns; each row its own decimals.
    void fillFactorTable() {
        const char* titles[] = {"", "係数 A", "係数 B", "係数 C"};
        for (int r = 1; r <= 3; ++r) fw::O_Txt(r, 0) = titles[r];
        fw::O_(1, 1) = 1250, fw::O_(2, 1) = 1.75f, fw::O_(3, 1) = 40;
        fw::Col_Keta(1) = 0, fw::Col_Keta(2) = 2, fw::Col_Keta(3) = 1;
        fw::Head_Txt(1, 0) = "項目";
        fw::Head_Txt(1, 1) = " K1";
        fw::Head_Txt(1, 3) = " K3 ";
    }
};

// X0 20, Y0 20, size 10, one header line, rows 1..3, Lm 28, Ld 14, Jmax 3.
TEST_F(PrintTitled, WorkedLayoutToTheHundredth) {
    fillFactorTable();
    fw::Zero_Last_Off = 1;
    fw::PrintiL_V(20, 20, 10, 0, 1, -1, 3, 3, 28, 14);

    // Header texts at the columns as they stand; rows from y 25.5578 by 3.894.
    struct Cell {
        const char* text;
        double x, y;
    };
    // clang-format off
    const Cell cells[] = {
        {"項目", 22, 20.7788},
        {" K1", 75.56, 20.7788},
        {" K3 ", 125.12, 20.7788},
        {"係数 A", 22, 25.5578},
        {"係数 C", 22, 33.3458},
        // Decimals by row, the units digit at Col_X(1) + 3·M for both.
        {" 1250 ", 75.56 - M10, 25.5578},
        {" 1.75 ", 75.56 + 2 * M10, 29.4518},
        {" 40 ", 75.56 + M10, 33.3458},
        {"0", 100.34, 25.5578},
    };
    // clang-format on
    for (const Cell& c : cells) {
        EXPECT_NEAR(text(c.text).x1, c.x, kMm) << c.text;
        EXPECT_NEAR(text(c.text).y1, c.y, kMm) << c.text;
    }
    // Zeros: columns 2 and 3 in rows 1 and 2; the last row's stay blank.
    int zeros = 0;
    for (const auto& p : drawn(Kind::Text)) zeros += p.text == "0";
    EXPECT_EQ(zeros, 4);

    // Grey top rule and first-row rule; black bottom and column lines.
    auto h = lines(true);
    ASSERT_EQ(h.size(), 3u);
    const double ys[] = {20, 25.1578, 37.3398};
    const double rights[] = {150.1, 149.9, 149.9};
    const pm::Colour colours[] = {kGrey, kGrey, pm::kBlack};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(h[i].y1, ys[i], kMm) << i;
        EXPECT_NEAR(h[i].x1, 20, kMm) << i;
        EXPECT_NEAR(h[i].x2, rights[i], kMm) << i;
        EXPECT_EQ(h[i].colour, colours[i]) << i;
    }
    auto v = lines(false);
    ASSERT_EQ(v.size(), 5u);
    const double xs[] = {20, 73.56, 98.34, 123.12, 149.9};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(v[i].x1, xs[i], kMm) << i;
        EXPECT_NEAR(v[i].y1, 37.3398, kMm) << i;
        EXPECT_NEAR(v[i].y2, i < 4 ? 20 : 19.8, kMm) << i;
        EXPECT_EQ(v[i].colour, pm::kBlack) << i;
        EXPECT_EQ(v[i].width, 1) << i;
    }

    for (int c = 0; c <= 4; ++c) EXPECT_NEAR(fw::Col_X(c), xs[c], kMm) << c;
    EXPECT_NEAR(fw::Row_Y(3), 33.3458, kMm);
    // Digit counts of the printed columns stay in N_.
    const float digits[] = {1, 4, 1, 1};
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(fw::N_(c), digits[c]) << c;
    // Header lines emptied; the page is not shown; Zero_Last_Off, titles and
    // decimals kept.
    EXPECT_EQ(fw::Head_Txt(1, 1), "");
    EXPECT_FALSE(page.visible());
    EXPECT_EQ(fw::Zero_Last_Off, 1);
    EXPECT_EQ(fw::O_Txt(1, 0), "係数 A");
    EXPECT_EQ(fw::Col_Keta(2), 2);
    EXPECT_DOUBLE_EQ(page.font().size, 9.75);
}

TEST_F(PrintTitled, TitlesOnlyWithoutHeader) {
    // Jmax 0, Ld 0: the frame is ten characters wide whatever Lm; without a
    // header no top rule, column lines from 0.5 above Y0.
    fw::O_Txt(1, 0) = "長さ";
    fw::PrintiL_V(20, 50, 10, 0, 0, -1, 1, 0, 28, 0);
    EXPECT_NEAR(fw::Col_X(0), 20, kMm);
    EXPECT_NEAR(fw::Col_X(1), 22 + 10 * M10 - 2 + 2, kMm);
    auto h = lines(true);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_NEAR(h[0].y1, 49.6, kMm);
    EXPECT_EQ(h[0].colour, kGrey);
    EXPECT_NEAR(h[1].y1, 50 - 0.4 + 2.2 * M10 + 0.5, kMm);
    auto v = lines(false);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0].x1, 20, kMm);
    EXPECT_NEAR(v[0].y2, 49.5, kMm);
    EXPECT_NEAR(v[1].x1, 22 + 10 * M10, kMm);
    EXPECT_NEAR(v[1].y2, 49.3, kMm);
}

TEST_F(PrintTitled, ClearsWidthsAndHeadersOfTheInputColumns) {
    fw::nInp_E = 5;
    for (int c = 0; c <= 6; ++c) fw::Col_Width(c) = 9, fw::Head_Txt(4, c) = "x", fw::Head_Txt(5, c) = "y";
    fw::Row_Under(3) = 1;
    fw::PrintiL_V(20, 20, 10, 0, 0, -1, 2, 1, 18, 10);
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(fw::Col_Width(c), 0) << c;
        EXPECT_EQ(fw::Head_Txt(4, c), "") << c;
        EXPECT_EQ(fw::Head_Txt(5, c), "y") << c;
    }
    EXPECT_EQ(fw::Col_Width(6), 9);
    EXPECT_EQ(fw::Row_Under(3), 0);
}

TEST_F(PrintTitled, EmptyListPrintsTheHeaderAlone) {
    fillFactorTable();
    fw::PrintiL(20, 20, 10, 0, 1, -1, 0, 3, 28, 14);
    EXPECT_TRUE(services->boxes.empty());
    EXPECT_EQ(drawn(Kind::Text).size(), 3u);
    // Top rule, and the bottom line closing the header.
    auto h = lines(true);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_NEAR(h[0].y1, 20, kMm);
    EXPECT_NEAR(h[1].y1, 21.6638 - 0.4 + 3.894 + 0.5, kMm);
    EXPECT_NEAR(fw::Col_X(4), 149.9, kMm);
}

TEST_F(PrintTitled, RefusedCallsEndTheProgramBeforeDrawing) {
    struct Case {
        int Iend, Jmax;
        float Lm, Ld;
        const char* prompt;
    };
    // clang-format off
    const Case cases[] = {
        {3, 1, 0, 10, "Lm = 0"},
        {3, 2, 18, 0, "Jmax = 2\r\rLd = 0"},
        {3, 51, 18, 10, "Jmax = 51"},
        {501, 1, 18, 10, "Ista = 1\r\rIend = 501"},
    };
    // clang-format on
    for (const Case& c : cases) {
        services->boxes.clear();
        EXPECT_THROW(fw::PrintiL_V(20, 20, 10, 0, 0, -1, c.Iend, c.Jmax, c.Lm, c.Ld), svc::ProgramEnded) << c.prompt;
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, "Sub PrintiL");
        EXPECT_TRUE(page.displayList().empty()) << c.prompt;
    }
    // A negative Jmax with Ld 0 is accepted: columns of ten characters.
    fw::PrintiL_V(20, 20, 10, 0, 0, -1, 1, -2, 18, 0);
    EXPECT_NEAR(fw::Col_X(3), 22 + 18 * M10 + 4 + 20 * M10, kMm);
}

}  // namespace
}  // namespace table_printer_titled_test
