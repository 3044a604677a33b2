#pragma once
#include <string>

#include "pm/page.h"

// rail_tread_capacity: the allowable load of a steel wheel on a steel rail
// from their Rockwell hardnesses, the wheel diameter and the contact width,
// with the stress table, two graphs, a rail data sheet and a hardness
// converter (gravitational units).
namespace rail_tread_capacity {

// The main window: four input rows, the results, the converter.
extern pm::Page Form1;

// The adopted row of the stress table (no operation offers the buttons).
extern int Use_Row;

void Re_Inp();
void Cls_Page();
// The Rockwell-to-Brinell chart at the right with its note.
void gHRC_HB();
void inputRowEnter(int i);
void Inp_Chk_Next();
// The rating from the rows: results beside the rows, the table's data.
void Calc_Rail_Window();
// The stress table at (20, 70); p = 1 also offers the adopt buttons.
void Print_R(int p);
void cmdCalc_Click();
void cmdDraw_Click();
void cmdData_Click();
void vsc1_Change();
// The adopt click of table row i: the row marked, the table reprinted.
void optUse_Click(int i);
void Sousa(const std::string& key);
void menu(int n);
void Read_Me_Page();

}  // namespace rail_tread_capacity
