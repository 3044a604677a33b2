#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// coldformed_profile_table: the light-gauge channels (Mizo_) on one page.
namespace coldformed_profile_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace coldformed_profile_table
