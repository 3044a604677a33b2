#pragma once
#include "pm/page.h"

// rail_carriage_table: the maker's linear-guide catalog (rail_carriage_sizer_)
// in seven pages, each held for the display time set on the scroll bar.
namespace rail_carriage_table {

// Row_Space of print row r (2 or more) of a filled page: a heavy rule (.7)
// where the type No. (column 0) changes, a light one (.2) under two rows of
// one type and height (column 5) that the row continues; else none.
float guideRule(int r);

// The display routine: all seven pages, the last one left on the window.
void Print_Guide_Pages();

// The viewer window.
extern pm::Page Form1;

}  // namespace rail_carriage_table
