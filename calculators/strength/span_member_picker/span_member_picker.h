#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"
#include "section_selection/selection_window.h"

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

// Allowances of input rows 4 to 6, the list order and the last menu entry:
// the section window's.
using section_selection::Last_Mnu;
using section_selection::Sm_max;
using section_selection::Sort_Mode;
using section_selection::Sr_max;
using section_selection::Y_max;

// The section window as this program describes it.
const section_selection::SelectionWindow& window();

// The lengths schematic and the loaded beam.
void Beam_Sketch();
// The guidance lines of a step.
void Sousa(const std::string& key);

}  // namespace span_member_picker
