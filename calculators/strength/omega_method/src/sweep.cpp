/*
 * Generates the column lengths of a sweep and writes the loads pointAt gives for them into one
 * table column, stopping at the first point not kept or at a full table, so a curve is an unbroken
 * run of rows from 1.
 */
#include <algorithm>
#include <cmath>

#include "fw/tables.h"
#include "omega_method/omega.h"

namespace omega_method {

std::vector<float> sweepLengths(float start, float step, float bound) {
    std::vector<float> lengths;
    if (!(step != 0) || !std::isfinite(step) || !std::isfinite(start) || std::isnan(bound)) return lengths;
    const auto within = [&](float l) { return step > 0 ? l <= bound : l >= bound; };
    // The size cap also ends a sweep whose step is too small to change l.
    for (float l = start; within(l) && lengths.size() < static_cast<std::size_t>(kMaxSweepPoints); l += step)
        lengths.push_back(l);
    return lengths;
}

std::vector<float> sweepLengths(float start, float end, int n) {
    if (n <= 0) return {};
    const float step = (end - start) / static_cast<float>(n);
    return sweepLengths(start, step, end + 0.0001f);
}

int storeCurve(const Rule& rule, const std::vector<float>& lengths, double n, const Section& section, int column,
               LoadRange& range) {
    fw::Table2<float>& d = fw::D_;
    if (column < 1 || column > d.lastCol()) return 0;
    const int lastRow = d.lastRow();
    int kept = 0;
    for (float l : lengths) {
        if (kept >= lastRow) break;
        const Point p = pointAt(rule, l, n, section);
        if (!p.kept) break;
        ++kept;
        // Column 0 is shared by the curves, so those side by side need the same lengths.
        d(kept, 0) = l;
        d(kept, column) = p.load;
        range.min = std::min(range.min, p.load);
        range.max = std::max(range.max, p.load);
    }
    // Rows beyond this count keep what an earlier curve left there.
    d(0, column) = static_cast<float>(kept);
    return kept;
}

}  // namespace omega_method
