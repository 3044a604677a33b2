#pragma once
#include <vector>

#include "crank_tables/graph_page.h"
#include "crank_tables/result_table.h"

// What the crank-rocker program lists and graphs of Swing_.
namespace crank_tables {

// The result table at (20, 70), every 15 degrees of crank: angle, arm
// travel, speed, acceleration and torque, rod force, crank-pin forces,
// crank torque and power, under the heading "ｸﾗﾝｸ / ワ－ク / ｺﾝﾛｯﾄﾞ / ｸﾗﾝｸ負荷".
const CrankListing& rockerListing();

// The arm page: arm angle, speed, acceleration and torque.
std::vector<Graph> rockerArmPage();
// The rod and crank page: rod force, crank torque, the two crank-pin
// forces, power.
std::vector<Graph> rockerRodPage();

}  // namespace crank_tables
