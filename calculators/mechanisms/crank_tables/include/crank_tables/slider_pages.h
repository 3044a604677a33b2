#pragma once
#include <vector>

#include "crank_tables/graph_page.h"
#include "crank_tables/result_table.h"

// What the slider-crank program lists and graphs of Slide_.
namespace crank_tables {

// The result table at (35, 70): angle, displacement, speed, acceleration,
// accelerating and required force, rod force, crank-pin forces, torque and
// power, under the heading "ﾜ-ｸ / ｺﾝﾛｯﾄﾞ / ｸﾗﾝｸ負荷".
const CrankListing& sliderListing();

// The work page: stroke, speed, acceleration, forces on the work.
std::vector<Graph> sliderWorkPage();
// The rod and crank page: crank-pin forces, torques (the gravity torque
// only for a guide that is not horizontal, direction not 0), power.
std::vector<Graph> sliderRodPage(float direction);

}  // namespace crank_tables
