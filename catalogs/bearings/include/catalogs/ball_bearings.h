#pragma once
#include "catalogs/catalog_table.h"

// The catalog of single-row deep-groove ball bearings, series 60, 62, 63,
// 67, 68 and 69, one table each, filled once by d_BeaBa.
//
// Every table: rows 0..32, columns 0..12. (0, 0) the number of bearings
// (32; 7 for series 67), (0, 1) the column count 12. Bearing rows in
// ascending designation; row k of the 60, 62, 63, 68 and 69 tables has the
// same bore. Columns: 0 series number, 1 designation number (6204),
// 2 bore d, 3 outside diameter D, 4 width B, 5 chamfer r (mm), 6 Cr and
// 7 Cor (kgf: catalog kN x 1000 / 9.8 to 3 significant digits), 8 mass (kg),
// 9 P1 = 180 x the outer-ring factor I*N/(Y*R) to 4 significant digits
// (the static break load of the outer ring run as a wheel), 10 bearing
// price, 11 UCP unit price, 12 UCPS unit price (yen); 0 in columns 9..12
// where the catalog has no value. No designation texts: the designation
// is the number in column 1.
namespace catalogs {

extern CatalogTable BeaBa60_;
extern CatalogTable BeaBa62_;
extern CatalogTable BeaBa63_;
extern CatalogTable BeaBa67_;
extern CatalogTable BeaBa68_;
extern CatalogTable BeaBa69_;

// Fills the six tables from the compiled-in rows, in the order 60, 62, 63,
// 67, 68, 69. Calling it again rebuilds identical tables.
void d_BeaBa();

// The table of a series number (60, 62, 63, 67, 68 or 69); null for any
// other number.
const CatalogTable* ballBearingSeries(int series);

}  // namespace catalogs
