#pragma once
#include "pm/page.h"

// The two multi-load windows: Form4, a cantilever clamped at its left end
// (case 25), and Form5, a beam on two supports with overhangs (case 26).
// One design with the differences of MultiLoadTwin: input rows, load
// editor, test loads, the calculation over 21 points with its tables and
// diagrams, the values at a chosen X, the section picker button and the menu.
namespace flexure_case_workbench {

extern pm::Page Form4;
extern pm::Page Form5;

}  // namespace flexure_case_workbench
