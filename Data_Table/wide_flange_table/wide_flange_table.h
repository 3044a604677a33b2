#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// wide_flange_table: the H-sections (Hsteel_) on one page.
namespace wide_flange_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace wide_flange_table
