/*
 * Checks where the marks on log-log lines and the entries of a curve key are placed. The fixture
 * sets the mapping globals by hand, so expected places follow from the scale of 50 mm a decade.
 * The tests draw through LineMarks or curveKey and then read the filled boxes and texts back from
 * the page.
 */
#include "graphs/curve_key.h"

#include <cmath>
#include <string>
#include <vector>

#include "graph_test_support.h"
#include "pm/text_metrics.h"

namespace {

using Kind = pm::Primitive::Kind;

// Log-log axes with a decade every 50 mm, the point (10, 10) at (70, 100),
// the grid from (20, 50) to (120, 150).
class CurveKeyTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        page.show();
        graphs::GkLx = 50, graphs::GLx0 = 0, graphs::Gx0 = 20;
        graphs::GkLy = -50, graphs::GLy0 = 0, graphs::Gy0 = 150;
        graphs::Grid_Area = {20, 120, 50, 150};
    }
    void TearDown() override { graphs::resetGraphState(); }

    static bool apart(const pm::Primitive& a, const pm::Primitive& b) {
        return a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1;
    }
};

TEST_F(CurveKeyTest, AMarkStandsMidWayOnItsGroundCoveringItsCells) {
    graphs::LineMarks marks;
    marks.Grid_LL_Line(0, 1, 1, 100, 100, "7");  // (20, 150) to (120, 50)
    const auto grounds = drawn(Kind::FilledBox);
    ASSERT_EQ(grounds.size(), 1u);
    const pm::Primitive* t = textNamed("7");
    ASSERT_NE(t, nullptr);
    const double w = pm::textWidth("7", 8), h = pm::textHeight(8);
    // The line's middle is (70, 100); x1, y1 is the text's upper left corner, so half its size
    // leads to the centre.
    EXPECT_NEAR(t->x1 + w / 2, 70, 0.01);
    EXPECT_NEAR(t->y1 + h / 2, 100, 0.01);
    EXPECT_NEAR(grounds[0].x1, t->x1 - graphs::kMarkRoom, 0.01);
    EXPECT_NEAR(grounds[0].y2, t->y1 + h + graphs::kMarkRoom, 0.01);
}

TEST_F(CurveKeyTest, MarksOfNeighbouringLinesKeepApartAndOnTheGrid) {
    graphs::LineMarks marks;
    // Three lines a millimetre apart and one running into the grid's corner.
    for (int k = 0; k < 3; ++k) {
        // 0.02 of a decade at 50 mm a decade shifts each line up by 1 mm.
        const float f = std::pow(10.0f, 0.02f * static_cast<float>(k));
        marks.Grid_LL_Line(0, 1, f, 100, 100 * f, std::string(1, static_cast<char>('1' + k)));
    }
    // log 1.05 is about 0.021, so this line runs some 1 mm right and up from (20, 150), and a
    // centred mark would reach over the left and lower edges.
    marks.Grid_LL_Line(0, 1, 1, 1.05f, 1.05f, "9");
    const auto grounds = drawn(Kind::FilledBox);
    ASSERT_EQ(grounds.size(), 4u);
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        EXPECT_GE(grounds[i].x1, 20 - 1e-9);
        EXPECT_LE(grounds[i].y2, 150 + 1e-9);
        // j stops at 3: the mark 9 is not compared with the others.
        for (std::size_t j = i + 1; j < 3; ++j) EXPECT_TRUE(apart(grounds[i], grounds[j])) << i << " " << j;
    }
}

TEST_F(CurveKeyTest, TheKeyListsMarksAndNamesInColumns) {
    const std::vector<graphs::KeyEntry> entries{{0, "1", "20"}, {0, "2", "30"}, {0, "3", "40"}};
    const double bottom = graphs::curveKey(10, 20, 8, "D (mm)", entries, 2, 15);
    const double line = pm::textHeight(8);
    // One line for the heading and two rows of entries: the third entry opens the second column,
    // 15 mm to the right.
    EXPECT_NEAR(bottom, 20 + 3 * line, 1e-9);
    const pm::Primitive* third = textNamed("3");
    ASSERT_NE(third, nullptr);
    EXPECT_NEAR(third->x1, 25, 1e-9);
    EXPECT_NEAR(third->y1, 20 + line, 1e-9);
    const pm::Primitive* name = textNamed("30");
    ASSERT_NE(name, nullptr);
    // The name follows its mark and one blank.
    EXPECT_NEAR(name->x1, 10 + pm::textWidth("2 ", 8), 1e-9);
    EXPECT_NE(textNamed("D (mm)"), nullptr);
}

}  // namespace
