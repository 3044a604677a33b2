#pragma once
#include "pm/page.h"
#include "tapered_pair_windows/pair_search_window.h"

// cone_duo_total: two tapered roller bearings chosen by their combined
// life for a shaft with one radial load, an axial load and a nut
// tightening force; the comparison table of every pair tried is shown as
// the search climbs the catalog (gravitational units: kgf, mm, rpm, h).
namespace cone_duo_total {

extern pm::Page Form1;

// The pair search window as this program describes it.
const tapered_pair::PairSearchWindow& window();

}  // namespace cone_duo_total
