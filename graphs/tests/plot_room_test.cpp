#include <functional>
#include <string>
#include <vector>

#include "graph_test_support.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "graphs/semilog_axes.h"

// Room on a full-page graph: every text clear of the frame, the grid
// lines and the other texts, whatever the ranges; curves inside the grid.
namespace {

using Kind = pm::Primitive::Kind;

class PlotRoomTest : public GraphTest {
protected:
    struct Box {
        std::string text;
        double left, top, right, bottom;
    };
    // The ink of every text: from its first character that is no blank.
    std::vector<Box> textBoxes() const {
        std::vector<Box> out;
        for (const auto& p : drawn(Kind::Text)) {
            const std::size_t ink = std::min(p.text.find_first_not_of(' '), p.text.size());
            const double size = p.font.size;
            const double left = p.x1 + pm::textWidth(p.text.substr(0, ink), size);
            out.push_back({p.text, left, p.y1, p.x1 + pm::textWidth(p.text, size), p.y1 + pm::textHeight(size)});
        }
        return out;
    }
    // Horizontal grid lines (the frame's own left out).
    std::vector<pm::Primitive> rules() const {
        std::vector<pm::Primitive> out;
        for (const auto& l : gridLines(false))
            if (l.y1 != graphs::Waku_Y1 && l.y1 != graphs::Waku_Y2) out.push_back(l);
        return out;
    }
};

// Y labels of seven digits and a sign (LSF limits): the plot moves right so
// that the column stays inside the frame, the labels 1 mm left of the plot.
TEST_F(PlotRoomTest, WideYLabelsStayInsideTheFrame) {
    struct Range {
        float xlo, xhi, ylo, yhi;
    };
    for (const Range r : {Range{-1e8f, 0, -2390000, 1900000}, Range{5e6f, 1e8f, -280000, 2000000}}) {
        page.cls();
        graphs::Grid_1(r.xlo, r.xhi, r.ylo, r.yhi, "X", "Y");
        EXPECT_GT(graphs::Grid_Left, 35);
        int labels = 0;
        for (const Box& b : textBoxes()) {
            if (b.right > graphs::Grid_Left) continue;
            ++labels;
            EXPECT_GE(b.left, graphs::Waku_X1 + 0.5 - 1e-9) << b.text;
            EXPECT_LE(b.right, graphs::Grid_Left - 1 + 1e-9) << b.text;
        }
        EXPECT_GE(labels, 5);
        // The plot area the markers are checked against moves with it.
        EXPECT_DOUBLE_EQ(graphs::linearPlotArea().left, graphs::Grid_Left);
    }
}

// No two texts of a page run into each other: at the origin corner the
// first X label (" 3800000") and the bottom Y label ("-286000", its grid
// line 1.2 mm under the plot) stood on each other. Two rows may share the
// blank under their glyphs (0.3 mm, as the axes allow): a bottom Y label
// on the plot's bottom line (here "-287500") always shares 0.2 mm with the
// X labels' row.
TEST_F(PlotRoomTest, TextsStandApart) {
    constexpr double kRowShare = 0.3;
    struct Range {
        float xlo, xhi, ylo, yhi;
    };
    for (const Range r : {Range{3800000, 4200000, -286000, -258500}, Range{0, 1000, 35, 44}, Range{0, 100, 0, 50}}) {
        page.cls();
        graphs::Grid_1(r.xlo, r.xhi, r.ylo, r.yhi, "X", "Y title");
        const std::vector<Box> boxes = textBoxes();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top + kRowShare ||
                                   b.bottom <= a.top + kRowShare;
                EXPECT_TRUE(apart) << a.text << " and " << b.text << " (" << r.xlo << ".." << r.xhi << ")";
            }
    }
}

// Y 35..44: the scale rounded to three digits puts the top grid line 2 mm
// above the plot area; the Y title stands over it, under the frame's top.
TEST_F(PlotRoomTest, YTitleClearOfTheTopGridLine) {
    graphs::Grid_1(0, 1000, 35, 44, "X", "接線力 (N)");
    const pm::Primitive* title = textNamed("接線力 (N)");
    ASSERT_NE(title, nullptr);
    const double bottom = title->y1 + pm::textHeight(11);
    double topLine = 1e9;
    for (const auto& l : rules()) topLine = std::min(topLine, l.y1);
    EXPECT_LT(topLine, 12 - 1);
    EXPECT_LE(bottom, topLine - 0.5 + 1e-9);
    EXPECT_GE(title->y1, graphs::Waku_Y2);
}

// A curve beyond the axes' range stops at the grid's edge; one along the
// outermost grid line is drawn whole, for every kind of axes.
TEST_F(PlotRoomTest, CurvesStopAtTheGrid) {
    struct Case {
        const char* what;
        std::function<void()> axes, inside, beyond;
    };
    const Case cases[] = {
        {"linear, top line above the plot area", [] { graphs::Grid_1(0, 1000, 35, 44, "X", "Y"); },
         [] { graphs::Grid_D_Line(0, 0, 44, 1000, 44); }, [] { graphs::Grid_D_Line(0, 500, 40, 1500, 60); }},
        {"semi-log", [] { graphs::Grid_DL_1(0, 10, 1, 100, "X", "Y"); },
         [] { graphs::Grid_DL_Line(0, 0, 1, 10, 100); }, [] { graphs::Grid_DL_Line(0, -5, 0.1f, 20, 1000); }},
        {"log-log past its highest decade", [] { graphs::Grid_LL_1(2e6f, 1e8f, 800, 2e6f, "X", "Y"); },
         [] { graphs::Grid_LL_Line(0, 1e6f, 1000, 1e7f, 1e6f); }, [] { graphs::Grid_LL_Line(0, 2e6f, 800, 1e8f, 2e6f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.cls();
        c.axes();
        const graphs::PlotArea grid = graphs::Grid_Area;
        ASSERT_FALSE(grid.empty());
        const std::size_t before = drawn(Kind::Line).size();
        c.inside();
        auto lines = drawn(Kind::Line);
        ASSERT_EQ(lines.size(), before + 1);
        const pm::Primitive whole = lines.back();
        c.beyond();
        lines = drawn(Kind::Line);
        ASSERT_EQ(lines.size(), before + 2);
        const pm::Primitive cut = lines.back();
        for (const pm::Primitive& l : {whole, cut}) {
            EXPECT_TRUE(grid.holds(l.x1, l.y1, 1e-6)) << l.x1 << "," << l.y1;
            EXPECT_TRUE(grid.holds(l.x2, l.y2, 1e-6)) << l.x2 << "," << l.y2;
        }
        // The whole one spans the grid from side to side.
        EXPECT_NEAR(std::fabs(whole.x2 - whole.x1), grid.right - grid.left, 0.01);
        // The cut one ends on the grid's edge.
        const bool onEdge = std::fabs(cut.x2 - grid.right) < 1e-6 || std::fabs(cut.y2 - grid.top) < 1e-6;
        EXPECT_TRUE(onEdge) << cut.x2 << "," << cut.y2;
    }
}

}  // namespace
