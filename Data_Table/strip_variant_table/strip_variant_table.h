#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// strip_variant_table: the second flat-bar list (FbarL_), four pages of three seconds.
namespace strip_variant_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace strip_variant_table
