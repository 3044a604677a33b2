#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "fw/print_columns.h"
#include "fw/table.h"

// The result table of a crank drive on its main window: every printed row
// is one row of the drive's angle table (every 15 degrees of crank angle),
// printed through O_ with the table printer, and a heading box over the
// header groups the columns (work, rod, crank).
namespace crank_tables {

// A text of the group heading, at Col_X(column) + dx, page y `y`.
struct HeadingText {
    int column = 1;
    float dx = 0;
    std::string text{};
};

// The heading box: a rule at y 65 from Col_X(1) to the table's right end,
// dividers at the left edges of `dividers` (past the last column: the
// right end) from `dividerBottom` up to the rule, the texts at `textY`.
struct HeadingBox {
    float pen = .333f;  // pen code of the rules
    float textColour = 0;
    float textY = 68;
    float dividerBottom = 70;
    std::vector<int> dividers{};
    std::vector<HeadingText> texts{};
};

// A printed column: the source column it shows and its print settings.
struct ListedColumn {
    int source = 0;
    fw::PrintColumn print{};
};

// One crank drive's listing of its angle table.
struct CrankListing {
    const fw::Table2<float>* source = nullptr;
    int stride = 15;  // angle rows per printed row: printed row r is source row stride (r - 1) + 1
    float x0 = 35, y0 = 70;
    // Print columns 1..n.
    std::span<const ListedColumn> columns{};
    HeadingBox heading{};
};

// Lists source rows 1..rows (every stride-th) at (x0, y0): CInt(rows /
// stride + 1) printed rows, the column count kept in nInp_M, a rule above
// each row after a row whose angle is a multiple of 90 (from row 3), font
// size 10, zeros shown, two header lines; then the heading box and the row
// flags cleared. `beforeTable` runs first when the table is listed (a
// program's legend). No rows (or a count that is not a number): the box
// "プリントする結果がありません" titled "Private Sub Print_R", nothing drawn,
// false.
bool listCrankTable(const CrankListing& listing, float rows, const std::function<void()>& beforeTable = {});

// The printed rows of a count, CInt(rows / stride + 1), cut to the rows of
// the source; 0 for no rows.
int printedRows(const CrankListing& listing, float rows);

}  // namespace crank_tables
