#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// ordinary_tube_table: the SGP pipes (Sgp_) on one page.
namespace ordinary_tube_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace ordinary_tube_table
