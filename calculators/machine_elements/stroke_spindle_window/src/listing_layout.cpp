#include "listing_layout.h"

#include <algorithm>
#include <cmath>

#include "fw/table_printer.h"

namespace stroke_spindle_window::detail {

std::vector<PageRows> pagePlan(int n, int most) {
    std::vector<PageRows> pages;
    if (n <= 0) return pages;
    most = std::max(1, most);
    const int count = (n + most - 1) / most;
    const int per = (n + count - 1) / count;
    for (int first = 1; first <= n; first += per) pages.push_back({first, std::min(n, first + per - 1)});
    return pages;
}

int rowsPerPage(float y0, double fontSize) {
    // The printer's pitch is 2.2 characters; the first row's top lies
    // 2.2 pitches and 0.2 characters under the top rule (two header lines).
    const double M = fw::table_print::charWidth(fontSize), pitch = 2.2 * M;
    const double firstRow = y0 + 2.2 * pitch + 0.2 * M;
    const double lastRow = kLowestFoot - kFootBelowRow;
    return std::max(1, static_cast<int>(std::floor((lastRow - firstRow) / pitch)) + 1);
}

}  // namespace stroke_spindle_window::detail
