/*
 * Checks how numbers are cut out of fixed-width text and how a catalog table counts its items. The
 * first two tests call fw::fieldNumber with a 1-based start and a length; the other two fill small
 * tables and check the count that addItem and itemCount share in cell (0, 0). Each test builds its
 * own data.
 */
#include "catalogs/catalog_table.h"

#include <gtest/gtest.h>

#include <limits>

#include "svc/services.h"

namespace {

TEST(FieldValue, ReadsTheNumberStandingInItsField) {
    // The row has 53 characters, so start 54 is the first position past it.
    const std::string_view row = " 75  9  8.5  6   12.69  2.17   64.4    26.7  1.45  40";
    const struct {
        int start, length;
        float value;
        // clang-format off
    } cases[] = {
        {1, 3, 75}, {5, 2, 9}, {8, 4, 8.5f}, {13, 4, 6}, {18, 6, 12.69f}, {25, 5, 2.17f},
        {31, 7, 64.4f}, {39, 6, 26.7f}, {46, 4, 1.45f}, {51, 3, 40},
        {54, 3, 0},    // past the end of the row
        {200, 3, 0},   // far past it
        {2, 1, 7},     // only the characters of the field count
        {4, 2, 0},     // all blanks
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(fw::fieldNumber(row, c.start, c.length), c.value) << c.start;
}

TEST(FieldValue, EdgeCasesReadSoundly) {
    EXPECT_EQ(fw::fieldNumber("   ", 1, 3), 0);
    EXPECT_EQ(fw::fieldNumber("", 1, 3), 0);
    EXPECT_EQ(fw::fieldNumber("7.5x", 1, 4), 7.5f);  // stops at what cannot continue the number
    EXPECT_EQ(fw::fieldNumber(" -3", 1, 3), -3);
    EXPECT_EQ(fw::fieldNumber("abc", 1, 3), 0);
    EXPECT_EQ(fw::fieldNumber("12", 0, 2), 0);  // no position 0
    EXPECT_EQ(fw::fieldNumber("12", 1, 0), 0);
    EXPECT_EQ(fw::fieldNumber("12", 1, -4), 0);
}

TEST(CatalogTable, ItemsAreNumberedInRowZero) {
    // Last row 3 leaves room for three items, as row 0 holds the count.
    catalogs::CatalogTable t("T_", 3, 4);
    EXPECT_EQ(catalogs::itemCount(t), 0);
    EXPECT_EQ(catalogs::addItem(t, 7), 1);
    EXPECT_EQ(catalogs::addItem(t, 7), 2);
    EXPECT_EQ(t(0, 0), 2);
    EXPECT_EQ(t(2, 0), 7);
    EXPECT_EQ(catalogs::addItem(t, 7), 3);
    // addItem writes row 4 before raising the count, so the throw leaves the count at 3.
    EXPECT_THROW(catalogs::addItem(t, 7), svc::ProgramEnded);  // full: a reported misuse
    EXPECT_EQ(t(0, 0), 3);
}

TEST(CatalogTable, ItemCountStaysWithinTheTable) {
    catalogs::CatalogTable t("T_", 10, 2);
    // NaN and -2 fail the n > 0 test; 1e9 and infinity are cut to last row 10.
    const struct {
        float n;
        int count;
    } cases[] = {{3.4f, 3},
                 {3.6f, 4},
                 {-2, 0},
                 {1e9f, 10},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 10}};
    for (const auto& c : cases) {
        t(0, 0) = c.n;
        EXPECT_EQ(catalogs::itemCount(t), c.count) << c.n;
    }
}

}  // namespace
