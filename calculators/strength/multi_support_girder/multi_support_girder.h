#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// multi_support_girder: a beam on 3 to 6 equally spaced supports under its
// own weight and one uniform outer load; the forces of the supports the
// two-support solver does not hold are searched, then the beam's stress,
// deflection and reactions are drawn (SI units).
namespace multi_support_girder {

// The main window: seven input rows, the calculate button, the result
// drawing and the load table.
extern pm::Page Form1;

// The last menu entry chosen, stored after its work is done.
extern int16_t Last_Mnu;

// Window operations.
void Clr_Input();                    // empty rows, no results, row 1 focused
void Next_Input();                   // the first empty row, or the calculation
void Sousa(const std::string& key);  // the guidance lines of a step
void Calc();                         // inputs read, forces searched, results drawn
void Draw_Res();                     // beam, loads, stress and deflection curves, reactions
void Print_E_Tbl();                  // the load table
void Input_Sketch();                 // the beam sketch of the samples
void Read_Me();                      // the read-me page's figures and text
void menu(int n);                    // mnu_Form1(n) Click

// Enter in input row i (1..7): the value checked, the next step.
void inputRowEnter(int i);
// The value of input row i as its box reads (0 for an empty box).
float rowValue(int i);
// Whether row i refuses value v outright: a negative or non-finite value.
bool refusedRowValue(int i, float v);
// Shows or hides control `name` (index, -1 for a single control) of Form1.
void show(std::string_view name, int index, bool visible);

}  // namespace multi_support_girder
