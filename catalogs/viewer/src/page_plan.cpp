/*
 * Splits n rows over pages of given lengths.
 */
#include "catalog_viewer/page_plan.h"

#include <algorithm>

namespace catalog_viewer {

std::vector<int> pagePlan(std::span<const int> lengths, int n) {
    std::vector<int> plan;
    int left = n;
    for (int length : lengths) {
        // Lengths 20, 20, 20 with n = 45 give 20, 20, 5; a length of zero ends the plan.
        const int rows = std::min(std::max(length, 0), left);
        if (rows <= 0) break;
        plan.push_back(rows);
        left -= rows;
    }
    return plan;
}

}  // namespace catalog_viewer
