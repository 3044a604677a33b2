#pragma once
#include "pm/page.h"

// cone_roller_table: the tapered roller bearing catalog (BeaT_) in catalog
// order, five pages of three seconds, with a pause button while they run.
namespace cone_roller_table {

// The viewer window.
extern pm::Page Form1;

// The display routine: the five pages; the last one stays.
void Print_Pages();

}  // namespace cone_roller_table
