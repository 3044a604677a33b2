/*
 * Describes the Chan_ page as data for the shared steel viewer. The twelve print columns match
 * catalog columns 1 to 12 one to one; layout joins them to the catalog arrays, the title and the
 * row rule, and steelViewerDesign makes the design of Form1 from it.
 */
#include "rolled_trough_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace rolled_trough_table {
namespace {

using catalog_viewer::SteelColumn;

// Print columns 1..12: catalog column, header lines, decimals, width, band.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {1, {{" 1", " H", "mm"}, 1, 5, .989f}},
    {2, {{" 2", " B", "mm"}, 1, 5, .989f}},
    {3, {{" 3", "T1", "mm"}, 1, 6, .989f}},
    {4, {{" 4", "T2", "mm"}, 1, 6}},
    {5, {{" 5", "Cy", "cm"}, 2, 6}},
    {6, {{" 6", "Kmin", "cm"}, 3, 7}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 7}},
    {8, {{" 8", " Ix", "cm^4"}, 4, 9, .899f}},
    {9, {{" 9", " Zx", "cm^3"}, 3, 7, .899f}},
    {10, {{" 10", " P", "\\/kg"}, 1, 5}},
    {11, {{" 11", " Iy", "cm^4"}, 1, 7}},
    {12, {{" 12", " Zy", "cm^3"}, 1, 6}},
};
// clang-format on

}  // namespace

// For the 15 sizes the layout test expects, EveryFiveFromSix gives rules at rows 6 and 11.
const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "Chan_",
    .table = &catalogs::Chan_,
    .designations = &catalogs::Chan_Txt,
    .textColumn = 0,
    .title = "チャンネル",
    .titleDx = 2,
    .titleSize = 10,
    .designation = catalog_viewer::designationColumn("Chan_(i,J)のJ", "", "   呼び", 16),
    .columns = kColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::EveryFiveFromSix},
    .printSize = -10,
    .ista = -1,
};

// Takes layout as its input, so it has to be defined after it.
pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace rolled_trough_table
