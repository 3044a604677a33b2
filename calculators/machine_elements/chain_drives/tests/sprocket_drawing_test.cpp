/*
 * Checks sprocket and chain section drawings by drawing them twice: gSpro or gChein draws on one
 * page, and the test builds the expected figure from basic lines and outlines on a second page of
 * the same design. The two display lists are then compared entry by entry, so the order of drawing
 * counts as well as the geometry. The drawing calls take their target from the global PubObj and
 * the outlines take their points from the global table V_, so a test must keep the right page
 * selected and fill the rows before each outline call. Refused inputs are checked through the
 * collected message boxes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chain_drives/sprocket_drawing.h"
#include "chains/chain_catalog.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using chain_drives::gChein;
using chain_drives::gSpro;
using chain_drives::SprocketShape;
using Kind = pm::Primitive::Kind;

class SprocketDrawing : public ::testing::Test {
protected:
    // Both pages are loaded before anything is drawn, and PubObj is left on the page under test.
    // The chain table is set up for each test, which lets one test clear it without harming the
    // others.
    void SetUp() override {
        for (pm::Page* p : {&page, &reference}) p->load();
        fw::PubObj = &page;
        chains::d_Chain_RS();
    }

    // Draws `draw` on the reference page (PubObj there meanwhile).
    template <class F>
    void onReference(F draw) {
        // gSpro and gChein are given no page, so the switch of PubObj is what sends the expected
        // figure to the reference; it is switched back so that later calls in the test draw on the
        // page under test again.
        fw::PubObj = &reference;
        draw();
        fw::PubObj = &page;
    }

    static void row(int i, double x, double y, double r) {
        fw::V_(i, 1) = static_cast<float>(x);
        fw::V_(i, 2) = static_cast<float>(y);
        fw::V_(i, 3) = static_cast<float>(r);
    }

    // Both halves of the outline in rows 1..rows.size().
    static void outline(const std::vector<std::vector<double>>& rows, float x, float y, float angle) {
        // The rows give one side of the axis, as position along it, distance from it and the third
        // column. The second pass overwrites the same table rows with the distance negated, so
        // each half must be drawn before the next is written.
        const auto n = static_cast<int16_t>(rows.size());
        for (int sign : {1, -1}) {
            for (int i = 1; i <= n; ++i) {
                const auto& r = rows[static_cast<std::size_t>(i - 1)];
                row(i, r[0], sign * r[1], r[2]);
            }
            drawing::Draw_C(0.0001f, x, y, angle, 1, n);
        }
    }

    void expectSameDrawing() const {
        const auto& got = page.displayList();
        const auto& want = reference.displayList();
        // The counts must agree before the loop, because it indexes both lists by the first one's
        // size; a mismatch ends the comparison here.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "primitive " << i);
            EXPECT_EQ(got[i].kind, want[i].kind);
            EXPECT_NEAR(got[i].x1, want[i].x1, 1e-4);
            EXPECT_NEAR(got[i].y1, want[i].y1, 1e-4);
            EXPECT_NEAR(got[i].x2, want[i].x2, 1e-4);
            EXPECT_NEAR(got[i].y2, want[i].y2, 1e-4);
            EXPECT_NEAR(got[i].radius, want[i].radius, 1e-4);
            EXPECT_EQ(got[i].colour, want[i].colour);
        }
    }

    svc::ScopedHeadless services;
    pm::Page page{"SproPage", fixture::designMainWindow};
    pm::Page reference{"ReferencePage", fixture::designMainWindow};
};

TEST_F(SprocketDrawing, ShapeOfNo40With15Teeth) {
    SprocketShape s;
    ASSERT_TRUE(chain_drives::sprocketShape(40, 15, s));
    // With a pitch of 12.7, the pitch radius is 12.7 / (2 sin 12 degrees) = 30.54 and the outside
    // radius is 12.7 x (0.6 + cot 12 degrees) / 2 = 33.68.
    const float want[] = {30.54f, 33.68f, 23.54f, 6.4f, 0.89f, 30.55f, 46.29f};
    const float got[] = {s.Rp, s.Ro, s.Rc, s.h, s.g, s.w, s.Pm};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(got[i], want[i], 0.005) << i;
    EXPECT_NEAR(std::fmin(48.0f, s.Pm) / 2, 23.14, 0.006);  // hub radius for a wanted hub of 48
    // A number that is not in the chain table and a tooth count of 2 are both refused by the
    // return value alone.
    EXPECT_FALSE(chain_drives::sprocketShape(45, 15, s));
    EXPECT_FALSE(chain_drives::sprocketShape(40, 2, s));
}

// No. 40, 15 teeth, one strand, bore 30, hub 48 (held to Pm / 2 = 23.14, Pm being
// 46.29) over 40 mm: eight outline rows, the pitch and root lines.
TEST_F(SprocketDrawing, OneStrandWithHub) {
    SprocketShape s;
    ASSERT_TRUE(chain_drives::sprocketShape(40, 15, s));
    // In order: position, angle, chain mode, chain number, strands, teeth, hub diameter, hub
    // length and bore. The bore of 30 appears in the outline as its half, 15.
    gSpro(100, 50, 0, 0, 40, 1, 15, 48, 40, 30);
    onReference([&] {
        outline({{0, 15, 0},
                 {0, s.w, s.Rc},
                 {s.g, s.Ro, 0},
                 {7.2 - s.g, s.Ro, 0},
                 {7.2, s.w, s.Rc},
                 {7.2, s.Pm / 2, 1},
                 {40, s.Pm / 2, 1},
                 {40, 15, 0}},
                100, 50, 0);
        // Z is the middle of the 7.2 wide tooth, 100 + 3.6. The pitch lines reach 2 beyond the
        // tooth on each side (5.6), while the root lines end at its faces (3.6) and lie 3.97
        // nearer the axis.
        const double Z = 103.6, A = 50 + s.Rp, B = 50 - s.Rp;
        drawing::Gi(1.0001f, Z - 5.6, B, Z + 5.6, B);
        drawing::Gi(1.0001f, Z - 5.6, A, Z + 5.6, A);
        drawing::Gi(1.0001f, Z - 3.6, B + 3.97, Z + 3.6, B + 3.97);
        drawing::Gi(1.0001f, Z - 3.6, A - 3.97, Z + 3.6, A - 3.97);
    });
    expectSameDrawing();
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(SprocketDrawing, ShortHubClosesOnTheBore) {
    SprocketShape s;
    ASSERT_TRUE(chain_drives::sprocketShape(40, 15, s));
    // The hub length of 7 is less than the tooth width of 7.2, so the two hub rows fall away and
    // the outline drops from the tooth face straight to the bore at 7.2.
    gSpro(0, 0, 0, 0, 40, 1, 15, 48, 7, 30);
    onReference([&] {
        outline({{0, 15, 0}, {0, s.w, s.Rc}, {s.g, s.Ro, 0}, {7.2 - s.g, s.Ro, 0}, {7.2, s.w, s.Rc}, {7.2, 15, 0}}, 0,
                0, 0);
        const double Z = 3.6, A = s.Rp, B = -s.Rp;
        drawing::Gi(1.0001f, Z - 5.6, B, Z + 5.6, B);
        drawing::Gi(1.0001f, Z - 5.6, A, Z + 5.6, A);
        drawing::Gi(1.0001f, Z - 3.6, B + 3.97, Z + 3.6, B + 3.97);
        drawing::Gi(1.0001f, Z - 3.6, A - 3.97, Z + 3.6, A - 3.97);
    });
    expectSameDrawing();
}

// Two strands at 180 degrees with the chain at both pitch points: the
// second tooth row 14.4 further along, the sections at A and B.
TEST_F(SprocketDrawing, TwoStrandsTurnedWithChainOnBothSides) {
    SprocketShape s;
    ASSERT_TRUE(chain_drives::sprocketShape(40, 15, s));
    // The wanted hub of 60 is again held to Pm / 2, and mode 3 asks for the chain at both pitch
    // points.
    gSpro(200, 80, 180, 3, 40, 2, 15, 60, 40, 30);
    onReference([&] {
        const double rh = s.Pm / 2;
        outline({{0, 15, 0},
                 {0, s.w, s.Rc},
                 {s.g, s.Ro, 0},
                 {7.2 - s.g, s.Ro, 0},
                 {7.2, s.w, s.Rc},
                 {7.2, s.Rc, 0},
                 {14.4, s.Rc, 0},
                 {14.4, s.w, s.Rc},
                 {14.4 + s.g, s.Ro, 0},
                 {21.6 - s.g, s.Ro, 0},
                 {21.6, s.w, s.Rc},
                 {21.6, rh, 1},
                 {40, rh, 1},
                 {40, 15, 0}},
                200, 80, 180);
        // Turned by 180 degrees, the sprocket runs towards smaller x, so the tooth middles are at
        // 196.4 and 182. The sides change over too: A is now at 80 - Rp, and the root line offsets
        // change sign.
        const double Ax = 200 - 3.6, A = 80 - s.Rp, B = 80 + s.Rp;
        for (int j = 0; j < 2; ++j) {
            const double Z = Ax - 14.4 * j;
            drawing::Gi(1.0001f, Z - 5.6, B, Z + 5.6, B);
            drawing::Gi(1.0001f, Z - 5.6, A, Z + 5.6, A);
            drawing::Gi(1.0001f, Z - 3.6, B - 3.97, Z + 3.6, B - 3.97);
            drawing::Gi(1.0001f, Z - 3.6, A + 3.97, Z + 3.6, A + 3.97);
        }
        // The sections come after all the lines and B before A, because the comparison goes by
        // position in the list.
        gChein(0.0091f, Ax, B, 180, 40, 2);
        gChein(0.0091f, Ax, A, 180, 40, 2);
    });
    expectSameDrawing();
}

TEST_F(SprocketDrawing, ChainSectionRows) {
    gChein(0.0091f, 10, 20, 0, 40, 1);
    onReference([] {
        // No. 40: W 7.95, T 1.5, H 12, D 7.94, d 3.97, Lp1 8.25, Lp2 9.95
        const double rows[][2] = {{-8.25, 1.985}, {-6.975, 1.985}, {-6.975, 6},    {-5.475, 6},
                                  {-3.975, 6},    {-3.975, 3.97},  {3.975, 3.97},  {3.975, 6},
                                  {5.475, 6},     {6.975, 6},      {6.975, 1.985}, {9.95, 1.985}};
        for (int i = 1; i <= 12; ++i) row(i, rows[i - 1][0], rows[i - 1][1], 0);
        drawing::Draw_L(-3.0091f, 10, 20, 0, 1, 12);
    });
    expectSameDrawing();
    // A second strand adds seven rows: more lines, the same colour.
    page.cls();
    // The reference still holds the single strand figure, so its size is what the two strand
    // drawing has to exceed.
    gChein(0, 10, 20, 0, 40, 2);
    EXPECT_GT(page.displayList().size(), reference.displayList().size());
}

TEST_F(SprocketDrawing, RefusalsDrawNothing) {
    struct Case {
        float No;
        int strands;
        float z;
        const char* prompt;
    };
    const Case cases[] = {
        {40, 7, 15, "列は1～6です　　now 列 = 7"},
        {40, 0, 15, "列は1～6です　　now 列 = 0"},
        {45, 1, 15, "ﾁｪｰﾝ 番号の入力ﾐｽ  now No. = 45"},
        {40, 1, 8, "歯数は9以上です　　now 歯数 = 8"},
    };
    for (const Case& c : cases) {
        gSpro(0, 0, 0, 3, c.No, c.strands, c.z, 48, 40, 30);
        ASSERT_FALSE(services->boxes.empty());
        EXPECT_EQ(services->boxes.back().prompt, c.prompt);
        EXPECT_EQ(services->boxes.back().title, "Sub gSpro");
    }
    gChein(0, 0, 0, 0, 40, 7);
    EXPECT_EQ(services->boxes.back().title, "Sub gChein");
    // Emptying the chain table comes last, since the cases before it need chain 40 to be found.
    chains::Chain_.clear();
    gSpro(0, 0, 0, 3, 40, 1, 15, 48, 40, 30);
    EXPECT_EQ(services->boxes.back().prompt, "d_Chain が Form1 に連結してない");
    // One check at the end covers every refused call above, as nothing clears the page in between.
    EXPECT_TRUE(page.displayList().empty());
}

// Mode 0 draws no chain, 1 and 2 one section each, 3 both.
TEST_F(SprocketDrawing, ModesChooseTheChainSections) {
    std::vector<std::size_t> sizes;
    for (int mode = 0; mode <= 3; ++mode) {
        // Each mode starts from an empty page, so the sizes differ only by the chain sections and
        // mode 0 gives the size of the bare sprocket.
        page.cls();
        gSpro(0, 0, 0, mode, 40, 1, 15, 48, 40, 30);
        sizes.push_back(page.displayList().size());
    }
    const std::size_t section = sizes[1] - sizes[0];
    EXPECT_GT(section, 0u);
    EXPECT_EQ(sizes[2] - sizes[0], section);
    EXPECT_EQ(sizes[3] - sizes[0], 2 * section);
}

}  // namespace
