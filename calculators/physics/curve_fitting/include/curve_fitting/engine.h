#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "fw/table.h"

// Fits an empirical formula to the points of the shared table E_ and leaves
// the result in R_ (fw/tables.h):
//   R_(0, 0) kind: 10 + order (10 all orders) or 20 + log type (20 all types)
//   R_(0, 1..7) Ix, Iy, Ista, Iend, Xmin, Xmax, N
//   R_(k, 1..6), k = 1..5: polynomial of order k, coefficients of X^5 .. X^0
//   R_(k, 1..3), k = 1..4: log type k, a, b, c of
//       1 Y = a X^b   2 Y = a X^b + c   3 Y = a e^(bX)   4 Y = a e^(bX) + c
//   R_Txt(0, 1) the X title, R_Txt(0, 2) the upper title.
// Every coefficient is rounded to 4 significant digits. A fit writes the
// header and the rows it computes and leaves the rest of R_ alone; unless
// Hyouji_Off is set it then draws the result page (result_page.h) on PubObj.
namespace curve_fitting {

// Non-zero: the fits draw no result page.
extern int16_t Hyouji_Off;

// The golden-section search's bracket and tolerance in row 1 (X1_min,
// X1_max, X1_def in columns 1..3); after a search (0, 0) the error sum and
// (0, 1) the c of the last trial, (0, 10) the number of rounds.
extern fw::Table2<float> Siki_Min;

// Polynomial of order Jisuu (0: orders 1..5 in turn; above 5 taken as 5)
// through rows Ista..Iend of E_ (X in column Ix, Y in column Iy), by least
// squares (TYP_Fix 0) or by group means with the first point (1), the last
// point (2) or both end points (3) as groups of their own. The rows of E_
// keep their order. Fewer than two points: a message and R_ untouched.
// Solved by orthogonal reflections on X centred and scaled to -1..1 over
// the points, so that data far from zero fit as well as data near it; the
// coefficients of plain X in R_ are that solution expanded, then rounded.
void Siki_D(int Jisuu, int TYP_Fix, int Ix, int Iy, int Ista, int Iend, float Xmin, float Xmax,
            const std::string& xTitle, const std::string& upperTitle);

// Y at X of the polynomial of order k (1..5) of R_. While row k of R_ holds
// what the last fit of that order wrote, from the form that fit was solved
// in: 4-digit coefficients of X^k at 8-digit X cancel to nothing, where the
// fit itself stays within the points' own errors.
double polynomialY(int k, double X);

// Log type TYP_L (0: types 1..4 in turn; outside 0..4 taken as 0) fitted on
// common logarithms: Mode 0 least squares for types 1 and 3 and equal halves
// for the group means, 1 the first point alone as the first group, 2 the
// last point alone as the second (outside 0..2 taken as 0). Sorts rows
// Ista..Iend of E_ by X (columns 0..2). The plus-c types search c and
// overwrite V_(0, 1..12). Fewer than two points: a message, R_ untouched.
void Siki_L(int TYP_L, int Mode, int Ix, int Iy, int Ista, int Iend, float Xmin, float Xmax, const std::string& xTitle,
            const std::string& upperTitle);

// Golden-section search of the c of a plus-c type between X1_min and
// X1_max of Siki_Min, minimising Siki_Gosa; asks whether to go on in every
// round from the 101st.
void Min618_1_Siki();

// Sum of |fitted Y - Y| of the plus-c type of V_(0, 1) with the constant c;
// writes a, b and c into the type's row of R_.
float Siki_Gosa(float c);

// Sizes of the consecutive groups of N points the group-mean method fits a
// polynomial of the order through (order + 1 groups), by TYP_Fix 1..3.
std::vector<int> fitGroupSizes(int N, int order, int TYP_Fix);

// Sizes N1, N2 of the two groups of the log types.
struct LogGroups {
    int N1 = 0, N2 = 0;
};
LogGroups logGroupSizes(int N, int TYP_L, int Mode);

}  // namespace curve_fitting
