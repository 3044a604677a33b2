/*
 * Turns the fixed-width rating and dimension rows of the reducers into global tables, adding
 * efficiencies to the ratings and a bolt distance to the dimensions. Each loader counts its rows
 * in element (0, 0) and writes the last column number to (0, 1); the designation text goes to a
 * table of its own under the same row numbers. Until a loader has run, and again after the
 * registered reset, the tables are empty.
 */
#include "gears/cycloidal_reducer_catalog.h"

#include <cmath>

#include "fw/fixed_fields.h"
#include "fw/rounding.h"
#include "gears/cycloidal_reducer_rows.h"
#include "resets/registry.h"

namespace gears {

fw::Table2<float> RedM_("RedM_", kReducerRatingRows, 9);
fw::Table2<float> RedMB_V_("RedMB_V_", kReducerDimensionRows, 17);
fw::Table1<std::string> RedMB_V_m_("RedMB_V_m_", 0, kReducerDimensionRows);

namespace {
// Empty until a program loads the catalog.
void clearReducers() {
    RedM_.clear();
    RedMB_V_.clear();
    RedMB_V_m_.clear();
}
RESETS_ENTRY("cycloidal reducer catalog", resets::Layer::Catalogs, &clearReducers);
}  // namespace

namespace {

// Output torque over the motor torque at the output speed.
float efficiency(float torque, float kW, float speed) {
    // Rating row 1 gives .18 / (974 * .1 / 500) = .924.
    return fw::Pround(static_cast<double>(torque) / (974.0 * kW / speed), 3);
}

struct Field {
    int column, start, length;
};
constexpr Field kRatingFields[] = {{1, 1, 4}, {2, 6, 4}, {3, 11, 5}, {4, 17, 5}, {5, 23, 5}, {6, 29, 5}, {7, 35, 3}};
// Column 14 is missing here because d_Red_Mkr_Dim computes it.
constexpr Field kDimensionFields[] = {{1, 1, 4},   {2, 6, 3},   {3, 10, 4},  {4, 31, 2},  {5, 34, 2},  {6, 37, 3},
                                      {7, 41, 1},  {8, 43, 2},  {9, 46, 3},  {10, 50, 2}, {11, 53, 3}, {12, 57, 3},
                                      {13, 61, 3}, {15, 69, 2}, {16, 72, 3}, {17, 76, 4}};

}  // namespace

void d_Red_Mkr_Rate() {
    RedM_(0, 1) = 9;
    int r = 0;
    for (const std::string_view row : reducerRatingRows()) {
        // Text rows beyond the table's size are dropped, since the next index would be out of
        // range.
        if (r == RedM_.lastRow()) break;
        RedM_(0, 0) = static_cast<float>(++r);
        for (const Field& f : kRatingFields) RedM_(r, f.column) = fw::fieldNumber(row, f.start, f.length);
        RedM_(r, 8) = efficiency(RedM_(r, 5), RedM_(r, 1), RedM_(r, 3));
        RedM_(r, 9) = efficiency(RedM_(r, 6), RedM_(r, 1), RedM_(r, 4));
    }
}

void d_Red_Mkr_Dim() {
    RedMB_V_(0, 1) = 17;
    int r = 0;
    for (const std::string_view row : reducerDimensionRows()) {
        if (r == RedMB_V_.lastRow()) break;
        RedMB_V_(0, 0) = static_cast<float>(++r);
        for (const Field& f : kDimensionFields) RedMB_V_(r, f.column) = fw::fieldNumber(row, f.start, f.length);
        // substr counts from 0 but the field starts count from 1, so this takes characters 15 to
        // 29, trailing blanks included.
        RedMB_V_m_(r) = std::string(row.substr(14, 15));
        // The catalog gives the bolt circle; the drawing wants the distance
        // across two bolts on a square.
        RedMB_V_(r, 14) = fw::Pround(fw::fieldNumber(row, 65, 3) / std::sqrt(2.0), 1);
    }
}

}  // namespace gears
