#pragma once
#include "pm/page.h"
#include "tapered_pair_windows/pair_search_window.h"

// cone_duo_search: two tapered roller bearings for a shaft with one radial
// load at a given place, an axial load and a preload, back to back or face
// to face, of one designation or two, each reaching the required life
// (gravitational units: kgf, mm, rpm, h).
namespace cone_duo_search {

extern pm::Page Form1;

// The pair search window as this program describes it.
const tapered_pair::PairSearchWindow& window();

}  // namespace cone_duo_search
