#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// thickest_wall_tube: the Sch 160 pipes (Sch160_) on one page.
namespace thickest_wall_tube {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace thickest_wall_tube
