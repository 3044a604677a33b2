#pragma once
#include "pm/page.h"

// The windows of flexure_case_workbench and how they open one another.
namespace flexure_case_workbench {

// The chosen beam case, 1 to 26, set only by the case buttons of the menu
// window; the other windows and the picture routines read it.
extern float TYP;
// TYP as the case number.
inline int typ() { return static_cast<int>(TYP); }

// The case menu (main window) and the window of the 24 textbook cases.
extern pm::Page Form1;
extern pm::Page Form2;

// Opens the window of the case just chosen (TYP set): 1..24 the textbook
// case window, 25 and 26 the multi-load windows.
void openCaseWindow();

// The multi-load windows: variant 25 the cantilever, 26 the beam on two
// supports with overhangs (defined with those windows).
void openMultiLoad(int variant);

// The section picker, opened from `opener` (the textbook case window or a
// multi-load window); it hands the adopted Ix and Zx back to that window
// (defined with the picker).
void openPicker(pm::Page& opener);

}  // namespace flexure_case_workbench
