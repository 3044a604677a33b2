/*
 * Builds the six cylinder tables from fixed-width text rows and answers lookups by type and bore.
 * Types come in pairs: d_Cyl parses the rows a pair shares into a scratch table, then loadType
 * copies the shared columns into each type's table, adds that type's own fields and derives column
 * 21 from the result. Body and own rows are joined by position, so both sets must keep the same
 * order. The tables must be loaded before a bore can be found in them.
 */
#include "cylinders/cylinder_catalog.h"

#include <array>
#include <span>

#include "cylinders/cylinder_rows.h"
#include "fw/fixed_fields.h"
#include "resets/registry.h"

namespace cylinders {

catalogs::CatalogTable Cyl_1_("Cyl_1_", kLastRow, kColumns);
catalogs::CatalogTable Cyl_2_("Cyl_2_", kLastRow, kColumns);
catalogs::CatalogTable Cyl_3_("Cyl_3_", kLastRow, kColumns);
catalogs::CatalogTable Cyl_4_("Cyl_4_", kLastRow, kColumns);
catalogs::CatalogTable Cyl_5_("Cyl_5_", kLastRow, kColumns);
catalogs::CatalogTable Cyl_6_("Cyl_6_", kLastRow, kColumns);

namespace {
// Empty until a program loads the catalog.
void clearCylinderTables() {
    for (catalogs::CatalogTable* t : {&Cyl_1_, &Cyl_2_, &Cyl_3_, &Cyl_4_, &Cyl_5_, &Cyl_6_}) t->clear();
}
// Registers the clearing with the catalog layer's resets, so a program has to load the tables
// again afterwards.
RESETS_ENTRY("cylinder catalog", resets::Layer::Catalogs, &clearCylinderTables);
}  // namespace

namespace {

// Fields: table column, first character (1-based), length.
using Fields = std::span<const fw::TextField>;

// Body sets: the columns a pair of types shares.
constexpr fw::TextField kBody12[] = {{1, 1, 3},  {2, 5, 4},  {3, 10, 2}, {4, 13, 3},  {5, 17, 4}, {6, 22, 2},
                                     {7, 25, 1}, {8, 27, 2}, {9, 30, 5}, {19, 36, 5}, {20, 42, 3}};
// Column 5 is missing because the pair does not share it: type 3 reads its own from characters
// 5-8, and type 4 has none.
constexpr fw::TextField kBody34[] = {{1, 1, 3},  {2, 5, 4},  {3, 10, 2}, {4, 13, 5},  {6, 19, 2},
                                     {7, 22, 1}, {8, 24, 2}, {9, 27, 5}, {19, 33, 5}, {20, 39, 3}};
constexpr fw::TextField kBody56[] = {{1, 1, 3},  {2, 5, 5},   {3, 11, 2},  {4, 14, 3},  {5, 18, 3},  {6, 22, 2},
                                     {7, 25, 2}, {12, 28, 5}, {13, 34, 5}, {17, 40, 5}, {19, 46, 3}, {20, 50, 5}};

// The body columns each type takes over from its pair's set.
constexpr int kShared12[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 20};
constexpr int kShared34[] = {1, 2, 3, 4, 6, 7, 8, 9, 19, 20};
constexpr int kShared56[] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 17, 19, 20};

// Own sets: the bore at 1-3 is a label only. Type 2's field at 5-6 is not
// kept (its L16 stays 0).
constexpr fw::TextField kOwn1[] = {{12, 5, 2}, {13, 8, 3}, {18, 12, 3}};
constexpr fw::TextField kOwn2[] = {{18, 8, 3}};
constexpr fw::TextField kOwn3[] = {{5, 5, 4}, {12, 10, 2}, {13, 13, 3}, {18, 17, 5}};
constexpr fw::TextField kOwn4[] = {{11, 5, 4}, {18, 10, 5}};
// Types 5 and 6 fill the same columns from different positions, column 14 starting at character 15
// here and at 13 for type 6, so their field lists cannot be swapped.
constexpr fw::TextField kOwn5[] = {{10, 5, 3}, {11, 9, 5}, {14, 15, 3}, {15, 19, 3}};
constexpr fw::TextField kOwn6[] = {{10, 5, 3}, {11, 9, 3}, {14, 13, 3}, {15, 17, 3}};

// Column 21, the fixed part of the pin-to-pin length, from a filled row.
using FixedLength = float (*)(const catalogs::CatalogTable&, int);
float headRoundBar(const catalogs::CatalogTable& t, int r) { return t(r, 4) + t(r, 5); }
float type2Knuckles(const catalogs::CatalogTable& t, int r) { return t(r, 4) + t(r, 7) + t(r, 8); }
float type4Knuckles(const catalogs::CatalogTable& t, int r) { return t(r, 4) + t(r, 8) + t(r, 11); }
float eyes(const catalogs::CatalogTable& t, int r) { return t(r, 4) + t(r, 5) + t(r, 10); }

struct TypeSource {
    catalogs::CatalogTable* table;
    const CylinderRowSet* ownRows;
    Fields own;
    FixedLength fixedLength;
};

struct PairSource {
    const CylinderRowSet* bodyRows;
    Fields body;
    std::span<const int> shared;
    std::array<TypeSource, 2> types;
};

// Holds only addresses, views and function pointers, so it does not depend on the tables or row
// sets being constructed first.
const std::array<PairSource, 3> kPairs{{
    {&kBodyRows12,
     kBody12,
     kShared12,
     {{{&Cyl_1_, &kOwnRows1, kOwn1, headRoundBar}, {&Cyl_2_, &kOwnRows2, kOwn2, type2Knuckles}}}},
    {&kBodyRows34,
     kBody34,
     kShared34,
     {{{&Cyl_3_, &kOwnRows3, kOwn3, headRoundBar}, {&Cyl_4_, &kOwnRows4, kOwn4, type4Knuckles}}}},
    {&kBodyRows56, kBody56, kShared56, {{{&Cyl_5_, &kOwnRows5, kOwn5, eyes}, {&Cyl_6_, &kOwnRows6, kOwn6, eyes}}}},
}};

// Rebuilds one table from the parsed body and the type's own rows. Own row r takes body row r
// without comparing bores, so a row added to one set must be added at the same place in the other.
// Neither set may exceed kLastRow rows.
void loadType(const TypeSource& type, const catalogs::CatalogTable& body, std::span<const int> shared,
              RowZero rowZero) {
    catalogs::CatalogTable& table = *type.table;
    table.clear();
    int r = 0;
    for (std::string_view row : *type.ownRows) {
        ++r;
        // Rewritten for every row, so the count ends at the number of own rows.
        table(0, 0) = static_cast<float>(r);
        for (int column : shared) table(r, column) = body(r, column);
        fw::storeFields(table, r, row, type.own);
        // Must follow both copies, since some terms are own fields: column 5 for type 3, 11 for
        // type 4 and 10 for types 5 and 6.
        table(r, kColumns) = type.fixedLength(table, r);
    }
    // The table was cleared above, so a later CountOnly load also removes a column count left by
    // an earlier one.
    if (rowZero == RowZero::CountAndColumns) table(0, 1) = kColumns;
}

}  // namespace

void d_Cyl(RowZero rowZero) {
    for (const PairSource& pair : kPairs) {
        // A new scratch table for each pair, so no row of the previous pair can remain in it.
        catalogs::CatalogTable body("Cyl body", kLastRow, kColumns);
        int r = 0;
        for (std::string_view row : *pair.bodyRows) fw::storeFields(body, ++r, row, pair.body);
        for (const TypeSource& type : pair.types) loadType(type, body, pair.shared, rowZero);
    }
}

void loadIfEmpty() {
    // Testing one table is enough because d_Cyl fills all six together. Tables loaded with the
    // column count are left as they are.
    if (Cyl_1_(0, 0) == 0) d_Cyl();
}

const catalogs::CatalogTable* cylinderTable(int Kc) {
    static const std::array<const catalogs::CatalogTable*, kTypes> tables{&Cyl_1_, &Cyl_2_, &Cyl_3_,
                                                                          &Cyl_4_, &Cyl_5_, &Cyl_6_};
    if (Kc < 1 || Kc > kTypes) return nullptr;
    // Points to the global table, not a copy, so a reload or reset shows through pointers already
    // handed out.
    return tables[static_cast<std::size_t>(Kc - 1)];
}

// The comparison is exact: 40 finds the row of bore 40, while 40.5 gives 0. Rows start at 1, which
// leaves 0 free to mean not found, as gCyl tests it.
int rowOfBore(const catalogs::CatalogTable& table, float Dc) {
    const int n = catalogs::itemCount(table);
    for (int r = 1; r <= n; ++r)
        if (table(r, 1) == Dc) return r;
    return 0;
}

namespace {

constexpr std::array<std::string_view, kTypes> kViewerNames{
    "AM ﾍｯﾄﾞ側 丸棒",             // 1
    "AM ﾍｯﾄﾞ側 角材",             // 2
    "RAM  ﾍｯﾄﾞ側 丸棒",           // 3
    "RAM  ﾍｯﾄﾞ側 角材",           // 4
    "JIS  ﾛｯﾄﾞ側 ﾌﾟﾚ-ﾝ ﾍﾞｱﾘﾝｸﾞ",  // 5
    "JIS  ﾛｯﾄﾞ側 球面ｺﾛ",         // 6
};
constexpr std::array<std::string_view, kTypes> kSelectionNames{
    "MS ｼﾘﾝﾀﾞ  ﾍｯﾄﾞ側 丸棒　ﾛｯﾄﾞ側 角材",  // 1
    "MS ｼﾘﾝﾀﾞ  ﾍｯﾄﾞ側 角材　ﾛｯﾄﾞ側 角材",  // 2
    "ﾗﾑ ｼﾘﾝﾀﾞ  ﾍｯﾄﾞ側 丸棒　ﾛｯﾄﾞ側 角材",  // 3
    "ﾗﾑ ｼﾘﾝﾀﾞ  ﾍｯﾄﾞ側 角材　ﾛｯﾄﾞ側 角材",  // 4
    "JIS ｼﾘﾝﾀﾞ  ﾛｯﾄﾞ側 ﾌﾟﾚ-ﾝ ﾍﾞｱﾘﾝｸﾞ",     // 5
    "JIS ｼﾘﾝﾀﾞ  ﾛｯﾄﾞ側 転がり軸受",        // 6
};

// Kc 1 reads index 0, so both name lists must stay in type order. The views point to string
// literals and remain valid for the whole run.
std::string_view nameOf(const std::array<std::string_view, kTypes>& names, int Kc) {
    if (Kc < 1 || Kc > kTypes) return {};
    return names[static_cast<std::size_t>(Kc - 1)];
}

}  // namespace

std::string_view viewerName(int Kc) { return nameOf(kViewerNames, Kc); }
std::string_view selectionName(int Kc) { return nameOf(kSelectionNames, Kc); }

}  // namespace cylinders
