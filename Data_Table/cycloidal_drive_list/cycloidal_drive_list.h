#pragma once
#include "pm/page.h"

// cycloidal_drive_list: the dimension table of the flange-mounted
// cycloidal reducers with brake motor (RedMB_V_) on one page, and the
// equivalent-load formulas of a bearing on the read-me page.
namespace cycloidal_drive_list {

// The table page.
void Print_RedMB();
// The formula screen on the read-me page.
void Show_Formulas();

// The viewer window.
extern pm::Page Form1;

}  // namespace cycloidal_drive_list
