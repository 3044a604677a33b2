#include "curve_fitting/solver.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fw/number_text.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "svc/services.h"

namespace curve_fitting {
namespace {

constexpr double kZeroCoefficient = 1e-10;

using Row = std::vector<double>;  // columns 0..n

// Doubles do not trap: a product that left the double range shows the
// message the solver gives for data in too large units.
bool overflowed(double v, double cell) {
    if (std::isfinite(v)) return false;
    svc::services().msgBox("A_ = " + fw::NumTextDSigned(cell) + "      長さを mm --> m にすると OK", svc::kOkOnly,
                           fw::programName());
    return true;
}

// The equations in the order the elimination takes them: for each column,
// the rows with a right-hand side first, then the homogeneous ones; rows
// without any coefficient are left out. Always n rows (zero rows at the end).
std::vector<Row> takeRows(int n) {
    std::vector<Row> T;
    std::vector<char> taken(static_cast<std::size_t>(n) + 1, 0);
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) {
                const bool homogeneous = fw::S_(r, 0) == 0;
                if (taken[r] || homogeneous != (pass == 1) || fw::S_(r, c) == 0) continue;
                taken[r] = 1;
                Row row(static_cast<std::size_t>(n) + 1);
                for (int i = 0; i <= n; ++i) row[i] = fw::S_(r, i);
                T.push_back(std::move(row));
            }
    T.resize(static_cast<std::size_t>(n), Row(static_cast<std::size_t>(n) + 1, 0.0));
    return T;
}

// The rows with a k-th coefficient first in their order, the others after
// them in reverse order; returns how many have one.
int pivotRowsFirst(std::vector<Row>& T, int k) {
    std::vector<Row> sorted(T.size());
    std::size_t top = 0, bottom = T.size();
    for (Row& row : T) {
        if (row[k] != 0)
            sorted[top++] = std::move(row);
        else
            sorted[--bottom] = std::move(row);
    }
    T.swap(sorted);
    return static_cast<int>(top);
}

}  // namespace

void Siki_Gauss(int n) {
    if (n < 1) return;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            if (std::fabs(fw::S_(r, c)) < kZeroCoefficient) fw::S_(r, c) = 0;

    std::vector<Row> T = takeRows(n);
    for (int k = 1; k <= n; ++k) {
        const int m = pivotRowsFirst(T, k);
        for (int i = 0; i <= n; ++i) fw::S_(k, i) = T[0][i];
        if (m < 2) {
            T[0].assign(T[0].size(), 0.0);
            continue;
        }
        // Row j from rows j and j + 1, each still as it was before row j changed.
        for (int j = 0; j + 1 < m; ++j) {
            Row& a = T[j];
            const Row& b = T[j + 1];
            const double ak = a[k], bk = b[k];
            for (int i = 0; i <= n; ++i) {
                if (i >= 1 && i <= k) {
                    a[i] = 0;
                    continue;
                }
                const double v = a[i] * bk - b[i] * ak;
                if (overflowed(v, a[i])) return;
                a[i] = v;
            }
        }
        T[m - 1].assign(T[m - 1].size(), 0.0);
    }

    for (int r = n; r >= 1; --r) {
        double sum = fw::S_(r, 0);
        for (int i = r + 1; i <= n; ++i) sum -= fw::S_(r, i) * fw::S_(0, i);
        double x = fw::S_(r, r) == 0 ? 0 : sum / fw::S_(r, r);
        if (overflowed(x, fw::S_(r, 0))) return;
        if (r < n && std::fabs(x) < kZeroCoefficient) x = 0;
        fw::S_(0, r) = x;
    }
}

void Siki_Seiki(int n, int first, int last) {
    n = std::abs(n);
    if (n < 1) return;
    // Row 0 of the normal equations stays zero: the unknowns start at 0.
    std::vector<Row> A(static_cast<std::size_t>(n) + 1, Row(static_cast<std::size_t>(n) + 1, 0.0));
    for (int i = 1; i <= n; ++i)
        for (int f = 0; f <= n; ++f) {
            double sum = 0;
            for (int j = first; j <= last; ++j) sum += fw::S_(j, i) * fw::S_(j, f);
            A[i][f] = sum;
        }
    for (int i = 0; i <= n; ++i)
        for (int f = 0; f <= n; ++f) fw::S_(i, f) = A[i][f];
    Siki_Gauss(n);
}

}  // namespace curve_fitting
