/*
 * Describes the PipeS_ page as data and builds the viewer window from it. The column list goes
 * into `layout` together with the catalog, its texts, the title and the rules, and
 * steelViewerDesign turns that into the design of Form1.
 */
#include "box_tube_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace box_tube_table {
namespace {

using catalog_viewer::SteelColumn;

// Print columns 1..9: catalog column, header lines, decimals, width, band.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {1, {{" 1", " H", "mm"}, 1, 7, .989f}},
    {2, {{" 2", " B", "mm"}, 1, 7, .989f}},
    {3, {{" 3", " T", "mm"}, 1, 7, .989f}},
    {5, {{" 5", "Ro", "mm"}, 1, 7}},
    {6, {{" 6", "Kmin", "cm"}, 3, 7}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 7}},
    {8, {{" 8", " Ix", "cm^4"}, 4, 9, .899f}},
    {9, {{" 9", " Zx", "cm^3"}, 3, 8, .899f}},
    {10, {{"10", " P", "\\/kg"}, 1, 5}},
};
// clang-format on

}  // namespace

// Nine print columns cover catalog columns 1 to 10 without 4, so from print column 4 on the two
// numberings differ by one.
const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "PipeS_",
    .table = &catalogs::PipeS_,
    .designations = &catalogs::PipeS_Txt,
    .textColumn = 0,
    .title = "角 パイプ",
    .titleDx = 4,
    .titleSize = -10,
    .designation = catalog_viewer::designationColumn("PipeS_(i ,J)のJ", "", "   呼び", 17),
    .columns = kColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::EveryFiveFromSix},
    .printSize = -10,
    .ista = 1,
};

// Must stay below `layout`: objects in one source file are initialised top to bottom.
pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace box_tube_table
