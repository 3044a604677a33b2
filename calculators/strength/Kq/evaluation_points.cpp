/*
 * Builds an ascending list of points along a length in the shared table V_, then copies it to Kq_.
 * An accepted call overwrites column 1 of V_; a refused one leaves Kq_ with a count of 0.
 */
#include "evaluation_points.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fw/number_text.h"
#include "fw/sorting.h"
#include "fw/tables.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace Kq {

fw::Table1<float> Kq_("Kq_", 0, 1000);

namespace {

void clearPoints() { Kq_.clear(); }

RESETS_ENTRY("Kq points", resets::Layer::Programs, &clearPoints);

// The list's extra rows: U12, U14 and U15 itself.
constexpr int kAddedPoints = 3;

}  // namespace

// The smaller table decides: with 1000 rows, 1000 - 3 = 997 divisions.
int maxDivisions() { return std::min(fw::V_.lastRow(), Kq_.upper()) - kAddedPoints; }

bool Kq_List(float U12, float U14, float U15, double n) {
    Kq_(0) = 0;
    const int most = maxDivisions();
    // The negated form also refuses NaN, which fails every comparison, so the cast to int stays in
    // range.
    if (!(n >= 1 && n <= most && n == std::floor(n))) {
        svc::services().msgBox(
            "分割個数 = " + fw::NumTextD(n) + "\r\r分割個数 は 1 ～ " + fw::NumText(most) + " の 整数 にして下さい",
            svc::kExclamation, "Sub Kq_List");
        return false;
    }
    const int divisions = static_cast<int>(n);
    const int count = divisions + kAddedPoints;
    const float step = U15 / static_cast<float>(divisions);
    fw::V_(1, 1) = 0;
    // U15 = 1000 in 4 steps gives 0, 250, 500, 750; U15 is stored directly below, free of summed
    // rounding.
    for (int i = 2; i <= divisions; ++i) fw::V_(i, 1) = fw::V_(i - 1, 1) + step;
    fw::V_(divisions + 1, 1) = U12;
    fw::V_(divisions + 2, 1) = U14;
    fw::V_(count, 1) = U15;
    fw::V_(0, 0) = static_cast<float>(count);
    fw::V_(0, 1) = 1;
    fw::Sort_V(1, count, 1, 1);
    Kq_(0) = static_cast<float>(count);
    for (int i = 1; i <= count; ++i) Kq_(i) = fw::V_(i, 1);
    return true;
}

}  // namespace Kq
