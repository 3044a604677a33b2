#pragma once
#include <cstdint>
#include <string_view>

#include "catalogs/catalog_table.h"

// The hydraulic-cylinder catalog: six construction types, one table each.
//
// Cyl_1_ .. Cyl_6_: rows 0..12, columns 0..21. (0, 0) the row count n (10
// for types 1 and 2, 11 for 3 and 4, 12 for 5 and 6); rows 1..n in
// ascending bore; no designation texts: a size is found by its bore in
// column 1. All lengths mm. Columns: 1 bore, 2 a and 3 b of the extra rod
// length a*Sc + b, 4..20 the drawing lengths L4..L20, 21 the fixed part of
// the pin-to-pin length (L4 + L5 for types 1 and 3, L4 + L7 + L8 for type 2,
// L4 + L8 + L11 for type 4, L4 + L5 + L10 for types 5 and 6).
//
//   Kc 1: square bar knuckle at the rod, round bar at the head (bores 40..200)
//   Kc 2: square bar knuckles at both ends (as type 1)
//   Kc 3: ram cylinder, round bar at the head (bores 40..250)
//   Kc 4: ram cylinder, square bar knuckles at both ends (as type 3)
//   Kc 5: JIS, eyes at both ends, plain bearing at the rod (bores 30..250)
//   Kc 6: JIS, eyes at both ends, spherical roller bearing at the rod (as 5;
//         no rod eye for bore 30)
namespace cylinders {

inline constexpr int kTypes = 6;
inline constexpr int kLastRow = 12;
inline constexpr int kColumns = 21;

extern catalogs::CatalogTable Cyl_1_, Cyl_2_, Cyl_3_, Cyl_4_, Cyl_5_, Cyl_6_;

// What row 0 of each table holds besides the row count: the drawing and
// viewer programs keep the count only; the size-series programs also keep
// the column count 21 in (0, 1).
enum class RowZero { CountOnly, CountAndColumns };

// Fills the six tables from the compiled-in rows; a second call writes the
// same values.
void d_Cyl(RowZero rowZero = RowZero::CountOnly);
// d_Cyl() when Cyl_1_ is still empty (a program that forgot the loader).
void loadIfEmpty();

// The table of type Kc, or null for a type outside 1..6.
const catalogs::CatalogTable* cylinderTable(int Kc);
// The row of bore Dc in a table (rows 1..n, column 1), 0 when it has none.
int rowOfBore(const catalogs::CatalogTable& table, float Dc);

// The names of a type (1..6; empty otherwise): as the viewer shows it and as
// the selection prints it.
std::string_view viewerName(int Kc);
std::string_view selectionName(int Kc);

}  // namespace cylinders
