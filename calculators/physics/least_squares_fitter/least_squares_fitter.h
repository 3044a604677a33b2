#pragma once
#include <string>
#include <vector>

#include "pm/page.h"

// least_squares_fitter: (X, Y) points typed one pair at a time become a
// polynomial of degree 1 to 5 or one of four log-based formulas, fitted by
// the curve-fitting engine and drawn on the graph page with a value table.
// The points are E_(1..n, 1..2), kept sorted by X; n is Ei_MAX.
namespace least_squares_fitter {

extern pm::Page Form1;

// The formula type chosen with optTyp(t): 0 all degrees, 1..5 one degree,
// 6 all log types, 7..10 one log type.
extern int Typ_No;

// Most points the table, its delete options and the cleared rows hold.
inline constexpr int kMaxPoints = 50;

// ---- the window's routines ----
void Inp_Clear();
// The points list, in pages of 25 with the page controls under it.
void List_Inp_Table();
// optPrint(option): the first or the next page of the points list.
void turnPointsPage(int option);
void Inp_Graph();
void Typ_Show();
void Calc_Fit();
void Sousa(const std::string& key);
void Read_Me_Text();
void loadSample(int k);

// ---- what the routines decide, without the window ----

// The formula types offered for m rows in the formula range, the log types
// only when every row is positive. Fewer than two rows: none.
std::vector<int> offeredTypes(int m, bool allPositive);

// Whether rows k1..k2 of E_ all have X > 0 and Y > 0.
bool allPositive(int k1, int k2);

// What is wrong with a formula range k1..k2 of n rows, or "" when it is
// sound: both within 1..n, k1 below k2.
std::string rangeProblem(int k1, int k2, int n);

// The value the fit of type t (1..5, 7..10) computes at X: a polynomial
// from the form the engine solved it in (curve_fitting::polynomialY), a log
// type from R_ with e as 2.718 for the exponential types; NaN beyond
// single precision.
double fittedValue(int t, float X);
// fittedValue rounded to 3 significant digits, as the value table shows it.
float computedValue(int t, float X);

// The points of sample k (1..6), X and Y; sample 2 draws its X at random.
struct Point {
    float x, y;
};
std::vector<Point> samplePoints(int k);

}  // namespace least_squares_fitter
