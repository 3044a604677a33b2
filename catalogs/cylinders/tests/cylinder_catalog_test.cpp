/*
 * Checks the cylinder catalog against figures written out by hand for six cylinder types. The
 * expected rows are tied to the shared tables Cyl_1_ to Cyl_6_ through a list of cases, and the
 * broad tests walk that list while the narrower ones pick single cells. The tables are global
 * state that is emptied before every test, so a test that reads them calls d_Cyl first. In a
 * table, items and columns count from 1; row 0 holds the item count and, in one load mode, the
 * column count. The row texts and the type names are compared directly and need no load.
 */
#include "cylinders/cylinder_catalog.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "cylinders/cylinder_rows.h"
#include "resets/registry.h"

namespace {

using catalogs::CatalogTable;
using namespace cylinders;

// Type 1: columns 1 to 21 of each row.
// clang-format off
constexpr float kType1[][kColumns] = {
    {40, 0.25f, 20, 86, 6, 0, 3, 12, 31.8f, 0, 0, 12, 110, 0, 0, 0, 0, 50, 50, 22, 92},
    {50, 0.25f, 20, 102, 8, 24, 3, 12, 38.1f, 0, 0, 16, 125, 0, 0, 0, 0, 55, 65, 28, 110},
    {63, 0.25f, 20, 106, 9.5f, 11, 4, 14, 45, 0, 0, 19, 145, 0, 0, 0, 0, 65, 75, 36, 115.5f},
    {80, 0.25f, 20, 104, 12.5f, 7, 4, 14, 54, 0, 0, 25, 180, 0, 0, 0, 0, 82, 95, 45, 116.5f},
    {100, 0.25f, 20, 117, 14, 11, 5, 14, 65, 0, 0, 28, 208, 0, 0, 0, 0, 102, 116, 56, 131},
    {125, 0.25f, 20, 140, 16, 14, 5, 14, 82.6f, 0, 0, 32, 240, 0, 0, 0, 0, 127, 145, 70, 156},
    {140, 0.25f, 20, 246, 20, 14, 6, 18, 89.1f, 0, 0, 40, 266, 0, 0, 0, 0, 144, 165, 80, 266},
    {160, 0.25f, 20, 269, 22.5f, 17, 6, 18, 101.6f, 0, 0, 45, 305, 0, 0, 0, 0, 166, 190, 90, 291.5f},
    {180, 0.25f, 20, 298, 25, 20, 6, 18, 114.3f, 0, 0, 50, 330, 0, 0, 0, 0, 186, 216.3f, 100, 323},
    {200, 0.25f, 20, 326, 25, 23, 7, 24, 139.8f, 0, 0, 50, 340, 0, 0, 0, 0, 206, 242, 110, 351},
};
// clang-format on
// Type 2: columns 1 to 21 of each row.
// clang-format off
constexpr float kType2[][kColumns] = {
    {40, 0.25f, 20, 86, 6, 0, 3, 12, 31.8f, 0, 0, 0, 0, 0, 0, 0, 0, 42, 50, 22, 101},
    {50, 0.25f, 20, 102, 8, 24, 3, 12, 38.1f, 0, 0, 0, 0, 0, 0, 0, 0, 55, 65, 28, 117},
    {63, 0.25f, 20, 106, 9.5f, 11, 4, 14, 45, 0, 0, 0, 0, 0, 0, 0, 0, 65, 75, 36, 124},
    {80, 0.25f, 20, 104, 12.5f, 7, 4, 14, 54, 0, 0, 0, 0, 0, 0, 0, 0, 82, 95, 45, 122},
    {100, 0.25f, 20, 117, 14, 11, 5, 14, 65, 0, 0, 0, 0, 0, 0, 0, 0, 102, 116, 56, 136},
    {125, 0.25f, 20, 140, 16, 14, 5, 14, 82.6f, 0, 0, 0, 0, 0, 0, 0, 0, 127, 145, 70, 159},
    {140, 0.25f, 20, 246, 20, 14, 6, 18, 89.1f, 0, 0, 0, 0, 0, 0, 0, 0, 144, 165, 80, 270},
    {160, 0.25f, 20, 269, 22.5f, 17, 6, 18, 101.6f, 0, 0, 0, 0, 0, 0, 0, 0, 166, 190, 90, 293},
    {180, 0.25f, 20, 298, 25, 20, 6, 18, 114.3f, 0, 0, 0, 0, 0, 0, 0, 0, 186, 216.3f, 100, 322},
    {200, 0.25f, 20, 326, 25, 23, 7, 24, 139.8f, 0, 0, 0, 0, 0, 0, 0, 0, 206, 242, 110, 357},
};
// clang-format on
// Type 3: columns 1 to 21 of each row.
// clang-format off
constexpr float kType3[][kColumns] = {
    {40, 0.25f, 20, 88, 6, 9, 2, 15, 48.6f, 0, 0, 12, 120, 0, 0, 0, 0, 54, 60.5f, 40, 94},
    {50, 0.25f, 20, 102, 8, 9, 2, 15, 60.5f, 0, 0, 16, 145, 0, 0, 0, 0, 68, 76, 50, 110},
    {63, 0.25f, 20, 126, 9.5f, 12, 3, 18, 76.3f, 0, 0, 19, 160, 0, 0, 0, 0, 87, 95, 63, 135.5f},
    {80, 0.25f, 20, 149.5f, 12.5f, 12, 3, 18, 89.1f, 0, 0, 25, 204, 0, 0, 0, 0, 98, 110, 80, 162},
    {100, 0.25f, 20, 184, 14, 16, 4, 21, 114.3f, 0, 0, 28, 242, 0, 0, 0, 0, 123, 139.8f, 100, 198},
    {125, 0.25f, 20, 221, 16, 19, 4, 21, 139.8f, 0, 0, 32, 293, 0, 0, 0, 0, 157, 177.8f, 125, 237},
    {150, 0.25f, 20, 295, 20, 40, 5, 25, 165.2f, 0, 0, 40, 321, 0, 0, 0, 0, 216.3f, 216.3f, 150, 315},
    {180, 0.25f, 20, 343, 25, 45, 6, 25, 216.3f, 0, 0, 50, 361, 0, 0, 0, 0, 244.5f, 244.5f, 180, 368},
    {200, 0.25f, 20, 381, 25, 50, 6, 25, 216.3f, 0, 0, 50, 387, 0, 0, 0, 0, 273.1f, 273.1f, 200, 406},
    {224, 0.25f, 20, 419, 30, 55, 7, 25, 267.5f, 0, 0, 60, 440, 0, 0, 0, 0, 298.5f, 298.5f, 224, 449},
    {250, 0.25f, 20, 480, 30, 67, 8, 30, 267.5f, 0, 0, 60, 450, 0, 0, 0, 0, 339.7f, 339.7f, 250, 510},
};
// clang-format on
// Type 4: columns 1 to 21 of each row.
// clang-format off
constexpr float kType4[][kColumns] = {
    {40, 0.25f, 20, 88, 0, 9, 2, 15, 48.6f, 0, 6, 0, 0, 0, 0, 0, 0, 50.5f, 60.5f, 40, 109},
    {50, 0.25f, 20, 102, 0, 9, 2, 15, 60.5f, 0, 6, 0, 0, 0, 0, 0, 0, 66, 76, 50, 123},
    {63, 0.25f, 20, 126, 0, 12, 3, 18, 76.3f, 0, 6, 0, 0, 0, 0, 0, 0, 81, 95, 63, 150},
    {80, 0.25f, 20, 149.5f, 0, 12, 3, 18, 89.1f, 0, 5.5f, 0, 0, 0, 0, 0, 0, 96, 110, 80, 173},
    {100, 0.25f, 20, 184, 0, 16, 4, 21, 114.3f, 0, 11, 0, 0, 0, 0, 0, 0, 120, 139.8f, 100, 216},
    {125, 0.25f, 20, 221, 0, 19, 4, 21, 139.8f, 0, 10, 0, 0, 0, 0, 0, 0, 152, 177.8f, 125, 252},
    {150, 0.25f, 20, 295, 0, 40, 5, 25, 165.2f, 0, 5, 0, 0, 0, 0, 0, 0, 180, 216.3f, 150, 325},
    {180, 0.25f, 20, 343, 0, 45, 6, 25, 216.3f, 0, 6, 0, 0, 0, 0, 0, 0, 210, 244.5f, 180, 374},
    {200, 0.25f, 20, 381, 0, 50, 6, 25, 216.3f, 0, 11, 0, 0, 0, 0, 0, 0, 235, 273.1f, 200, 417},
    {224, 0.25f, 20, 419, 0, 55, 7, 25, 267.5f, 0, 7, 0, 0, 0, 0, 0, 0, 260, 298.5f, 224, 451},
    {250, 0.25f, 20, 480, 0, 67, 8, 30, 267.5f, 0, 8, 0, 0, 0, 0, 0, 0, 290, 339.7f, 250, 518},
};
// clang-format on
// Type 5: columns 1 to 21 of each row.
// clang-format off
constexpr float kType5[][kColumns] = {
    {30, 0.286f, 15, 171, 38, 12, 19, 0, 0, 50, 16, 16, 25, 16, 25, 0, 16, 0, 55, 18, 259},
    {40, 0.286f, 15, 171, 38, 12, 17, 0, 0, 60, 20, 16, 25, 20, 30, 0, 16, 0, 65, 22.4f, 269},
    {50, 0.286f, 15, 185, 45, 14, 17, 0, 0, 69, 25, 20, 31.5f, 25, 36, 0, 20, 0, 75, 28, 299},
    {63, 0.25f, 20, 198, 63, 17, 19, 0, 0, 89, 32.5f, 31.5f, 40, 30, 46, 0, 31.5f, 0, 90, 35.5f, 350},
    {80, 0.25f, 20, 219, 72, 20, 15, 0, 0, 108, 37.5f, 31.5f, 40, 40, 60, 0, 31.5f, 0, 110, 45, 399},
    {100, 0.25f, 15, 232, 84, 23, 16, 0, 0, 132, 45, 40, 50, 50, 75, 0, 40, 0, 135, 56, 448},
    {125, 0.2f, 20, 265, 100, 27, 19, 0, 0, 165, 55, 50, 63, 60, 95, 0, 50, 0, 165, 71, 530},
    {150, 0.2f, 15, 290, 122, 32, 19, 0, 0, 196, 65, 63, 80, 70, 110, 0, 63, 0, 196, 85, 608},
    {180, 0.2f, 10, 330, 150, 35, 21, 0, 0, 240, 82.5f, 80, 100, 90, 135, 0, 80, 0, 235, 100, 720},
    {200, 0.2f, 10, 356, 170, 37, 17, 0, 0, 255, 90, 90, 125, 100, 145, 0, 90, 0, 262, 112, 781},
    {224, 0.167f, 20, 365, 185, 41, 15, 0, 0, 305, 105, 100, 125, 110, 170, 0, 100, 0, 292, 125, 855},
    {250, 0.167f, 15, 411, 185, 45, 15, 0, 0, 330, 115, 100, 125, 120, 185, 0, 100, 0, 325, 140, 926},
};
// clang-format on
// Type 6: columns 1 to 21 of each row.
// clang-format off
constexpr float kType6[][kColumns] = {
    {30, 0.286f, 15, 171, 38, 12, 19, 0, 0, 0, 0, 16, 25, 0, 0, 0, 16, 0, 55, 18, 209},
    {40, 0.286f, 15, 171, 38, 12, 17, 0, 0, 59, 36, 16, 25, 25, 32, 0, 16, 0, 65, 22.4f, 268},
    {50, 0.286f, 15, 185, 45, 14, 17, 0, 0, 69, 41, 20, 31.5f, 30, 38, 0, 20, 0, 75, 28, 299},
    {63, 0.25f, 20, 198, 63, 17, 19, 0, 0, 84, 48, 31.5f, 40, 35, 48, 0, 31.5f, 0, 90, 35.5f, 345},
    {80, 0.25f, 20, 219, 72, 20, 15, 0, 0, 108, 57, 31.5f, 40, 40, 62, 0, 31.5f, 0, 110, 45, 399},
    {100, 0.25f, 15, 232, 84, 23, 16, 0, 0, 133, 71, 40, 50, 50, 77, 0, 40, 0, 135, 56, 449},
    {125, 0.2f, 20, 265, 100, 27, 19, 0, 0, 168, 90, 50, 63, 65, 102, 0, 50, 0, 165, 71, 533},
    {150, 0.2f, 15, 290, 122, 32, 19, 0, 0, 200, 104, 63, 80, 75, 122, 0, 63, 0, 196, 85, 612},
    {180, 0.2f, 10, 330, 150, 35, 21, 0, 0, 240, 127, 80, 100, 90, 152, 0, 80, 0, 235, 100, 720},
    {200, 0.2f, 10, 356, 170, 37, 17, 0, 0, 263, 140, 90, 125, 100, 160, 0, 90, 0, 262, 112, 789},
    {224, 0.167f, 20, 365, 185, 41, 15, 0, 0, 305, 152, 100, 125, 110, 192, 0, 100, 0, 292, 125, 855},
    {250, 0.167f, 15, 411, 185, 45, 15, 0, 0, 340, 180, 100, 125, 130, 208, 0, 100, 0, 325, 140, 936},
};
// clang-format on

struct TypeCase {
    // Type number from 1 to 6; it is the argument of cylinderTable and also labels failure
    // messages.
    int Kc;
    // Points at the global table itself, so a case sees whatever the latest d_Cyl left there.
    const CatalogTable* table;
    // A view of one of the constant arrays above. The arrays differ in length (10, 11 or 12 rows),
    // and the span carries that length into the tests.
    std::span<const float[kColumns]> rows;
};

// clang-format off
const TypeCase kTypeCases[] = {
    {1, &Cyl_1_, kType1}, {2, &Cyl_2_, kType2}, {3, &Cyl_3_, kType3},
    {4, &Cyl_4_, kType4}, {5, &Cyl_5_, kType5}, {6, &Cyl_6_, kType6},
};
// clang-format on

// Every row of every type as the catalog lists it, the derived column 21
// included; rows past the count stay empty.
TEST(CylinderCatalog, LoadsEveryRowAsListed) {
    // Loads with the default mode, which leaves cell (0, 1) at zero.
    d_Cyl();
    for (const TypeCase& c : kTypeCases) {
        const CatalogTable& t = *c.table;
        const int n = static_cast<int>(c.rows.size());
        // A wrong count ends the test here, since the loops below take n as the border between
        // filled and empty rows.
        ASSERT_EQ(t(0, 0), n) << "type " << c.Kc;
        EXPECT_EQ(t(0, 1), 0) << "type " << c.Kc;  // the column count is not kept
        // Compares addresses, not contents: the lookup has to hand out the global table itself.
        EXPECT_EQ(cylinderTable(c.Kc), c.table);
        for (int r = 1; r <= n; ++r) {
            EXPECT_EQ(t(r, 0), 0);
            // The table counts from 1 and the expected array from 0, hence r - 1 and j - 1. Table
            // cell (4, 21) of type 1 is compared with kType1[3][20], which is 116.5.
            for (int j = 1; j <= kColumns; ++j)
                EXPECT_FLOAT_EQ(t(r, j), c.rows[static_cast<std::size_t>(r - 1)][j - 1])
                    << "type " << c.Kc << " row " << r << " column " << j;
        }
        // The types fill 10 to 12 rows, so the first empty row differs: row 11 for types 1 and 2,
        // row 13 for types 5 and 6. Column 0 is included here.
        for (int r = n + 1; r <= kLastRow; ++r)
            for (int j = 0; j <= kColumns; ++j) EXPECT_EQ(t(r, j), 0) << "type " << c.Kc << " row " << r;
    }
    // The numbers just outside 1 to 6 give a null pointer, so a caller must check the result
    // before using it.
    EXPECT_EQ(cylinderTable(0), nullptr);
    EXPECT_EQ(cylinderTable(7), nullptr);
}

// The worked figures of the fixed pin-to-pin part and the bores each type has.
TEST(CylinderCatalog, DerivedLengthsAndBores) {
    d_Cyl();
    // A row number, not a bore. Types 1 to 4 start 40, 50, 63, 80, which puts bore 80 in row 4;
    // types 5 and 6 start with bore 30, so there it is row 5.
    const int bore80 = 4;
    // In the type 1 and type 3 rows column 21 is column 4 plus column 5: here 104 + 12.5 = 116.5.
    EXPECT_FLOAT_EQ(Cyl_1_(bore80, 21), 116.5f);
    // Type 2 adds columns 4, 7 and 8 instead: 104 + 4 + 14 = 122.
    EXPECT_FLOAT_EQ(Cyl_2_(bore80, 21), 122);
    EXPECT_FLOAT_EQ(Cyl_3_(bore80, 21), 162);
    // Type 4 adds columns 4, 8 and 11: 149.5 + 18 + 5.5 = 173.
    EXPECT_FLOAT_EQ(Cyl_4_(bore80, 21), 173);
    // Types 5 and 6 add columns 4, 5 and 10: 219 + 72 + 108 = 399 for both.
    EXPECT_FLOAT_EQ(Cyl_5_(bore80 + 1, 21), 399);
    EXPECT_FLOAT_EQ(Cyl_6_(bore80 + 1, 21), 399);
    // Bore 180 is row 8 of type 3, but row 9 of types 1, 2, 5 and 6, so the row is looked up by
    // bore: 343 + 25 = 368.
    EXPECT_FLOAT_EQ(Cyl_3_(rowOfBore(Cyl_3_, 180), 21), 368);
    EXPECT_FLOAT_EQ(Cyl_4_(rowOfBore(Cyl_4_, 200), 21), 417);
    EXPECT_FLOAT_EQ(Cyl_5_(1, 21), 259);
    // Column 10 is zero in this row, so the sum is only 171 + 38 = 209, against 259 for type 5 at
    // the same bore.
    EXPECT_FLOAT_EQ(Cyl_6_(1, 21), 209);
    // Rod diameters run to the end of their rows.
    EXPECT_FLOAT_EQ(Cyl_5_(2, 20), 22.4f);
    EXPECT_FLOAT_EQ(Cyl_6_(4, 20), 35.5f);

    // Bores 140 and 160 are listed for types 1 and 2 only. rowOfBore answers 0 for a bore that is
    // not listed, which cannot be mistaken for an item because items start at row 1.
    for (float bore : {140.0f, 160.0f}) {
        EXPECT_NE(rowOfBore(Cyl_1_, bore), 0);
        EXPECT_NE(rowOfBore(Cyl_2_, bore), 0);
        EXPECT_EQ(rowOfBore(Cyl_3_, bore), 0);
        EXPECT_EQ(rowOfBore(Cyl_5_, bore), 0);
    }
    // The reverse case: 150, 224 and 250 belong to types 3 to 6 and are missing from type 1.
    for (float bore : {150.0f, 224.0f, 250.0f}) {
        EXPECT_EQ(rowOfBore(Cyl_1_, bore), 0);
        for (const CatalogTable* t : {&Cyl_3_, &Cyl_4_, &Cyl_5_, &Cyl_6_}) EXPECT_NE(rowOfBore(*t, bore), 0);
    }
    EXPECT_EQ(rowOfBore(Cyl_4_, 30), 0);
    EXPECT_EQ(rowOfBore(Cyl_6_, 30), 1);
    // Type 6 lists bore 30 without these four figures, and they must read as zero. The drawing
    // relies on that to refuse this bore for want of a rod eye.
    for (int j : {10, 11, 14, 15}) EXPECT_EQ(Cyl_6_(1, j), 0);
    // Columns a type does not use stay zero in every row, even where its partner type fills them:
    // column 5 below is zero for type 4 but filled for type 3.
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(Cyl_2_(r, 16), 0);
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(Cyl_4_(r, 5), 0);
}

// Rules every row keeps: bores ascending, the tube wider than the bore, the
// rod no wider than the bore (a ram's rod is the bore), the fixed part of
// the pin-to-pin length positive, the stroke coefficient a within 0.15..0.3.
TEST(CylinderCatalog, EveryRowKeepsTheCatalogsProportions) {
    d_Cyl();
    for (const TypeCase& c : kTypeCases) {
        const CatalogTable& t = *c.table;
        // The count comes from the loaded table, so an empty table would give the loop nothing to
        // check; LoadsEveryRowAsListed pins the counts.
        const int n = catalogs::itemCount(t);
        for (int r = 1; r <= n; ++r) {
            if (r > 1) {
                // Strictly greater, so a bore listed twice fails too.
                EXPECT_GT(t(r, 1), t(r - 1, 1)) << "type " << c.Kc << " row " << r;
            }
            EXPECT_GT(t(r, 19), t(r, 1)) << "type " << c.Kc << " row " << r;
            EXPECT_LE(t(r, 20), t(r, 1)) << "type " << c.Kc << " row " << r;
            // Stronger than being positive: the derived length must exceed column 4, one of its
            // own summands.
            EXPECT_GT(t(r, 21), t(r, 4)) << "type " << c.Kc << " row " << r;
            // The listed coefficients run from 0.167 to 0.286, so both limits leave a little room.
            EXPECT_GE(t(r, 2), 0.15f);
            EXPECT_LE(t(r, 2), 0.3f);
            if (c.Kc >= 5) {
                // Holds for types 5 and 6 only; the other types keep column 17 at zero while types
                // 1 and 3 fill column 12.
                EXPECT_EQ(t(r, 17), t(r, 12)) << "type " << c.Kc << " row " << r;
            }
        }
    }
}

// The size-series programs keep the column count in row 0 as well; both
// loads give the same rows, and loading again changes nothing.
TEST(CylinderCatalog, SeriesLoaderKeepsTheColumnCount) {
    // This mode differs from the default in cell (0, 1), which then holds 21.
    d_Cyl(RowZero::CountAndColumns);
    for (const TypeCase& c : kTypeCases) EXPECT_EQ((*c.table)(0, 1), 21) << "type " << c.Kc;
    const float bores[] = {40, 50, 63, 80, 100, 125, 140, 160, 180, 200};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(Cyl_1_(r, 1), bores[r - 1]);
    // Reloading in the default mode must bring cell (0, 1) back to zero, so nothing of the earlier
    // load may linger there.
    d_Cyl();
    EXPECT_EQ(Cyl_1_(0, 1), 0);
    // Row 11 is the last of type 4, so this also shows that the second load reaches the end of the
    // table.
    EXPECT_FLOAT_EQ(Cyl_4_(11, 18), 290);
}

// The rows as written: the examples of each set's layout.
TEST(CylinderCatalog, RowsStandAtTheirCharacterPositions) {
    // Sizes are asserted before any row is indexed, as reading past the end of a row set would be
    // undefined.
    ASSERT_EQ(kBodyRows12.size(), 10u);
    ASSERT_EQ(kBodyRows34.size(), 11u);
    ASSERT_EQ(kBodyRows56.size(), 12u);
    ASSERT_FALSE(kOwnRows1.empty());
    // The shared text gives columns 1 to 9, then 19 and 20. Blanks count in the comparison,
    // because the fields are told apart by position.
    EXPECT_EQ(kBodyRows12[0], " 40 0.25 20  86  6    0 3 12  31.8  50    22");
    // The type's own text repeats the bore and adds columns 12, 13 and 18: 12, 110 and 50.
    EXPECT_EQ(kOwnRows1[0], " 40 12 110  50");
    // For types 5 and 6 the shared text gives columns 1 to 7, then 12, 13, 17, 19 and 20.
    EXPECT_EQ(kBodyRows56[1], " 40 0.286 15 171  38 12 17  16    25    16    65  22.4");
    const CylinderRowSet own[] = {kOwnRows1, kOwnRows2, kOwnRows3, kOwnRows4, kOwnRows5, kOwnRows6};
    // Each body set appears twice because two neighbouring types share it; the order must match
    // that of the own sets above.
    const CylinderRowSet body[] = {kBodyRows12, kBodyRows12, kBodyRows34, kBodyRows34, kBodyRows56, kBodyRows56};
    // A type's own rows are matched to the body rows by order: their bore
    // labels agree.
    for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(own[k].size(), body[k].size());
        // The first three characters hold the bore, right-aligned, as in " 40" or "125".
        for (std::size_t r = 0; r < own[k].size(); ++r) EXPECT_EQ(own[k][r].substr(0, 3), body[k][r].substr(0, 3));
    }
}

// Names are compared character for character, including half-width kana and spacing: viewerName(6)
// has two blanks after JIS, selectionName(6) only one. Numbers outside 1 to 6 give an empty text.
TEST(CylinderCatalog, TypeNames) {
    EXPECT_EQ(viewerName(1), "AM ﾍｯﾄﾞ側 丸棒");
    EXPECT_EQ(viewerName(6), "JIS  ﾛｯﾄﾞ側 球面ｺﾛ");
    EXPECT_EQ(selectionName(3), "ﾗﾑ ｼﾘﾝﾀﾞ  ﾍｯﾄﾞ側 丸棒　ﾛｯﾄﾞ側 角材");
    EXPECT_EQ(selectionName(6), "JIS ｼﾘﾝﾀﾞ  ﾛｯﾄﾞ側 転がり軸受");
    EXPECT_EQ(viewerName(0), "");
    EXPECT_EQ(selectionName(7), "");
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(CylinderCatalogReset, RegistryEmptiesTheCatalog) {
    // Loaded first so that the zero counts below can only come from the reset.
    cylinders::d_Cyl();
    resets::runAll();
    EXPECT_EQ(catalogs::itemCount(cylinders::Cyl_1_), 0);
    EXPECT_EQ(catalogs::itemCount(cylinders::Cyl_6_), 0);
}
