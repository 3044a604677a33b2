// ring_indexer_layout: the derived sizes, the layout on both windows, the
// rows and their checks, the carried result lister.
#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "ring_indexer_layout.h"
#include "window_fixture.h"

namespace {

namespace names = fw::names;
namespace ring = ring_indexer_layout;
using Kind = pm::Primitive::Kind;

// Runs against the ring indexer's own window, handed to WindowFixture. The two helpers compare in
// page millimetres with a tolerance of 0.01, so callers divide drawing sizes by the scale first.
class RingWindow : public WindowFixture {
protected:
    RingWindow() : WindowFixture(ring::Form1) {}

    // Circles of radius r (page mm) on a page.
    static int circlesOfRadius(const pm::Page& page, double r) {
        // Only the radius is compared, not the position, so circles drawn on top of one another
        // each count.
        int n = 0;
        for (const pm::Primitive& c : page_queries::drawn(page, Kind::Circle))
            if (std::fabs(c.radius - r) < 0.01) ++n;
        return n;
    }
    // The line may have been drawn in either direction, since min and max sort its ends, but the
    // caller must pass x1 as the left end and x2 as the right.
    static bool hasHorizontalLine(const pm::Page& page, double y, double x1, double x2) {
        for (const pm::Primitive& l : page_queries::drawn(page, Kind::Line))
            if (std::fabs(l.y1 - y) < 0.01 && std::fabs(l.y2 - y) < 0.01 &&
                std::fabs(std::min(l.x1, l.x2) - x1) < 0.01 && std::fabs(std::max(l.x1, l.x2) - x2) < 0.01)
                return true;
        return false;
    }
};

TEST(RingLayout, PitchCircleTableAndTransferPosition) {
    // The default work has a die outer diameter of 50, so the table comes to 282.84 + 50 + 10 =
    // 342.84.
    const ring::Work w;
    EXPECT_NEAR(ring::pitchCircle(), 282.84, 0.005);
    EXPECT_NEAR(ring::tableDiameter(w), 342.84, 0.005);
    const ring::Frame f = ring::mainFrame(w, 100);
    // Station k stands at 45 (k - 1) degrees: station 1 at 0, station 5 at 180 and station 9 at
    // 360. Stations 1 and 5 are therefore half the pitch circle, 282.84 / 2 = 141.42, to either
    // side of the centre.
    const ring::Point s1 = ring::station(f, 1), s5 = ring::station(f, 5), s9 = ring::station(f, 9);
    EXPECT_NEAR(s1.x, f.Xc + 141.42, 0.005);
    EXPECT_NEAR(s5.x, f.Xc - 141.42, 0.005);
    EXPECT_NEAR(s5.y, 350, 1e-3);
    // The full turn is compared within 1e-3 rather than exactly, which leaves room for float
    // rounding of the angle.
    EXPECT_NEAR(s9.x, s1.x, 1e-3);
    EXPECT_NEAR(s9.y, s1.y, 1e-3);
    const ring::Point q = ring::transferPoint(f, 100);
    EXPECT_NEAR(s5.x - q.x, 100, 1e-3);
    EXPECT_FLOAT_EQ(q.y, s5.y);
}

TEST_F(RingWindow, StartsWithSevenEmptyRowsAndStroke100) {
    EXPECT_EQ(ring::Form1.caption(), "    R.Kasumi    ring_indexer_layout の Form1    (重力 単位)(SI 単位)");
    EXPECT_TRUE(fw::variant().penKeepsForeColor);
    for (int i = 1; i <= ring::kRows; ++i) {
        EXPECT_TRUE(ctl(names::txtInp, i).visible()) << i;
        EXPECT_EQ(ctl(names::txtInp, i).text(), "") << i;
    }
    // Option 1 is the stroke chosen at the start, and selectedStroke has to agree with it although
    // no row holds a value yet.
    EXPECT_EQ(ctl("optSt", 1).value(), 1);
    EXPECT_FLOAT_EQ(ring::selectedStroke(), 100);
    EXPECT_EQ(focus(), &ctl(names::txtInp, 1));
    EXPECT_FALSE(ctl(names::cmdCalc).visible());
    EXPECT_FALSE(ctl(names::cmdDraw).visible());
}

TEST_F(RingWindow, SampleDrawsTheLayoutAtOneThird) {
    // Menu 2 fills in the defaults and draws in the same step, so no click on 計算 is needed here.
    menu(2);
    // The leading blanks belong to the expected text: the number is set in eight places and five
    // blanks are dropped, which leaves three, as in " 15" and "  5".
    EXPECT_EQ(ctl(names::txtInp, 1).text(), " 15");
    EXPECT_EQ(ctl(names::txtInp, 7).text(), "  5");
    EXPECT_TRUE(page_queries::hasText(ring::Form1, "Scale = 1/ 3"));
    EXPECT_TRUE(page_queries::hasText(ring::Form1, "St 100"));
    // Table and pitch circles; eight die circles, the ninth pass over the
    // first, and the transfer die.
    EXPECT_EQ(circlesOfRadius(ring::Form1, 342.84 / 6), 1);
    // A page radius is the diameter halved and then divided by the scale of 3, hence the 6: 282.84
    // / 6 = 47.14 mm.
    EXPECT_EQ(circlesOfRadius(ring::Form1, 282.84 / 6), 1);
    EXPECT_EQ(circlesOfRadius(ring::Form1, 25.0 / 3), 10);
    // The transfer line over the left station and the transfer position:
    // y 50 + 30 + 5 = 85, from S5 - 100 - 7.5 - 6 to S5 + 7.5 + 6.
    const double s5 = 435 - 141.42;
    // Page y grows downward from the top, so a height is taken off 184: 184 - 85 / 3 = 155.67. The
    // ends come to (293.58 - 113.5) / 3 = 60.03 and (293.58 + 13.5) / 3 = 102.36.
    EXPECT_TRUE(hasHorizontalLine(ring::Form1, 184 - 85 / 3.0, (s5 - 113.5) / 3, (s5 + 13.5) / 3));
    EXPECT_TRUE(ctl(names::cmdDraw).visible());
    // Filling the defaults resets the count to 0 before the drawing raises it, so the sample
    // always leaves 1.
    EXPECT_EQ(ring::layoutsDrawn(), 1);
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

TEST_F(RingWindow, PocketDepthSeatsTheRingsDeeper) {
    menu(3);
    // Nothing has been drawn since menu 3 reset the count, so entering the row merely offers 計算.
    // The click is what draws the layout.
    row(7, "8");
    click(names::cmdCalc);
    // Pocket bottom at 50 + 30 - 8 = 72 under both stations, Di 16 wide.
    for (const double xd : {435 - 141.42, 435 + 141.42})
        EXPECT_TRUE(hasHorizontalLine(ring::Form1, 184 - 72 / 3.0, (xd - 8) / 3, (xd + 8) / 3)) << xd;
    // The seated rings stand on the pocket bottom: their outline from 72 up 20.
    int ringsOnSeat = 0;
    // Only the heights are compared, and y1 must be the lower end: from 184 - 24 = 160 up to 184 -
    // 30.67 = 153.33. Other lines between the same heights count too, so the check asks for at
    // least four.
    for (const pm::Primitive& l : page_queries::drawn(ring::Form1, Kind::Line))
        if (std::fabs(l.y1 - (184 - 72 / 3.0)) < 0.01 && std::fabs(l.y2 - (184 - 92 / 3.0)) < 0.01) ++ringsOnSeat;
    EXPECT_GE(ringsOnSeat, 4) << "both sides of two rings";
}

TEST_F(RingWindow, AStrokeOptionRedrawsAtOnce) {
    menu(2);
    // No click on 計算 follows. The option alone has to replace the drawing, so the old stroke's
    // text must be gone and the count must go from 1 to 2.
    click("optSt", 3);
    EXPECT_FLOAT_EQ(ring::selectedStroke(), 150);
    EXPECT_TRUE(page_queries::hasText(ring::Form1, "St 150"));
    EXPECT_FALSE(page_queries::hasText(ring::Form1, "St 100"));
    EXPECT_EQ(ring::layoutsDrawn(), 2);
    // At a stroke of 200 the transfer die lies right of the stroke options.
    click("optSt", 5);
    const pm::Control& options = ctl("fraSt");
    int clear = 0;
    // This counts the circles whose left edge lies short of the options' right edge, so 0 is the
    // passing result. Height is ignored, which makes the check stricter than a plain overlap test.
    for (const pm::Primitive& c : page_queries::drawn(ring::Form1, Kind::Circle))
        if (c.x1 - c.radius < options.left() + options.width()) ++clear;
    EXPECT_EQ(clear, 0);
}

TEST_F(RingWindow, SecondWindowAtTwoAndAHalfOrCoarserWithBothViewsOnThePage) {
    menu(2);
    // Stroke 100 fits left of the frame line at 1/2.5; stroke 200 would reach
    // 215 mm wide there, so it is drawn at 1/3.
    const struct {
        int option;
        std::string scale;
        double Ko;
    } cases[] = {{1, "Scale = 1/ 2.5", 2.5}, {5, "Scale = 1/ 3", 3}};
    // The layout's width runs from the transfer die's left edge to the table's right edge: 141.42
    // + stroke + 25 + 171.42. Stroke 100 gives 437.84, or 175.1 mm at 1/2.5. Stroke 200 gives
    // 537.84, or 215.1 mm at 1/2.5 and 179.3 mm at 1/3.
    for (const auto& c : cases) {
        click("optSt", c.option);
        click(names::cmdDraw);
        ASSERT_EQ(fw::PubObj, &fw::Form2);
        EXPECT_EQ(page_queries::textCount(fw::Form2, c.scale), 1) << "drawn once, on a clean page";
        EXPECT_EQ(circlesOfRadius(fw::Form2, 342.84 / (2 * c.Ko)), 1) << c.option;
        // The bounds start inverted, so the first line or circle met replaces them. Texts are left
        // out of the extent.
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const pm::Primitive& p : fw::Form2.displayList()) {
            if (p.kind == Kind::Line) {
                left = std::min({left, p.x1, p.x2});
                right = std::max({right, p.x1, p.x2});
                top = std::min({top, p.y1, p.y2});
                bottom = std::max({bottom, p.y1, p.y2});
            } else if (p.kind == Kind::Circle) {
                left = std::min(left, p.x1 - p.radius);
                right = std::max(right, p.x1 + p.radius);
                top = std::min(top, p.y1 - p.radius);
            }
        }
        EXPECT_GE(left, 0) << c.option;
        EXPECT_GE(top, 0) << c.option;
        EXPECT_LE(bottom, 190) << c.option;
        EXPECT_LE(right, 204.26) << "inside the frame line, stroke option " << c.option;
        // The side view's plate lies under the plan's table circle.
        std::optional<pm::Primitive> plan;  // a copy: drawn() returns a new list
        for (const pm::Primitive& k : page_queries::drawn(fw::Form2, Kind::Circle))
            if (std::fabs(k.radius - 342.84 / (2 * c.Ko)) < 0.01) plan = k;
        ASSERT_TRUE(plan.has_value());
        // Page y grows downward, so the circle's lower edge must have the smaller value. The
        // plate's top is at 184 - 50 / 2.5 = 164, or at 167.33 for a scale of 3.
        EXPECT_LT(plan->y1 + plan->radius, 184 - 50 / c.Ko);
        click(fw::Form2, names::mnu_Form2, 1);
    }
    // The kit's offsets are shared by whatever draws next. Values left over from the second
    // window's frame would shift a later drawing.
    EXPECT_DOUBLE_EQ(drawing::Xoo, 0);
    EXPECT_DOUBLE_EQ(drawing::Yoo, 0);
    // 作図 again while the second window stays open: one layout, not two.
    click("optSt", 1);
    click(names::cmdDraw);
    click(names::cmdDraw);
    EXPECT_EQ(page_queries::textCount(fw::Form2, "Scale = 1/ 2.5"), 1);
}

TEST_F(RingWindow, BadInputIsRefusedOrAskedAndNeverDrawn) {
    // The field boxes is the number of message boxes one Enter raises, and movesOn tells whether
    // the focus leaves the row.
    struct Case {
        int row;
        std::string text;
        int boxes;
        bool movesOn;
    };
    // One box without moving on is a refusal; one box with moving on is a question answered with
    // consent. Rows 6 and 7 take zero and negative values silently, but 1e300 is beyond the float
    // range and fails their finiteness check.
    const Case cases[] = {
        {1, "0", 1, false},   {2, "-3", 1, false},   {1, "abc", 1, false},   {3, "0.5", 1, true},
        {1, "1500", 1, true}, {3, "20000", 1, true}, {4, "101", 1, true},    {5, "100", 0, true},
        {6, "0", 0, true},    {7, "-2", 0, true},    {6, "1e300", 1, false},
    };
    for (const Case& c : cases) {
        // The reset empties the rows and the layout count, so an accepted value cannot start a
        // drawing, and clearing the boxes afterwards leaves just those of this entry. With the
        // rows empty, a value taken in row 5 sends the focus back to row 1.
        menu(1);
        services().boxes.clear();
        row(c.row, c.text);
        EXPECT_EQ(static_cast<int>(services().boxes.size()), c.boxes) << c.row << " " << c.text;
        EXPECT_EQ(focus() != &ctl(names::txtInp, c.row), c.movesOn) << c.row << " " << c.text;
    }
    // Cancel keeps the row.
    menu(1);
    // The answer must be queued before the row is entered, because the question comes up during
    // that call.
    services().answers.push_back(svc::kAnswerCancel);
    row(1, "0.5");
    EXPECT_EQ(focus(), &ctl(names::txtInp, 1));
    // Long values keep every digit in the narrow box.
    menu(1);
    row(3, "1234.5");
    EXPECT_EQ(ctl(names::txtInp, 3).text(), "1234.5");
    // A value changed without Enter: refused, the page left empty.
    menu(2);
    // Setting the text directly bypasses the check made on Enter, so the zero is first met when
    // the stroke option asks for a new drawing.
    ctl(names::txtInp, 4).setText("0");
    services().boxes.clear();
    click("optSt", 2);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    // The page is cleared before the rows are checked, so the sample's earlier layout must not
    // survive the refusal.
    EXPECT_TRUE(page_queries::drawn(ring::Form1, Kind::Circle).empty());
    EXPECT_FALSE(ctl(names::cmdDraw).visible());
}

TEST_F(RingWindow, ReadMeIsTheTemplateAtTenFifteen) {
    menu(4);
    const pm::Primitive* heading =
        page_queries::textNamed(fw::Form_Read_Me, "Read_Me にプログラムがない  プログラム を 記述して下さい");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->x1, 10, 0.01);
}

TEST_F(RingWindow, CarriedResultListerListsTheTemplateTable) {
    // The reset also makes the main window the current drawing page, which is where the lister's
    // output is looked for below.
    menu(1);
    // An empty table has to give one message box and the answer false, not an empty listing.
    fw::Ri_MAX = 0;
    fw::R_(0, 0) = 0;
    services().boxes.clear();
    EXPECT_FALSE(ring::Print_R(0));
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Print_R");
    fw::Ri_MAX = 2;
    for (int i = 1; i <= 2; ++i) {
        fw::R_Txt(i, 1) = "Item" + std::to_string(i);
        // Row i holds multiples of i in columns 2 to 7, so row 2 reads 2, 4, 6, 8, 10, 12.
        for (int j = 2; j <= 7; ++j) fw::R_(i, j) = static_cast<float>(i * (j - 1));
    }
    EXPECT_TRUE(ring::Print_R(0));
    EXPECT_TRUE(page_queries::hasTextContaining(ring::Form1, "計算値"));
    EXPECT_TRUE(page_queries::hasTextContaining(ring::Form1, "Item2"));
    EXPECT_FALSE(ctl(names::optUse, 1).visible()) << "its adopt buttons never shown";
}

}  // namespace
