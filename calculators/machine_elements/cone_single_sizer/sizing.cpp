/*
 * Rates catalog bearings by life and picks the first that suffices. lifeOf does the rating for one
 * row; searchBearing calls it down the catalog, and sweep calls it for one bearing over a rising
 * axial load, leaving the results in the shared table R_ and their count in Ri_MAX.
 */
#include <algorithm>
#include <cmath>

#include "bearings/tapered_roller_catalog.h"
#include "cone_single_sizer.h"
#include "fw/convert.h"
#include "fw/rounding.h"
#include "fw/tables.h"

namespace cone_single_sizer {

namespace {

using bearings::BeaT_;

constexpr int kSteps = 20;

int rowCount() { return std::min(static_cast<int>(BeaT_(0, 0)), BeaT_.lastRow()); }

}  // namespace

Life lifeOf(int row, float Fr, float Fa, float n) {
    const float e = BeaT_(row, 12), Y2 = BeaT_(row, 13), Yo = BeaT_(row, 14), Cr = BeaT_(row, 9);
    // With Fr 0 the ratio is not formed, and any axial load counts as large.
    Life l;
    // Fa / Fr in single precision, as e is stored: equal to e counts as small.
    const bool smallAxial = Fr > 0 ? e >= Fa / Fr : Fa == 0;
    l.X = smallAxial ? 1.0f : 0.4f;
    l.Y = smallAxial ? 0.0f : Y2;
    // Row 24 with Fr 2000 and Fa 3000: 1.5 exceeds e 0.83, so 0.4 * 2000 + 0.73 * 3000 = 2990.
    l.Pr = fw::Pround_Sig(static_cast<double>(l.X) * Fr + static_cast<double>(l.Y) * Fa, 3);
    l.Por = fw::Pround_Sig(0.5 * Fr + static_cast<double>(Yo) * Fa, 3);
    l.L10 = fw::Pround_Sig(std::pow(static_cast<double>(Cr) / l.Pr, 10.0 / 3.0), 3);
    // Works from the rounded L10: 6.29e6 / 6000 = 1048.3, rounded to 1050.
    l.Lh = fw::Pround_Sig(static_cast<double>(l.L10) * 1e6 / (60.0 * n), 3);
    return l;
}

int searchBearing(float Fr, float Fa, float minBore, float n, float Lreq) {
    const int last = rowCount();
    int i = 1;
    while (i <= last && BeaT_(i, 2) < minBore) ++i;
    for (; i <= last; ++i)
        if (lifeOf(i, Fr, Fa, n).Lh >= Lreq) return i;
    // One past the last row means none suffices; callers must test for it before reading the
    // catalog.
    return last + 1;
}

int sweep(int row, float Fr, float Fa, float n) {
    // Each step from its index, so the last row is the full Fa exactly.
    const int rows = Fa == 0 ? 1 : kSteps + 1;
    for (int k = 0; k < rows; ++k) {
        const float a = rows == 1 ? 0.0f : fw::CSng(static_cast<double>(Fa) * k / kSteps);
        const Life l = lifeOf(row, Fr, a, n);
        const int r = k + 1;
        fw::R_(r, 1) = a;
        fw::R_(r, 2) = Fr > 0 ? fw::Pround_Sig(a / Fr, 3) : 0.0f;
        fw::R_(r, 3) = l.X;
        fw::R_(r, 4) = l.Y;
        fw::R_(r, 5) = l.Pr;
        fw::R_(r, 6) = l.Por;
        fw::R_(r, 7) = l.L10;
        fw::R_(r, 8) = l.Lh;
    }
    fw::Ri_MAX = static_cast<int16_t>(rows);
    return rows;
}

}  // namespace cone_single_sizer
