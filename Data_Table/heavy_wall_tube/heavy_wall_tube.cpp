/*
 * Describes the Sch80_ table as a SteelLayout and builds the window from it through the shared
 * steel viewer.
 */
#include "heavy_wall_tube.h"
#include "program.h"

#include "catalogs/steel_catalog.h"

namespace heavy_wall_tube {

// Column 0 shows the inch and millimetre sizes (text column 3).
const catalog_viewer::SteelLayout layout{
    .program = kProgram,
    .tableName = "Sch80_",
    .table = &catalogs::Sch80_,
    .designations = &catalogs::Sch80_Txt,
    .textColumn = 3,
    .title = "Sch80",
    .titleDx = 4,
    .titleSize = -10,
    .designation = catalog_viewer::designationColumn("Sch80_(i,J)のJ", "", "   呼び", 20),
    .columns = catalog_viewer::kSchedulePipeColumns,
    .pageLengths = {},
    .rule = {catalog_viewer::RuleKind::EveryFiveFromSix},
    .printSize = -10,
    .ista = 1,
};

// Must stay below layout: objects in one source file are initialised in order of definition, and
// the design is built from layout.
pm::Page Form1("Form1", catalog_viewer::steelViewerDesign(layout));

}  // namespace heavy_wall_tube
