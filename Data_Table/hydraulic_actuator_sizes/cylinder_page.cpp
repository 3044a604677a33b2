/*
 * Builds one page for one cylinder type: two tables of catalog values, then a figure with
 * dimensions, then formula notes. The values pass through the shared print table fw::O_, which the
 * second half overwrites, so the first half must be printed before the second is filled. Vertical
 * positions are chained: the second table hangs from the last row of the first, and the notes from
 * the last row of the second. The figure instead stands at a fixed height per type, and its
 * dimensions can be drawn only after gCyl has left the outline they measure.
 */
#include "cylinder_page.h"

#include <array>
#include <string>

#include "catalog_viewer/print_columns.h"
#include "cylinder_dimensions.h"
#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_drawing.h"
#include "cylinders/cylinder_state.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"
#include "fw/pens.h"

namespace hydraulic_actuator_sizes {
namespace {

using catalog_viewer::PrintColumn;
using cylinders::Cyl_;

constexpr float kHeaderLines = 3;
constexpr float kFigureColour = fw::pens::code(0, 9, 0, 0);  // red outline

// First half: catalog columns 1 to 12.
constexpr std::array<PrintColumn, 12> kFirstHalf{{
    {{" 1", "  ", "呼び"}, 0, 6},
    {{" 2", " a", ""}, 3, 7},
    {{" 3", " b", ""}, 2, 5},
    {{" 4", "L4", "mm"}, 2, 7},
    {{" 5", "L5", "mm"}, 2, 7},
    {{" 6", "L6", "mm"}, 2, 7},
    {{" 7", "L7", "mm"}, 2, 7},
    {{" 8", "L8", "mm"}, 2, 7},
    {{" 9", "L9", "mm"}, 3, 7},
    {{"10", "L10", "mm"}, 2, 7},
    {{"11", "L11", "mm"}, 2, 7},
    {{"12", "L12", "mm"}, 2, 7},
}};
// Second half: catalog columns 1 and 13 to 21.
constexpr std::array<int, 10> kSecondHalfColumns{1, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr std::array<PrintColumn, 10> kSecondHalf{{
    {{" 1", "  ", "呼び"}, 0, 7},
    {{"13", "L13", "mm"}, 3, 7},
    {{"14", "L14", "mm"}, 2, 7},
    {{"15", "L15", "mm"}, 2, 7},
    {{"16", "L16", "mm"}, 2, 7},
    {{"17", "L17", "mm"}, 2, 7},
    {{"18", "L18", "mm"}, 2, 7},
    {{"19", "L19", "mm"}, 3, 7},
    {{"20", "L20", "mm"}, 2, 7},
    {{"21", "L21", "mm"}, 2, 7},
}};

// Axis height of each type's figure, model mm at scale 1/4.
constexpr std::array<float, 6> kFigureY{110, 130, 104, 100, 100, 100};

// Formula texts printed with the figure; the numbers in U13, U810 and the like match the outline
// point pairs used by the dimension labels.
struct Notes {
    const char* tube;       // length of the tube
    const char* reach;      // reach of the rod
    const char* fixedPart;  // what column 21 sums
};
constexpr std::array<Notes, 6> kNotes{{
    {"U13 = Sc + [4] -[7] - [8] + 2 * Saba", "       U15 = Sc + Scd + [4] - [8] + 3 * Saba", "[21] = [4]+[5]"},
    {"U810 = Sc + [4] - [7] - [8] + 2 * Saba", "       U812 = Sc + Scd + [4] - [8] + 3 * Saba", "[21] = [4]+[7]+[8]"},
    {"U13 = Sc + [4] - [7] - [8] + 2 * Saba", "       U15 = Sc + Scd + [4] - [8] + 3 * Saba", "[21] = [4]+[5]"},
    {"U79  = Sc + [4] - [7] - [8] + 2 * Saba", "       U711 = Sc + Scd + [4] - [8] + 3 * Saba", "[21] = [4]+[8]+[11]"},
    {"U12 = Sc + [4] - [7] - [8] + 2 * Saba", "       U14 = Sc + Scd + [4] - [8] + 3 * Saba", "[21] = [4]+[5]+[10]"},
    {"U12 = Sc + [4] - [7] - [8] + 2 * Saba", "       U14 = Sc + Scd + [4] - [8] + 3 * Saba", "[21] = [4]+[5]+[10]"},
}};

std::string pageTitle(int Kc, int n) {
    const std::string k = fw::NumText(Kc);
    return k + "  Cyl_" + k + "_(" + fw::NumText(n) + ", " + fw::NumText(cylinders::kColumns) + ")　　" +
           std::string(cylinders::viewerName(Kc));
}

// A rule above rows 6, 11, ... of each half.
void rules(int n) {
    // Starts at row 2 because row 1 would also pass the test (0 % 5 == 0) and get a rule of its
    // own.
    catalog_viewer::setRowRules(2, n, [](int r) { return (r - 1) % 5 == 0; });
}

// Both arrays share the length J, so a layout without a matching catalog column does not compile.
// Print columns count from 1 while the arrays count from 0: in the second half, source[1] = 13
// puts catalog column 13 into print column 2.
template <std::size_t J>
void printHalf(const std::array<PrintColumn, J>& columns, const std::array<int, J>& source, int n, float y) {
    for (int r = 1; r <= n; ++r)
        for (std::size_t j = 0; j < J; ++j) fw::O_(r, static_cast<int>(j) + 1) = Cyl_(r, source[j]);
    for (std::size_t j = 0; j < J; ++j) catalog_viewer::setPrintColumn(static_cast<int>(j) + 1, columns[j]);
    rules(n);
    fw::PrintJL_2(kX0, y, -10, 0, kHeaderLines, -1, n, static_cast<int>(J));
}

constexpr std::array<int, 12> kFirstHalfColumns{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

}  // namespace

// Kc must be 1 to 6, since it indexes kFigureY and kNotes as Kc - 1 without a check.
void drawTypePage(int Kc) {
    // Comes first because the tables and the figure read the catalog of the type taken here; n is
    // its number of rows.
    const int n = cylinders::takeType(Kc);
    if (fw::PubObj) fw::PubObj->cls();
    fw::Moji_XY(1, kX0 + 2, kY0 - 2, -10, "油圧 シリンダ");
    fw::Moji_XY(1, kX0 + 35, kY0 - 2, 10, "Type = " + pageTitle(Kc, n));
    fw::Moji_XY(0, kX0 + 57, kY0 - 7, 10, "作図用寸法です");

    printHalf(kFirstHalf, kFirstHalfColumns, n, kY0);
    // Row_Y(n) is evaluated before the call, so it still refers to the first table.
    printHalf(kSecondHalf, kSecondHalfColumns, n, fw::Row_Y(n) + 6);
    // Read again after the second table, whose last row the notes are placed from.
    const float lastRow = fw::Row_Y(n);

    const float y = kFigureY[static_cast<std::size_t>(Kc - 1)];
    cylinders::gCyl(kFigureColour, kHeadPinX, y, 0, 0);
    // Without a positive pin-to-pin length there is no cylinder to measure, so the figure stays
    // without dimensions.
    if (cylinders::L_Pin_Pin > 0) drawDimensions(Kc, y);

    const Notes& notes = kNotes[static_cast<std::size_t>(Kc - 1)];
    fw::Moji_XY(0, 25, lastRow + 7, 10, std::string(notes.tube) + notes.reach);
    // Page y grows downwards, so the legend lines stand 23, 19, 15 and 9 mm above the last row.
    const float y1 = lastRow - 23;
    fw::Moji_XY(0, 150, y1, 10, " [4] = Cyl_(Ic, 4)");
    fw::Moji_XY(0, 150, y1 + 4, 10, " [7] = Cyl_(Ic, 7)");
    fw::Moji_XY(0, 150, y1 + 8, 10, " [8] = Cyl_(Ic, 8)");
    fw::Moji_XY(0, 150, y1 + 14, 10, notes.fixedPart);
}

}  // namespace hydraulic_actuator_sizes
