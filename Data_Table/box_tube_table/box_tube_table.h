#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// box_tube_table: the square pipes (PipeS_) on one page.
namespace box_tube_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace box_tube_table
