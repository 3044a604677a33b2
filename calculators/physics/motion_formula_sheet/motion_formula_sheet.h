#pragma once
#include <cstdint>
#include <string>

#include "fw/template_rows.h"
#include "pm/page.h"

// motion_formula_sheet: a reference sheet that sets linear motion beside
// rotary motion (SI and gravitational units) with the drive-power formula,
// and a trial window of three value rows (outer and inner diameter,
// length) whose calculation is not built yet: 計算 runs a demonstration that
// turns two lines step by step at the chosen display time.
namespace motion_formula_sheet {

// The main window: the value rows, the display-time bar and options, the
// pause button, the trial bar and the menu.
extern pm::Page Form1;

// Value rows.
inline constexpr int kRows = 3;
// Origin of the result table (mm).
inline constexpr float kTableX = 20, kTableY = 90;

// Demonstrations finished since the last reset; the row adopted last.
int16_t runsFinished();
int16_t adoptedRow();

void Inp_Clear();
void Page_Clear();
void Inp_Next();
void Sousa(const std::string& key);
// The demonstration: a blue line turned 0..360 degrees and a red one back,
// 10 degrees a step, each step followed by a wait of the display time.
void Calc_Demo();
// The sheet on the read-me page.
void Formula_Sheet();
// R_ listed as the bearing-template table at (kTableX, kTableY), with the
// adopt buttons when showOptions is not 0.
bool Print_R(int showOptions);
// Adopt button k: row k red in the table listed again with its buttons.
void optUse_Click(int k);
// Enter in value row i (1..kRows).
void inputRowEnter(int i);
void menu(int n);

// The check of a typed value of row i: refused (0 and below, or no finite
// number), to be confirmed (outside the usual range) or taken.
using RowCheck = fw::RowCheck;
RowCheck checkRow(int i, float v);

}  // namespace motion_formula_sheet
