#include "cylinders/cylinder_selection.h"

#include <cmath>

#include "cylinder_test.h"
#include "drawing/kit_state.h"

// Its own namespace: the binary compiles its test files together.
namespace cylinder_selection_test {
namespace {

using namespace cylinders;

constexpr double kDeg = 3.14159265358979 / 180;

class CylinderSelection : public CylinderTest {
protected:
    void SetUp() override {
        CylinderTest::SetUp();
        A_Swing = 60;
        fw::Tbl_X0 = 20;
        fw::Tbl_Y0 = 70;
    }
    int candidates() const { return static_cast<int>(Ocyl_(0, 1)); }
    int textCount(const std::string& text) const { return page_queries::textCount(page, text); }
};

// The first five bores of each type, with the item rows the type keeps.
TEST_F(CylinderSelection, FiveCandidatesOfTheFirstBores) {
    for (int16_t type = 1; type <= 6; ++type) {
        restart();
        Kc = type;
        c_Ocyl_02(100, 80);
        EXPECT_TRUE(services->boxes.empty()) << "type " << type;
        ASSERT_EQ(candidates(), 5) << "type " << type;
        EXPECT_EQ(Ocyl_(0, 0), type == 1 || type == 3 ? 16 : 15) << "type " << type;
        const float first[] = {40, 50, 63, 80, 100};
        const float eyes[] = {30, 40, 50, 63, 80};
        for (int j = 1; j <= 5; ++j) EXPECT_EQ(Ocyl_(1, j), type <= 4 ? first[j - 1] : eyes[j - 1]) << "type " << type;
        EXPECT_EQ(drawing::Ko, 5);
    }
}

// Each candidate checked against the closed form of its geometry: the
// thrust and required arms, the pin-to-pin lengths from the catalog, the
// head pin C found from the two cylinder lengths by the law of cosines, and
// the achieved arms' ratio at the required one.
TEST_F(CylinderSelection, CandidatesCloseTheLeverGeometry) {
    int inside = 0;  // candidates whose arm lies inside the bracket
    for (int16_t type : {1, 2, 5}) {
        restart();
        Kc = type;
        const float Mos = 100, Mou = 80;
        c_Ocyl_02(Mos, Mou);
        ASSERT_EQ(candidates(), 5);
        for (int j = 1; j <= 5; ++j) {
            const double bore = Ocyl_(1, j), saba = Ocyl_(2, j), sc = Ocyl_(3, j), rc = Ocyl_(4, j);
            const double lcc = Ocyl_(5, j), lcs = Ocyl_(6, j), lcu = Ocyl_(7, j);
            const double F = 0.9 * 3.14159265358979 / 4 * (bore / 10) * (bore / 10) * 140;
            EXPECT_NEAR(Ocyl_(11, j), F, 0.01);
            EXPECT_NEAR(Ocyl_(8, j), 1000 * Mos / F, 1e-3);
            EXPECT_NEAR(Ocyl_(9, j), 1000 * Mou / F, 1e-3);
            EXPECT_EQ(saba, std::round(std::pow(bore, 0.4)));

            const catalogs::CatalogTable& t = *cylinderTable(type);
            const int r = rowOfBore(t, static_cast<float>(bore));
            const int knuckleRow = type == 1 ? 13 : 12;
            double halves = type <= 4 ? Ocyl_(knuckleRow + 1, j) / 2 : 0;
            if (type == 2) halves += Ocyl_(15, j) / 2;
            EXPECT_NEAR(lcs, sc + t(r, 21) + 3 * saba + halves, 1e-3);
            EXPECT_NEAR(lcu, lcs + sc, 1e-3);

            // Pivot at the origin, position 2 at (-Rc, 0), position 1 up by the swing.
            const double s = 60 * kDeg;
            const double p2x = -rc, p2y = 0, p1x = -rc * std::cos(s), p1y = rc * std::sin(s);
            const double c = std::hypot(p1x - p2x, p1y - p2y);
            const double beta = std::acos((c * c + lcu * lcu - lcs * lcs) / (2 * c * lcu));
            const double phi = (180 - 60) / 2.0 * kDeg - beta;
            const double cx = p2x + lcu * std::cos(phi), cy = p2y + lcu * std::sin(phi);
            EXPECT_NEAR(lcc, std::hypot(cx, cy), 0.01);
            auto arm = [&](double ax, double ay) {
                return std::fabs((cx - ax) * ay - (cy - ay) * ax) / std::hypot(cx - ax, cy - ay);
            };
            const double rc0 = sc / 2 / std::sin(s / 2);
            EXPECT_GE(rc, rc0 - 1e-3);
            EXPECT_LE(rc, 1.2 * rc0 + 1e-3);
            if (rc > rc0 + 0.02 && rc < 1.2 * rc0 - 0.02) {
                EXPECT_NEAR(arm(p1x, p1y) / arm(p2x, p2y), Mos / Mou, 1e-3);
                ++inside;
            }
        }
    }
    EXPECT_GT(inside, 5);
}

// A moment at the upper end below half the lower one is corrected to half.
TEST_F(CylinderSelection, UpperMomentBelowHalfIsCorrected) {
    c_Ocyl_02(100, 40);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub c_Ocyl_02");
    EXPECT_EQ(services->boxes[0].prompt, "上昇端所要 ﾓ-ﾒﾝﾄ < 下降端 所要ﾓ-ﾒﾝﾄ/2\rMou = Mos / 2 に訂正して計算します");
    EXPECT_EQ(candidates(), 5);
    EXPECT_FLOAT_EQ(fw::O_(21, 1), 2);
    EXPECT_FLOAT_EQ(Ocyl_(9, 1), Ocyl_(8, 1) / 2);
}

// A stroke estimate below 20 starts at 20; above 2000 both trials take 2000.
TEST_F(CylinderSelection, StrokesStayInTheSeries) {
    c_Ocyl_02(0.05f, 0.04f);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(Ocyl_(3, j), 20) << j;
    restart();
    c_Ocyl_02(5000, 4000);
    EXPECT_EQ(Ocyl_(3, 1), 2000);
}

// The table: titles of the type's rows, the notes; the targets only for the
// sample entries (Mnu_Index 2 and 3).
TEST_F(CylinderSelection, PrintedTable) {
    Kc = 2;
    c_Ocyl_02(100, 80);
    EXPECT_TRUE(textDrawn("MS ｼﾘﾝﾀﾞ  ﾍｯﾄﾞ側 角材　ﾛｯﾄﾞ側 角材"));
    EXPECT_TRUE(textDrawn("ｼﾘﾝﾀﾞ 効率 = 0.9"));
    EXPECT_TRUE(textDrawn("ﾋﾟﾝの材質 は ｼﾘﾝﾀﾞ用ﾛｯﾄﾞ材"));
    EXPECT_TRUE(textDrawn("Dc  (呼び 径)   "));
    EXPECT_TRUE(textDrawn("ﾎﾞﾄﾑ ﾅｯｸﾙ材 巾 "));
    EXPECT_FALSE(textDrawn("ｼﾘﾝﾀﾞ ﾋﾟﾝ 径"));
    EXPECT_FALSE(textDrawn("Mos / Mou (目標)"));

    restart();
    Kc = 1;
    fw::Mnu_Index = 2;
    c_Ocyl_02(100, 80);
    EXPECT_TRUE(textDrawn("ｼﾘﾝﾀﾞ ﾋﾟﾝ 径"));
    EXPECT_TRUE(textDrawn("ﾛｯﾄﾞ側 角材 巾 "));
    EXPECT_FALSE(textDrawn("ﾎﾞﾄﾑ ﾅｯｸﾙ ﾋﾟﾝ径"));
    EXPECT_TRUE(textDrawn("Mos / Mou (目標)"));
    EXPECT_TRUE(textDrawn("計算回数        "));
    EXPECT_TRUE(textDrawn("選定結果の21から23 は Sample の時のみ表示"));

    restart();
    Kc = 5;
    c_Ocyl_02(100, 80);
    EXPECT_TRUE(textDrawn("ｼﾘﾝﾀﾞ 推力 (kgf)"));
    EXPECT_FALSE(textDrawn("ﾛｯﾄﾞ側 角材 ﾋﾟﾝ径"));
}

// With the second sample entry the bore-80 search is drawn step by step,
// 0.5 s apart; otherwise only its final figure.
TEST_F(CylinderSelection, BoreEightyFigure) {
    c_Ocyl_02(100, 80);
    EXPECT_EQ(textCount("Dc=80 の時の画 (Scale = 1/5)"), 1);
    EXPECT_EQ(services->waits(), 0);

    restart();
    fw::Mnu_Index = 3;
    c_Ocyl_02(100, 80);
    EXPECT_GT(services->waits(), 1);
    // The last step's figure and the recorded one stand on the cleared page.
    EXPECT_EQ(textCount("Dc=80 の時の画 (Scale = 1/5)"), 2);
    EXPECT_TRUE(textDrawn("ｼﾘﾝﾀﾞ 効率 = 0.9"));
}

struct Refusal {
    const char* what;
    void (*set)();
    float Mos;
    const char* title;
    const char* prompt;
};

// clang-format off
const Refusal kRefusals[] = {
    {"three cylinders", [] { N_Cyl = 3; }, 100, "Sub c_Ocyl_02", "ｼﾘﾝﾀﾞ 個数 = 3"},
    {"type 7", [] { Kc = 7; }, 100, "Sub c_Ocyl_02", "ｼﾘﾝﾀﾞ ﾀｲﾌﾟ は 1～6  今は ﾀｲﾌﾟ = 7"},
    {"no rod span", [] { L_kn_T = 0; }, 100, "Sub c_Ocyl_02", "L_kn_T = 0"},
    {"no head span", [] { Kc = 4, L_kn_B = 0; }, 100, "Sub c_Ocyl_02", "L_kn_B = 0"},
    {"no pressure", [] { P_Cyl = 0; }, 100, "Sub c_Ocyl_02", "油圧圧力 = 0"},
    {"no swing", [] { A_Swing = 0; }, 100, "Sub c_Ocyl_02", "ｽｲﾝｸﾞ角度 = 0"},
    {"swing of 180", [] { A_Swing = 180; }, 100, "Sub c_Ocyl_02", "ｽｲﾝｸﾞ角度 = 180"},
    {"no moment", [] {}, 0, "Sub c_Ocyl_02", "下降端所要 ﾓ-ﾒﾝﾄ = 0"},
    {"knuckle not sized", [] { L_kn_T = 1.0e6f; }, 100, "Function SL_Bkn", "ﾅｯｸﾙ巾が 1000でも仕様を満足しない"},
};
// clang-format on

// Each refusal: its one box, nothing printed or drawn.
TEST_F(CylinderSelection, RefusalsSelectNothing) {
    for (const Refusal& r : kRefusals) {
        restart();
        r.set();
        c_Ocyl_02(r.Mos, r.Mos);
        ASSERT_EQ(services->boxes.size(), 1u) << r.what;
        EXPECT_EQ(services->boxes[0].title, r.title) << r.what;
        EXPECT_EQ(services->boxes[0].prompt, r.prompt) << r.what;
        EXPECT_TRUE(drawn().empty()) << r.what;
        services->boxes.clear();
    }
}

TEST_F(CylinderSelection, RetiredSelectionOnlyPointsToItsSuccessor) {
    c_Ocyl_01(100, 80);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt,
              "ﾌﾟﾛｸﾞﾗﾑ の 中 の c_Ocyl_01 は 廃版 に なりました。\r\rﾌﾟﾛｸﾞﾗﾑ の 中 の c_Ocyl_01 を c_Ocyl_02 に "
              "訂正して下さい。");
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(candidates(), 0);
}

// The module reset forgets the candidates with the rest of the module's
// state; the registry of state resets runs it (and empties the catalog)
// before every test.
TEST_F(CylinderSelection, ResetsForgetTheCandidates) {
    c_Ocyl_02(100, 80);
    ASSERT_EQ(candidates(), 5);
    resetCylinderModule();
    EXPECT_EQ(candidates(), 0);
    EXPECT_EQ(Kc, 0);

    restart();
    c_Ocyl_02(100, 80);
    ASSERT_EQ(candidates(), 5);
    resets::runAll();
    EXPECT_EQ(candidates(), 0);
    EXPECT_EQ(Ic, 0);
    EXPECT_EQ(catalogs::itemCount(Cyl_), 0);
    EXPECT_EQ(catalogs::itemCount(Cyl_1_), 0);
}

}  // namespace
}  // namespace cylinder_selection_test
