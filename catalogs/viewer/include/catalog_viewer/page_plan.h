#pragma once
#include <span>
#include <vector>

namespace catalog_viewer {

// Rows of each page for a catalog of n rows paged by `lengths`: the lengths
// cut where the catalog ends, so that no page runs past the table.
std::vector<int> pagePlan(std::span<const int> lengths, int n);

}  // namespace catalog_viewer
