#include "cylinders/knuckle_sizing.h"

#include <limits>

#include "cylinder_test.h"

namespace {

using namespace cylinders;

using KnuckleSizing = CylinderTest;

// One cylinder of bore 80 at 140 kgf/cm^2 (thrust 7037 kgf): pin 40, span
// 530 takes the 75 bar (stress 13.3, deflection 0.394), span 600 the 90.
TEST_F(KnuckleSizing, OneCylinder) {
    EXPECT_EQ(SL_Bkn(530), 75);
    EXPECT_FLOAT_EQ(fw::V_(1, 1), 40);
    EXPECT_FLOAT_EQ(fw::V_(2, 1), 13.3f);
    EXPECT_FLOAT_EQ(fw::V_(3, 1), 0.394f);
    EXPECT_FLOAT_EQ(fw::V_(4, 1), 1340);
    EXPECT_FLOAT_EQ(fw::V_(5, 1), 0);
    const Knuckle head = sizeKnuckle(600);
    EXPECT_EQ(head.width, 90);
    EXPECT_EQ(head.pin, 40);
    EXPECT_TRUE(services->boxes.empty());
}

// Two cylinders load the bar at 0.6 Dc from each end: pin 50, l 48; the
// head-side bar adds half the difference of the spans.
TEST_F(KnuckleSizing, TwoCylinders) {
    N_Cyl = 2;
    EXPECT_EQ(SL_Bkn(530), 90);
    EXPECT_FLOAT_EQ(fw::V_(1, 1), 50);
    EXPECT_FLOAT_EQ(fw::V_(5, 1), 48);
    Kc = 2;
    EXPECT_EQ(SL_Bkn(600), 90);
    EXPECT_FLOAT_EQ(fw::V_(5, 1), 83);
}

// Every bore of the type's own table is sized, also those of the ram types
// that the types 1 and 2 lack; a bore the type lacks is reported.
TEST_F(KnuckleSizing, EveryBoreOfTheTypesTable) {
    Dc = 150;
    EXPECT_EQ(SL_Bkn(530), 0);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Function SL_Bkn");
    EXPECT_EQ(services->boxes[0].prompt, "指定したｼﾘﾝﾀﾞ径はない");

    // At 140 kgf/cm^2 bore 250 needs a pin beyond 100 mm; at 70 all are sized.
    P_Cyl = 70;
    for (int type : {3, 4}) {
        Kc = static_cast<int16_t>(type);
        for (float bore : {150.0f, 224.0f, 250.0f}) {
            Dc = bore;
            EXPECT_GT(SL_Bkn(530), 0) << "type " << type << " bore " << bore;
        }
    }
    EXPECT_EQ(services->boxes.size(), 1u);
}

struct Misuse {
    const char* what;
    void (*set)();
    float span;
    const char* prompt;
};

// clang-format off
const Misuse kMisuses[] = {
    {"no cylinder", [] { N_Cyl = 0; }, 530, "ｼﾘﾝﾀﾞ個数 = 0"},
    {"three cylinders", [] { N_Cyl = 3; }, 530, "ｼﾘﾝﾀﾞ個数 = 3"},
    {"count not a number", [] { N_Cyl = std::numeric_limits<float>::quiet_NaN(); }, 530, ""},
    {"no type", [] { Kc = 0; }, 530, "Kc = 0"},
    {"no rod span", [] { L_kn_T = 0; }, 530, "L_kn_T = 0"},
    {"head span not longer", [] { Kc = 2, L_kn_B = 530; }, 530, "L_kn_B = 530    L_kn_T = 530"},
    {"no bore", [] { Dc = 0; }, 530, "Dc = 0"},
    {"bore not in the table", [] { Dc = 81; }, 530, "指定したｼﾘﾝﾀﾞ径はない"},
    {"type past 6", [] { Kc = 7; }, 530, "指定したｼﾘﾝﾀﾞ径はない"},
    {"no pressure", [] { P_Cyl = 0; }, 530, "油圧圧力 = 0"},
    {"negative pressure", [] { P_Cyl = -140; }, 530, "油圧圧力 =-140"},
    {"no span", [] {}, 0, "ﾅｯｸﾙ長さ = 0"},
    {"negative span", [] {}, -530, "ﾅｯｸﾙ長さ =-530"},
    {"no bar is stiff enough", [] {}, 1.0e6f, "ﾅｯｸﾙ巾が 1000でも仕様を満足しない"},
};
// clang-format on

// Each misuse: one box titled "Function SL_Bkn", width 0, V_ untouched.
TEST_F(KnuckleSizing, MisusesAreReported) {
    for (const Misuse& m : kMisuses) {
        restart();
        fw::V_(1, 1) = -1;
        m.set();
        EXPECT_EQ(SL_Bkn(m.span), 0) << m.what;
        ASSERT_EQ(services->boxes.size(), 1u) << m.what;
        EXPECT_EQ(services->boxes[0].title, "Function SL_Bkn") << m.what;
        if (*m.prompt) {
            EXPECT_EQ(services->boxes[0].prompt, m.prompt) << m.what;
        }
        EXPECT_EQ(fw::V_(1, 1), -1) << m.what;
        services->boxes.clear();
    }
}

// A pin the pin module cannot size (half the thrust above what a 100 mm
// pin carries) stops the sizing instead of letting every bar pass.
TEST_F(KnuckleSizing, PinThatCannotBeSizedStopsTheSizing) {
    P_Cyl = 2000;
    const Knuckle k = sizeKnuckle(530);
    EXPECT_EQ(k.width, 0);
    EXPECT_EQ(k.pin, 0);
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[0].title, "Function D_Pin_1");
    EXPECT_EQ(services->boxes[1].title, "Function SL_Bkn");
    EXPECT_EQ(services->boxes[1].prompt, "ﾅｯｸﾙのﾋﾟﾝ径が決まらない   ﾋﾟﾝ荷重 = 50265.48");
}

// The knuckles of a cylinder are set together or not at all: a type
// without a knuckle at an end keeps no width or pin of an earlier cylinder
// there, and a head knuckle that cannot be sized takes the rod knuckle with
// it.
TEST_F(KnuckleSizing, KnucklesAreSetTogetherOrNotAtAll) {
    struct Case {
        const char* what;
        int16_t type;
        float headSpan;
        bool sized;
        float rodWidth, rodPin, headWidth, headPin;
    };
    // clang-format off
    const Case cases[] = {
        {"rod knuckle only", 1, 600, true, 75, 40, 0, 0},
        {"both ends", 2, 600, true, 75, 40, 90, 40},
        {"eyes, no knuckle", 5, 600, true, 0, 0, 0, 0},
        {"head knuckle not sized", 2, 1.0e6f, false, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        B_Kn_T = Dp_Cyl_T = B_Kn_B = Dp_Cyl_B = 99;
        Kc = c.type;
        L_kn_B = c.headSpan;
        EXPECT_EQ(sizeKnuckles(), c.sized) << c.what;
        EXPECT_EQ(B_Kn_T, c.rodWidth) << c.what;
        EXPECT_EQ(Dp_Cyl_T, c.rodPin) << c.what;
        EXPECT_EQ(B_Kn_B, c.headWidth) << c.what;
        EXPECT_EQ(Dp_Cyl_B, c.headPin) << c.what;
        EXPECT_EQ(services->boxes.size(), c.sized ? 0u : 1u) << c.what;
        services->boxes.clear();
        TearDown();
    }
}

// The catalog is loaded on demand.
TEST_F(KnuckleSizing, LoadsAnEmptyCatalog) {
    Cyl_1_.clear();
    EXPECT_EQ(SL_Bkn(530), 75);
    EXPECT_EQ(Cyl_1_(0, 0), 10);
}

}  // namespace
