#pragma once
#include "pm/page.h"
#include "tapered_pair_windows/pair_search_window.h"

// cone_sprocket_shaft: two tapered roller bearings for a shaft carrying a
// chain sprocket, its radial load from the transmitted torque and the
// sprocket's pitch circle diameter, with an axial load and a preload
// (gravitational units: kgf, kgf*m, mm, rpm, h).
namespace cone_sprocket_shaft {

extern pm::Page Form1;

// The pair search window as this program describes it.
const tapered_pair::PairSearchWindow& window();

}  // namespace cone_sprocket_shaft
