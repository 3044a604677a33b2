#pragma once
#include "catalog_viewer/steel_viewer.h"
#include "pm/page.h"

// solid_rod_table: the round bars (Maru_) on one page.
namespace solid_rod_table {

// The table page of the family.
extern const catalog_viewer::SteelLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace solid_rod_table
