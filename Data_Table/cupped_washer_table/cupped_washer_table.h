#pragma once
#include "pm/page.h"

// cupped_washer_table: the disc spring tables, light-load (CDS_1_) on the
// first page for three seconds, heavy-load (CDS_2_) on the second, which
// stays; each with the legend of its columns.
namespace cupped_washer_table {

// Both pages; the pause button shows while the first one waits.
void Print_Sarabane();

// The viewer window.
extern pm::Page Form1;

}  // namespace cupped_washer_table
