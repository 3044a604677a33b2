#include "mass_pages.h"

#include "axle_whirl_sizer.h"
#include "fw/state.h"
#include "fw/tables.h"

namespace axle_whirl_sizer {
namespace {

// Seven masses leave the totals and the formulas under the speed table
// inside the window; longer lists go in pages of five (one row group).
value_pages::Pages Shown(value_pages::Split{7, 5});

}  // namespace

value_pages::Rows massesShown() {
    Shown.resize(fw::Ei_MAX);
    return Shown.rows();
}

void showMassPageOf(int row) { Shown.showRow(fw::Ei_MAX, row); }

void showMassPageControls() {
    Shown.resize(fw::Ei_MAX);
    Shown.showControls(Form1);
}

void turnMassPage(int option) {
    value_pages::turnPage(Form1, Shown, option, [] {
        if (fw::nCALC > 0 && fw::Ri_MAX > 0)
            Calc_Nc();
        else
            Mass_List();
    });
}

}  // namespace axle_whirl_sizer
