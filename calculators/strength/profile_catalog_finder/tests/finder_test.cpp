// The section finder: its catalog walk and list columns, the window's
// orders and rules, and the refusals of bad input.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogs/steel_catalog.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "profile_catalog_finder.h"
#include "svc/headless.h"

namespace {

using profile_catalog_finder::c_katakou_X;
using profile_catalog_finder::Form1;

class FinderTest : public ::testing::Test {
protected:
    void SetUp() override { Form1.show(); }

    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = Form1.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    void row(int i, const std::string& text) {
        pm::Control& box = ctl("txtInp", i);
        box.setText("");
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
    void click(std::string_view name, int index = -1) { pm::user::click(ctl(name, index)); }
    svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
    int rows() const { return static_cast<int>(fw::O_(0, 0)); }

    // The rows 2..n of the printed list with a rule drawn above them.
    std::set<int> ruledRows() {
        std::set<int> out;
        const float left = fw::Col_X(1), right = fw::Col_X(12);
        for (const pm::Primitive& line : page_queries::drawn(Form1, page_queries::Kind::Line)) {
            if (line.y1 != line.y2 || line.x2 - line.x1 < (right - left) * 0.9) continue;
            for (int i = 2; i <= rows(); ++i)
                if (line.y1 > fw::Row_Y(i - 1) + 0.1 && line.y1 <= fw::Row_Y(i) + 0.01) out.insert(i);
        }
        return out;
    }
};

// The first catalog row of a table whose least radius of gyration reaches k.
int firstRowWithK(const catalogs::CatalogTable& T, float k) {
    for (int r = 1; r <= catalogs::itemCount(T); ++r)
        if (T(r, 6) >= k) return r;
    return 0;
}

TEST_F(FinderTest, SlendernessThreeHundredOverTwoMetresNeedsKOfPoint667) {
    float Sr_max = 300;
    c_katakou_X(2000, 0.01f, 0.01f, Sr_max);
    const float kReq = 2000.0f / 10 / 300;
    EXPECT_NEAR(kReq, 0.667f, 0.0005f);
    ASSERT_GT(rows(), 0);
    for (int i = 1; i <= rows(); ++i) EXPECT_GE(fw::O_(i, 8), kReq) << fw::O_Txt(i, 2);
    // The one round bar is the first whose k reaches it, the bar before it not.
    const int r = firstRowWithK(catalogs::Maru_, kReq);
    ASSERT_GT(r, 1);
    EXPECT_LT(catalogs::Maru_(r - 1, 6), kReq);
    EXPECT_EQ(fw::O_(1, 0), 6);
    EXPECT_EQ(fw::O_Txt(1, 1), "丸棒");
    EXPECT_EQ(fw::O_Txt(1, 2), fw::NumText(catalogs::Maru_(r, 1)));
    EXPECT_EQ(fw::O_(1, 8), catalogs::Maru_(r, 6));
}

TEST_F(FinderTest, ColumnsOfARowFollowFromItsCatalogValues) {
    float Sr_max = 0;
    c_katakou_X(2000, 70, 60, Sr_max);
    EXPECT_EQ(Sr_max, 1000);  // no limit, written back
    EXPECT_EQ(fw::O_(0, 1), 11);
    EXPECT_EQ(fw::Head_Txt(2, 6), " k\\");
    EXPECT_EQ(fw::Col_Keta(1), -1);
    EXPECT_EQ(fw::Col_Width(11), 9);
    ASSERT_GT(rows(), 0);
    for (int i = 1; i <= rows(); ++i) {
        EXPECT_GE(fw::O_(i, 3), 70) << i;
        EXPECT_GE(fw::O_(i, 4), 60) << i;
        EXPECT_GT(fw::O_(i, 10), 0) << i;
        EXPECT_FLOAT_EQ(fw::O_(i, 11), fw::Pround_Sig(2000 / fw::O_(i, 10), 3)) << i;
    }
    // The first H-section: 5 w L^4 / (384 E I) by hand.
    int h = 0;
    for (int i = 1; i <= rows() && !h; ++i)
        if (fw::O_(i, 0) == 5) h = i;
    ASSERT_GT(h, 0);
    const catalogs::CatalogTable& H = catalogs::Hsteel_;
    int r = 1;
    while (!(H(r, 8) >= 70 && H(r, 9) >= 60 && H(r, 6) >= 0.2f)) ++r;
    EXPECT_EQ(fw::O_Txt(h, 2), fw::NumText(H(r, 1)) + "*" + fw::NumText(H(r, 2)) + "*" + fw::NumText(H(r, 3)));
    const double c = H(r, 7) * 5 * 2000.0 * 2000 * 2000 * 2000 / 8.064e13;
    EXPECT_NEAR(fw::O_(h, 9), c / H(r, 8), c / H(r, 8) * 0.006);
    EXPECT_NEAR(fw::O_(h, 10), c / H(r, 11), c / H(r, 11) * 0.006);
    EXPECT_FLOAT_EQ(fw::O_(h, 5), fw::Pround_Sig(2 * H(r, 7), 3));
    EXPECT_FLOAT_EQ(fw::O_(h, 6), fw::Pround_Sig(fw::O_(h, 5) * H(r, 10) / 1000, 3));
    // Pipes are named by their nominal size.
    for (int i = 1; i <= rows(); ++i)
        if (fw::O_(i, 0) >= 7 && fw::O_(i, 0) <= 9) {
            EXPECT_TRUE(fw::O_Txt(i, 2).ends_with(" (A)")) << fw::O_Txt(i, 2);
        }
}

TEST_F(FinderTest, ARequirementEqualToTheCatalogValuePasses) {
    const catalogs::CatalogTable& M = catalogs::Maru_;
    float Sr_max = 500;
    c_katakou_X(100, M(5, 8), 0, Sr_max);
    ASSERT_GT(rows(), 0);
    EXPECT_EQ(fw::O_(1, 0), 6);
    EXPECT_EQ(fw::O_Txt(1, 2), fw::NumText(M(5, 1)));
}

TEST_F(FinderTest, ZxZeroListsByIxAndSlendernessOnly) {
    float Sr_max = 300;
    c_katakou_X(2000, 70, 0, Sr_max);
    ASSERT_GT(rows(), 0);
    for (int i = 1; i <= rows(); ++i) EXPECT_GE(fw::O_(i, 3), 70) << i;
    // The first round bar is the first with Ix >= 70 (and k enough).
    int r = 1;
    while (!(catalogs::Maru_(r, 8) >= 70 && catalogs::Maru_(r, 6) >= 2000.0f / 3000)) ++r;
    EXPECT_EQ(fw::O_Txt(1, 2), fw::NumText(catalogs::Maru_(r, 1)));
}

// The Sample in each order: the same sizes, sorted by the order's column
// with equal keys in walk order; rules between families, or every five rows.
TEST_F(FinderTest, TheSampleInItsFourOrders) {
    struct Order {
        int option, column;
    };
    const Order orders[] = {{1, 0}, {2, 5}, {3, 6}, {4, 10}};
    std::multiset<std::string> firstSizes;
    for (const Order& o : orders) {
        SCOPED_TRACE(o.option);
        click("mnu_Form1", 2);
        click("optNarabi", o.option);
        EXPECT_TRUE(services().boxes.empty());
        const int n = rows();
        ASSERT_GE(n, 11);
        std::multiset<std::string> sizes;
        for (int i = 1; i <= n; ++i) sizes.insert(fw::O_Txt(i, 1) + fw::O_Txt(i, 2));
        if (firstSizes.empty()) firstSizes = sizes;
        EXPECT_EQ(sizes, firstSizes);
        for (int i = 2; i <= n; ++i) EXPECT_LE(fw::O_(i - 1, o.column), fw::O_(i, o.column)) << i;
        std::set<int> expected;
        for (int i = 2; i <= n; ++i)
            if (o.column == 0 ? fw::O_(i, 0) != fw::O_(i - 1, 0) : (i - 1) % 5 == 0) expected.insert(i);
        EXPECT_EQ(ruledRows(), expected);
        EXPECT_TRUE(page_queries::hasText(Form1, "自重たわみ"));
        EXPECT_TRUE(page_queries::hasText(Form1, "1 / 撓み率 = 梁 全長 / δY"));
    }
}

TEST_F(FinderTest, BadInputGetsAMessageAndNoList) {
    // An option clicked before anything was entered: both requirements 0.
    click("optElk", 1);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Calc");
    EXPECT_EQ(services().boxes[0].prompt, "IX_min = 0   Zx_min = 0");
    EXPECT_TRUE(page_queries::texts(Form1).empty());
    // Zero and negative rows are refused and the focus stays.
    services().boxes.clear();
    row(1, "0");
    row(1, "-5");
    ASSERT_EQ(services().boxes.size(), 2u);
    for (const svc::ShownBox& b : services().boxes) EXPECT_EQ(b.title, "Sub Inp_NG");
    EXPECT_EQ(Form1.focus(), &ctl("txtInp", 1));
    // A requirement no section meets: a message and no empty table.
    services().boxes.clear();
    row(1, "2000");
    row(2, "1E+09");
    row(3, "60");
    click("cmdCalc");
    ASSERT_EQ(services().boxes.size(), 2u);  // the unusual Ix confirmed, then the search
    EXPECT_EQ(services().boxes[1].prompt, "該当する材料が一つもありません　仕様を見直してみて下さい");
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(page_queries::hasText(Form1, "材質"));
}

TEST_F(FinderTest, EntryWalksTheRowsThenCalculationRepeatsOnEnter) {
    row(1, "");  // the default
    EXPECT_EQ(ctl("txtInp", 1).text(), "    2000");
    EXPECT_EQ(Form1.focus(), &ctl("txtInp", 2));
    row(2, "70");
    row(3, "60");
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(ctl("lblSousa", 1).text(), "訂正がなければ 計算 を ｸﾘｯｸして下さい");
    click("cmdCalc");
    EXPECT_GT(rows(), 0);
    EXPECT_EQ(fw::nCALC, 1);
    row(3, "200");
    EXPECT_EQ(fw::nCALC, 2);
    for (int i = 1; i <= rows(); ++i) EXPECT_GE(fw::O_(i, 4), 200) << i;
    EXPECT_EQ(ctl("lblSousa", 1).text(), "訂正がなければ ﾒﾆｭ-ﾊﾞ- の何れか を ｸﾘｯｸして下さい");
}

}  // namespace
