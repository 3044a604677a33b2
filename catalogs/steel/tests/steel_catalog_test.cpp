/*
 * Checks the catalog from three sides: literal values and texts of chosen rows, rules that hold
 * over whole tables, and section properties recomputed from the dimensions through closed_form.
 * The tables are global, so the fixture loads them before each of its tests, and the helpers read
 * them directly. Row 0 is a header with the row count in column 0; data rows start at 1. Column 7
 * holds the weight, 8 and 11 second moments, 9 and 12 section moduli and 10 the price, while the
 * meaning of columns 2 to 5 and 13 to 16 depends on the family. Dimensions are in mm, derived
 * properties in cm units.
 */
#include "catalogs/steel_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogs/steel_rows.h"
#include "fw/number_text.h"
#include "resets/registry.h"
#include "section_closed_form.h"
#include "svc/services.h"

namespace {

using catalogs::CatalogTable;
using catalogs::DesignationTable;

class SteelCatalog : public ::testing::Test {
protected:
    // Loading must overwrite whatever an earlier test left behind;
    // LoadingAgainRefillsTheSameValues checks that it does.
    void SetUp() override { catalogs::Katakou_Data(); }
};

int count(const CatalogTable& t) { return catalogs::itemCount(t); }

// The row whose columns 1, 2, ... hold the given values; 0 when none.
int findRow(const CatalogTable& t, std::initializer_list<float> dims) {
    // Compares only as many leading columns as are given and returns the first match, so {100}
    // finds the first of the flat bars of width 100. Equality is exact: the argument and the
    // stored dimension must round to the same float. The result 0 is also the index of the header
    // row, so a caller has to check it before reading cells.
    for (int r = 1; r <= count(t); ++r) {
        int c = 1;
        bool match = true;
        for (float d : dims) match = match && t(r, c++) == d;
        if (match) return r;
    }
    return 0;
}

struct FamilyCase {
    const char* name;
    const CatalogTable* table;
    const DesignationTable* texts;
    // Expected number of loaded rows, which is also the header cell (0, 0).
    int n;
    // Expected header cell (0, 1). It is 14 for Angle_, although that table is 16 columns wide
    // like the others.
    float columns;
    // Family number, repeated in column 0 of each data row.
    float code;
    int capacity;
    int textCapacity;
    int lastTextColumn;
    // Text of the header cell (0, 0). Its trailing blanks matter, because the designations in
    // column 1 start with this label.
    const char* label;
};

// clang-format off
const FamilyCase families[] = {
    {"Fbar_", &catalogs::Fbar_, &catalogs::Fbar_Txt, 117, 16, 1, 120, 120, 3, "ﾌﾗｯﾄ ﾊﾞ-  "},
    {"FbarL_", &catalogs::FbarL_, &catalogs::FbarL_Txt, 118, 16, 12, 150, 150, 3, "ﾌﾗｯﾄ ﾊﾞ- "},
    {"Angle_", &catalogs::Angle_, &catalogs::Angle_Txt, 21, 14, 2, 30, 25, 3, "ｱﾝｸﾞﾙ     "},
    {"Chan_", &catalogs::Chan_, &catalogs::Chan_Txt, 15, 16, 3, 16, 75, 3, "ﾁｬﾝﾈﾙ     "},
    {"Mizo_", &catalogs::Mizo_, &catalogs::Mizo_Txt, 12, 16, 4, 30, 30, 3, "軽溝形鋼  "},
    {"Hsteel_", &catalogs::Hsteel_, &catalogs::Hsteel_Txt, 41, 16, 5, 80, 80, 3, "H形鋼     "},
    {"Maru_", &catalogs::Maru_, &catalogs::Maru_Txt, 26, 16, 6, 30, 30, 3, "丸棒       "},
    {"Sgp_", &catalogs::Sgp_, &catalogs::Sgp_Txt, 20, 16, 7, 25, 25, 5, "SGP     "},
    {"Sch80_", &catalogs::Sch80_, &catalogs::Sch80_Txt, 19, 16, 8, 20, 20, 5, "Sch80   "},
    {"Sch160_", &catalogs::Sch160_, &catalogs::Sch160_Txt, 15, 16, 9, 20, 20, 5, "Sch 160 "},
    {"PipeS_", &catalogs::PipeS_, &catalogs::PipeS_Txt, 23, 16, 10, 30, 30, 3, "角  ﾊﾟｲﾌﾟ "},
    {"PipeC_", &catalogs::PipeC_, &catalogs::PipeC_Txt, 35, 16, 11, 50, 50, 3, "矩形ﾊﾟｲﾌﾟ "},
};
// clang-format on

TEST_F(SteelCatalog, HeaderRowsCodesCapacitiesAndEmptyRowsAboveN) {
    for (const FamilyCase& f : families) {
        SCOPED_TRACE(f.name);
        const CatalogTable& t = *f.table;
        const DesignationTable& txt = *f.texts;
        EXPECT_EQ(t(0, 0), static_cast<float>(f.n));
        EXPECT_EQ(t(0, 1), f.columns);
        EXPECT_EQ(t.lastRow(), f.capacity);
        EXPECT_EQ(t.lastCol(), 16);
        EXPECT_EQ(txt.lastRow(), f.textCapacity);
        EXPECT_EQ(txt.lastCol(), f.lastTextColumn);
        EXPECT_EQ(txt(0, 0), f.label);
        for (int r = 1; r <= f.n; ++r) {
            EXPECT_EQ(t(r, 0), f.code) << "row " << r;
            EXPECT_GT(t(r, 1), 0) << "row " << r;
            // These five columns are filled in every family. Later ones can rightly be zero, such
            // as the fillet radius in column 13 of a light H-section.
            for (int c = 6; c <= 10; ++c) EXPECT_GT(t(r, c), 0) << "row " << r << " column " << c;
            EXPECT_FALSE(txt(r, 0).empty()) << "row " << r;
        }
        // Stops at the smaller capacity because an index beyond either table ends the program. For
        // Chan_ that leaves just row 16 to check, for Angle_ rows 22 to 25.
        for (int r = f.n + 1; r <= std::min(f.capacity, f.textCapacity); ++r) {
            for (int c = 0; c <= 16; ++c) EXPECT_EQ(t(r, c), 0) << "row " << r << " column " << c;
            for (int c = 0; c <= f.lastTextColumn; ++c) EXPECT_EQ(txt(r, c), "") << "row " << r;
        }
    }
}

// Bounds are inclusive, and each access here goes one past its own: Chan_ has rows 0 to 16, so 17
// is the first bad one, and Sgp_Txt has columns 0 to 5.
TEST_F(SteelCatalog, IndexesOutsideATableAreReportedMisuses) {
    EXPECT_THROW(catalogs::Chan_(17, 0), svc::ProgramEnded);
    EXPECT_THROW(catalogs::Angle_(1, 17), svc::ProgramEnded);
    EXPECT_THROW(catalogs::Angle_Txt(26, 0), svc::ProgramEnded);
    EXPECT_THROW(catalogs::Sgp_Txt(1, 6), svc::ProgramEnded);
}

// Catalog order: ascending in the first dimension, then in the next ones.
TEST_F(SteelCatalog, RowsAreInCatalogOrder) {
    // The key lists the columns that tell sizes apart. Angle_ and PipeS_ leave out column 2, which
    // repeats the leg or side in column 1.
    const struct {
        const char* name;
        const CatalogTable* table;
        std::vector<int> key;
        // clang-format off
    } orders[] = {
        {"Fbar_", &catalogs::Fbar_, {1, 2}},          {"FbarL_", &catalogs::FbarL_, {1, 2}},
        {"Angle_", &catalogs::Angle_, {1, 3}},        {"Chan_", &catalogs::Chan_, {1, 2, 3, 4}},
        {"Mizo_", &catalogs::Mizo_, {1, 2, 3}},       {"Hsteel_", &catalogs::Hsteel_, {1, 2, 3, 4}},
        {"Maru_", &catalogs::Maru_, {1}},             {"Sgp_", &catalogs::Sgp_, {1}},
        {"Sch80_", &catalogs::Sch80_, {1}},           {"Sch160_", &catalogs::Sch160_, {1}},
        {"PipeS_", &catalogs::PipeS_, {1, 3}},        {"PipeC_", &catalogs::PipeC_, {1, 2, 3}},
    };
    // clang-format on
    for (const auto& o : orders) {
        const CatalogTable& t = *o.table;
        for (int r = 2; r <= count(t); ++r) {
            // Vectors compare lexicographically, so a later dimension counts only when the earlier
            // ones are equal. The strict comparison also rejects a size that is listed twice.
            std::vector<float> before, after;
            for (int c : o.key) before.push_back(t(r - 1, c)), after.push_back(t(r, c));
            EXPECT_LT(before, after) << o.name << " row " << r;
        }
    }
}

// Source rows with price 0 must be dropped and the rest packed together: 24 angle rows give 21
// loaded ones, 66 rectangular pipes give 35. The counts would also fit if the wrong rows went,
// hence the price check on each loaded row and the lookups of sizes that must be absent.
TEST_F(SteelCatalog, ZeroPricedTextRowsAreSkippedWithoutGaps) {
    const struct {
        const char* name;
        std::size_t textRows;
        const CatalogTable* table;
        int n;
        // clang-format off
    } skips[] = {
        {"Angle_", catalogs::angleRows.size(), &catalogs::Angle_, 21},
        {"Chan_", catalogs::channelRows.size(), &catalogs::Chan_, 15},
        {"Mizo_", catalogs::lightChannelRows.size(), &catalogs::Mizo_, 12},
        {"Hsteel_", catalogs::hSectionRows.size(), &catalogs::Hsteel_, 41},
        {"Sgp_", catalogs::sgpRows.size(), &catalogs::Sgp_, 20},
        {"PipeS_", catalogs::squarePipeRows.size(), &catalogs::PipeS_, 23},
        {"PipeC_", catalogs::rectPipeRows.size(), &catalogs::PipeC_, 35},
    };
    // clang-format on
    const std::size_t textRows[] = {24, 16, 30, 51, 23, 48, 66};
    // The array textRows runs parallel to skips, so an entry added to one needs its partner at the
    // same position in the other.
    for (std::size_t i = 0; i < std::size(skips); ++i) {
        EXPECT_EQ(skips[i].textRows, textRows[i]) << skips[i].name;
        EXPECT_EQ(count(*skips[i].table), skips[i].n) << skips[i].name;
        for (int r = 1; r <= skips[i].n; ++r) EXPECT_GT((*skips[i].table)(r, 10), 0) << skips[i].name << " " << r;
    }
    // The three angles listed without a price are not stocked.
    EXPECT_EQ(findRow(catalogs::Angle_, {150, 150, 15}), 0);
    EXPECT_EQ(findRow(catalogs::Angle_, {200, 200, 15}), 0);
    // Row 21 is the last angle. Finding 150 x 12 there shows that the unpriced 150 x 15 left no
    // row behind it.
    EXPECT_EQ(catalogs::Angle_(21, 1), 150);
    EXPECT_EQ(catalogs::Angle_(21, 3), 12);
    // The source lists this light channel as " 44.5 23 4.5   0", with 0 for its price.
    EXPECT_EQ(findRow(catalogs::Mizo_, {44.5f}), 0);
    EXPECT_EQ(findRow(catalogs::Hsteel_, {350, 350}), 0);
}

// Rows quoted in the catalog's description stand verbatim in the data.
TEST_F(SteelCatalog, QuotedTextRowsAreCompiledInVerbatim) {
    // Whole strings are compared, blanks included, so realigning a column of the source data fails
    // here even when its numbers stay the same.
    const struct {
        std::span<const std::string_view> rows;
        std::string_view row;
        // clang-format off
    } quoted[] = {
        {catalogs::angleRows, " 75  9  8.5  6   12.69  2.17   64.4    26.7  1.45  40"},
        {catalogs::channelRows, "150  75  9   12.5 15  7.5 30.59 2.31  1050   147    48  9 130  "},
        {catalogs::lightChannelRows, " 44.5 23 4.5   0"},
        {catalogs::hSectionRows, "100  50  5    7    8  11.85    187     14.8  73"},
        {catalogs::sgpRows, "  6  10.5  2   229"},
        {catalogs::squarePipeRows, " 40  2    82"},
        {catalogs::rectPipeRows, " 40  20  1.6  82"},
        {catalogs::flatBarRows, "100  73  58  46  46  46  49  49  54  54"},
        {catalogs::flatBarLRows, " 44   74  68  68  68  71  71   0   0   0   0   0   0   0   0   0   0"},
        // Quoted with kmin 0.68, which is no radius of gyration of a 20 x 3
        // angle (iv .38, ix .59, iu .74): the row carries its own kmin.
        {catalogs::angleRows, " 20  3  4    2    1.127 0.6     0.39    0.16 0.38  95"},
    };
    // clang-format on
    for (const auto& q : quoted)
        EXPECT_NE(std::find(q.rows.begin(), q.rows.end(), q.row), q.rows.end()) << '"' << q.row << '"';
}

void expectRow(const CatalogTable& t, int r, std::initializer_list<std::pair<int, float>> cells) {
    // A failed findRow gives 0, and without this check the header row would be compared instead.
    // The assertion leaves only this helper; the calling test goes on with its next row.
    ASSERT_GT(r, 0);
    for (const auto& [c, v] : cells) EXPECT_FLOAT_EQ(t(r, c), v) << t.name() << " row " << r << " column " << c;
}

TEST_F(SteelCatalog, QuotedRowsReadThroughTheLoader) {
    using namespace catalogs;
    // Source fields and table columns are ordered differently. The row " 20  3  4    2    1.127
    // 0.6     0.39    0.16 0.38  95" gives its leg to columns 1 and 2, its thickness to 3 and 4,
    // the radii 4 and 2 to columns 13 and 14, 0.6 to 5, 0.38 to 6 and the closing 95 to 10. The
    // area 1.127 is needed only for derived columns.
    expectRow(
        Angle_, 1,
        {{1, 20}, {2, 20}, {3, 3}, {4, 3}, {5, .6f}, {6, .38f}, {8, .39f}, {10, 95}, {11, .16f}, {13, 4}, {14, 2}});
    expectRow(Angle_, findRow(Angle_, {75, 75, 9}),
              {{5, 2.17f}, {6, 1.45f}, {8, 64.4f}, {10, 40}, {11, 26.7f}, {13, 8.5f}, {14, 6}});
    expectRow(Chan_, findRow(Chan_, {150, 75, 9, 12.5f}),
              {{5, 2.31f}, {8, 1050}, {10, 48}, {11, 147}, {13, 15}, {14, 7.5f}, {15, 9}, {16, 130}});
    expectRow(Hsteel_, 1, {{1, 100}, {2, 50}, {3, 5}, {4, 7}, {8, 187}, {10, 73}, {11, 14.8f}, {13, 8}});
    // The source row "  6  10.5  2   229" has no inner diameter; column 4 is derived as 10.5 - 2 *
    // 2 = 6.5.
    expectRow(Sgp_, 1, {{1, 6}, {2, 10.5f}, {3, 2}, {4, 6.5f}, {10, 229}});
    expectRow(PipeS_, 1, {{1, 40}, {2, 40}, {3, 2}, {5, 4}, {10, 82}, {13, 4}});
    expectRow(PipeC_, 1, {{1, 40}, {2, 20}, {3, 1.6f}, {10, 82}, {13, 3.2f}});
    // One source row holds a width followed by its prices by thickness, and becomes one table row
    // per stocked thickness. Width 100 has nine of them, found in consecutive rows.
    const int r = findRow(Fbar_, {100});
    const float prices[] = {73, 58, 46, 46, 46, 49, 49, 54, 54};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Fbar_(r + i, 10), prices[i]);
}

// The worked examples of the derived columns.
TEST_F(SteelCatalog, DerivedColumnsReproduceTheWorkedExamples) {
    using namespace catalogs;
    // Moduli are taken from second moments that are already rounded. Here 25 * 250^3 / 12 is
    // 3255.2 cm^4, stored as 3260, and 3260 / 12.5 gives 261, where the unrounded value would give
    // 260. The same happens in column 12: 32.6 / 1.25 gives 26.1 instead of 26.0.
    expectRow(Fbar_, findRow(Fbar_, {250, 25}),
              {{8, 3260}, {11, 32.6f}, {7, 49.1f}, {6, .722f}, {9, 261}, {12, 26.1f}, {10, 52}});
    expectRow(FbarL_, 1, {{1, 44}, {2, 4.5f}, {8, 3.19f}, {12, .148f}, {10, 74}});
    expectRow(Angle_, 1, {{7, .885f}, {9, .279f}, {12, .222f}});
    expectRow(Angle_, findRow(Angle_, {150, 150, 12}), {{7, 27.3f}, {9, 68.1f}, {12, 56.3f}});
    expectRow(Chan_, 1, {{1, 75}, {2, 40}, {3, 5}, {4, 7}, {7, 6.92f}, {6, 1.18f}, {9, 20.1f}, {12, 4.49f}});
    expectRow(Mizo_, findRow(Mizo_, {100, 50, 3.2f}),
              {{5, 1.4f}, {6, 1.57f}, {7, 4.76f}, {8, 93.6f}, {9, 18.7f}, {11, 14.9f}, {12, 4.15f}, {13, 6.4f}});
    expectRow(Hsteel_, 1, {{7, 9.3f}, {6, 1.12f}, {9, 37.4f}, {12, 5.92f}});
    expectRow(Maru_, findRow(Maru_, {50}),
              {{13, 19.6f}, {7, 15.4f}, {8, 30.7f}, {9, 12.3f}, {6, 1.25f}, {11, 30.7f}, {12, 12.3f}, {10, 116}});
    // Column 1 of these pipes is the nominal size, so 50 selects the pipe of outer diameter 60.5.
    // The properties follow from columns 2 and 3, as in 27.3 / 3.025 = 9.02 for the modulus.
    expectRow(
        Sgp_, findRow(Sgp_, {50}),
        {{2, 60.5f}, {3, 3.8f}, {4, 52.9f}, {7, 5.31f}, {8, 27.3f}, {9, 9.02f}, {6, 2.01f}, {11, 27.3f}, {12, 9.02f}});
    // In this row columns 4 and 5 repeat the values of 11 and 12, so column 4 of PipeC_ is no
    // dimension.
    expectRow(PipeC_, findRow(PipeC_, {100, 50, 3.2f}),
              {{7, 7.01f}, {8, 112}, {9, 22.4f}, {11, 38}, {12, 15.2f}, {4, 38}, {5, 15.2f}, {6, 2.06f}});
    expectRow(PipeS_, 1, {{7, 2.31f}, {8, 6.94f}, {9, 3.47f}, {6, 1.54f}, {11, 6.94f}, {12, 3.47f}});
}

TEST_F(SteelCatalog, FlatBarListsRunByWidthThenThickness) {
    using namespace catalogs;
    expectRow(Fbar_, 1, {{1, 13}, {2, 3}, {3, 3}, {4, 3}, {10, 80}});
    expectRow(Fbar_, 117, {{1, 250}, {2, 25}, {10, 52}});
    const int first90 = findRow(Fbar_, {90});
    EXPECT_EQ(Fbar_(first90, 2), 4.5f);  // no 3 mm bar of width 90
    expectRow(FbarL_, 118, {{1, 500}, {2, 80}, {10, 185}});
    EXPECT_EQ(findRow(FbarL_, {65, 4.5f}), 0);
}

TEST_F(SteelCatalog, RoundBarsComeFromTheirDiameterSequence) {
    const float diameters[] = {10, 12, 15,  17,  20,  25,  30,  35,  40,  45,  50,  60,  70,
                               80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
    const float prices[] = {118, 115, 112, 111, 111, 111, 111, 111, 114, 114, 116, 116, 118,
                            120, 125, 132, 132, 132, 132, 132, 132, 132, 132, 132, 132, 132};
    // The arrays count from 0 and the data rows from 1, hence i + 1.
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(catalogs::Maru_(i + 1, 1), diameters[i]);
        EXPECT_EQ(catalogs::Maru_(i + 1, 10), prices[i]) << diameters[i];
    }
}

TEST_F(SteelCatalog, Designations) {
    using namespace catalogs;
    // For a flat bar, column 0 is the padded size, column 1 the label with the compact size and
    // column 2 the label with the padded size; the thickness comes first, although the table
    // stores the width in column 1. Sgp_, Sch80_ and Sch160_ have two more columns and give the
    // size in both notations, 15(A) being 1/2(B). PipeC_ pads the first dimension to three
    // characters even in column 1, so two blanks precede 40 and one precedes 500.
    const struct {
        const DesignationTable* texts;
        int row;
        int column;
        const char* text;
        // clang-format off
    } cases[] = {
        {&Fbar_Txt, findRow(Fbar_, {50, 6}), 0, " 6    50"},
        {&Fbar_Txt, findRow(Fbar_, {50, 6}), 1, "ﾌﾗｯﾄ ﾊﾞ-  6x50"},
        {&Fbar_Txt, findRow(Fbar_, {50, 6}), 2, "ﾌﾗｯﾄ ﾊﾞ-   6    50"},
        {&Fbar_Txt, findRow(Fbar_, {100, 4.5f}), 0, " 4.5 100"},
        {&Fbar_Txt, findRow(Fbar_, {13, 3}), 0, " 3    13"},
        {&Fbar_Txt, findRow(Fbar_, {250, 25}), 0, "25   250"},
        {&FbarL_Txt, 1, 1, "ﾌﾗｯﾄ ﾊﾞ- 4.5x44"},
        {&Angle_Txt, 1, 0, " 20  3"},
        {&Angle_Txt, 1, 1, "ｱﾝｸﾞﾙ     20x3"},
        {&Angle_Txt, 1, 2, "ｱﾝｸﾞﾙ      20  3"},
        {&Angle_Txt, 1, 3, "20x3"},
        {&Angle_Txt, 21, 0, "150 12"},
        {&Chan_Txt, 1, 0, " 75  40  5"},
        {&Chan_Txt, 4, 1, "ﾁｬﾝﾈﾙ     150x75x6.5"},
        {&Chan_Txt, 14, 0, "380 100 10.5"},
        {&Mizo_Txt, 1, 0, " 40  20  2.3"},
        {&Mizo_Txt, 1, 1, "軽溝形鋼  40x20x2.3"},
        {&Hsteel_Txt, 1, 0, "100  50  5    7"},
        {&Hsteel_Txt, 1, 1, "H形鋼     100x50x5x7"},
        {&Hsteel_Txt, findRow(Hsteel_, {150, 75, 3.2f}), 0, "150  75  3.2  4.5"},
        {&Hsteel_Txt, findRow(Hsteel_, {300, 300}), 0, "300 300 10   15"},
        {&Maru_Txt, 1, 0, " 10"},
        {&Maru_Txt, 1, 1, "丸棒       10"},
        {&Maru_Txt, 26, 2, "丸棒       200"},
        {&Sgp_Txt, findRow(Sgp_, {15}), 0, "  15(A)  t 2.8"},
        {&Sgp_Txt, findRow(Sgp_, {15}), 1, "SGP       15(A)  t 2.8"},
        {&Sgp_Txt, findRow(Sgp_, {15}), 2, "SGP        1/2"},
        {&Sgp_Txt, findRow(Sgp_, {15}), 3, "   1/2(B)  15(A)"},
        {&Sgp_Txt, findRow(Sgp_, {15}), 4, "15(A)"},
        {&Sgp_Txt, findRow(Sgp_, {15}), 5, "1/2(B)"},
        {&Sgp_Txt, findRow(Sgp_, {32}), 5, "1 1/4(B)"},
        {&Sch160_Txt, findRow(Sch160_, {350}), 0, " 350(A)  t 35.7"},
        {&Sch80_Txt, findRow(Sch80_, {100}), 3, " 4    (B)  100(A)"},
        {&PipeS_Txt, 1, 0, " 40  2"},
        {&PipeS_Txt, 1, 1, "角  ﾊﾟｲﾌﾟ 40x2"},
        {&PipeC_Txt, 1, 0, " 40  20  1.6"},
        {&PipeC_Txt, 1, 1, "矩形ﾊﾟｲﾌﾟ  40x20x1.6"},
        {&PipeC_Txt, 35, 1, "矩形ﾊﾟｲﾌﾟ 500x300x9.5"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A size that is not found would read the label in row 0, so the test ends here instead.
        ASSERT_GT(c.row, 0) << c.text;
        EXPECT_EQ((*c.texts)(c.row, c.column), c.text) << c.texts->name() << "(" << c.row << ", " << c.column << ")";
    }
}

TEST_F(SteelCatalog, FixedWidthDesignationsLineUp) {
    using namespace catalogs;
    // Only families whose padded sizes share one length are listed. Channels are not among them: "
    // 75  40  5" is shorter than "380 100 10.5".
    for (const DesignationTable* t : {&Fbar_Txt, &FbarL_Txt, &Angle_Txt, &Maru_Txt}) {
        const std::size_t width = (*t)(1, 0).size();
        // The first empty text ends the loop, so each listed table needs a spare row after its
        // last designation. In a full one the index would run past the capacity and end the
        // program.
        for (int r = 2; !(*t)(r, 0).empty(); ++r) EXPECT_EQ((*t)(r, 0).size(), width) << t->name() << " " << r;
    }
}

TEST_F(SteelCatalog, LoadingAgainRefillsTheSameValues) {
    using namespace catalogs;
    auto snapshot = [] {
        std::vector<float> values;
        std::vector<std::string> texts;
        for (const FamilyCase& f : families) {
            // Reads up to the capacity and not just to the row count, so that stale rows left
            // behind the last valid one show up as a difference.
            for (int r = 0; r <= f.capacity; ++r)
                for (int c = 0; c <= 16; ++c) values.push_back((*f.table)(r, c));
            for (int r = 0; r <= f.textCapacity; ++r)
                for (int c = 0; c <= f.lastTextColumn; ++c) texts.push_back((*f.texts)(r, c));
        }
        return std::make_pair(values, texts);
    };
    const auto before = snapshot();
    // A reader that filters a table in place (keeping the angles of H >= 40).
    int kept = 0;
    for (int r = 1; r <= count(Angle_); ++r) {
        if (Angle_(r, 1) < 40) continue;
        ++kept;
        // The target row never lies beyond the row being read, so packing in place does not
        // overwrite a row that is still to be visited.
        for (int c = 0; c <= 16; ++c) Angle_(kept, c) = Angle_(r, c);
    }
    // Lowered only after the loop, whose condition calls count again on each pass. The load must
    // then restore this count as well as the moved rows.
    Angle_(0, 0) = static_cast<float>(kept);
    Katakou_Data();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SteelCatalog, LoadingOneFamilyFillsItAsLoadingAll) {
    using namespace catalogs;
    auto snapshot = [](const FamilyCase& f) {
        std::vector<float> values;
        std::vector<std::string> texts;
        for (int r = 0; r <= f.capacity; ++r)
            for (int c = 0; c <= 16; ++c) values.push_back((*f.table)(r, c));
        for (int r = 0; r <= f.textCapacity; ++r)
            for (int c = 0; c <= f.lastTextColumn; ++c) texts.push_back((*f.texts)(r, c));
        return std::make_pair(values, texts);
    };
    for (const FamilyCase& f : families) {
        // Taken while the full load from SetUp is in place. Both tables are then emptied, so that
        // equality cannot come from old contents, and a load that is given only the numeric table
        // has to bring back the texts too.
        const auto all = snapshot(f);
        // The cases point at the loader's own (writable) tables.
        const_cast<CatalogTable*>(f.table)->clear();
        const_cast<DesignationTable*>(f.texts)->clear();
        Katakou_Data(*f.table);
        EXPECT_EQ(snapshot(f), all) << f.table->name();
    }
}

// ---------------------------------------------------------------------------
// Every row's properties against its own dimensions, computed in closed form.

// Half a unit in the last place of x rounded to `digits` significant digits
// but to at most `maxDecimals` decimals.
double halfUnit(double x, int digits = 3, int maxDecimals = 9) {
    // The place value of the last kept digit: 187 to three digits has unit 1, so half is 0.5, and
    // 26.7 has unit 0.1, so half is 0.05. The limit on decimals takes over for small values: 0.39
    // would have unit 0.001, but with two decimals it has 0.01, so half is 0.005. Zero has no
    // logarithm, so x must not be 0.
    const double sig = std::pow(10.0, std::floor(std::log10(std::fabs(x))) + 1 - digits);
    return std::max(sig, std::pow(10.0, -maxDecimals)) / 2;
}

// The relative rounding a stored input carries.
double rel(double x, int digits = 3, int maxDecimals = 9) { return halfUnit(x, digits, maxDecimals) / std::fabs(x); }

// A stored value against its exact value: within its own rounding (3
// significant digits, or `maxDecimals`) and what the rounded inputs it was
// computed from carry (`inputs`, relative).
void expectValue(double stored, double exact, const std::string& what, double inputs = 0, int maxDecimals = 9) {
    // The last term leaves room for storage as float. For the 250 x 25 flat bar the exact modulus
    // is 260.4 and the stored one 261, which is more than the half unit 0.5 apart. The rounding of
    // 3255.2 to 3260 adds 5 / 3260 of 260.4, about 0.4, and brings the tolerance to 0.9.
    const double tol = halfUnit(stored, 3, maxDecimals) + std::fabs(exact) * (inputs + 1e-6);
    EXPECT_NEAR(stored, exact, tol) << what;
}

std::string rowName(const CatalogTable& t, int r) {
    std::string s = t.name() + " row " + std::to_string(r) + " (";
    // Stops at the first zero among columns 1 to 4. The result is meant for failure messages only,
    // as the fourth column is not a dimension in every family.
    for (int c = 1; c <= 4 && t(r, c) != 0; ++c) s += (c > 1 ? "x" : "") + fw::NumText(t(r, c));
    return s + ")";
}

TEST_F(SteelCatalog, AnglePropertiesFollowFromTheirDimensions) {
    const CatalogTable& t = catalogs::Angle_;
    for (int r = 1; r <= count(t); ++r) {
        const std::string name = rowName(t, r);
        const double H = t(r, 1), T = t(r, 3), r2 = t(r, 14);
        const closed_form::Section s = closed_form::angle(H, T, t(r, 13), r2);
        // The closed form works in mm, the catalog in cm: areas are divided by 100, lengths by 10
        // and second moments by 10^4.
        const double A = s.A / 100, C = s.xc / 10, Ix = s.Ixx / 1e4, Iv = s.Imin() / 1e4;
        const double arm = H / 10 - C;  // centroid to the tips of the legs, cm
        expectValue(t(r, 5), C, name + " C", 0, 2);
        expectValue(t(r, 6), std::sqrt(Iv / A), name + " kmin", 0, 2);
        // The area counts with four digits because the source quotes it that way: 0.785 * 1.127 =
        // 0.885 for the 20 x 3 angle.
        expectValue(t(r, 7), 0.785 * A, name + " Ww", rel(A, 4));
        expectValue(t(r, 8), Ix, name + " Ix", 0, 2);
        // Both inputs were rounded before the division: Ix to two decimals, and C to 0.01 cm,
        // which shifts the arm by up to 0.005. In the first row 0.39 / (2 - 0.6) gives 0.279.
        expectValue(t(r, 9), Ix / arm, name + " Zx", rel(t(r, 8), 3, 2) + 0.005 / arm);
        // The 75 x 9 angle keeps its quoted Iv, 26.7 (26.63 computed).
        const bool quoted = H == 75 && T == 9;
        // The extra 0.0028 of 26.63 is 0.075, just enough for the 0.07 by which the quoted value
        // differs.
        expectValue(t(r, 11), Iv, name + " Imin", quoted ? 0.0028 : 0, 2);
        // Zmin: the catalog measures to the toe's rounding a little beyond
        // its farthest point, so it stays at or up to 3 % below the exact.
        const double farthest = ((H + T) / std::sqrt(2.0) - r2 * (std::sqrt(2.0) - 1)) / 10 - std::sqrt(2.0) * C;
        // Distances run along the 45 degree line through the heel, where a point (x, y) lies at (x
        // + y) / sqrt(2) and the centroid at sqrt(2) * C. Rounding the toe with r2 shortens its
        // reach by r2 * (sqrt(2) - 1). For 20 x 3 with r2 = 2 that is 16.26 - 0.83 = 15.43 mm from
        // the heel.
        const double Zmin = Iv / farthest;
        const double inputs = rel(t(r, 11), 3, 2) + 0.01 / farthest + 0.0028;
        EXPECT_LE(t(r, 12), Zmin * (1 + inputs) + halfUnit(t(r, 12))) << name << " Zmin";
        EXPECT_GE(t(r, 12), Zmin * (1 - 0.03 - inputs) - halfUnit(t(r, 12))) << name << " Zmin";
    }
}

TEST_F(SteelCatalog, ChannelPropertiesFollowFromTheirDimensions) {
    const CatalogTable& t = catalogs::Chan_;
    for (int r = 1; r <= count(t); ++r) {
        const std::string name = rowName(t, r);
        const double H = t(r, 1), B = t(r, 2), t1 = t(r, 3), t2 = t(r, 4);
        const closed_form::Section s = closed_form::channel(H, B, t1, t2, t(r, 13), t(r, 14));
        const double A = s.A / 100, Cy = s.xc / 10, Ix = s.Ixx / 1e4, Iy = s.Iyy / 1e4;
        const double relA = rel(A, 4), relIx = rel(t(r, 8)), relIy = rel(t(r, 11));
        expectValue(t(r, 5), Cy, name + " Cy", 0, 2);
        // A square root halves relative errors, so the rounding of the area and of Iy each count
        // half.
        expectValue(t(r, 6), std::sqrt(Iy / A), name + " kmin", (relA + relIy) / 2);
        expectValue(t(r, 7), 0.785 * A, name + " Ww", relA);
        expectValue(t(r, 8), Ix, name + " Ix");
        expectValue(t(r, 9), Ix / (H / 20), name + " Zx", relIx);
        expectValue(t(r, 11), Iy, name + " Iy");
        // The modulus refers to the flange toes, the fibres farther from the centroid. Cy is
        // stored to 0.01 cm, so their distance may be off by 0.005.
        expectValue(t(r, 12), Iy / (B / 10 - Cy), name + " Zy", relIy + 0.005 / (B / 10 - Cy));
        // The closing plate: the thinnest stock plate not thinner than the
        // web, 16 on the 380 mm channels; the clear depth between the
        // flanges at the plate's mid-plane, to 0.1 mm, within the catalog's
        // range of 63.5 to 354.4.
        const float plates[] = {6, 9, 12, 16};
        // Channels of 380 mm bypass the search, which would give 12 for a web of 10.5. For the
        // others the result is dereferenced directly, so a web may not be thicker than 16.
        const float tp =
            H >= 380 ? 16 : *std::find_if(std::begin(plates), std::end(plates), [&](float p) { return p >= t1; });
        EXPECT_EQ(t(r, 15), tp) << name;
        // For 75 x 40 x 5 x 7 the plate is 6 and its mid-plane lies at x = 37. The flange there is
        // 7 - 0.0875 * (37 - 22.5) = 5.73 thick, so the depth is 75 - 11.46 = 63.54, stored as
        // 63.5.
        const double depth = H - 2 * closed_form::channelFlangeThickness(B, t1, t2, B - tp / 2);
        EXPECT_FLOAT_EQ(t(r, 16), static_cast<float>(std::round(depth * 10) / 10)) << name;
        EXPECT_GE(t(r, 16), 63.5f) << name;
        EXPECT_LE(t(r, 16), 354.4f) << name;
    }
    EXPECT_FLOAT_EQ(t(1, 16), 63.5f);
    EXPECT_FLOAT_EQ(t(findRow(t, {380, 100, 10.5f}), 16), 354.4f);
}

TEST_F(SteelCatalog, HSectionPropertiesFollowFromTheirDimensions) {
    const CatalogTable& t = catalogs::Hsteel_;
    for (int r = 1; r <= count(t); ++r) {
        const std::string name = rowName(t, r);
        const double H = t(r, 1), B = t(r, 2);
        const closed_form::Section s = closed_form::hSection(H, B, t(r, 3), t(r, 4), t(r, 13));
        const double A = s.A / 100, Ix = s.Ixx / 1e4, Iy = s.Iyy / 1e4;
        const double relA = rel(A, 4), relIx = rel(t(r, 8)), relIy = rel(t(r, 11));
        expectValue(t(r, 6), std::sqrt(Iy / A), name + " kmin", (relA + relIy) / 2);
        expectValue(t(r, 7), 0.785 * A, name + " Ww", relA);
        expectValue(t(r, 8), Ix, name + " Ix");
        expectValue(t(r, 9), Ix / (H / 20), name + " Zx", relIx);
        expectValue(t(r, 11), Iy, name + " Iy");
        expectValue(t(r, 12), Iy / (B / 20), name + " Zy", relIy);
        // Rolled sections have their fillet, the welded light ones none.
        EXPECT_EQ(t(r, 13) == 0, t(r, 4) <= 6 && t(r, 3) <= 4.5f) << name;
    }
}

// Families the loader computes itself: rectangles, circles and annuli,
// and cold-formed shapes with bends of outer radius 2T and inner T.
TEST_F(SteelCatalog, ComputedFamiliesFollowFromTheirDimensions) {
    using namespace catalogs;
    for (const CatalogTable* t : {&Fbar_, &FbarL_}) {
        for (int r = 1; r <= count(*t); ++r) {
            const std::string name = rowName(*t, r);
            const double H = (*t)(r, 1), T = (*t)(r, 2), A = H * T / 100;
            const double Ix = T * H * H * H / 12 / 1e4, Iy = H * T * T * T / 12 / 1e4;
            // The area counts with three digits here, not four as for the rolled shapes, because
            // flat bar sources quote no area and the loader works it out.
            const double relA = rel(A), relIx = rel((*t)(r, 8)), relIy = rel((*t)(r, 11));
            expectValue((*t)(r, 6), std::sqrt(Iy / A), name + " kmin", (relA + relIy) / 2);
            expectValue((*t)(r, 7), 0.785 * A, name + " Ww", relA);
            expectValue((*t)(r, 8), Ix, name + " Ix");
            expectValue((*t)(r, 9), Ix / (H / 20), name + " Zx", relIx);
            expectValue((*t)(r, 11), Iy, name + " Iy");
            expectValue((*t)(r, 12), Iy / (T / 20), name + " Zy", relIy);
        }
    }
    for (int r = 1; r <= count(Maru_); ++r) {
        const std::string name = rowName(Maru_, r);
        const double D = Maru_(r, 1), A = std::numbers::pi * D * D / 400,
                     I = std::numbers::pi * std::pow(D, 4) / 64 / 1e4;
        // A solid circle has the radius of gyration D / 4, which is D / 40 in cm: 1.25 for a bar
        // of 50 mm.
        expectValue(Maru_(r, 6), D / 40, name + " kmin", 0, 2);
        expectValue(Maru_(r, 7), 0.785 * A, name + " Ww", rel(Maru_(r, 13)));
        expectValue(Maru_(r, 8), I, name + " Ix");
        expectValue(Maru_(r, 9), I / (D / 20), name + " Zx", rel(Maru_(r, 8)));
        expectValue(Maru_(r, 13), A, name + " Aa");
    }
    for (const CatalogTable* t : {&Sgp_, &Sch80_, &Sch160_}) {
        for (int r = 1; r <= count(*t); ++r) {
            const std::string name = rowName(*t, r);
            // Starts from the outer diameter in column 2, since the nominal size in column 1 is no
            // measure of the section.
            const double Do = (*t)(r, 2), Di = Do - 2 * (*t)(r, 3);
            const double A = std::numbers::pi * (Do * Do - Di * Di) / 400;
            const double I = std::numbers::pi * (std::pow(Do, 4) - std::pow(Di, 4)) / 64 / 1e4;
            const double relA = rel(A), relI = rel((*t)(r, 8));
            expectValue((*t)(r, 4), Di, name + " Di", 0, 1);
            expectValue((*t)(r, 6), std::sqrt(I / A), name + " kmin", (relA + relI) / 2);
            expectValue((*t)(r, 7), 0.785 * A, name + " Ww", relA);
            expectValue((*t)(r, 8), I, name + " Ix");
            expectValue((*t)(r, 9), I / (Do / 20), name + " Zx", relI);
        }
    }
    for (int r = 1; r <= count(Mizo_); ++r) {
        const std::string name = rowName(Mizo_, r);
        const double H = Mizo_(r, 1), B = Mizo_(r, 2);
        const closed_form::Section s = closed_form::lightChannel(H, B, Mizo_(r, 3));
        const double A = s.A / 100, Cy = s.xc / 10, Ix = s.Ixx / 1e4, Iy = s.Iyy / 1e4;
        // No input rounding is allowed for from here on, as these values come from unrounded
        // intermediates. The 100 x 50 x 3.2 channel shows it: the stored 14.9 / (5 - 1.4) would
        // give 4.14, but column 12 holds 4.15.
        expectValue(Mizo_(r, 5), Cy, name + " Cy");
        expectValue(Mizo_(r, 6), std::sqrt(Iy / A), name + " kmin");
        expectValue(Mizo_(r, 7), 0.785 * A, name + " Ww");
        expectValue(Mizo_(r, 8), Ix, name + " Ix");
        expectValue(Mizo_(r, 9), Ix / (H / 20), name + " Zx");
        expectValue(Mizo_(r, 11), Iy, name + " Iy");
        expectValue(Mizo_(r, 12), Iy / (B / 10 - Cy), name + " Zy");
    }
    for (const CatalogTable* t : {&PipeS_, &PipeC_}) {
        for (int r = 1; r <= count(*t); ++r) {
            const std::string name = rowName(*t, r);
            const double H = (*t)(r, 1), B = (*t)(r, 2);
            const closed_form::Section s = closed_form::box(H, B, (*t)(r, 3));
            const double A = s.A / 100, Ix = s.Ixx / 1e4, Iy = s.Iyy / 1e4;
            const double relIx = rel((*t)(r, 8)), relIy = rel((*t)(r, 11));
            // The weaker axis governs, whichever side is longer. Only the rounding of the second
            // moment enters, halved by the root; the area is taken as exact.
            expectValue((*t)(r, 6), std::sqrt(std::min(Ix, Iy) / A), name + " kmin", std::max(relIx, relIy) / 2);
            expectValue((*t)(r, 7), 0.785 * A, name + " Ww");
            expectValue((*t)(r, 8), Ix, name + " Ix");
            expectValue((*t)(r, 9), Ix / (H / 20), name + " Zx", relIx);
            expectValue((*t)(r, 11), Iy, name + " Iy");
            expectValue((*t)(r, 12), Iy / (B / 20), name + " Zy", relIy);
        }
    }
}

// Trends: of two sizes of a family, the one that is at least as large in
// every dimension and larger in one is heavier and stiffer.
TEST_F(SteelCatalog, PropertiesRiseWithSizeWithinAFamily) {
    using namespace catalogs;
    // The columns that must grow together. The round pipes use outer diameter and wall thickness,
    // not their nominal size.
    const struct {
        const CatalogTable* table;
        std::vector<int> dims;
        // clang-format off
    } trends[] = {
        {&Fbar_, {1, 2}},     {&FbarL_, {1, 2}},     {&Angle_, {1, 3}},  {&Chan_, {1, 2, 3, 4}},
        {&Mizo_, {1, 2, 3}},  {&Hsteel_, {1, 2, 3, 4}}, {&Maru_, {1}},   {&Sgp_, {2, 3}},
        {&Sch80_, {2, 3}},    {&Sch160_, {2, 3}},    {&PipeS_, {1, 3}},  {&PipeC_, {1, 2, 3}},
    };
    // clang-format on
    for (const auto& tr : trends) {
        const CatalogTable& t = *tr.table;
        for (int a = 1; a <= count(t); ++a) {
            for (int b = 1; b <= count(t); ++b) {
                bool atLeast = true, larger = false;
                for (int c : tr.dims) atLeast = atLeast && t(b, c) >= t(a, c), larger = larger || t(b, c) > t(a, c);
                // Skips pairs without a clear order, such as flat bars 50 x 6 and 100 x 4.5, where
                // one is wider and the other thicker. It also skips a row paired with itself, for
                // which larger stays false.
                if (!atLeast || !larger) continue;
                const std::string what = rowName(t, a) + " < " + rowName(t, b);
                EXPECT_LT(t(a, 7), t(b, 7)) << what << " Ww";
                // From here on equality is accepted, since two close sizes may round to the same
                // stored value; the weight has to rise strictly.
                EXPECT_LE(t(a, 8), t(b, 8)) << what << " Ix";
                EXPECT_LE(t(a, 9), t(b, 9)) << what << " Zx";
                EXPECT_LE(t(a, 11), t(b, 11)) << what << " Iy";
                EXPECT_LE(t(a, 12), t(b, 12)) << what << " Zy";
            }
        }
    }
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(SteelCatalogReset, RegistryEmptiesTheCatalog) {
    // Without this load the checks would hold on tables that were empty all along. Fbar_ and
    // PipeC_ are the first and the last table in the list that the reset walks through.
    catalogs::Katakou_Data();
    resets::runAll();
    EXPECT_EQ(catalogs::itemCount(catalogs::Fbar_), 0);
    EXPECT_EQ(catalogs::Fbar_Txt(0, 0), "");
    EXPECT_EQ(catalogs::itemCount(catalogs::PipeC_), 0);
}
