/*
 * Defines the storage of the steel catalog: for each family a table of numbers and a table of
 * texts, which Katakou_Data fills. They are writable objects shared by every reader, so the
 * function registered below can empty them again. A new family has to be added both to the
 * definitions and to the two lists in clearSteelTables, or its rows would outlive a reset.
 */
#include "catalogs/steel_catalog.h"

#include "resets/registry.h"

namespace catalogs {

// Rows 0..capacity, columns 0..16; empty until Katakou_Data runs.
CatalogTable Fbar_("Fbar_", 120, 16);
CatalogTable FbarL_("FbarL_", 150, 16);
CatalogTable Angle_("Angle_", 30, 16);
CatalogTable Chan_("Chan_", 16, 16);
CatalogTable Mizo_("Mizo_", 30, 16);
CatalogTable Hsteel_("Hsteel_", 80, 16);
CatalogTable Maru_("Maru_", 30, 16);
CatalogTable Sgp_("Sgp_", 25, 16);
CatalogTable Sch80_("Sch80_", 20, 16);
CatalogTable Sch160_("Sch160_", 20, 16);
CatalogTable PipeS_("PipeS_", 30, 16);
CatalogTable PipeC_("PipeC_", 50, 16);

DesignationTable Fbar_Txt("Fbar_Txt", 120, 3);
DesignationTable FbarL_Txt("FbarL_Txt", 150, 3);
// This capacity and the next differ from the numeric ones (25 rows against 30, 75 against 16), so
// a loop over both tables must stop at the smaller.
DesignationTable Angle_Txt("Angle_Txt", 25, 3);
DesignationTable Chan_Txt("Chan_Txt", 75, 3);
DesignationTable Mizo_Txt("Mizo_Txt", 30, 3);
DesignationTable Hsteel_Txt("Hsteel_Txt", 80, 3);
DesignationTable Maru_Txt("Maru_Txt", 30, 3);
DesignationTable Sgp_Txt("Sgp_Txt", 25, 5);
DesignationTable Sch80_Txt("Sch80_Txt", 20, 5);
DesignationTable Sch160_Txt("Sch160_Txt", 20, 5);
DesignationTable PipeS_Txt("PipeS_Txt", 30, 3);
DesignationTable PipeC_Txt("PipeC_Txt", 50, 3);

namespace {
void clearSteelTables() {
    for (CatalogTable* t :
         {&Fbar_, &FbarL_, &Angle_, &Chan_, &Mizo_, &Hsteel_, &Maru_, &Sgp_, &Sch80_, &Sch160_, &PipeS_, &PipeC_})
        t->clear();
    for (DesignationTable* t : {&Fbar_Txt, &FbarL_Txt, &Angle_Txt, &Chan_Txt, &Mizo_Txt, &Hsteel_Txt, &Maru_Txt,
                                &Sgp_Txt, &Sch80_Txt, &Sch160_Txt, &PipeS_Txt, &PipeC_Txt})
        t->clear();
}
RESETS_ENTRY("steel catalog", resets::Layer::Catalogs, &clearSteelTables);
}  // namespace

}  // namespace catalogs
