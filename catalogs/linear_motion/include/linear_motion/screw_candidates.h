#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "linear_motion/ball_screw_catalog.h"

namespace linear_motion {

// The ball screws a duty can use, as a selection lists them: the rows of
// Bsc_ in catalog order whose static rating C0a (column 5) reaches `load`,
// each evaluated as `evaluate(j)` and kept when `passes(row)`, at most
// `most` of them; `accepted(row)` sees each kept row in catalog order. The
// list is then ordered by `key` ascending, stable, so that rows of equal key
// stay in catalog order and every field moves with its row.
template <class Row, class Evaluate, class Passes, class Accepted, class Key>
std::vector<Row> screwCandidates(float load, std::size_t most, Evaluate evaluate, Passes passes, Accepted accepted,
                                 Key key) {
    std::vector<Row> rows;
    const int last = std::clamp(static_cast<int>(Bsc_(0, 0)), 0, Bsc_.lastRow());
    for (int j = 1; j <= last && rows.size() < most; ++j) {
        if (Bsc_(j, 5) < load) continue;
        Row r = evaluate(j);
        if (!passes(r)) continue;
        accepted(r);
        rows.push_back(std::move(r));
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return key(a) < key(b); });
    return rows;
}

}  // namespace linear_motion
