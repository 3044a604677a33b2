#include "ordinary_tube_table.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace ordinary_tube_table {
namespace {

using catalog_viewer::SteelColumn;

// Print columns 1..8: catalog column, header lines, decimals, width, band.
// clang-format off
constexpr SteelColumn kColumns[] = {
    {2, {{" 2", " Do", "mm"}, 1, 8, .989f}},
    {3, {{" 3", " T", "mm"}, 1, 6, .989f}},
    {4, {{" 4", " Di", "mm"}, 1, 8}},
    {6, {{" 6", "Kmin", "cm"}, 3, 8}},
    {7, {{" 7", "Ww", "kg/m"}, 3, 8}},
    {8, {{" 8", " Ix", "cm^4"}, 4, 12, .899f}},
    {9, {{" 9", " Zx", "cm^3"}, 3, 9, .899f}},
    {10, {{"10", " P", "\\/kg"}, 1, 6}},
};
// clang-format on

}  // namespace

// Column 0 shows the inch and millimetre sizes (text column 3).
const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "Sgp_",
    .table = &catalogs::Sgp_,
    .designations = &catalogs::Sgp_Txt,
    .textColumn = 3,
    .title = "SGP",
    .titleDx = 4,
    .titleSize = -10,
    .designation = catalog_viewer::designationColumn("Sgp_(i ,J)のJ", "", "   呼び", 20),
    .columns = kColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::EveryFiveFromSix},
    .printSize = -10,
    .ista = 1,
};

pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace ordinary_tube_table
