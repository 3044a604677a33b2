#include "cylinders/cylinder_drawing.h"

#include <cmath>
#include <vector>

#include "cylinder_test.h"
#include "drawing/page_mapping.h"

namespace {

using namespace cylinders;
using Kind = pm::Primitive::Kind;

class CylinderDrawing : public CylinderTest {
protected:
    void expectOutline(const std::vector<float>& xs, const std::vector<float>& hs) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            EXPECT_FLOAT_EQ(fw::V_(r, 1), xs[i]) << "point " << r;
            EXPECT_FLOAT_EQ(fw::V_(r, 2), hs[i]) << "point " << r;
            EXPECT_EQ(fw::V_(r, 3), 0) << "point " << r;
        }
    }
    std::vector<pm::Primitive> circles() const {
        std::vector<pm::Primitive> out;
        for (const auto& p : drawn())
            if (p.kind == Kind::Circle) out.push_back(p);
        return out;
    }
    bool circleAt(double x, double y, double r) const {
        for (const auto& c : circles())
            if (std::fabs(c.x1 - x) < 1e-3 && std::fabs(c.y1 - y) < 1e-3 && std::fabs(c.radius - r) < 1e-3) return true;
        return false;
    }
};

// Type 1, bore 80, stroke 150, rod retracted: Saba 6, tube 248, reach 258;
// the rod pin at 284.5 + 75/2 = Sc + L21 + 3 Saba + B_Kn_T/2 = 322.
TEST_F(CylinderDrawing, TypeOneAsTheViewerDrawsIt) {
    gCyl(0.9001f, 150, 110, 0, 0);
    EXPECT_TRUE(services->boxes.empty());
    EXPECT_EQ(Ic, 4);
    EXPECT_EQ(Saba, 6);
    EXPECT_EQ(B_Kn_T, 75);
    EXPECT_EQ(Dp_Cyl_T, 40);
    expectOutline({12.5f, 19.5f, 260.5f, 260.5f, 270.5f, 270.5f, 284.5f, 284.5f, 359.5f},
                  {41, 47.5f, 47.5f, 22.5f, 22.5f, 27, 27, 37.5f, 37.5f});
    EXPECT_FLOAT_EQ(L_Pin_Pin, 150 + 116.5f + 18 + 37.5f);
    // Pins at scale 1/4: the head round bar (25) and the knuckle pin (40),
    // 80.5 page mm apart.
    EXPECT_TRUE(circleAt(150 / 4.0, 184 - 110 / 4.0, 12.5 / 4));
    EXPECT_TRUE(circleAt((150 + 322) / 4.0, 184 - 110 / 4.0, 20 / 4.0));
    // Outline in red (colour decimals .900).
    int red = 0;
    for (const auto& p : drawn())
        if (p.kind == Kind::Line && p.colour == 0xFF) ++red;
    EXPECT_GT(red, 30);
}

// Type 5, bore 50, stroke 500: tube 678, reach 700, rod pin at 814.
TEST_F(CylinderDrawing, TypeFiveEyes) {
    Kc = 5;
    Dc = 50;
    Sc = 500;
    gCyl(0.0001f, 0, 100, 0, 0);
    EXPECT_TRUE(services->boxes.empty());
    EXPECT_EQ(Saba, 5);
    expectOutline({45, 723, 723, 745}, {37.5f, 37.5f, 14, 14});
    EXPECT_FLOAT_EQ(L_Pin_Pin, 814);
    EXPECT_TRUE(circleAt(0, 184 - 25, 20 / 2 / 4.0));            // head pin L12 20
    EXPECT_TRUE(circleAt(814 / 4.0, 184 - 25, 31.5 / 2 / 4.0));  // rod pin L13 31.5
}

// The pin-to-pin distance of every type at bore 80, stroke 150, retracted:
// Sc + L21 + 3 Saba plus the knuckle halves (head 90 of span 600, rod 75).
TEST_F(CylinderDrawing, PinDistanceOfEveryType) {
    struct Case {
        int16_t type;
        int points;
        float distance;
    };
    // clang-format off
    const Case cases[] = {
        {1, 9, 150 + 116.5f + 18 + 37.5f},
        {2, 16, 45 + 150 + 122 + 18 + 37.5f},
        {3, 9, 150 + 162 + 18 + 37.5f},
        {4, 15, 45 + 150 + 173 + 18 + 37.5f},
        {5, 4, 150 + 399 + 18},
        {6, 4, 150 + 399 + 18},
    };
    // clang-format on
    for (const Case& c : cases) {
        Kc = c.type;
        fw::V_(c.points + 1, 1) = -7;
        gCyl(0.9001f, 150, 100, 0, 0);
        EXPECT_TRUE(services->boxes.empty()) << "type " << c.type;
        EXPECT_FLOAT_EQ(L_Pin_Pin, c.distance) << "type " << c.type;
        EXPECT_EQ(fw::V_(c.points + 1, 1), -7) << "type " << c.type;  // no point past the outline
        if (c.type == 2 || c.type == 4) {
            EXPECT_EQ(B_Kn_B, 90);
            EXPECT_EQ(Dp_Cyl_B, 40);
            // the head knuckle is centred on the head pin
            EXPECT_FLOAT_EQ(fw::V_(1, 1), -45);
            EXPECT_FLOAT_EQ(fw::V_(2, 1), 45);
        }
    }
}

// The rod eyes of the viewer's page 5 and 6: radius 37.5, neck 75 (2 L11);
// radius 57, neck 76.5 (1.7 L20) with flanks 43.2 (0.4 L10).
TEST_F(CylinderDrawing, RodEyesOfTypesFiveAndSix) {
    for (int16_t type : {5, 6}) {
        page.cls();
        Kc = type;
        gCyl(0.9001f, 150, 100, 0, 0);
        const double rodX = (150 + L_Pin_Pin) / 4.0, y = 184 - 100 / 4.0;
        const double radius = (type == 5 ? 37.5 : 57) / 4.0;
        bool boss = false;
        for (const auto& p : drawn())
            if (p.kind == Kind::Arc && std::fabs(p.x1 - rodX) < 1e-3 && std::fabs(p.y1 - y) < 1e-3 &&
                std::fabs(p.radius - radius) < 1e-3)
                boss = true;
        EXPECT_TRUE(boss) << "type " << type;
        // The neck's corners stand L10 - K from the rod pin towards the body,
        // W/2 either side of the axis.
        const double neck = type == 5 ? 75 : 76.5, flank = type == 5 ? 0 : 43.2;
        const double cx = rodX - (108 - flank) / 4.0;
        int across = 0;
        for (const auto& p : drawn())
            if (p.kind == Kind::Line && std::fabs(p.x1 - cx) < 1e-3 && std::fabs(p.x2 - cx) < 1e-3 &&
                std::fabs(std::fabs(p.y2 - p.y1) - neck / 4.0) < 1e-3)
                ++across;
        // Type 5's flanks have no length: the neck line lies on the body face's.
        EXPECT_EQ(across, type == 5 ? 2 : 1) << "type " << type;
    }
}

// A shown extension beyond the stroke shows the full stroke; a negative one
// the retracted rod.
TEST_F(CylinderDrawing, ExtensionIsHeldToTheStroke) {
    gCyl(0.9001f, 0, 100, 0, 1000);
    EXPECT_FLOAT_EQ(fw::V_(5, 1), 12.5f + 258 + 150);
    gCyl(0.9001f, 0, 100, 0, -50);
    EXPECT_FLOAT_EQ(fw::V_(5, 1), 12.5f + 258);
    // A negative t also adds a*Sc + b = 0.25 * 150 + 20 to the rod.
    gCyl(-0.9001f, 0, 100, 0, 0);
    EXPECT_FLOAT_EQ(fw::V_(5, 1), 12.5f + 258 + 57.5f);
    EXPECT_TRUE(services->boxes.empty());
}

// The drawing turns with its angle: the rod pin along it.
TEST_F(CylinderDrawing, AngleTurnsTheRodPin) {
    gCyl(0.9001f, 100, 100, 90, 0);
    EXPECT_TRUE(circleAt(100 / 4.0, 184 - (100 + 322) / 4.0, 5));
}

struct Refusal {
    const char* what;
    void (*set)();
    const char* title;
    const char* prompt;
};

// clang-format off
const Refusal kRefusals[] = {
    {"no type", [] { Kc = 0; }, "Sub gCyl", "Kc = 0"},
    {"no bore", [] { Dc = 0; }, "Sub gCyl", "Dc = 0"},
    {"no stroke", [] { Sc = 0; }, "Sub gCyl", "Sc = 0"},
    {"negative stroke", [] { Sc = -150; }, "Sub gCyl", "Sc =-150"},
    {"no rod span", [] { L_kn_T = 0; }, "Sub gCyl", "L_kn_T = 0"},
    {"no head span", [] { Kc = 2, L_kn_B = 0; }, "Sub gCyl", "L_kn_B = 0"},
    {"equal spans", [] { Kc = 4, L_kn_B = 530; }, "Sub gCyl", "L_kn_B = 530    L_kn_T = 530"},
    {"type 7", [] { Kc = 7; }, "Sub gCyl", "ｼﾘﾝﾀﾞ ﾀｲﾌﾟは１～６   今は 7"},
    {"bore of the ram types", [] { Dc = 150; }, "SUB gCyl",
     "指定したｼﾘ-ｽﾞに指定した呼び径のｼﾘﾝﾀﾞはない。 Form1_Load に d_Cyl がない"},
    {"knuckle not sized", [] { P_Cyl = 0; }, "Function SL_Bkn", "油圧圧力 = 0"},
    {"head knuckle not sized", [] { Kc = 2, L_kn_B = 1.0e6f; }, "Function SL_Bkn", "ﾅｯｸﾙ巾が 1000でも仕様を満足しない"},
    {"no rod eye in the catalog", [] { Kc = 6, Dc = 30; }, "Sub gCyl", "ｱｲ の 寸法が ない   Kc = 6   Dc = 30"},
};
// clang-format on

// Each refusal: its one box and nothing drawn, no knuckle or pin distance left.
TEST_F(CylinderDrawing, RefusalsDrawNothing) {
    for (const Refusal& r : kRefusals) {
        restart();
        B_Kn_T = Dp_Cyl_T = 99;
        r.set();
        gCyl(0.9001f, 150, 110, 0, 0);
        ASSERT_EQ(services->boxes.size(), 1u) << r.what;
        EXPECT_EQ(services->boxes[0].title, r.title) << r.what;
        EXPECT_EQ(services->boxes[0].prompt, r.prompt) << r.what;
        EXPECT_TRUE(drawn().empty()) << r.what;
        EXPECT_EQ(L_Pin_Pin, 0) << r.what;
        if (std::string(r.title) == "Function SL_Bkn") {
            EXPECT_EQ(B_Kn_T, 0) << r.what;
            EXPECT_EQ(Dp_Cyl_T, 0) << r.what;
        }
        services->boxes.clear();
    }
}

// The catalog is loaded when a program draws before loading it.
TEST_F(CylinderDrawing, LoadsAnEmptyCatalog) {
    Cyl_1_.clear();
    Kc = 5;
    Dc = 50;
    Sc = 500;
    gCyl(0.0001f, 0, 0, 0, 0);
    EXPECT_EQ(Cyl_1_(0, 0), 10);
    EXPECT_FLOAT_EQ(L_Pin_Pin, 814);
}

// The eye: centre lines 1 page mm past the body face and the boss, flanks
// from the body face, the boss arc between the tangent points of the neck
// corners, and the tangent from its end to the first corner.
TEST_F(CylinderDrawing, PinEyeTangents) {
    drawing::Ko = 1;
    gCyl_Pin(0, 100, 100, 0, 50, 40, 10, 20, 15, 10);
    const double px = 100, py = 184 - 100;
    const pm::Primitive* boss = nullptr;
    for (const auto& p : drawn())
        if (p.kind == Kind::Arc && std::fabs(p.radius - 15) < 1e-6) boss = &p;
    ASSERT_NE(boss, nullptr);
    // Corners (page): C1 at (140, 104) below the axis, C2 at (140, 64).
    auto on = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
    int tangents = 0;
    for (const auto& p : drawn()) {
        if (p.kind != Kind::Line) continue;
        for (int end = 0; end < 2; ++end) {
            const double cx = end ? p.x2 : p.x1, cy = end ? p.y2 : p.y1;
            const double ox = end ? p.x1 : p.x2, oy = end ? p.y1 : p.y2;
            if (!on(cx, 140) || !(on(cy, 104) || on(cy, 64))) continue;
            if (!on(std::hypot(ox - px, oy - py), 15)) continue;
            // tangent: the radius to the touching point is square to the line
            EXPECT_NEAR((ox - px) * (cx - ox) + (oy - py) * (cy - oy), 0, 1e-3);
            ++tangents;
        }
    }
    EXPECT_GE(tangents, 1);
    EXPECT_TRUE(circleAt(px, py, 5));
    EXPECT_TRUE(eyeFits(50, 40, 10, 20, 15));
    EXPECT_FALSE(eyeFits(0, 0, 0, 0, 0));
    EXPECT_FALSE(eyeFits(10, 10, 0, 5, 20));
}

}  // namespace
