#pragma once
#include <string>
#include <string_view>

#include "catalogs/catalog_table.h"

// Texts the viewers write beside their tables.
namespace catalog_viewer {

// The table's name with its row and column counts: "Fbar_(117, 16)".
std::string tableFootnote(std::string_view name, const catalogs::CatalogTable& table);
// The same with each count written with its leading blank: "Chain_( 15,  25)".
std::string signedTableFootnote(std::string_view name, const catalogs::CatalogTable& table);
// Page mark: the page number with its leading blank, "/" and the page
// count: " 1/4".
std::string pageMark(int page, int pages);
// " 3 (sec) 後 次の 数値 表示 に 移ります".
std::string nextPageNote(float seconds);
// The note in green, size 10, at (x, y), or further left where it would
// reach the date and time a printout writes at the top of the page.
void drawNextPageNote(float x, float y, float seconds);
// After a table is printed: the numbers first..last, each centred over its
// print column (Col_X), on the line of Moji_XY's y, so that they follow
// the widths the columns were given.
void writeColumnNumbers(float y, int first, int last, double size);

}  // namespace catalog_viewer
