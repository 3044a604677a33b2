#include "wide_flange_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace wide_flange_table {
namespace {

using catalog_viewer::SteelColumn;

// Print columns 1..12: catalog column, header lines, decimals, width, band.
// Print column 5 shows the fillet radius r of catalog column 13.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {1, {{" 1", " H", "mm"}, 0, 5, .989f}},
    {2, {{" 2", " B", "mm"}, 0, 5, .989f}},
    {3, {{" 3", "T1", "mm"}, 1, 6, .989f}},
    {4, {{" 4", "T2", "mm"}, 1, 6, .989f}},
    {13, {{"13", " R", "mm"}, 2, 7}},
    {6, {{" 6", "Kmin", "cm"}, 2, 7}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 8}},
    {8, {{" 8", "Ix", "cm^4"}, 2, 8, .899f}},
    {9, {{" 9", "Zx", "cm^3"}, 3, 8, .899f}},
    {10, {{" 10", "P", "\\/kg"}, 1, 6}},
    {11, {{" 11", "Iy", "cm^4"}, 2, 8}},
    {12, {{" 12", "Zy", "cm^3"}, 3, 8}},
};
// clang-format on

}  // namespace

// The longest table: it starts 2 mm higher than the others.
const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "Hsteel_",
    .table = &catalogs::Hsteel_,
    .designations = &catalogs::Hsteel_Txt,
    .textColumn = 0,
    .title = "H形鋼",
    .titleDx = 4,
    .titleSize = -10,
    .designation = catalog_viewer::designationColumn("Hsteel_(i,j)のJ", "", "   呼び", 20),
    .columns = kColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::KeyChanges, 2},
    .printSize = 10,
    .ista = 1,
    .y0 = 10,
};

pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace wide_flange_table
