/*
 * Sorts the shared rating table in place, scans it for the first row that meets speed and torque
 * at the given frequency, and pairs that row with a dimension row to fill RedSel. Taking the first
 * match gives the slowest speed and smallest motor only because of the sort and because the
 * catalog lists equal speeds by ascending power. RedM_i refers to the sorted order, so it goes
 * stale if the table is loaded again.
 */
#include "gear_drives/reducer_selection.h"

#include <algorithm>
#include <array>
#include <vector>

#include "fw/number_text.h"
#include "gears/cycloidal_reducer_catalog.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace gear_drives {

ReducerChoice RedSel;

namespace {

using gears::RedM_;
using gears::RedMB_V_;

constexpr const char* kReducerSelectionTitle = "Sub c_RedMB_V";
constexpr int kRatingCols = 9;

void clearChoice() { RedSel = {}; }
RESETS_ENTRY("gear_drives.reducer_selection", resets::Layer::Modules, &clearChoice);

int rowCount(const fw::Table2<float>& t) {
    const float n = t(0, 0);
    if (!(n >= 1)) return 0;
    return n < t.lastRow() ? static_cast<int>(n) : t.lastRow();
}

// Ascending by the 50 Hz speed; rows of equal speed keep their order (by
// ascending power).
void sortBySpeed() {
    const int n = rowCount(RedM_);
    using Row = std::array<float, kRatingCols + 1>;
    std::vector<Row> rows(static_cast<std::size_t>(n));
    // Columns 0 to 9 move together so that each rating stays whole; row 0, which holds the count,
    // is left alone.
    for (int r = 1; r <= n; ++r)
        for (int j = 0; j <= kRatingCols; ++j)
            rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(j)] = RedM_(r, j);
    // The sort has to be stable: an ordinary one could put a larger motor ahead of a smaller one
    // at the same speed, and the scan would take it.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a[3] < b[3]; });
    for (int r = 1; r <= n; ++r)
        for (int j = 0; j <= kRatingCols; ++j)
            RedM_(r, j) = rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(j)];
}

// First dimension row whose power reaches the rating row's and whose ratio
// range holds its ratio; 0 when none.
int dimensionRowFor(float power, float ratio) {
    const int n = rowCount(RedMB_V_);
    for (int i = 1; i <= n; ++i)
        if (RedMB_V_(i, 1) >= power && RedMB_V_(i, 2) <= ratio && ratio <= RedMB_V_(i, 3)) return i;
    return 0;
}

ReducerChoice choiceOf(int rating, int dim, int speedCol, int torqueCol) {
    auto c = [dim](int j) { return RedMB_V_(dim, j); };
    ReducerChoice r;
    r.RedM_i = static_cast<int16_t>(rating);
    r.RedMB_V_i = static_cast<int16_t>(dim);
    r.RED_Name = gears::RedMB_V_m_(dim);
    r.RED_PM = RedM_(rating, 1);
    r.RED_Retio = RedM_(rating, 2);
    r.RED_Ns = RedM_(rating, speedCol);
    r.RED_Tor = RedM_(rating, torqueCol);
    r.Red_Ds = c(10);
    r.Red_D = c(12);
    r.Red_Motor_D = c(13);
    r.U16 = c(5);
    // Lengths are converted to distances from the flange face. With shaft end 46, shaft length 40
    // and overall length 298, U26 is 6 and U611 is 252.
    r.U26 = c(5) - c(4);
    r.U610 = c(9);
    r.U611 = c(6) - c(5);
    return r;
}

}  // namespace

bool c_RedMB_V(float Hz, float Tor, float Ns) {
    // This runs before the frequency is checked, so even a refused call reorders the table.
    sortBySpeed();
    if (Hz != 50 && Hz != 60) {
        svc::services().msgBox("電源周波数は 50(Hz) か 60(Hz) の 何れか    now = " + fw::NumTextSigned(Hz),
                               svc::kOkOnly, kReducerSelectionTitle);
        return false;
    }
    // Columns 3 and 5 hold speed and torque at 50 Hz, 4 and 6 those at 60 Hz. The sort key remains
    // column 3, so at 60 Hz the scan relies on both speeds rising together.
    const int s = Hz == 50 ? 3 : 4;
    const int t = Hz == 50 ? 5 : 6;
    const int n = rowCount(RedM_);
    for (int row = 1; row <= n; ++row) {
        if (!(RedM_(row, s) >= Ns && RedM_(row, t) >= Tor)) continue;
        const int dim = dimensionRowFor(RedM_(row, 1), RedM_(row, 2));
        // A rating without a dimension row does not end the search; the next larger or faster one
        // is tried.
        if (dim == 0) continue;
        RedSel = choiceOf(row, dim, s, t);
        return true;
    }
    // The last dimension row examined is the catalog's last.
    svc::services().msgBox("Imax = " + fw::NumTextSigned(rowCount(RedMB_V_)) + " でも 仕様を満足しない ", svc::kOkOnly,
                           kReducerSelectionTitle);
    return false;
}

}  // namespace gear_drives
