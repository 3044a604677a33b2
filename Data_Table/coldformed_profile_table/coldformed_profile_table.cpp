/*
 * Describes the Mizo_ page as data: twelve print columns, the catalog with its designations, and
 * the page settings. steelViewerDesign makes the window's design from `layout`, so the look of the
 * page is changed in the layout and not in drawing code.
 */
#include "coldformed_profile_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace coldformed_profile_table {
namespace {

using catalog_viewer::SteelColumn;

// Print columns 1..12: catalog column, header lines, decimals, width, band.
// Print column 4 shows the bend radius Ro of catalog column 13.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {1, {{" 1", " H", "mm"}, 0, 5, .989f}},
    {2, {{" 2", " B", "mm"}, 0, 5, .989f}},
    {3, {{" 3", " T", "mm"}, 1, 6, .989f}},
    {13, {{"13", "Ro", "mm"}, 1, 6}},
    {5, {{" 5", "Cy", "cm"}, 3, 7}},
    {6, {{" 6", "Kmin", "cm"}, 2, 7}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 8}},
    {8, {{" 8", "Ix", "cm^4"}, 2, 8, .899f}},
    {9, {{" 9", "Zx", "cm^3"}, 3, 8, .899f}},
    {10, {{" 10", "P", "\\/kg"}, 1, 6}},
    {11, {{" 11", "Iy", "cm^4"}, 2, 8}},
    {12, {{" 12", "Zy", "cm^3"}, 3, 7}},
};
// clang-format on

}  // namespace

// The rules come from key changes and not from a fixed step, so they move when catalog rows are
// added or reordered.
const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "Mizo_",
    .table = &catalogs::Mizo_,
    .designations = &catalogs::Mizo_Txt,
    .textColumn = 0,
    .title = "軽 溝形鋼",
    .titleDx = 4,
    .titleSize = -10,
    .designation = catalog_viewer::designationColumn("Mizo_(i,J)のJ", "", "呼び", 15),
    .columns = kColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::KeyChanges, 2},
    .printSize = 10,
    .ista = -1,
    .fitColumns = true,
};

// Reads `layout` while it is initialised, so it has to be defined after it.
pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace coldformed_profile_table
