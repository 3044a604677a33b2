/*
 * Binds the PipeC_ catalog to the shared steel viewer as plain data. Ten print columns, each
 * showing the catalog column of its own number, go into layout, and steelViewerDesign turns layout
 * into the design from which Form1 is built. The catalog arrays are referred to by address, so
 * layout holds no copy of their values.
 */
#include "oblong_tube_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace oblong_tube_table {
namespace {

using catalog_viewer::SteelColumn;

// Print columns 1..10: catalog column, header lines, decimals, width, band.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {1, {{" 1", " H", "mm"}, 1, 5, .989f}},
    {2, {{" 2", " B", "mm"}, 1, 5, .989f}},
    {3, {{" 3", " T", "mm"}, 1, 6, .989f}},
    {4, {{" 4", "Iy", "cm^4"}, 1, 9}},
    {5, {{" 5", "Zy", "cm^3"}, 1, 8}},
    {6, {{" 6", "Kmin", "cm"}, 3, 8}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 8}},
    {8, {{" 8", " Ix", "cm^4"}, 4, 9, .899f}},
    {9, {{" 9", " Zx", "cm^3"}, 3, 9, .899f}},
    {10, {{" 10", " P", "\\/kg"}, 1, 5}},
};
// clang-format on

}  // namespace

const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "PipeC_",
    .table = &catalogs::PipeC_,
    .designations = &catalogs::PipeC_Txt,
    .textColumn = 0,
    .title = "矩形 パイプ",
    .titleDx = 4,
    .titleSize = -10,
    .designation = catalog_viewer::designationColumn("PipeC_(i,J)のJ", "", "   呼び", 16),
    .columns = kColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::EveryFiveFromSix},
    .printSize = -10,
    .ista = 1,
    .fitColumns = true,
};

// Must stay below layout: dynamic initialization within one source file follows the order of
// definition.
pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace oblong_tube_table
