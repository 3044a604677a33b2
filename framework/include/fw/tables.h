#pragma once
#include <cstdint>
#include <string>

#include "fw/table.h"
#include "fw/variant.h"

// The program-wide tables through which the pieces of a calculator hand
// rows of numbers and texts to each other. Each value table but N_ and
// Srt_Tbl has a text companion that the sorts move with its rows.
namespace fw {

extern Table2<float> O_;  // print table, series with X in column 0
extern Table2<std::string> O_Txt;
extern Table2<float> R_;  // result table, rows 1..Ri_MAX
extern Table2<std::string> R_Txt;
extern Table2<float> D_;  // series
extern Table2<std::string> D_Txt;
extern Table2<float> V_;  // point table, series
extern Table2<std::string> V_Txt;
extern Table2<float> E_;  // entered rows, X/Y pairs
extern Table2<std::string> E_Txt;
extern Table2<double> S_;  // double precision
extern Table2<std::string> S_Txt;
extern Table1<float> N_;         // value list, count in N_(0)
extern Table2<float> Srt_Tbl;    // Sort_Tbl's table: rows in (0, 0), last column in (0, 1)
extern Table2<float> Sort_Work;  // kept for callers; the sorts use their own work copy
extern Table2<std::string> Sort_Work_Txt;

// Rows of R_ in use.
extern int16_t Ri_MAX;
// Rows of E_ in use: the load rows of the beam solvers, the points the E_
// curves plot (0: the curves take the count from E_(0, 0) at each call).
extern int16_t Ei_MAX;

// (Re)creates every shared table with the sizes of a framework variant,
// all zero and empty, and Ri_MAX 0.
void sizeTables(TableSizes sizes);
// Standard sizes, all zero (tests).
void resetTables();

}  // namespace fw
