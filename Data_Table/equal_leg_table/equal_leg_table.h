#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// equal_leg_table: the equal-leg angles (Angle_) on one page.
namespace equal_leg_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace equal_leg_table
