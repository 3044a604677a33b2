#pragma once
#include "value_pages/value_pages.h"

// The masses in pages: the mass list and the speed table beside it show the
// same masses, as many as leave the totals and the formulas below the table
// inside the window.
namespace axle_whirl_sizer {

// The masses of the page shown, of the Ei_MAX listed.
value_pages::Rows massesShown();
// After a mass is added: the page that holds it.
void showMassPageOf(int row);
// The page frame's state for the page shown (hidden without a second page).
void showMassPageControls();
// optPrint(option): the first or the next page of masses, with their speeds
// when they were calculated.
void turnMassPage(int option);

}  // namespace axle_whirl_sizer
