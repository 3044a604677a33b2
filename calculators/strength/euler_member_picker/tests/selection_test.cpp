// The Euler selection: the formulas with their worked numbers, the scan of
// the catalog family by family, and its refusal of impossible arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogs/steel_catalog.h"
#include "euler_member_picker.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace {

using namespace euler_member_picker;
using catalogs::CatalogTable;

class SelectionTest : public ::testing::Test {
protected:
    // Fresh catalog tables: some tests change a row.
    void SetUp() override { catalogs::Katakou_Data(); }
    void TearDown() override { catalogs::Katakou_Data(); }

    static svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }

    // The listed rows of one family code, in list order.
    static std::vector<int> rowsOf(int code) {
        std::vector<int> out;
        for (int i = 1; i <= fw::Ri_MAX; ++i)
            if (fw::R_(i, 0) == static_cast<float>(code)) out.push_back(i);
        return out;
    }
};

TEST_F(SelectionTest, RequiredUnitWeightCarriesTheLoadAt140) { EXPECT_NEAR(requiredUnitWeight(10000), 0.560714, 5e-7); }

// Imin = Pk L^2 / (n pi^2 E) / 10^4, shown to 3 significant digits in the
// number text; and a section of exactly that Iy carries Pk.
TEST_F(SelectionTest, RequiredIyOfEachSupportType) {
    struct Case {
        int type;
        float L, Pk;
        double Imin;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {1, 2000, 10000, 7.8696,  " 7.87"},   // the defaults
        {4, 3000, 50000, 10.818,  " 10.8"},
        {5, 1500, 20000, 0.55333, " .553"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const float n = eulerCoefficient(c.type);
        const float Imin = requiredIy(c.Pk, c.L, n);
        EXPECT_NEAR(Imin, c.Imin, c.Imin * 2e-5);
        EXPECT_EQ(fw::NumTextSigned(fw::Pround_Sig(Imin, 3)), c.shown);
        EXPECT_FLOAT_EQ(allowableLoad(Imin, c.L, n), c.Pk);
    }
    // Both ends pinned and both ends held against turning share n = 1.
    EXPECT_EQ(requiredIy(10000, 2000, eulerCoefficient(2)), requiredIy(10000, 2000, eulerCoefficient(3)));
    for (int type : {0, 6, -1}) EXPECT_EQ(eulerCoefficient(type), 0) << type;
}

// The defaults list round bar 40: Iy 12.6 reaches 7.87, bar 35 (7.37) does
// not. Its row by hand: 9.89 kg/m x 2 m = 19.78 kg -> 19.8; 114 yen/kg x
// 19.78 kg = 2.25 thousand yen; 200 mm / 1 cm = slenderness 200.
TEST_F(SelectionTest, TheRoundBarOfTheDefaultsByHand) {
    c_katakou_Iy(2000, 10000, requiredIy(10000, 2000, 0.25f));
    const std::vector<int> bars = rowsOf(6);
    ASSERT_EQ(bars.size(), 1u);
    const int i = bars[0];
    EXPECT_EQ(i, 1);  // round bars are scanned first
    EXPECT_EQ(fw::R_Txt(i, 1), "丸棒");
    EXPECT_EQ(fw::R_Txt(i, 2), "40");
    EXPECT_FLOAT_EQ(fw::R_(i, 4), 12.6f);
    EXPECT_FLOAT_EQ(fw::R_(i, 6), 19.8f);
    EXPECT_FLOAT_EQ(fw::R_(i, 7), 2.25f);
    EXPECT_FLOAT_EQ(fw::R_(i, 8), 200);
    EXPECT_FLOAT_EQ(fw::R_(i, 9), 1);
    EXPECT_FLOAT_EQ(fw::R_(i, 10), 114);
    EXPECT_EQ(fw::R_(0, 0), fw::Ri_MAX);
    EXPECT_EQ(fw::R_(0, 1), 10);
}

// Each family: at most its number of rows; each listed row fits; the first
// is the family's first fitting row; each later one is the first fitting
// row after the rows that share the previous one's first dimension.
TEST_F(SelectionTest, TheScanOfEachFamily) {
    struct Family {
        int code;
        const CatalogTable* table;
        std::size_t most;
        const char* name;
    };
    // clang-format off
    const Family families[] = {
        {6,  &catalogs::Maru_,   1, "丸棒"},
        {1,  &catalogs::Fbar_,   3, "ﾌﾗｯﾄ ﾊﾞ-"},
        {2,  &catalogs::Angle_,  3, "ｱﾝｸﾞﾙ"},
        {4,  &catalogs::Mizo_,   3, "軽溝形鋼"},
        {3,  &catalogs::Chan_,   1, "ﾁｬﾝﾈﾙ"},
        {5,  &catalogs::Hsteel_, 3, "Ｈ形鋼"},
        {7,  &catalogs::Sgp_,    1, "ＳＧＰ"},
        {8,  &catalogs::Sch80_,  1, "Sch 80"},
        {9,  &catalogs::Sch160_, 1, "Sch 160"},
        {10, &catalogs::PipeS_,  3, "角 ﾊﾟｲﾌﾟ"},
        {11, &catalogs::PipeC_,  3, "矩形 ﾊﾟｲﾌﾟ"},
    };
    // clang-format on
    struct Load {
        float L, Pk, Imin;
    };
    for (const Load& load : {Load{2000, 10000, 7.8696f}, Load{1000, 100, 0.5f}, Load{4000, 80000, 300}}) {
        SCOPED_TRACE(load.Imin);
        c_katakou_Iy(load.L, load.Pk, load.Imin);
        const float Wreq = requiredUnitWeight(load.Pk);
        auto fits = [&](const CatalogTable& T, int r) { return T(r, 7) >= Wreq && T(r, 11) >= load.Imin; };
        int next = 1;  // families follow one another in scan order
        for (const Family& f : families) {
            SCOPED_TRACE(f.name);
            const CatalogTable& T = *f.table;
            const std::vector<int> listed = rowsOf(f.code);
            ASSERT_LE(listed.size(), f.most);
            std::vector<int> expected;
            int r = 1;
            const int n = catalogs::itemCount(T);
            while (expected.size() < f.most) {
                while (r <= n && !fits(T, r)) ++r;
                if (r > n) break;
                expected.push_back(r);
                const float key = T(r, 1);
                while (r <= n && T(r, 1) == key) ++r;
            }
            ASSERT_EQ(listed.size(), expected.size());
            for (std::size_t k = 0; k < listed.size(); ++k) {
                const int i = listed[k], row = expected[k];
                EXPECT_EQ(i, next++);
                EXPECT_EQ(fw::R_Txt(i, 1), f.name);
                EXPECT_EQ(fw::R_(i, 3), T(row, 8));
                EXPECT_EQ(fw::R_(i, 4), T(row, 11));
                EXPECT_EQ(fw::R_(i, 5), T(row, 9));
            }
        }
        EXPECT_EQ(fw::Ri_MAX, next - 1);
        EXPECT_LE(fw::Ri_MAX, 23);
    }
}

// The defaults list H 100*50 and then 125*60: H 100*100 fits as well but
// shares the height of the row just taken.
TEST_F(SelectionTest, ARowOfTheSameFirstDimensionIsSkipped) {
    c_katakou_Iy(2000, 10000, 7.8696f);
    const std::vector<int> h = rowsOf(5);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(fw::R_Txt(h[0], 2), "100*50*5");
    EXPECT_EQ(fw::R_Txt(h[1], 2), "125*60*6");
    const CatalogTable& H = catalogs::Hsteel_;
    bool skipped = false;
    for (int r = 1; r <= catalogs::itemCount(H); ++r)
        if (H(r, 1) == 100 && H(r, 2) == 100) skipped = H(r, 11) >= 7.8696f && H(r, 7) >= requiredUnitWeight(10000);
    EXPECT_TRUE(skipped);
}

// Both comparisons are "greater than or equal": a row exactly at the
// required unit weight or Iy fits, a row just below does not.
TEST_F(SelectionTest, ARowExactlyAtTheRequirementFits) {
    CatalogTable& M = catalogs::Maru_;
    // Round bars 10, 12, 15, 17, 20, ...: bar 17 is row 4.
    ASSERT_EQ(M(4, 1), 17);
    const float Pk = 100000, Imin = 0.01f;
    const float Wreq = requiredUnitWeight(Pk);
    struct Case {
        int column;
        float value;
        bool listed;
    };
    const Case cases[] = {
        {7, Wreq, true},
        {7, std::nextafter(Wreq, 0.0f), false},
        {11, Imin, true},
        {11, std::nextafter(Imin, 0.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        catalogs::Katakou_Data();
        M(4, 7) = Wreq;
        M(4, 11) = 1;
        M(4, c.column) = c.value;
        c_katakou_Iy(1000, Pk, Imin);
        const std::vector<int> bars = rowsOf(6);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(fw::R_Txt(bars[0], 2) == "17", c.listed) << fw::R_Txt(bars[0], 2);
    }
}

TEST_F(SelectionTest, ALoadNoSectionCarriesListsNothing) {
    fw::Ri_MAX = 5;
    c_katakou_Iy(1000, 1e7f, 1);
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_EQ(fw::R_(0, 0), 0);
    EXPECT_EQ(fw::R_(0, 1), 10);
}

TEST_F(SelectionTest, AnArgumentThatIsNotPositiveEndsTheProgram) {
    struct Case {
        float L, Pk, Imin;
        const char* prompt;
    };
    const Case cases[] = {
        {0, 10000, 7.5f, "Lbeam = 0   Fc = 10000   Iy_min= 7.5"},
        {2000, -1, 7.5f, "Lbeam = 2000   Fc = -1   Iy_min= 7.5"},
        {2000, 10000, 0, "Lbeam = 2000   Fc = 10000   Iy_min= 0"},
    };
    for (const Case& c : cases) {
        services().boxes.clear();
        EXPECT_THROW(c_katakou_Iy(c.L, c.Pk, c.Imin), svc::ProgramEnded);
        ASSERT_EQ(services().boxes.size(), 1u);
        EXPECT_EQ(services().boxes[0].title, "Sub c_katakou_Iy");
        EXPECT_EQ(services().boxes[0].prompt, c.prompt);
    }
}

}  // namespace
