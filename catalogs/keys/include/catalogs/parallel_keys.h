#pragma once
#include "catalogs/catalog_table.h"
#include "fw/table.h"

// JIS parallel keys and their standard lengths. All mm.
namespace catalogs {

// Keys, rows 1..23 by width, (0, 0) the row count, (0, 1) = 8: 1 key width
// B; 2 key height H; 3 shaft groove depth t1; 4 hub groove depth t2; 5 and
// 6 the shafts served, over Dmin up to Dmax; 7 and 8 shortest and longest
// key length, 0 from B = 36 on (the catalog gives none).
extern CatalogTable d_Key_;
inline constexpr int kKeyColumns = 8;

// Standard key lengths: (0) = 33, (1..33) 6 to 360.
extern fw::Table1<float> d_Key_L_;

// Fills both tables; a second call builds the same.
void d_Key();

}  // namespace catalogs
