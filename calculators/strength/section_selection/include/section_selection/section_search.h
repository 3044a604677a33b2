#pragma once

// The cheapest-section searches: the steel catalog walked family by family,
// every candidate solved with its own weight, the first passing sizes of
// each family written to R_/R_Txt rows 1..Ri_MAX (columns: 0 family code,
// 2 stress N/mm^2, 3 deflection mm, 4 k cm, 5 mass kg, 6 price k-yen,
// 7 slenderness, 16..19 k, w, Ix, Zx). The allowances are the caller's
// variables: a zero Sr_max is written back as 500.
namespace section_selection {

void c_katakou_15(float& Sm_max, float& Y_max, float& Sr_max);  // beam on two supports
void c_katakou_45(float& Sm_max, float& Y_max, float& Sr_max);  // cantilever

}  // namespace section_selection
