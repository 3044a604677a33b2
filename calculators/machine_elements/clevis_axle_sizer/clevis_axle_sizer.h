#pragma once
#include <string>

#include "pm/page.h"

// clevis_axle_sizer: the smallest standard pin that carries a load, either
// a cantilever pin held in a flange or a pin between two side plates, with
// the chosen pin's table (gravitational units).
namespace clevis_axle_sizer {

// The main window: the pin kind, up to eight input rows and the result.
extern pm::Page Form1;

// The chosen pin kind: 0 none yet, 1 cantilever, 2 both ends supported.
extern int Pin_Typ;

// Rows of each kind.
inline constexpr int kCantileverRows = 8;
inline constexpr int kBothEndsRows = 6;
// The largest allowable bending stress the search takes (kgf/mm^2).
inline constexpr float kMaxBendingStress = 20;

// Page and rows back to the start: "未完成です", the shaft-end mark.
void Reset_Pin();
void Fig_Pin();
// The kind chosen: its captions, units and defaults, then the next row.
void optTYP_Click(int kind);
void Inp_Next_Pin();
void inputRowEnter(int i);
// The search of the chosen kind and its table; a search that finds no
// diameter leaves the mark alone on the page.
void Calc_Pin();
void Sousa(const std::string& key);
void menu(int n);
void Read_Me_Pin();
void Read_Me_Pin_2();
// The adopt click of result row i (no table offers the buttons): focus to
// txtEsc, the row remembered and marked underlined red.
void optUse_Click(int i);
extern int Use_Row;

}  // namespace clevis_axle_sizer
