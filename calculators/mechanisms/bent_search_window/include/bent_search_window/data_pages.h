#pragma once
#include "pm/page.h"

// The developer's dimension pages: the first 80 kept rows of the last
// search as two pages of 40, reached through "Data Print" once the test
// flag "FT" is on.
namespace bent_search_window {

inline constexpr int kDataPages = 2;
inline constexpr int kDataRowsPerPage = 40;

// The page, named "Form3".
extern pm::Page DataForm;

// Rows of dimension page `page` (1, 2) when the search kept `kept`.
int dataPageRows(int page, int kept);

// Draws dimension page `page` on the window.
void Print_Data(int page);

// "Data Print": the window loaded (or shown again) with page 1.
void openDataPages();

}  // namespace bent_search_window
