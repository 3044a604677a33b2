#include <string>
#include <vector>

#include "catalogs/ball_bearings.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "race_seat_span.h"
#include "window_fixture.h"

namespace {

using race_seat_span::Form1;

// The print table's row of bearing 6203: the 62 series, row 4.
constexpr int k6203 = 4;

class SeatSpanWindow : public WindowFixture {
protected:
    SeatSpanWindow() : WindowFixture(Form1) {}

    // Columns 1..13 of every row, as the table holds them.
    static std::vector<float> table() {
        std::vector<float> out;
        for (int row = 1; row <= 32; ++row)
            for (int col = 1; col <= 13; ++col) out.push_back(fw::O_(row, col));
        return out;
    }
};

TEST_F(SeatSpanWindow, Bearing6203NeedsASeat2Point3Wide) {
    ASSERT_EQ(catalogs::BeaBa62_(k6203, 1), 6203);
    ASSERT_EQ(catalogs::BeaBa62_(k6203, 7), 469);  // kgf
    row(1, "");
    click("cmdCalc");
    EXPECT_EQ(fw::O_(k6203, 1), 6203);
    EXPECT_EQ(fw::O_(k6203, 3), 40);
    EXPECT_NEAR(fw::O_(k6203, 4), 4596.2, 1e-3);  // Cor in N
    EXPECT_EQ(fw::O_(k6203, 5), 12);
    // Bh = 2 * 4596.2 / (100 * 40) = 2.2981 mm, 19.15 % of Bb.
    EXPECT_NEAR(fw::O_(k6203, 6), 2 * 4596.2 / (100 * 40), 1e-5);
    EXPECT_EQ(fw::Pround(fw::O_(k6203, 6), 1), fw::Pround(2.3, 1));
    EXPECT_EQ(fw::Pround(fw::O_(k6203, 7), 1), fw::Pround(19.2, 1));
    // The table as printed.
    EXPECT_TRUE(page_queries::hasText(Form1, " 6203 "));
    EXPECT_EQ(fw::nCALC, 1);
}

TEST_F(SeatSpanWindow, DoublingThePressureHalvesEveryWidthAndPercentage) {
    row(1, "");
    click("cmdCalc");
    const std::vector<float> at100 = table();
    services().answers.push_back(svc::kAnswerOk);  // 200 is asked for
    row(1, "200");
    EXPECT_EQ(fw::nCALC, 2);  // calculated again at once
    const std::vector<float> at200 = table();
    for (int row = 0; row < 32; ++row) {
        for (int col : {6, 7, 12, 13}) {
            const std::size_t i = static_cast<std::size_t>(row * 13 + col - 1);
            EXPECT_NEAR(at200[i], at100[i] / 2, 1e-4f * at100[i]) << row + 1 << "," << col;
        }
        for (int col : {1, 2, 3, 4, 5, 8, 9, 10, 11}) {
            const std::size_t i = static_cast<std::size_t>(row * 13 + col - 1);
            EXPECT_EQ(at200[i], at100[i]) << row + 1 << "," << col;
        }
    }
}

// A near-zero pressure makes the widths millions of mm long: the columns
// widen to hold them and the table still keeps left of the sketches.
TEST_F(SeatSpanWindow, TinyPressureKeepsTheTableLeftOfTheSketches) {
    services().answers.push_back(svc::kAnswerOk);
    row(1, ".001");
    click("cmdCalc");
    // Bh = 2 * 4596.2 / (.001 * 40) = 229810 mm.
    EXPECT_NEAR(fw::O_(k6203, 6), 2 * 4596.2 / (.001 * 40), 1);
    EXPECT_TRUE(page_queries::hasText(Form1, " 229810 "));
    EXPECT_GT(fw::Col_X(14), 100);
    EXPECT_LE(fw::Col_X(14), 158);  // the sketches start at 160
}

// Entries and what each leaves: the message (none: ""), the pressure taken
// and the box's text.
TEST_F(SeatSpanWindow, PressureEntries) {
    struct Case {
        const char* typed;
        int answer;  // for a question
        const char* prompt;
        float pressure;
    };
    const Case cases[] = {
        {"0", 0, "", 100},                                                         // 0 means 100
        {"-1", 0, " ﾊｳｼﾞﾝｸﾞ許容面圧 =  -1  です\r\r適正値を入力して下さい", 100},  // refused
        {"120", 0, "", 120},
        {"300", svc::kAnswerCancel, "?", 120},  // Cancel keeps the pressure
        {"300", svc::kAnswerOk, "?", 300},
        {"abc", 0, "", 100},  // no number: 0, so 100
        {"1e39", 0, " ﾊｳｼﾞﾝｸﾞ許容面圧 =  1e39  です\r\r適正値を入力して下さい", 100},  // as typed
        {"1e-40", 0, " ﾊｳｼﾞﾝｸﾞ許容面圧 =  1e-40  です\r\r適正値を入力して下さい", 100},  // below the least normal single
    };
    row(1, "");
    click("cmdCalc");
    for (const Case& c : cases) {
        services().boxes.clear();
        if (c.answer) services().answers.push_back(c.answer);
        row(1, c.typed);
        if (std::string(c.prompt).empty()) {
            EXPECT_TRUE(services().boxes.empty()) << c.typed;
        } else {
            ASSERT_EQ(services().boxes.size(), 1u) << c.typed;
            if (std::string(c.prompt) != "?") {
                EXPECT_EQ(services().boxes[0].prompt, c.prompt);
            }
        }
        EXPECT_EQ(race_seat_span::pa, c.pressure) << c.typed;
    }
    // The refused entry left the table of 100 N/mm^2 on the page.
    services().boxes.clear();
    row(1, "-5");
    EXPECT_NEAR(fw::O_(k6203, 6), 2.2981f, 1e-4);
}

TEST_F(SeatSpanWindow, SampleCalculatesAtOnceAndReInputClears) {
    menu(2);
    EXPECT_EQ(race_seat_span::pa, 100);
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(page_queries::hasText(Form1, " 6203 "));
    menu(1);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(ctl("txtInp", 1).text(), "");
    EXPECT_FALSE(page_queries::hasText(Form1, " 6203 "));
}

}  // namespace
