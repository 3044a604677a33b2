// The value table beside the graph: the computed values of the fit and the
// check column, which shows the difference where it exceeds a tenth of |Y|.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "graphs/graph_pages.h"
#include "window_test.h"

namespace value_table_test {

using ValueTable = WindowTest;

std::string cell(int i) {
    const pm::Control* label = graphs::Form_Grid.find("lblOOF", i);
    return label ? label->text() : "<none>";
}

// Negative Y with a straight line through them: only the points whose
// difference exceeds a tenth of |Y| are marked, with the difference of the
// least-squares line (computed here in closed form), where Y < 0 used to
// mark every row.
TEST_F(ValueTable, TheCheckColumnComparesWithTheSizeOfY) {
    const std::vector<std::pair<double, double>> points{{1, -10}, {2, -20}, {3, -30}, {4, -52}, {5, -50}, {6, -60}};
    std::vector<std::pair<std::string, std::string>> typed;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        typed.push_back({fw::NumText(static_cast<float>(x)), fw::NumText(static_cast<float>(y))});
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx), intercept = (sy - slope * sx) / n;
    typePoints(typed);
    click("cmdInpEnd");
    click("optTyp", 1);
    click("cmdCalc");
    for (int i = 1; i <= 6; ++i) {
        const auto [x, y] = points[static_cast<std::size_t>(i) - 1];
        const double difference = intercept + slope * x - y;
        if (std::fabs(difference) > 0.1 * std::fabs(y))
            EXPECT_NEAR(fw::Val(cell(120 + i)), difference, 5e-4 * std::fabs(difference)) << "row " << i;
        else
            EXPECT_EQ(cell(120 + i), "") << "row " << i;
    }
    EXPECT_NE(cell(124), "");  // the point off the line
    EXPECT_EQ(cell(122), "");  // 1.49 off -20
}

// 11 points with X from 99,990,000 to 100,000,000 and a quadratic: the
// computed values stay within 1 % of Y (the exact fit's worst is 0.41 %),
// where the equations in plain X put them 31 to 55 % off.
TEST_F(ValueTable, ComputedValuesHoldForXFarFromZero) {
    std::vector<std::pair<std::string, std::string>> typed;
    std::vector<double> Y;
    for (int i = 0; i <= 10; ++i) {
        const int noise = (i * i * i * 5 + 11 * i + 3) % 17 - 8;
        Y.push_back(2000.0 + 30 * i - i * i + noise);
        typed.push_back({std::to_string(99990000 + 1000 * i), fw::NumText(static_cast<float>(Y.back()))});
    }
    typePoints(typed);
    click("cmdInpEnd");
    click("optTyp", 2);
    click("cmdCalc");
    for (int i = 1; i <= 11; ++i) {
        const double y = Y[static_cast<std::size_t>(i) - 1];
        EXPECT_NEAR(fw::Val(cell(90 + i)), y, 0.01 * y) << "row " << i;
        EXPECT_EQ(cell(120 + i), "") << "row " << i;
    }
    EXPECT_EQ(fw::R_(2, 4), -1.014e-06f);
}

}  // namespace value_table_test
