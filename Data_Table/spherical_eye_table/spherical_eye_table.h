#pragma once
#include <string>

#include "pm/page.h"

// spherical_eye_table: the rod-end catalog on one page: the female-thread
// and the male-thread table, the safety factors and the load formulas.
namespace spherical_eye_table {

// Designation of a rod end: the type, the nominal size and "T", the sizes
// below 10 one blank further right so that the digits line up
// ("NHS  3T", "NHS 10T").
std::string designation(const std::string& type, float size);

// The display routine: the whole page, always at the same place.
void Print_Rod_End_Tables();

// The viewer window.
extern pm::Page Form1;

}  // namespace spherical_eye_table
