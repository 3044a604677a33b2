#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"
#include "section_selection/load_editor.h"

// span_member_picker: the cheapest catalog section for a steel beam on two
// supports with overhangs, under a list of concentrated, distributed and
// moment loads and its own weight, within allowable bending stress,
// deflection and slenderness (SI units).
namespace span_member_picker {

// The main window: lengths, allowances, the load editor, the sketch, the
// load table, the result list with its adopt options, and the buttons.
extern pm::Page Form1;
// The adopted-section page the draw button opens.
extern pm::Page Form2;

// Allowances of input rows 4 to 6: bending stress N/mm^2, deflection mm,
// slenderness.
extern float Sm_max, Y_max, Sr_max;
// Order of the result list: 1 by material family, 2 by price.
extern int16_t Sort_Mode;
// The last menu entry chosen, stored after its work is done.
extern int16_t Last_Mnu;

// The window's load editor (kinds, fields, load table, delete options).
const section_selection::LoadEditor& loadEditor();

// Window operations.
void Clr_Input();                    // the reset: empty rows, no loads, no results
void Next_Input();                   // the next input step (repeats the search once one has run)
void Input_Load();                   // the load editor opened for a new load
void List_Load();                    // the sketch and the load table drawn again
void Beam_Sketch();                  // the lengths schematic and the loaded beam
void Sousa(const std::string& key);  // the guidance lines of a step

// The search, the result list and the adoption of a row.
void Calc();
void Print_R();
void Adopt(int row);

// The read-me page.
void Read_Me();

// Handlers of the input rows, the search and order buttons, the adopt
// options, the draw button and the menu (wired by the window's design).
void wireHandlers(pm::Page& form);

}  // namespace span_member_picker
