/*
 * Prepares the two plane lists for the beam solver: one function copies a plane into E_, the other
 * collects the places worth solving at. Neither sets Ei_MAX, which is left to the caller.
 */
#include "plane_lists.h"

#include <algorithm>

#include "fw/tables.h"
#include "shaft_selection.h"

namespace axle_multiload_sizer {

int planeLoadCount(const fw::Table2<float>& plane) { return std::clamp(static_cast<int>(plane(0, 5)), 0, kMaxLoads); }

void loadPlane(const fw::Table2<float>& plane, bool ownWeight) {
    // Emptying every row first keeps loads of the previous plane out of a shorter list; column 4
    // stays 0, the angle being already resolved into components.
    for (int r = 0; r <= kMaxLoads; ++r)
        for (int c = 0; c <= 4; ++c) fw::E_(r, c) = 0;
    const int n = std::clamp(static_cast<int>(plane(0, 5)), 0, kMaxLoads);
    for (int r = ownWeight ? 0 : 1; r <= n; ++r)
        for (int c = 0; c <= 3; ++c) fw::E_(r, c) = plane(r, c);
}

void addLoadPlaces(std::vector<float>& xs, int gridSteps) {
    // A moment load steps the bending moment: both sides are looked at.
    constexpr float kAside = 0.01f;
    for (const fw::Table2<float>* plane : {&Dv_, &Du_}) {
        const int n = std::clamp(static_cast<int>((*plane)(0, 5)), 0, kMaxLoads);
        // Row 0 is the own weight; when it is all zero its kind matches no case and adds nothing.
        for (int r = 0; r <= n; ++r) {
            const int kind = static_cast<int>((*plane)(r, 0));
            const float at = (*plane)(r, 2), range = (*plane)(r, 3);
            if (kind == 1) xs.push_back(at);
            if (kind == 3) {
                xs.push_back(at - kAside);
                xs.push_back(at + kAside);
            }
            if (kind != 2) continue;
            xs.push_back(at);
            xs.push_back(at + range);
            // The ends are already in, so only inner points are added: 4 steps on a load at 200
            // with range 2000 give 700, 1200 and 1700.
            for (int k = 1; k < gridSteps; ++k) xs.push_back(at + range * static_cast<float>(k) / gridSteps);
        }
    }
    // Written as a negated range test so that a NaN place is dropped too.
    std::erase_if(xs, [](float x) { return !(x >= 0 && x <= U15); });
    // unique removes only neighbouring repeats, so the sort must come first.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
}

}  // namespace axle_multiload_sizer
