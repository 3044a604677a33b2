#pragma once
#include "catalogs/catalog_table.h"

// The steel-section catalog: twelve families, each a catalog table and its
// designation texts, filled once by Katakou_Data.
//
// Every table: (0, 0) n, (0, 1) the column count (14 for Angle_, 16 for the
// others); item rows in catalog order; column 0 the family code, 1 the
// first dimension (mm), 6 kmin (cm), 7 Ww (kg/m), 8 Ix (cm^4), 9 Zx (cm^3),
// 10 unit price (yen/kg), 11 Iy (cm^4), 12 Zy (cm^3); the other columns per
// family as the loader fills them. Designations: (0, 0) the family label;
// (r, 0) the fixed-width designation, (r, 1) label and dimensions joined
// with "x", (r, 2) label and (r, 0); (r, 3) of Angle_Txt the dimensions
// alone; the pipes have six text columns.
namespace catalogs {

extern CatalogTable Fbar_;    // flat bars                 code 1
extern CatalogTable FbarL_;   // flat bars, second list    code 12
extern CatalogTable Angle_;   // equal-leg angles          code 2
extern CatalogTable Chan_;    // channels                  code 3
extern CatalogTable Mizo_;    // light-gauge channels      code 4
extern CatalogTable Hsteel_;  // H-sections                code 5
extern CatalogTable Maru_;    // round bars                code 6
extern CatalogTable Sgp_;     // SGP pipes                 code 7
extern CatalogTable Sch80_;   // Sch 80 pipes              code 8
extern CatalogTable Sch160_;  // Sch 160 pipes             code 9
extern CatalogTable PipeS_;   // square pipes              code 10
extern CatalogTable PipeC_;   // rectangular pipes         code 11

extern DesignationTable Fbar_Txt;
extern DesignationTable FbarL_Txt;
extern DesignationTable Angle_Txt;
extern DesignationTable Chan_Txt;
extern DesignationTable Mizo_Txt;
extern DesignationTable Hsteel_Txt;
extern DesignationTable Maru_Txt;
extern DesignationTable Sgp_Txt;
extern DesignationTable Sch80_Txt;
extern DesignationTable Sch160_Txt;
extern DesignationTable PipeS_Txt;
extern DesignationTable PipeC_Txt;

// Fills all twelve tables and their designations from the compiled-in rows.
// Calling it again gives the same contents (a table a reader has changed is
// refilled).
void Katakou_Data();
// Fills only `family` (one of the twelve tables) and its designations: a
// viewer of one family starts without building the other eleven.
void Katakou_Data(const CatalogTable& family);

}  // namespace catalogs
