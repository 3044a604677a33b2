#include "kit_test.h"

#include <limits>

#include "fw/variant.h"
#include "pm/text_metrics.h"

namespace {

using Dimensions = KitTest;

TEST_F(Dimensions, HorizontalLabelCentred) {
    drawing::gSunpo(1.0001f, 0, 0, 30, 0, 0, 2, "L", 0);
    EXPECT_EQ(linesBetween(0, 174, 30, 174), 1);  // the dimension line at y = 10
    EXPECT_EQ(linesBetween(0, 184, 0, 174), 1);   // extension lines ...
    EXPECT_EQ(linesBetween(0, 174, 0, 172), 1);   // ... 2 mm past it
    EXPECT_EQ(linesBetween(30, 174, 30, 172), 1);
    const auto heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 2u);  // pointing out, lying inside
    EXPECT_GT(heads[0].points[1].x, 0);
    EXPECT_LT(heads[1].points[1].x, 30);
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "L 30");
    EXPECT_NEAR(texts[0].x1, 10.79, 1e-4);
    EXPECT_NEAR(texts[0].y1, 184 - 10.5 - 3, 1e-4);
    EXPECT_EQ(texts[0].colour, pm::kBlack);
}

// A label that fits between its extension lines keeps clear of a vertical
// line through it (another dimension's extension line): it moves the least
// way along its line, 0.5 mm clear; one with no room on either side, or
// not across the line, stays centred.
TEST_F(Dimensions, LabelKeepsClearOfALineAcrossIt) {
    auto labelLeft = [&](float clearX, float x2 = 30) {
        clear();
        drawing::gSunpo(1.0001f, 0, 0, x2, 0, 0, 2, "L", 0, clearX);
        const auto texts = drawn(Kind::Text);
        return texts.empty() ? -1.0 : texts[0].x1;
    };
    const double centred = labelLeft(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(centred, 10.79, 1e-4);
    const double width = 30 - 2 * centred;  // the label as the kit measures it
    EXPECT_NEAR(labelLeft(12), 12.5, 1e-4);                // near its left end: to the right
    EXPECT_NEAR(labelLeft(18), 18 - 0.5 - width, 1e-4);  // near its right end: to the left
    EXPECT_NEAR(labelLeft(5), centred, 1e-4);              // not across it
    EXPECT_NEAR(labelLeft(10.5), 11, 1e-4);                // 0.5 mm clear counts
    // 10 mm between the extension lines: the 8.4 mm label has no room on
    // either side of a line at 5.
    const double shortCentred = labelLeft(std::numeric_limits<float>::quiet_NaN(), 10);
    EXPECT_NEAR(labelLeft(5, 10), shortCentred, 1e-4);
}

// The box gSunpoLabelBox reports is where gSunpo then writes the label:
// between the arrows, outside to the left and to the right, on rows above
// and below; asking draws nothing. Vertical dimensions report no box.
TEST_F(Dimensions, LabelBoxIsWhereTheDimensionWritesItsLabel) {
    struct Case {
        float typ, x2, row;
        int16_t nDec;
    };
    for (const Case c : {Case{1.0001f, 30, 2, 0}, Case{1, 3, -3, 0}, Case{2, 3, 1, 1}, Case{3, 60, -5, -1}}) {
        SCOPED_TRACE(c.typ + c.x2 + c.row);
        clear();
        const drawing::PageRect asked = drawing::gSunpoLabelBox(c.typ, 0, c.x2, 0, c.row, "St", c.nDec);
        EXPECT_TRUE(drawn(Kind::Line).empty());
        drawing::gSunpo(c.typ, 0, 0, c.x2, 0, 0, c.row, "St", c.nDec);
        const auto texts = drawn(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(asked.left, texts[0].x1, 1e-9);
        EXPECT_NEAR(asked.top, texts[0].y1, 1e-9);
        EXPECT_NEAR(asked.right, texts[0].x1 + pm::textWidth(texts[0].text, texts[0].font.size), 1e-9);
        EXPECT_NEAR(asked.bottom, texts[0].y1 + pm::textHeight(texts[0].font.size), 1e-9);
    }
    const drawing::PageRect vertical = drawing::gSunpoLabelBox(6, 0, 0, 0, 2, "H", 0);
    EXPECT_EQ(vertical.right - vertical.left, 0);
}

// A vertical dimension across a part's centre line keeps its label off
// that line: the label moves along its line to a page mm above it (or
// below, whichever is the shorter way); one not across it, or with no room
// on either side, stays centred.
TEST_F(Dimensions, VerticalLabelKeepsClearOfTheCentreLine) {
    // The lowest character of the vertical label is printed 2 mm above the
    // label's start; model y = 0 is page y = 184.
    auto labelStart = [&](float clearAt, float half = 15) {
        clear();
        drawing::gSunpo(6.0001f, 0, -half, 0, half, 10, 0, "H", 0, clearAt);
        const auto texts = drawn(Kind::Text);
        return texts.empty() ? std::numeric_limits<double>::quiet_NaN() : 184 - (texts[0].y1 + 2);
    };
    const double centred = labelStart(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LT(centred, 0);  // across the axis
    EXPECT_NEAR(labelStart(0), 1, 1e-4);
    EXPECT_NEAR(labelStart(-2), -1, 1e-4);  // nearer its lower end: above
    EXPECT_NEAR(labelStart(12), centred, 1e-4);  // not across it
    EXPECT_NEAR(labelStart(0, 6), labelStart(std::numeric_limits<float>::quiet_NaN(), 6), 1e-4);  // no room
}

TEST_F(Dimensions, ShortLabelsMoveOutside) {
    drawing::gSunpo(1.0001f, 0, 0, 5, 0, 0, 2, "L", 0);
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "L 5");
    EXPECT_NEAR(texts[0].x1, 9.5, 1e-4);
    EXPECT_EQ(linesBetween(5, 174, 15.44, 174, 1e-3), 1);  // the leader
    auto heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 3u);  // two turned in, one on the leader at X2
    EXPECT_GT(heads[0].points[1].x, 5);
    EXPECT_LT(heads[1].points[1].x, 0);
    EXPECT_NEAR(heads[2].points[0].x, 5, 1e-4);

    clear();
    drawing::gSunpo(2.0001f, 0, 0, 5, 0, 0, 2, "L", 0);  // to the left
    texts = drawn(Kind::Text);
    EXPECT_NEAR(texts[0].x1, -(5.94 + 2.5), 1e-4);
    EXPECT_EQ(linesBetween(-8.44, 174, 0, 174, 1e-3), 1);
    heads = drawn(Kind::FilledPolygon);
    EXPECT_NEAR(heads[2].points[0].x, 0, 1e-4);
}

TEST_F(Dimensions, RowsLabelsAndValues) {
    drawing::gSunpo(1.0001f, 0, 0, 30, 0, 0, -1, "L", 0);
    EXPECT_EQ(linesBetween(0, 190, 30, 190), 1);  // Pos - 6
    clear();
    drawing::gSunpo(1.0001f, 0, 0, 30, 0, 0, 0, "  L  ", -1);
    EXPECT_EQ(textsJoined(), "L");
    clear();
    drawing::gSunpo(1.0001f, 0, 0, 0, 0, 0, 0, "L", 0);
    EXPECT_EQ(textsJoined(), "L0");
    clear();
    drawing::gSunpo(1.0001f, 0, 0, 0.5f, 0, 0, 0, "d", 1);
    EXPECT_EQ(textsJoined(), "d .5");
    clear();
    drawing::gSunpo(-1.0001f, 0, 0, 12.345f, 0, 0, 0, "", 2);  // negative: horizontal
    EXPECT_EQ(textsJoined(), " 12.35");
}

TEST_F(Dimensions, VerticalLabelRunsUp) {
    drawing::gSunpo(6.0001f, 0, 20, 0, 0, 40, 0, "H", 0);
    EXPECT_EQ(linesBetween(40, 184, 40, 164), 1);
    EXPECT_EQ(linesBetween(0, 184, 40, 184), 1);
    EXPECT_EQ(linesBetween(40, 184, 42, 184), 1);
    EXPECT_EQ(drawn(Kind::FilledPolygon).size(), 2u);
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Ｈ");
    EXPECT_EQ(texts[1].text, "２");
    EXPECT_EQ(texts[2].text, "０");
    const double yt = 10 - (7.92 + 0.1) / 2;
    // The glyphs' cells (9 pt, 3.175 mm wide) end half a millimetre left of the line.
    EXPECT_NEAR(texts[0].x1, 40 - 0.7 - 3, 1e-4);
    EXPECT_NEAR(40 - (texts[0].x1 + pm::emMillimetres(9)), 0.525, 1e-3);
    EXPECT_NEAR(texts[0].y1, 184 - yt - 2, 1e-4);
    EXPECT_NEAR(texts[1].y1, 184 - yt - 2 - 1 - 2.3, 1e-4);

    clear();
    drawing::gSunpo(6.0001f, 0, 5, 0, 5, 40, 0, "H", 0);  // no length: nothing at all
    EXPECT_TRUE(all().empty());

    clear();
    drawing::gSunpo(7.0001f, 0, 0, 0, 3, 40, 0, "H", 0);  // short, label below
    const double lw = 1.98 * 3;
    EXPECT_EQ(linesBetween(40, 184 + lw + 2.9, 40, 184, 1e-3), 1);
    EXPECT_NEAR(drawn(Kind::Text)[0].y1, 184 + lw + 2.9 - 2, 1e-3);
}

TEST_F(Dimensions, AlignedHasNoLabel) {
    drawing::gSunpo(4.0001f, 0, 0, 30, 0, 10, 0, "", 0);
    EXPECT_EQ(linesBetween(0, 184, 0, 174), 1);
    EXPECT_EQ(linesBetween(30, 184, 30, 174), 1);
    EXPECT_EQ(linesBetween(0, 174, 30, 174), 1);
    EXPECT_TRUE(drawn(Kind::Text).empty());
}

TEST_F(Dimensions, LabelColourAndBold) {
    const struct {
        float typ;
        pm::Colour colour;
        bool bold;
        // clang-format off
    } cases[] = {
        {1.9001f, 0x0000FF, false}, {1.0901f, 0x00FF00, false}, {1.99f, 0x00FF00, false},
        {1.0092f, 0xFF0000, true},  {1.00015f, pm::kBlack, true}, {1, pm::kBlack, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        clear();
        drawing::gSunpo(c.typ, 0, 0, 30, 0, 0, 0, "L", 0);
        const auto texts = drawn(Kind::Text);
        ASSERT_EQ(texts.size(), 1u) << c.typ;
        EXPECT_EQ(texts[0].colour, c.colour) << c.typ;
        EXPECT_EQ(texts[0].font.bold, c.bold) << c.typ;
        EXPECT_EQ(page.foreColor(), pm::kBlack);
        EXPECT_FALSE(page.font().bold);
    }
}

TEST_F(Dimensions, PresetDimensions) {
    EXPECT_THROW(drawing::Gnn(1, 0, "L", 0), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub Gnn");
    EXPECT_EQ(services->boxes[0].prompt, "X1n = 0\r\rX2n = 0\r\rX3n = 0\r\rY3n = 0");

    drawing::X1n = 0, drawing::Y1n = 5, drawing::X2n = 30, drawing::Y2n = 5, drawing::Y3n = 12, drawing::X3n = 50;
    drawing::Gnn(1.0001f, 0, "L", 0);
    const auto viaPresets = all();
    clear();
    drawing::gSunpo(1.0001f, 0, 5, 30, 5, 12, 0, "L", 0);
    ASSERT_EQ(all().size(), viaPresets.size());
    for (std::size_t i = 0; i < viaPresets.size(); ++i) EXPECT_EQ(all()[i].x1, viaPresets[i].x1);
    clear();
    drawing::Gnn(4, 0, "L", 0);  // no aligned form
    EXPECT_TRUE(all().empty());
}

TEST_F(Dimensions, OlderKit) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPen));
    page.setFontSize(10);
    drawing::gSunpo(6.0001f, 0, 5, 0, 5, 40, 0, "H", 0);  // no length, still drawn
    EXPECT_FALSE(drawn(Kind::Line).empty());
    EXPECT_EQ(textsJoined(), "Ｈ");
    clear();
    drawing::gSunpo(6.0001f, 0, 20, 0, 0, 40, 0, "H", 0);  // points kept in order
    EXPECT_NEAR(drawn(Kind::Text)[0].y1, 184 - (30 - 8.02 / 2) - 2, 1e-4);
    clear();
    drawing::gSunpo(6.0001f, 0, 0, 0, 10, 40, 0, "H", 0);  // needs lw + 4 to fit: goes above
    EXPECT_NEAR(drawn(Kind::Text)[0].y1, 184 - 14 - 2, 1e-4);
    // Horizontal labels: the value always follows, " 0" for 0, also for nDec < 0.
    const struct {
        float x2;
        int16_t nDec;
        const char* label;
    } labels[] = {{0, 0, "L 0"}, {30, -1, "L 30"}, {12.5f, 1, "L 12.5"}};
    for (const auto& c : labels) {
        clear();
        drawing::gSunpo(1.0001f, 0, 0, c.x2, 0, 0, 0, "L", c.nDec);
        EXPECT_EQ(textsJoined(), c.label) << c.x2 << " " << c.nDec;
    }
}

}  // namespace
