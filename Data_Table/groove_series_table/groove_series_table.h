#pragma once
#include <string>

#include "catalog_viewer/guide_line.h"
#include "pm/page.h"

// groove_series_table: the deep-groove ball bearings of the series 60, 62,
// 63, 67, 68 and 69, one page each, then the bearing lock nuts; a page
// every three seconds, with a pause button while the pages run.
namespace groove_series_table {

// Table origin of every page.
inline constexpr float x0 = 20, y0 = 20;
// Pages of one sequence: six series and the lock nuts.
inline constexpr int kPages = 7;

// The viewer window.
extern pm::Page Form1;

// The whole sequence from a clean page: nCALC and Ri_MAX 0, then the pages.
void Restart_Pages();
// Clears the page and releases the pause; the pause button hidden.
void Cls_Pause_Reset();
// The seven pages, each series page held 3 s; the lock-nut page stays.
void Print_BeaBa_Pages();
// One series page from R_ (rows 1..Ri_MAX); the outer-ring break load
// column on the 62 and 63 pages only.
void Print_R(bool withBreakLoad);
// The lock-nut page from Nut_Bea_.
void Print_Lock_Nuts();
// The guide line of a step ("End", "End_Inp"): the viewers' shared one.
using catalog_viewer::Sousa;
// lblPage: "3 / 7".
void showPageNumber(int page);

}  // namespace groove_series_table
