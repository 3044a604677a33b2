#pragma once
#include <functional>

#include "catalogs/steel_catalog.h"

// The cheapest-section searches: the steel catalog walked family by family,
// every candidate solved with its own weight, the first passing sizes of
// each family written to R_/R_Txt rows 1..Ri_MAX (columns: 0 family code,
// 2 stress N/mm^2, 3 deflection mm, 4 k cm, 5 mass kg, 6 price k-yen,
// 7 slenderness, 16..19 k, w, Ix, Zx). The allowances are the caller's
// variables: a zero Sr_max is written back as 500.
namespace section_selection {

void c_katakou_15(float& Sm_max, float& Y_max, float& Sr_max);  // beam on two supports
void c_katakou_45(float& Sm_max, float& Y_max, float& Sr_max);  // cantilever

// One family of the catalog walk: the code its rows carry, its table and
// designations (none for the empty twelfth place), and the most sizes taken.
struct WalkFamily {
    int code;
    const catalogs::CatalogTable* table;
    const catalogs::DesignationTable* names;
    int most;
};

enum class Verdict { Pass, Fail, Stop };

// The walk every catalog search takes: twelve families in fixed order (round
// bar, flat bar, angle, light channel, channel, H, SGP, Sch 80, Sch 160,
// square, rectangular and light-channel pipe); in each, rows from the first
// on until `most` sizes are taken or the rows run out, and after a taken
// size the rows sharing its first dimension skipped. `judge` decides every
// row visited, `take` receives every passing one. Returns false when judge
// stopped the walk.
bool walkCatalog(const std::function<Verdict(const WalkFamily&, int row)>& judge,
                 const std::function<void(const WalkFamily&, int row)>& take);

}  // namespace section_selection
