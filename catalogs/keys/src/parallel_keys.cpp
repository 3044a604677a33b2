// The parallel-key catalog.
//
// Where the values come from (mm): every row is the catalog's own, kept as
// it stands. Widths, heights, groove depths and length ranges are those of
// JIS B 1301 (ISO 773) parallel keys, with the shaft diameters of the older
// JIS reference table; the catalog gives no length range from B = 36 on.
// Two cells differ from JIS B 1301 and are kept as the catalog has them:
// the shortest length 19 of the 8 x 7 key (JIS 18, 19 is no standard
// length) and 40 of the 16 x 10 key (JIS 45). The catalog's hub groove
// depth 7.1 of the 36 x 20 key is corrected to the standard's 8.4: with 7.1
// both grooves together are shallower than the key is high, and a hub cut
// to it would not go over the key.
#include "catalogs/parallel_keys.h"

#include <string_view>

#include "resets/registry.h"

namespace catalogs {

CatalogTable d_Key_("d_Key_", 23, kKeyColumns);
fw::Table1<float> d_Key_L_("d_Key_L_", 0, 33);

namespace {
// Empty until a program loads the catalog.
void clearKeys() {
    d_Key_.clear();
    d_Key_L_.clear();
}
RESETS_ENTRY("parallel key catalog", resets::Layer::Catalogs, &clearKeys);
}  // namespace

namespace {

// B  H   t1   t2 Dmin Dmax Lmin Lmax; a blank field reads 0.
// clang-format off
constexpr std::string_view kKeyRows[] = {
    " 2  2  1.2  1.0   6   8  6  20",
    " 3  3  1.8  1.4   8  10  6  36",
    " 4  4  2.5  1.8  10  12  8  45",
    " 5  5  3.0  2.3  12  17 10  56",
    " 6  6  3.5  2.8  17  22 14  70",
    " 8  7  4.0  3.3  22  30 19  90",
    "10  8  5.0  3.3  30  38 22 110",
    "12  8  5.0  3.3  38  44 28 140",
    "14  9  5.5  3.8  44  50 36 160",
    "16 10  6.0  4.3  50  58 40 180",
    "18 11  7.0  4.4  58  65 50 200",
    "20 12  7.5  4.9  65  75 56 220",
    "22 14  9.0  5.4  75  85 63 250",
    "25 14  9.0  5.4  85  95 70 280",
    "28 16 10.0  6.4  95 110 80 320",
    "32 18 11.0  7.4 110 130 90 360",
    "36 20 12.0  8.4 130 150",
    "40 22 13.0  9.4 150 170",
    "45 25 15.0 10.4 170 200",
    "50 28 17.0 11.4 200 230",
    "56 32 20.0 12.4 230 260",
    "63 32 20.0 12.4 260 290",
    "70 36 22.0 14.4 290 330",
};
// clang-format on

constexpr fw::TextField kKeyFields[] = {
    {1, 1, 2}, {2, 4, 2}, {3, 7, 4}, {4, 12, 4}, {5, 17, 3}, {6, 21, 3}, {7, 25, 2}, {8, 28, 3},
};

constexpr float kLengths[] = {6,  8,  10, 12, 14,  16,  18,  20,  22,  25,  28,  32,  36,  40,  45,  50, 56,
                              63, 70, 80, 90, 100, 110, 125, 140, 160, 180, 200, 220, 250, 280, 320, 360};

}  // namespace

void d_Key() {
    d_Key_.clear();
    d_Key_(0, 1) = kKeyColumns;
    for (const std::string_view row : kKeyRows) fw::storeFields(d_Key_, addItem(d_Key_, 0), row, kKeyFields);

    d_Key_L_.clear();
    int i = 0;
    for (const float length : kLengths) d_Key_L_(++i) = length;
    d_Key_L_(0) = static_cast<float>(i);
}

}  // namespace catalogs
