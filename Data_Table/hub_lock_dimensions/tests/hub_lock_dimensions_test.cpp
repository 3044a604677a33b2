// The page of hub_lock_dimensions built headlessly, and its shaft section
// compared primitive by primitive in page mm.
#include "hub_lock_dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "catalogs/parallel_keys.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "svc/headless.h"

namespace {

using Kind = pm::Primitive::Kind;
using hub_lock_dimensions::Form1;

constexpr pm::Colour kRed = 0x0000FF;
constexpr double kTol = 0.005;

bool near(double a, double b) { return std::fabs(a - b) <= kTol; }
double degrees(double radians) { return radians * 180 / std::numbers::pi; }

class HubLockPage : public ::testing::Test {
protected:
    void SetUp() override { Form1.show(); }

    std::vector<pm::Primitive> drawn(Kind kind) const { return page_queries::drawn(Form1, kind); }
    // Lines between two page points (either way round) of a colour and width.
    int lines(double x1, double y1, double x2, double y2, pm::Colour colour = pm::kBlack, int width = 1) const {
        int n = 0;
        for (const pm::Primitive& p : page_queries::linesBetween(Form1, x1, y1, x2, y2, kTol))
            if (p.colour == colour && p.width == width) ++n;
        return n;
    }
    // Arrowheads: filled triangles with their tip at (x, y).
    int headsAt(double x, double y) const {
        int n = 0;
        for (const pm::Primitive& p : drawn(Kind::FilledPolygon))
            if (!p.points.empty() && near(p.points[0].x, x) && near(p.points[0].y, y)) ++n;
        return n;
    }
    const pm::Primitive* text(const std::string& s) const { return page_queries::textNamed(Form1, s); }

    svc::ScopedHeadless services;
};

TEST_F(HubLockPage, BuiltOnceAtStartWithTheEndGuide) {
    EXPECT_EQ(fw::PubObj, &Form1);
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_EQ(Form1.caption(),
              "26/12/01  R.Kasumi     hub_lock_dimensions の Form1" + std::string(20, ' ') + "ｷｰ の ﾃﾞｰﾀ");
    EXPECT_EQ(Form1.find(fw::names::lblSousa, 1)->text(), "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
    EXPECT_TRUE(Form1.find(fw::names::lblSousa, 1)->visible());
    EXPECT_FALSE(Form1.find(fw::names::cmdPause)->visible());
    EXPECT_EQ(Form1.focus(), Form1.find(fw::names::txtEsc));
    EXPECT_EQ(fw::Ri_MAX, 23);
    EXPECT_TRUE(services->boxes.empty());

    // Key table and its notes; the length table with its note.
    for (const char* s : {" B", " H", " t1", " t2", "Dmin", "Dmax", "Lmin", "Lmax", "L mm", "d_Key_( 23, 8)",
                          "JIS 平行キー", "d_Key_L_(33)", " 23 ", " 33 ", " 360 ", " 14.4 "})
        EXPECT_NE(text(s), nullptr) << s;
    EXPECT_EQ(text("JIS 平行キー")->colour, pm::Colour{0xFF0000});
    EXPECT_EQ(text(" 0 "), nullptr) << "empty cells for the missing lengths";
}

TEST_F(HubLockPage, ShaftSectionWithKeyAndGrooveDepths) {
    // Model (x, y) with y up lands at page (x, 184 - y): the centre (130, 140)
    // at (130, 44), the groove bottom 150 at 34, the shaft surface 155 at 29,
    // the hub groove bottom 158.3 at 25.7.
    Form1.cls();
    drawing::resetKit();
    hub_lock_dimensions::drawKeySection({});

    // Centre lines, 2 mm beyond the shaft, the vertical one to 2 mm above
    // the hub groove.
    EXPECT_EQ(lines(113, 44, 147, 44), 1);
    EXPECT_EQ(lines(130, 61, 130, 23.7), 1);

    // The shaft: thin black from 110 deg round to 90 deg, thick red from 110
    // deg round to 70 deg, each as two arcs meeting at 0 deg.
    struct ArcSpan {
        double from, to;
        pm::Colour colour;
        int width;
    };
    const ArcSpan spans[] = {{110, 360, pm::kBlack, 1}, {0, 90, pm::kBlack, 1}, {110, 360, kRed, 2}, {0, 70, kRed, 2}};
    const std::vector<pm::Primitive> arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), std::size(spans));
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(arcs[i].x1, 130) && near(arcs[i].y1, 44));
        EXPECT_NEAR(arcs[i].radius, 15, kTol);
        EXPECT_NEAR(degrees(arcs[i].startAngle), spans[i].from, 1e-3);
        EXPECT_NEAR(degrees(arcs[i].endAngle), spans[i].to, 1e-3);
        EXPECT_EQ(arcs[i].colour, spans[i].colour);
        EXPECT_EQ(arcs[i].width, spans[i].width);
    }

    // The key, 10 wide and 8 high, standing on the groove bottom: black, width 2.
    EXPECT_EQ(lines(125, 34, 135, 34, pm::kBlack, 2), 1);
    EXPECT_EQ(lines(125, 26, 135, 26, pm::kBlack, 2), 1);
    EXPECT_EQ(lines(125, 26, 125, 34, pm::kBlack, 2), 1);
    EXPECT_EQ(lines(135, 26, 135, 34, pm::kBlack, 2), 1);
    EXPECT_TRUE(drawn(Kind::FilledSector).empty());

    // t1: extension lines from the centre line to x 150 and 2 mm past, the
    // dimension line at x 145 + one 5 mm step, heads outside pointing in.
    EXPECT_EQ(lines(130, 34, 150, 34), 1);
    EXPECT_EQ(lines(150, 34, 152, 34), 1);
    EXPECT_EQ(lines(130, 29, 150, 29), 1);
    EXPECT_EQ(lines(150, 34, 150, 29), 1);
    EXPECT_EQ(headsAt(150, 34), 1);
    EXPECT_EQ(headsAt(150, 29), 1);
    // t2: two steps out, at x 155; the label does not fit and stands above
    // on a leader up from the hub groove.
    EXPECT_EQ(lines(130, 29, 155, 29), 1);
    EXPECT_EQ(lines(130, 25.7, 155, 25.7), 1);
    EXPECT_EQ(lines(155, 29, 155, 25.7), 1);
    EXPECT_EQ(lines(155, 25.7, 155, 16.84), 1);
    EXPECT_EQ(headsAt(155, 29), 1);
    EXPECT_EQ(headsAt(155, 25.7), 2);

    // Labels written upwards, one character a cell, left of their lines:
    // t2's cells (3.175 mm wide) end a third of a mm short of its line at 155.
    struct Label {
        const char* ch;
        double x, y;
    };
    const Label labels[] = {{"ｔ", 146.1, 31.48}, {"１", 146.1, 29.48}, {"ｔ", 151.3, 19.7}, {"２", 151.3, 17.7}};
    std::vector<pm::Primitive> texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), std::size(labels));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(labels[i].ch);
        EXPECT_EQ(texts[i].text, labels[i].ch);
        EXPECT_NEAR(texts[i].x1, labels[i].x, kTol);
        EXPECT_NEAR(texts[i].y1, labels[i].y, kTol);
    }
}

}  // namespace
