#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// oblong_tube_table: the rectangular pipes (PipeC_) on one page.
namespace oblong_tube_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace oblong_tube_table
