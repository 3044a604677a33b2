// Bearing lock nuts and washers: the nut maker's table of nuts AN00 to AN20
// as the catalog lists it, every row given. Check against the supplier's
// current catalog before ordering parts.
#include "linear_motion/lock_nut_table.h"

#include "fw/fixed_fields.h"

#include <string_view>

#include "fw/convert.h"
#include "fw/number_text.h"
#include "resets/registry.h"

namespace linear_motion {

fw::Table2<float> Nut_Bea_("Nut_Bea_", 21, 8);

namespace lock_nut_table {
// Empty until a program loads the table.
void clearLockNuts() { Nut_Bea_.clear(); }
RESETS_ENTRY("lock nut table", resets::Layer::Catalogs, &clearLockNuts);
}  // namespace lock_nut_table

namespace lock_nut_table {

// No. (1-2), M (4-6), pitch (8-11), outside (13-15), shoulder (17-19),
// width (21-22), washer thickness (24-26), washer outside (28-30).
// clang-format off
constexpr std::string_view kRows[] = {
    "00  10 0.75  18  13  4 1    21", "01  12 1     22  17  4 1    25", "02  15 1     25  21  5 1    28",
    "03  17 1     28  24  5 1    32", "04  20 1     32  26  6 1    36", "05  25 1.5   38  32  7 1.2  42",
    "06  30 1.5   45  38  7 1.2  49", "07  35 1.5   52  44  8 1.2  57", "08  40 1.5   58  50  9 1.2  62",
    "09  45 1.5   65  56 10 1.2  69", "10  50 1.5   70  61 11 1.2  74", "11  55 2     75  67 11 1.2  81",
    "12  60 2     80  73 11 1.5  86", "13  65 2     85  79 12 1.5  92", "14  70 2     92  85 12 1.5  98",
    "15  75 2     98  90 13 1.5 104", "16  80 2    105  95 15 1.8 112", "17  85 2    110 102 16 1.8 119",
    "18  90 2    120 108 16 1.8 126", "19  95 2    125 113 17 1.8 133", "20 100 2    130 120 18 1.8 142",
};
// clang-format on

// Columns 1 to 8: number, thread, pitch, outside and shoulder diameters,
// width, washer thickness and outside diameter.
constexpr fw::TextField kFields[] = {{1, 1, 2},  {2, 4, 3},  {3, 8, 4},  {4, 13, 3},
                                     {5, 17, 3}, {6, 21, 2}, {7, 24, 3}, {8, 28, 3}};

}  // namespace lock_nut_table

void d_Nut_Bea() {
    Nut_Bea_.clear();
    int r = 0;
    for (std::string_view row : lock_nut_table::kRows) {
        ++r;
        Nut_Bea_(0, 0) = static_cast<float>(r);
        Nut_Bea_(0, 1) = 8;
        fw::storeFields(Nut_Bea_, r, row, lock_nut_table::kFields);
    }
}

}  // namespace linear_motion
