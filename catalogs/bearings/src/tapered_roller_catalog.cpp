/*
 * Cuts each compiled-in text row into numbers and a designation and stores them under the same row
 * index in BeaT_ and BeaTm_, which are therefore emptied and filled together. Within a row the
 * order matters: the ratings become kgf before column 15 is derived from column 10.
 */
#include "bearings/tapered_roller_catalog.h"

#include <string_view>

#include "bearings/tapered_roller_rows.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "resets/registry.h"

namespace bearings {

fw::Table2<float> BeaT_("BeaT_", 300, 15);
fw::Table2<std::string> BeaTm_("BeaTm_", 300, 1);

namespace {
// Empty until a program loads the catalog.
void clearTaperedRollers() {
    BeaT_.clear();
    BeaTm_.clear();
}
RESETS_ENTRY("tapered roller catalog", resets::Layer::Catalogs, &clearTaperedRollers);
}  // namespace

namespace {

struct Field {
    int column, start, length;
};
// The numeric fields of a row and the columns they go to.
constexpr Field kFields[] = {{0, 1, 1},  {2, 3, 3},  {3, 7, 3},   {4, 11, 5},  {5, 17, 4},  {6, 22, 4},  {7, 27, 3},
                             {8, 31, 3}, {9, 35, 5}, {10, 41, 5}, {11, 59, 5}, {12, 65, 4}, {13, 70, 4}, {14, 75, 4}};
// Characters 47 to 57, between the fields of columns 10 and 11.
constexpr int kDesignationStart = 47, kDesignationLength = 11;

// start counts from 1. A row that ends before the field gives an empty text, where substr would
// throw; one that ends inside it gives what is there.
std::string_view cut(std::string_view row, int start, int length) {
    const auto first = static_cast<std::size_t>(start - 1);
    if (first >= row.size()) return {};
    return row.substr(first, static_cast<std::size_t>(length));
}

float kgf(float kN) { return fw::Pround_Sig(1000.0 * kN / 9.8, 3); }

}  // namespace

void d_BeaT_Mkr() {
    BeaT_.clear();
    BeaTm_.clear();
    BeaT_(0, 1) = 15;
    BeaTm_(0, 0) = "ﾒｰｶｰ";
    int i = 0;
    for (std::string_view row : taperedRollerRows) {
        // Rows beyond the table's last row are dropped.
        if (i == BeaT_.lastRow()) break;
        ++i;
        BeaT_(0, 0) = static_cast<float>(i);
        BeaT_(i, 1) = static_cast<float>(i);
        for (const Field& f : kFields) BeaT_(i, f.column) = fw::CSng(fw::Val(cut(row, f.start, f.length)));
        BeaT_(i, 9) = kgf(BeaT_(i, 9));
        BeaT_(i, 10) = kgf(BeaT_(i, 10));
        BeaTm_(i, 1) = std::string(cut(row, kDesignationStart, kDesignationLength));
        // Cor / Yo in single precision, as the other catalog columns.
        const float Yo = BeaT_(i, 14);
        // A Yo of 0 gives 0 in place of a division by zero. Cor 12300 with Yo 0.8 would give
        // 15375, stored as 15400.
        BeaT_(i, 15) = Yo != 0 ? fw::Pround_Sig(BeaT_(i, 10) / Yo, 3) : 0;
    }
}

}  // namespace bearings
