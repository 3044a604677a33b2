#pragma once
#include <string>

#include "pm/page.h"
#include "section_selection/selection_window.h"

// bracket_member_picker: the cheapest catalog section for a steel
// cantilever, fixed at its left end, under a list of concentrated,
// distributed and moment loads and its own weight, within allowable bending
// stress, deflection and slenderness (SI units).
namespace bracket_member_picker {

// The main window: length, allowances, the load editor, the sketch, the load
// table, the result list with its adopt options, and the buttons.
extern pm::Page Form1;
// The adopted-section page the draw button opens.
extern pm::Page Form3;

using section_selection::Last_Mnu;
using section_selection::Sm_max;
using section_selection::Sort_Mode;
using section_selection::Sr_max;
using section_selection::Y_max;

// The section window as this program describes it.
const section_selection::SelectionWindow& window();

// The wall, the cantilever with its length and its loads.
void Beam_Sketch();

}  // namespace bracket_member_picker
