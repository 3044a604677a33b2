#pragma once

// The tapered roller bearing catalog listed page by page on the current
// page with the library table printer.
namespace bearings {

// Pages through BeaT_ / BeaTm_ on PubObj, 3 s a page (longer while paused),
// and returns after the last page, which stays. x0 is the table's left edge
// in mm (x0 and y0 both 0: 18 and 10; the table always starts at y 10).
// sort below 2 is read as 2. sort 3, 4, 9, 10 or 12 first sorts the listed
// copy ascending by D, T, Cr, Cor or e and pages by 40 rows (four pages); any other
// value keeps catalog order on five pages (bores 15-35, 40-55, 60-75,
// 80-95, 100 mm). Rows of the largest Cr of a d x D group are blue; rules
// where d changes (sort 2), where D changes (sort 3), else every fifth row.
// Leaves the listed rows (sorted, if so) in O_ / O_Txt.
void Print_d_BeaT(float x0, float y0, int sort);

}  // namespace bearings
