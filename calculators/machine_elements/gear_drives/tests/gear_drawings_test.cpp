#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "gear_drives/gear_drawings.h"
#include "gear_drives/reducer_selection.h"
#include "gears/cycloidal_reducer_catalog.h"
#include "gears/helical_gear_catalog.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using Kind = pm::Primitive::Kind;
using gear_drives::g_NHG;
using gear_drives::g_RedMB_V;

// Figures at model (100, 100), scale 1: page (100, 84); a model point
// (100 + u, 100 + v) lies at page (100 + u, 84 - v).
constexpr double kX = 100, kY = 84;

class GearDrawings : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
        drawing::Ko = 1;
        gears::Gear_Data_Set();
        gears::d_Red_Mkr_Rate();
        gears::d_Red_Mkr_Dim();
    }

    // Lines from (u1, v1) to (u2, v2) relative to the figure's point.
    int lines(double u1, double v1, double u2, double v2) const {
        return static_cast<int>(page_queries::linesBetween(page, kX + u1, kY - v1, kX + u2, kY - v2, 2e-3).size());
    }
    bool mirrored(double u1, double v1, double u2, double v2) const {
        return lines(u1, v1, u2, v2) >= 1 && lines(u1, -v1, u2, -v2) >= 1;
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const auto& b : services->boxes) out.push_back(b.prompt);
        return out;
    }

    svc::ScopedHeadless services;
    pm::Page page{"GearPage", fixture::designMainWindow};
};

// m 1.5, Z 15 with its boss, bore 0: the standard
// bore 10; Do 25.5, tips chamfered by m / 2, the boss ending at b + w = 25.
TEST_F(GearDrawings, GearWithBossTakesTheStandardBore) {
    float m = 1.5f, bore = 0;
    ASSERT_TRUE(g_NHG(1.0001f, 100, 100, 0, m, 15, bore));
    EXPECT_FLOAT_EQ(bore, 10);
    EXPECT_FLOAT_EQ(gear_drives::NHG_Face_Width, 15);
    EXPECT_FLOAT_EQ(gear_drives::NHG_Boss_Width, 10);
    EXPECT_TRUE(mirrored(0, 5, 0, 12));                              // face, bore to the chamfer
    EXPECT_TRUE(mirrored(.75, 12.75, 14.25, 12.75));                 // tips at Do / 2
    EXPECT_TRUE(mirrored(25, 5, 25, gears::NHG_(1, 4, 2) / 2 - 1));  // boss end at x 25
    EXPECT_TRUE(mirrored(0, 9.75, 15, 9.75));                        // root line Dr / 2
    EXPECT_EQ(lines(-2, 0, 27, 0), 1);                               // axis 2 mm past both ends
    EXPECT_TRUE(services->boxes.empty());
}

// m 3, Z 36: no standard bore in the catalog, Ds min 25 is drawn.
TEST_F(GearDrawings, NoStandardBoreTakesDsMin) {
    float m = 3, bore = 0;
    ASSERT_TRUE(g_NHG(1.9001f, 100, 100, 180, m, 36, bore));
    EXPECT_FLOAT_EQ(bore, 25);
    // Turned by 180 the face is at the point and the gear runs to the left.
    EXPECT_TRUE(mirrored(0, 12.5, 0, 3 * 38 / 2.0 - 1.5));
}

// Typ 0: no boss, the largest bore at 0.65 Dr; m 2, Z 30: Dr 56, Ds max
// line at 18.2 from the axis over b + 4.
TEST_F(GearDrawings, PlainGearDrawsDsMaxFromTheRootDiameter) {
    float m = 2, bore = 0;
    ASSERT_TRUE(g_NHG(0.0001f, 100, 100, 0, m, 30, bore));
    EXPECT_TRUE(mirrored(-2, .65 * 56 / 2, 22, .65 * 56 / 2));
    EXPECT_TRUE(mirrored(20, 31, 20, bore / 2));  // the face's back, no boss
}

TEST_F(GearDrawings, GearMessagesDrawNothing) {
    struct Case {
        float Typ, m, Z;
        const char* message;
    };
    const Case cases[] = {
        {1, 1, 19, "指定した歯数が 規格品の最大歯数より大きい    now 歯数 = 19"},
        {1, 1, 200, "指定した歯数が 規格品の最大歯数より大きい    now 歯数 = 200"},
        {1, 1, 0, "指定した歯数が 規格品の最大歯数より大きい    now 歯数 = 0"},
        {2, 1, 20, "Typ は 0 または 1 の何れか   now  2"},
        {1, 1.2f, 20, "モジュール は 1, 1.5, 2, 2.5, 3  now =  1.2"},
    };
    for (const Case& c : cases) {
        services->boxes.clear();
        float m = c.m, bore = 0;
        EXPECT_FALSE(g_NHG(c.Typ, 100, 100, 0, m, c.Z, bore));
        EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(services->boxes[0].title, "Sub g_NHG");
    }
    EXPECT_TRUE(page.displayList().empty());
}

// 3.7 kW ratio 21: the catalog's last row, CNVM5-5125-B (shaft 42 x 75,
// flange 205, motor 212, overall 600), with bolts and dimensions above.
TEST_F(GearDrawings, ReducerLastRow) {
    gear_drives::RedMB_V_Dim_Mode = 2.0001f;
    ASSERT_TRUE(g_RedMB_V(.0091f, 100, 100, 0, 3.7f, 21));
    EXPECT_EQ(gears::RedMB_V_m_(gear_drives::RedSel.RedMB_V_i), "CNVM5-5125-B   ");
    EXPECT_TRUE(mirrored(-93, 21, -18, 21));     // output shaft
    EXPECT_TRUE(mirrored(0, 102.5, 20, 102.5));  // flange
    EXPECT_TRUE(mirrored(93, 106, 507, 106));    // motor to the far end
    // Lengths above: shaft 75, shaft end to flange 93, overall 600.
    EXPECT_TRUE(page_queries::hasText(page, " 75"));
    EXPECT_EQ(page_queries::textCount(page, " 93"), 2);  // also flange face to motor
    EXPECT_TRUE(page_queries::hasText(page, " 600"));
}

struct Drawn {
    Kind kind;
    double x1, y1, x2, y2;
    std::string text;
    bool operator==(const Drawn&) const = default;
};
std::vector<Drawn> drawnOf(const pm::Page& p) {
    std::vector<Drawn> out;
    for (const pm::Primitive& d : p.displayList())
        out.push_back({d.kind, std::round(d.x1 * 100), std::round(d.y1 * 100), std::round(d.x2 * 100),
                       std::round(d.y2 * 100), d.text});
    return out;
}

// Only the upper ratio limit is compared: ratio 50 and 51 at 0.4 kW draw
// the same row, CNVM05-5095-B.
TEST_F(GearDrawings, ReducerRatioBelowTheRowStillTakesIt) {
    gear_drives::RedMB_V_Dim_Mode = 1;
    ASSERT_TRUE(g_RedMB_V(0, 100, 100, 0, .4f, 51));
    EXPECT_EQ(gears::RedMB_V_m_(gear_drives::RedSel.RedMB_V_i), "CNVM05-5095-B  ");
    const auto at51 = drawnOf(page);
    page.cls();
    ASSERT_TRUE(g_RedMB_V(0, 100, 100, 0, .4f, 50));
    EXPECT_EQ(gears::RedMB_V_m_(gear_drives::RedSel.RedMB_V_i), "CNVM05-5095-B  ");
    EXPECT_EQ(drawnOf(page), at51);
}

// Turned by 90: the outline only, no bolts, no dimension texts.
TEST_F(GearDrawings, ReducerTurnedIsOutlineOnly) {
    gear_drives::RedMB_V_Dim_Mode = 2;
    ASSERT_TRUE(g_RedMB_V(0, 100, 100, 90, .4f, 51));
    EXPECT_TRUE(page_queries::texts(page).empty());
    const auto turned = page.displayList().size();
    page.cls();
    gear_drives::RedMB_V_Dim_Mode = 0;
    ASSERT_TRUE(g_RedMB_V(0, 100, 100, 0, .4f, 51));
    EXPECT_GT(page.displayList().size(), turned);  // the bolts
}

TEST_F(GearDrawings, ReducerMessagesDrawNothing) {
    EXPECT_FALSE(g_RedMB_V(0, 100, 100, 0, .3f, 21));
    EXPECT_FALSE(g_RedMB_V(0, 100, 100, 0, .1f, 5000));
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[0].prompt,
              "ﾌﾗﾝｼﾞ形 ﾌﾞﾚｰｷﾓｰﾀ付き ｻｲｸﾛｲﾄﾞ減速機 の ﾓｰﾀ容量 は\r0.1, 0.2, 0.4, 0.75, 1.5, 2.2, 3.7 の 何れか now  .3");
    EXPECT_EQ(services->boxes[1].prompt, "RedMB_V_i  43 でも 該当する機種がない");
    EXPECT_TRUE(page.displayList().empty());
}

}  // namespace
