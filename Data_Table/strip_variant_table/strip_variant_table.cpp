/*
 * Describes the FbarL_ table as constant data and leaves all drawing and paging to the shared
 * steel viewer, which builds the window's design from that layout.
 */
#include "strip_variant_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace strip_variant_table {
namespace {

using catalog_viewer::kRunningNumber;
using catalog_viewer::SteelColumn;

// Print columns 1..10: catalog column, header lines, decimals, width, band.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {1, {{" 1", " H", "mm"}, 1, 6, .989f}},
    {2, {{" 2", " T", "mm"}, 1, 6, .989f}},
    {6, {{" 6", "Kmin", "cm"}, 3, 8}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 8}},
    {8, {{" 8", " Ix", "cm^4"}, 4, 9, .899f}},
    {9, {{" 9", " Zx", "cm^3"}, 3, 9, .899f}},
    {10, {{"10", " P", "\\/kg"}, 1, 6}},
    {11, {{"11", " Iy", "cm^4"}, 5, 9}},
    {12, {{"12", " Zy", "cm^3"}, 4, 7}},
    {kRunningNumber, {{"  ", "通し", "No."}, 4, 6}},
};
// clang-format on
constexpr int kPageLengths[] = {35, 39, 38, 6};

}  // namespace

// The page lengths 35, 39, 38 and 6 add up to 118 rows, so the pages start at rows 1, 36, 75 and
// 113.
const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "FbarL_",
    .table = &catalogs::FbarL_,
    .designations = &catalogs::FbarL_Txt,
    .textColumn = 0,
    .title = "SL 用 フラット バ－",
    .titleDx = 4,
    .titleSize = -10,
    .designation = catalog_viewer::designationColumn("       J", "", "   呼び", 12),
    .columns = kColumns,
    .pageLengths = kPageLengths,
    .rule = {catalog_viewer::RuleKind::KeyChanges, 1},
    .printSize = -10,
    .ista = -1,
};

// Must stay below the layout, because objects in one source file are initialized in the order of
// their definitions.
pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace strip_variant_table
