/*
 * Checks the kit's text labels, leaders, block arrow and page marker by drawing them on the
 * fixture's page and reading back the primitives. The tests rely on the fresh state KitTest gives
 * them, where scale 1 and zero offsets put a point of height y at page y 184 - y. The decimals and
 * sign of the type number carry colour and style, so one argument often sets several of the values
 * checked. Where a test draws more than once it clears the page in between, because the display
 * list accumulates.
 */
#include "kit_test.h"

#include "fw/control_names.h"
#include "fw/form.h"

namespace {

using Labels = KitTest;

struct Box {
    double left, top, right, bottom;
};
// Puts the corners in order, so a test doesn't depend on which corner the box was drawn from.
Box boxOf(const pm::Primitive& p) {
    return {std::min(p.x1, p.x2), std::min(p.y1, p.y2), std::max(p.x1, p.x2), std::max(p.y1, p.y2)};
}

TEST_F(Labels, TextOnAWhiteBox) {
    drawing::gMoji(1.9001f, 10, 10, "AB");
    const auto boxes = drawn(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colour, pm::kWhite);
    const Box b = boxOf(boxes[0]);
    EXPECT_NEAR(b.left, 10, 1e-9);
    // Two characters of 1.85 mm each at size 10 make 3.7. The text stands on 184 - 10 = 174 and
    // its top is 3 mm higher, at 171.
    EXPECT_NEAR(b.right, 13.7, 1e-9);
    EXPECT_NEAR(b.top, 171, 1e-9);
    EXPECT_NEAR(b.bottom, 174.001, 1e-9);
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[0].colour, fw::Color_N(1));
    EXPECT_NEAR(texts[0].x1, 10, 1e-9);
    EXPECT_NEAR(texts[0].y1, 171, 1e-9);
    EXPECT_EQ(page.foreColor(), pm::kBlack);

    clear();
    drawing::gMoji(-1.0002f, 0, 0, "AB");  // bold and underlined: a wider box
    // The fourth decimal 2 makes the text bold and the minus sign underlines it. Bold text gets a
    // ground 1.1 times as wide, 4.07 instead of 3.7.
    EXPECT_NEAR(boxOf(drawn(Kind::FilledBox)[0]).right, 3.7 * 1.1, 1e-9);
    EXPECT_TRUE(drawn(Kind::Text)[0].font.bold);
    EXPECT_TRUE(drawn(Kind::Text)[0].font.underline);
    // The style applies to the one label; the page's own font must come back plain, or later texts
    // would inherit it.
    EXPECT_FALSE(page.font().bold);
    EXPECT_FALSE(page.font().underline);
}

TEST_F(Labels, TextInAGivenSize) {
    // Size 0 takes the page's size 10, sizes under 8 are raised to 8 (5 prints as 8), and a
    // negative size prints at its absolute value, underlined.
    const struct {
        float size;
        double printed;
        bool underline;
    } cases[] = {{0, 10, false}, {5, 8, false}, {-12, 12, true}, {9, 9, false}};
    for (const auto& c : cases) {
        clear();
        drawing::gMoji_Size(1.0001f, 0, 0, c.size, "ABC");
        const auto texts = drawn(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].font.size, c.printed) << c.size;
        EXPECT_EQ(texts[0].font.underline, c.underline) << c.size;
        EXPECT_FALSE(texts[0].font.bold);
        // The text's height follows the printed size, not the one asked for: size 5 prints at 8
        // and is 2.24 mm high.
        const double h = 0.28 * c.printed;
        EXPECT_NEAR(texts[0].y1, 184 - h, 1e-9);
        const Box b = boxOf(drawn(Kind::FilledBox)[0]);
        EXPECT_NEAR(b.top, 184 - h, 1e-9);
        EXPECT_NEAR(b.bottom, 184.2, 1e-9);
        // Three characters at 1.85 mm for size 10, scaled to the printed size, plus 1.5 mm: at
        // size 12 this is 6.66 + 1.5 = 8.16.
        EXPECT_NEAR(b.right, 1.85 * 3 * c.printed / 10 + 1.5, 1e-9);
        EXPECT_EQ(page.font().size, 10);  // restored
    }
    clear();
    // Here a negative type means bold, unlike gMoji, where it underlines; underlining comes from
    // the sign of the size instead.
    drawing::gMoji_Size(-1.9f, 0, 0, 0, "A");
    EXPECT_TRUE(drawn(Kind::Text)[0].font.bold);
    EXPECT_EQ(drawn(Kind::Text)[0].colour, fw::Color_N(1));
    EXPECT_FALSE(page.font().bold);
}

TEST_F(Labels, VerticalTextRunsUp) {
    drawing::gMoji_Tate(10, 10, "L1", 0.5f);
    const auto texts = drawn(Kind::Text);
    // Half-width characters are turned into full-width ones and written one by one. The value 0.5
    // follows the name, with a middle dot for its decimal point.
    const char* expected[] = {"Ｌ", "１", "０", "・", "５"};
    // Page y falls from character to character, so the text climbs. The step from the name to the
    // value is 3.3 mm, against 2.3 mm within the value.
    const double ys[] = {172, 170, 166.7, 164.4, 162.1};
    ASSERT_EQ(texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].text, expected[i]) << i;
        EXPECT_NEAR(texts[i].y1, ys[i], 1e-9) << i;
        EXPECT_NEAR(texts[i].x1, 7, 1e-9);
        EXPECT_EQ(texts[i].font.name, pm::kPageFontVertical);
        EXPECT_EQ(texts[i].font.size, 9);
    }
    EXPECT_EQ(page.font().name, pm::kPageFont);
    EXPECT_EQ(page.font().size, 10);
    clear();
    drawing::gMoji_Tate(0, 0, "a Z", 0);  // no value when it is 0
    EXPECT_EQ(textsJoined(), "ａ\u3000Ｚ");
}

TEST_F(Labels, LeaderFromASpot) {
    drawing::gLeader(2.0001f, 20, 20, 5, "No.3");
    EXPECT_EQ(drawing::Leader_Dir, 2);
    const auto dots = drawn(Kind::FilledSector);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x1, 20, 1e-9);
    EXPECT_NEAR(dots[0].y1, 164, 1e-9);
    // Slant 2 stands for 120 degrees, so the elbow lies up and to the left of the spot, at x = 20
    // - 2.5 = 17.5.
    const double ex = 20 + 5 * std::cos(120 * kDeg), ey = 184 - (20 + 5 * std::sin(120 * kDeg));
    EXPECT_EQ(linesBetween(20, 164, ex, ey), 1);
    // The shelf is the text's width plus 1 mm: four characters of 1.85 make 7.4, so 8.4.
    EXPECT_EQ(linesBetween(ex - 8.4, ey, ex, ey), 1);  // shelf to the left of the elbow
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].x1, ex - 8.4, 1e-4);
    EXPECT_NEAR(texts[0].y1, ey - 0.7 - 3, 1e-4);
    EXPECT_EQ(texts[0].colour, pm::kBlack);

    clear();
    drawing::gLeader(45.0091f, 20, 20, 5, "A");  // an angle; text to the right, blue
    // The fraction that carries the colour is part of the angle drawn, while Leader_Dir keeps just
    // the whole 45.
    const double a = 45.0091 * kDeg;
    const double fx = 20 + 5 * std::cos(a), fy = 184 - (20 + 5 * std::sin(a));
    EXPECT_EQ(linesBetween(20, 164, fx, fy), 1);
    EXPECT_EQ(linesBetween(fx, fy, fx + 2.85, fy), 1);
    EXPECT_EQ(drawn(Kind::Text)[0].colour, fw::Color_N(3));
    // On a shelf running right, the extra 1 mm lies between elbow and text; on one running left,
    // the text starts at the far end.
    EXPECT_NEAR(drawn(Kind::Text)[0].x1, fx + 1, 1e-4);
    EXPECT_EQ(drawing::Leader_Dir, 45);
}

// The box gLeaderTextBox reports is the white ground gLeader then draws,
// for each slant, an angle and a bold label; asking draws nothing.
TEST_F(Labels, LeaderTextBoxIsWhereTheLeaderWritesItsText) {
    for (float typ : {1.0001f, 2.0001f, 3.0001f, 4.0001f, 45.0091f, 200.0091f, 2.0002f}) {
        SCOPED_TRACE(typ);
        clear();
        // Asked before anything is drawn, so the box can't come from what a previous gLeader left
        // behind.
        const drawing::PageRect asked = drawing::gLeaderTextBox(typ, 20, 20, 5, "(5)");
        EXPECT_TRUE(drawn(Kind::FilledBox).empty());
        drawing::gLeader(typ, 20, 20, 5, "(5)");
        const auto grounds = drawn(Kind::FilledBox);
        ASSERT_EQ(grounds.size(), 1u);
        const Box b = boxOf(grounds[0]);
        EXPECT_NEAR(asked.left, b.left, 1e-9);
        EXPECT_NEAR(asked.top, b.top, 1e-9);
        EXPECT_NEAR(asked.right, b.right, 1e-9);
        EXPECT_NEAR(asked.bottom, b.bottom, 1e-9);
    }
}

TEST_F(Labels, RadiusLeader) {
    drawing::gLeader_R(3.0001f, 50, 50, 2, 10, "R");
    // The elbow lies at the radius plus the leader length from the centre, 2 + 10 = 12 mm, in
    // slant 3's direction of 240 degrees: x = 50 - 6 = 44.
    const double ex = 50 + 12 * std::cos(240 * kDeg), ey = 50 + 12 * std::sin(240 * kDeg);
    const double shelf = ex - 4.5;  // "R2" is 3.5 mm wide at size 10
    EXPECT_NEAR(fw::Down_X, shelf, 1e-4);
    EXPECT_EQ(linesBetween(50, 134, ex, 184 - ey, 1e-4), 1);
    EXPECT_EQ(linesBetween(shelf, 184 - ey, ex, 184 - ey, 1e-4), 1);
    // The arrow comes from outside and its head touches the circle.
    const auto heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 1u);
    // Point 0 of a head is its tip. Its distance from the centre at page (50, 134) must equal the
    // radius, 2.
    EXPECT_NEAR(std::hypot(heads[0].points[0].x - 50, heads[0].points[0].y - 134), 2, 1e-3);
    EXPECT_EQ(textsJoined(), "R2");

    clear();
    drawing::gLeader_R(3.0001f, 50, 50, 5, 10, "R");  // a large circle: the arrow from the centre
    EXPECT_EQ(linesBetween(50, 134, 50 + 5 * std::cos(240 * kDeg), 134 - 5 * std::sin(240 * kDeg), 1e-4), 1);
    EXPECT_EQ(textsJoined(), "R5");
}

// The box gLeader_RTextBox reports holds the text gLeader_R then writes,
// as wide as the page draws it (full-width characters included), standing
// on the shelf that starts at the reported elbow; for each slant, with and
// without a radius. Asking draws nothing.
TEST_F(Labels, RadiusLeaderTextBoxIsWhereTheLeaderWritesItsText) {
    for (float typ : {1.0f, 2.0f, 3.0f, 4.0f})
        for (float r : {0.0f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << typ << " r " << r);
            clear();
            drawing::PagePoint elbow;
            const drawing::PageRect asked = drawing::gLeader_RTextBox(typ, 60, 60, r, 10, "旋回中心 ", &elbow);
            EXPECT_TRUE(all().empty());
            drawing::gLeader_R(typ, 60, 60, r, 10, "旋回中心 ");
            const auto texts = drawn(Kind::Text);
            ASSERT_EQ(texts.size(), 1u);
            const pm::Primitive& t = texts[0];
            EXPECT_NEAR(asked.left, t.x1, 1e-3);
            // Measured on the text actually drawn, so anything gLeader_R adds to the label must be
            // counted in the reported box too.
            EXPECT_NEAR(asked.right - asked.left, page.textWidth(t.text), 1e-9);
            // The top is compared loosely, to half a millimetre; the left edge and the bottom must
            // agree to 0.001.
            EXPECT_NEAR(asked.top, t.y1, 0.5);
            // The leader ends at the elbow, the shelf runs level from it.
            EXPECT_EQ(linesBetween(60, 124, elbow.x, elbow.y, 1e-3), 1);
            EXPECT_NEAR(asked.bottom, elbow.y - 0.4, 1e-3);
        }
}

TEST_F(Labels, LeaderArrowPointsIntoTheSpot) {
    drawing::gLeader_Arrow(2, 30, 30, 10, "M8");
    auto heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0].points[0].x, 30, 1e-6);
    EXPECT_NEAR(heads[0].points[0].y, 154, 1e-6);
    for (int b = 1; b <= 2; ++b) {  // barbs up the leader, at 120 degrees
        EXPECT_LT(heads[0].points[b].x, 30);
        EXPECT_LT(heads[0].points[b].y, 154);
    }
    clear();
    // Had the head followed this stale direction of 120 degrees, its barbs would lie left of the
    // spot and the check on x below would fail.
    drawing::Leader_Dir = 2;  // a different leader drawn before
    drawing::gLeader_Arrow(45.0001f, 30, 30, 10, "M8");
    heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 1u);
    for (int b = 1; b <= 2; ++b) {  // along this leader's own 45 degrees
        EXPECT_GT(heads[0].points[b].x, 30);
        EXPECT_LT(heads[0].points[b].y, 154);
    }
}

TEST_F(Labels, BlockArrow) {
    drawing::gArrow_Bold(2.0001f, 10, 10, 90, 1);  // head only
    EXPECT_EQ(fw::V_(0, 0), 8);
    // fw::V_ holds the outline before it is turned: column 1 runs along the arrow with the tip at
    // 0, column 2 across it. Type 2 puts the barbs 2 mm back and 2 mm to either side.
    EXPECT_EQ(fw::V_(2, 1), -2);
    EXPECT_EQ(fw::V_(2, 2), 2);
    EXPECT_EQ(fw::V_(4, 1), -2);  // no shaft: the tail is the head's base
    EXPECT_EQ(drawn(Kind::Line).size(), 7u);
    EXPECT_EQ(linesBetween(10, 174, 8, 176, 1e-4), 1);  // tip to a barb (turned to point up)
    EXPECT_EQ(page.foreColor(), pm::kWindowText);

    clear();
    drawing::gArrow_Bold(-2.0001f, 10, 10, 90, 10);  // 10 mm long, with its axis
    EXPECT_EQ(fw::V_(4, 1), -10);
    // The tail lies 10 mm below the tip, at 174 + 10 = 184, and the shaft is 1.6 mm wide for a
    // head of size 2.
    EXPECT_EQ(linesBetween(10.8, 184, 9.2, 184, 1e-4), 1);  // the tail
    EXPECT_EQ(linesBetween(10, 174, 10, 186, 1e-4), 1);     // axis 2 beyond the tail

    clear();
    drawing::gArrow_Bold(0, 0, 0, 0, 0);
    // Type 0 falls back to a head of size 3.
    EXPECT_EQ(fw::V_(2, 1), -3);
}

TEST_F(Labels, PageMarker) {
    drawing::gAw_Change_Page(1, 20, 20);  // the main window has no lblChange
    // Without the label the user gets a message naming it, and nothing is drawn.
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub gAw_Change_Page");
    EXPECT_EQ(services->boxes[0].prompt,
              "PubObj に 'lblChange'の名称の ﾗﾍﾞﾙを 設けて下さい\r\rAutoSize,BorderStyle,Height,Width は "
              "このSubの中で決めます。\r\r位置は 決めておいて下さい。");
    EXPECT_TRUE(all().empty());

    // A page that does have the label, with AutoSize on beforehand so that turning it off can be
    // seen.
    pm::Page viewer("Viewer",
                    [](pm::Page& p) { p.add(pm::ControlKind::Label, fw::names::lblChange).setAutoSize(true); });
    viewer.load();
    fw::PubObj = &viewer;
    drawing::gAw_Change_Page(1, 20, 20);
    pm::Control* label = viewer.find(fw::names::lblChange);
    EXPECT_FALSE(label->autoSize());
    EXPECT_TRUE(label->borderless());
    EXPECT_DOUBLE_EQ(label->width(), 19.4);
    EXPECT_DOUBLE_EQ(label->height(), 6);
    EXPECT_EQ(drawing::Page_Dir, 1);
    // The pieces are joined before comparing, so the check holds however the text is split into
    // primitives.
    std::string text;
    for (const auto& p : viewer.displayList())
        if (p.kind == Kind::Text) {
            text += p.text;
            EXPECT_EQ(p.colour, fw::Color_N(3));
            EXPECT_EQ(p.font.size, 9);
        }
    EXPECT_EQ(text, "次のﾍﾟ-ｼﾞへ　");
    int blueArcs = 0;
    for (const auto& p : viewer.displayList())
        if (p.kind == Kind::Arc && p.colour == pm::rgb(0, 0, 255)) ++blueArcs;
    EXPECT_EQ(blueArcs, 4);

    // Cleared so that the single primitive counted below, the white box that blanks the marker,
    // comes from direction 0 alone.
    viewer.cls();
    drawing::gAw_Change_Page(0, 20, 20);
    EXPECT_EQ(drawing::Page_Dir, 0);
    ASSERT_EQ(viewer.displayList().size(), 1u);
    EXPECT_EQ(viewer.displayList()[0].kind, Kind::FilledBox);
    EXPECT_EQ(viewer.displayList()[0].colour, pm::kWhite);
    // viewer is destroyed when this test ends, so the global pointer has to go back to the
    // fixture's page first.
    fw::PubObj = &page;
}

}  // namespace
