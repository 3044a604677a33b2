#include "solid_rod_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace solid_rod_table {
namespace {

using catalog_viewer::SteelColumn;

// Print columns 1..7: catalog column, header lines, decimals, width, band.
// Print column 2 shows the area Aa of catalog column 13.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {1, {{"1", " D", "mm"}, 0, 7, .989f}},
    {13, {{"13", "Aa", "cm^2"}, 3, 9}},
    {6, {{"6", "Kmin", "cm"}, 2, 7}},
    {7, {{"7", "Ww", "kg/m"}, 3, 9}},
    {8, {{"8", "Ix", "cm^4"}, 2, 9, .899f}},
    {9, {{"9", "Zx", "cm^3"}, 4, 10, .899f}},
    {10, {{"10", "P", "\\/kg"}, 1, 6}},
};
// clang-format on

}  // namespace

const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "Maru_",
    .table = &catalogs::Maru_,
    .designations = &catalogs::Maru_Txt,
    .textColumn = 0,
    .title = "丸棒",
    .titleDx = 4,
    .titleSize = -10,
    .designation = catalog_viewer::designationColumn(" J", "", "呼び", 7),
    .columns = kColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::EveryFive},
    .printSize = 10,
    .ista = -1,
};

pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace solid_rod_table
