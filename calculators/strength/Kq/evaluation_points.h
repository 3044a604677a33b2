#pragma once
#include "fw/table.h"

// The evaluation points the beam result drawings use: a length U15 divided
// into n equal steps (the points 0, U15/n, ..., (n - 1) U15/n, each from the
// one before in single precision), with U12, U14 and U15 itself added, all
// sorted ascending through V_.
namespace Kq {

// Kq_(0): the number of points; Kq_(1..): the sorted points (mm).
extern fw::Table1<float> Kq_;

// The largest division count V_ and Kq_ hold (n + 3 points).
int maxDivisions();

// Builds the points in V_ (column 1, rows 1..n + 3, V_(0, 0) = n + 3,
// V_(0, 1) = 1), sorts them with Sort_V and copies them to Kq_. A count
// that is not a whole number from 1 to maxDivisions() is refused with a
// message ("Sub Kq_List"): nothing is built, Kq_(0) = 0. Returns whether
// the points were built.
bool Kq_List(float U12, float U14, float U15, double n);

}  // namespace Kq
