#pragma once
#include "loading_linkage/ratio_search.h"

// The two sample searches of the loading-linkage program: 1, the window's
// design-time inputs (vertical angle 95, 4374 runs); 2, vertical angle 70
// with its own ranges (12960 runs).
namespace loading_linkage {

SearchInput sampleSearch(int which);

}  // namespace loading_linkage
