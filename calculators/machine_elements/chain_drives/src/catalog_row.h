#pragma once
#include "chains/chain_catalog.h"

namespace chain_drives {

// The row of Chain_ holding chain No., 0 when the table does not hold it
// (or is not loaded).
inline int catalogRow(float No) {
    const float rows = chains::Chain_(0, 0);
    for (int r = 1; r <= chains::Chain_.lastRow() && r <= rows; ++r)
        if (chains::Chain_(r, 1) == No) return r;
    return 0;
}

}  // namespace chain_drives
