#pragma once
#include <vector>

#include "fw/table.h"

// The plane load lists (Dv_, Du_) as the solver takes them, and the places
// along the shaft where their extremes can lie.
namespace axle_multiload_sizer {

// The loads a plane list holds (its row 0 column 5, 0..kMaxLoads).
int planeLoadCount(const fw::Table2<float>& plane);

// E_ rows 0..kMaxLoads, columns 0..4, emptied; rows 1..count of the plane
// list copied in (columns 0..3), and row 0 as well when `ownWeight`.
void loadPlane(const fw::Table2<float>& plane, bool ownWeight);

// Places of the loads of both lists added to xs: every load's position (a
// moment load just before and after it), both ends of every distributed load
// (own weight included) and `gridSteps` equal steps inside it. Places off the
// shaft (0..U15) are left out; xs comes back sorted without repeats.
void addLoadPlaces(std::vector<float>& xs, int gridSteps);

}  // namespace axle_multiload_sizer
