/*
 * Fills the female and male rod-end tables and their titles from the compiled-in text rows,
 * through one shared loader that takes a field list per type. Row order matters: the drawing code
 * turns a size into a row number by its own size list, 3 mm being row 1 and 20 mm row 10, and
 * reads both tables at that row.
 */
#include "linear_motion/rod_end_catalog.h"

#include <span>
#include <string_view>

#include "fw/fixed_fields.h"
#include "linear_motion/rod_end_rows.h"
#include "resets/registry.h"

namespace linear_motion {

fw::Table2<float> Rod_End_NHS_T_("Rod_End_NHS_T_", 10, 18);
fw::Table2<float> Rod_End_NOS_T_("Rod_End_NOS_T_", 10, 14);
std::string Rod_End_NHS_Title;
std::string Rod_End_NOS_Title;

namespace {
// Empty until a program loads the catalog.
void clearRodEnds() {
    Rod_End_NHS_T_.clear();
    Rod_End_NOS_T_.clear();
    Rod_End_NHS_Title.clear();
    Rod_End_NOS_Title.clear();
}
RESETS_ENTRY("rod end catalog", resets::Layer::Catalogs, &clearRodEnds);
}  // namespace

namespace {

constexpr fw::TextField kFemaleFields[] = {{0, 1, 2},   {1, 4, 3},   {2, 8, 2},   {3, 11, 2},  {4, 14, 2},
                                           {5, 17, 4},  {6, 22, 3},  {7, 26, 5},  {8, 31, 3},  {9, 35, 2},
                                           {10, 38, 4}, {11, 43, 6}, {12, 50, 4}, {13, 55, 3}, {14, 59, 2},
                                           {15, 62, 2}, {16, 65, 2}, {17, 68, 5}, {18, 74, 3}};
// Column numbers differ from the female table for the same measure: the ball diameter is column 11
// there and 7 here.
constexpr fw::TextField kMaleFields[] = {{0, 1, 2},   {1, 4, 3},   {2, 8, 2},   {3, 11, 2},  {4, 14, 5},
                                         {5, 19, 3},  {6, 23, 2},  {7, 26, 6},  {8, 33, 4},  {9, 38, 3},
                                         {10, 42, 2}, {11, 45, 2}, {12, 48, 2}, {13, 51, 5}, {14, 57, 3}};

// Row 0 holds the row count and the last column.
void load(fw::Table2<float>& table, std::span<const std::string_view> rows, std::span<const fw::TextField> fields,
          int lastColumn) {
    table.clear();
    int r = 0;
    // The index is raised before storing, so data begins at row 1 and row 0 stays free for the
    // header.
    for (std::string_view row : rows) fw::storeFields(table, ++r, row, fields);
    table(0, 0) = static_cast<float>(r);
    table(0, 1) = static_cast<float>(lastColumn);
}

}  // namespace

void d_spherical_eye_rating() {
    // The last argument must agree with the final column of the field list passed beside it.
    load(Rod_End_NHS_T_, femaleRodEndRows, kFemaleFields, 18);
    load(Rod_End_NOS_T_, maleRodEndRows, kMaleFields, 14);
    Rod_End_NHS_Title = "ﾒｰｶｰ ﾛｯﾄﾞｴﾝﾄﾞ   NHS T   めねじ";
    Rod_End_NOS_Title = "ﾒｰｶｰ ﾛｯﾄﾞｴﾝﾄﾞ   NOS T   おねじ";
}

}  // namespace linear_motion
