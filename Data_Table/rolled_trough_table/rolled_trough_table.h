#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// rolled_trough_table: the channels (Chan_) on one page.
namespace rolled_trough_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace rolled_trough_table
