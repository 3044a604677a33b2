#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// strip_steel_table: the flat bars (Fbar_), four pages of three seconds.
namespace strip_steel_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace strip_steel_table
