#pragma once
#include <string>
#include <string_view>

#include "fw/fixed_fields.h"  // the loaders read their rows with it
#include "fw/table.h"

// The shape every compiled-in catalog shares: a single-precision table whose
// row 0 holds the number of items n in column 0 (and, where the catalog
// keeps it, its column count in column 1), items in rows 1..n with a family
// code in column 0; and a text table of designations beside it.
namespace catalogs {

using CatalogTable = fw::Table2<float>;
using DesignationTable = fw::Table2<std::string>;

// Stores one more item: n in (0, 0) grows by one and the family code goes
// into column 0 of the new row, whose number is returned.
int addItem(CatalogTable& table, float familyCode);

// n of a table, rounded, never below 0 nor above the table's last row.
int itemCount(const CatalogTable& table);

}  // namespace catalogs
