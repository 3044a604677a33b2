#include "equal_leg_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace equal_leg_table {
namespace {

using catalog_viewer::SteelColumn;

// Print columns 1..14: catalog column, header lines, decimals, width, band.
// Both thickness columns are shown; only H and the first T carry a band.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {1, {{" 1", " H", "mm"}, 0, 5, .989f}},
    {2, {{" 2", " B", "mm"}, 0, 5}},
    {3, {{" 3", " T", "mm"}, 0, 5, .989f}},
    {4, {{" 4", " T", "mm"}, 0, 5}},
    {5, {{" 5", "C", "cm"}, 2, 7}},
    {6, {{" 6", "Kmin", "cm"}, 2, 7}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 8}},
    {8, {{" 8", "Ix", "cm^4"}, 2, 8, .899f}},
    {9, {{" 9", "Zx", "cm^3"}, 3, 8, .899f}},
    {10, {{" 10", "P", "\\/kg"}, 1, 6}},
    {11, {{" 11", "Imin", "cm^4"}, 2, 8}},
    {12, {{" 12", "Zmin", "cm^3"}, 3, 8}},
    {13, {{" 13", "R1", "mm"}, 1, 6}},
    {14, {{" 14", "R2", "mm"}, 1, 6}},
};
// clang-format on

}  // namespace

const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "Angle_",
    .table = &catalogs::Angle_,
    .designations = &catalogs::Angle_Txt,
    .textColumn = 0,
    .title = "アングル",
    .titleDx = 2,
    .titleSize = 10,
    .designation = catalog_viewer::designationColumn(" J", "  ", "呼び", 10),
    .columns = kColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::KeyChanges, 2},
    .printSize = 10,
    .ista = 1,
};

pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace equal_leg_table
