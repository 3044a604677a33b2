// The section picker's list and its flat bar by T and H.
#include "picker_list.h"

#include <gtest/gtest.h>

#include "catalogs/steel_catalog.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace flexure_case_workbench {
namespace {

class PickerList : public ::testing::Test {
protected:
    void SetUp() override { catalogs::Katakou_Data(); }
    svc::ScopedHeadless services;
};

TEST_F(PickerList, FlatBarByThicknessAndHeight) {
    const Section s = flatBarSection(10, 100);
    EXPECT_FLOAT_EQ(s.Ix, 83.3f);
    EXPECT_FLOAT_EQ(s.Zx, 16.7f);
    struct Row {
        float T, H;
        bool ok;
    };
    for (const Row& r : {Row{3, 10, true}, Row{100, 300, true}, Row{2.9f, 301, false}, Row{0, 0, false}}) {
        EXPECT_EQ(flatBarThicknessOk(r.T), r.ok) << r.T;
        EXPECT_EQ(flatBarHeightOk(r.H), r.ok) << r.H;
    }
}

// The flat bars from 50 mm wide and 9 mm thick, at most 50; the thickness
// in column 1.
TEST_F(PickerList, FlatBarsListed) {
    listFamily(1);
    ASSERT_GT(fw::Ri_MAX, 0);
    EXPECT_LE(fw::Ri_MAX, kFlatBarRows);
    EXPECT_EQ(fw::R_(0, 1), 1);
    for (int r = 1; r <= fw::Ri_MAX; ++r) {
        EXPECT_GE(fw::R_(r, 1), 9) << r;
        EXPECT_GT(fw::R_(r, 2), 0) << r;
        EXPECT_FALSE(fw::R_Txt(r, 0).empty()) << r;
    }
}

// Every other family whole, in catalog order, with its section values.
TEST_F(PickerList, FamiliesListedWhole) {
    listFamily(5);
    EXPECT_EQ(fw::Ri_MAX, catalogs::itemCount(catalogs::Hsteel_));
    EXPECT_EQ(fw::R_(3, 2), catalogs::Hsteel_(3, 8));
    EXPECT_EQ(fw::R_(3, 3), catalogs::Hsteel_(3, 9));
    EXPECT_EQ(fw::R_(3, 4), catalogs::Hsteel_(3, 7));
    EXPECT_EQ(fw::R_Txt(3, 0), catalogs::Hsteel_Txt(3, 1));
    listFamily(8);
    EXPECT_EQ(fw::R_Txt(1, 0), "Sch 80");
    listFamily(12);
    EXPECT_EQ(fw::Ri_MAX, 0);
}

}  // namespace
}  // namespace flexure_case_workbench
