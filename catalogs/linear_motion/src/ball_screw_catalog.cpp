#include "linear_motion/ball_screw_catalog.h"

#include <string_view>

#include "fw/convert.h"
#include "fw/fixed_fields.h"
#include "linear_motion/ball_screw_rows.h"
#include "resets/registry.h"

namespace linear_motion {

fw::Table2<float> Bsc_("Bsc_", 58, 15);
fw::Table1<std::string> Bsc_Name("Bsc_Name", 0, 58);

namespace {
// Empty until a program loads the catalog.
void clearBallScrews() {
    Bsc_.clear();
    Bsc_Name.clear();
}
RESETS_ENTRY("ball screw catalog", resets::Layer::Catalogs, &clearBallScrews);
}  // namespace

namespace {

constexpr fw::TextField kFields[] = {{2, 14, 2},  {3, 17, 3},  {4, 21, 4}, {5, 26, 5},  {6, 32, 4},
                                     {7, 37, 5},  {8, 43, 4},  {9, 48, 4}, {11, 61, 3}, {12, 65, 3},
                                     {13, 69, 3}, {14, 73, 3}, {15, 77, 2}};
// The inertia field holds the catalog figure in units of 1e-4 kg cm^2/mm.
constexpr fw::TextField kInertia{10, 53, 7};
constexpr double kInertiaUnit = 10000;

constexpr std::string_view kSeries[] = {"BTK", "MTF", "BLK", "WTF", "CNF"};

// 1 to 5 by the first three characters of the designation; 0 for none.
float seriesCode(std::string_view name) {
    for (std::size_t k = 0; k < std::size(kSeries); ++k)
        if (name.substr(0, 3) == kSeries[k]) return static_cast<float>(k + 1);
    return 0;
}

}  // namespace

void d_Mkr_BSc() {
    Bsc_.clear();
    Bsc_Name.clear();
    int i = 0;
    for (std::string_view row : ballScrewRows) {
        ++i;
        Bsc_(0, 0) = static_cast<float>(i);
        Bsc_Name(i) = std::string(fw::fieldText(row, 1, 12));
        Bsc_(i, 0) = seriesCode(Bsc_Name(i));
        fw::storeFields(Bsc_, i, row, kFields);
        Bsc_(i, kInertia.column) = fw::CSng(fw::fieldVal(row, kInertia.start, kInertia.length) / kInertiaUnit);
    }
    Bsc_(0, 1) = 15;
}

}  // namespace linear_motion
