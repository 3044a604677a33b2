#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// heavy_wall_tube: the Sch 80 pipes (Sch80_) on one page.
namespace heavy_wall_tube {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace heavy_wall_tube
