#pragma once
#include "pm/page.h"

// The section picker: lists one steel-section family with Ix, Zx, unit
// mass and k min, or takes a flat bar by T and H, and hands the adopted Ix
// and Zx back to the window that opened it (by TYP: 25 Form4, 26 Form5,
// any other case Form2).
namespace flexure_case_workbench {

extern pm::Page Form3;

}  // namespace flexure_case_workbench
