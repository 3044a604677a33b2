/*
 * Holds the state that knuckle sizing, stroke selection, drawing and printing share as globals,
 * and zeroes it on a module reset. takeType fills Cyl_ for one type, after which the selection
 * walks its rows through Ic.
 */
#include "cylinders/cylinder_state.h"

#include <cmath>

#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_selection.h"
#include "fw/rounding.h"
#include "resets/registry.h"

namespace cylinders {

int16_t Kc = 0;
float Dc = 0, Sc = 0, L_kn_T = 0, L_kn_B = 0, N_Cyl = 0, P_Cyl = 0, A_Swing = 0;

catalogs::CatalogTable Cyl_("Cyl_", kLastRow, kColumns);
int16_t Ic = 0;
float Saba = 0;
float B_Kn_T = 0, Dp_Cyl_T = 0, B_Kn_B = 0, Dp_Cyl_B = 0;
float Dp_Cyl = 0;
float Rc = 0, Lcc = 0, Lcs = 0, Lcu = 0;
int16_t nSearch = 0;
float L_Pin_Pin = 0;

void resetCylinderModule() {
    Kc = 0;
    Dc = Sc = L_kn_T = L_kn_B = N_Cyl = P_Cyl = A_Swing = 0;
    Cyl_.clear();
    Ic = 0;
    Saba = 0;
    B_Kn_T = Dp_Cyl_T = B_Kn_B = Dp_Cyl_B = 0;
    Dp_Cyl = 0;
    Rc = Lcc = Lcs = Lcu = 0;
    nSearch = 0;
    L_Pin_Pin = 0;
    Ocyl_.clear();
}

namespace {
RESETS_ENTRY("cylinders", resets::Layer::Modules, &resetCylinderModule);
}  // namespace

// Grows slowly with the bore: 80 gives 80^0.4 = 5.77 before rounding.
float strokeMargin(float Dc) { return fw::Pround(std::pow(static_cast<double>(Dc), 0.4), 0); }

}  // namespace cylinders

namespace cylinders {

// Clearing first means an unknown type leaves Cyl_ empty and returns 0, so the selection's loop
// over bores does not run.
int takeType(int type) {
    Cyl_.clear();
    const catalogs::CatalogTable* table = cylinderTable(type);
    if (!table) return 0;
    const int n = catalogs::itemCount(*table);
    for (int r = 0; r <= n; ++r)
        for (int j = 0; j <= kColumns; ++j) Cyl_(r, j) = (*table)(r, j);
    return n;
}

}  // namespace cylinders
