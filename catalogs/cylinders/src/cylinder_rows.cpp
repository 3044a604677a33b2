// Hydraulic cylinders of one maker in six construction types, every value
// as the maker's catalog lists it (drawing dimensions in mm; no row is
// derived or filled in). Rows are cut at fixed character positions by the
// loader; tools/cylinder_rows.py writes them with each field's decimal
// points lined up. Check against the supplier's current catalog before
// ordering parts.
#include "cylinders/cylinder_rows.h"

namespace cylinders {
namespace {

// Body of types 1 and 2: bore 1-3, a 5-8, b 10-11, L4 13-15, L5 17-20, L6 22-23,
// L7 25, L8 27-28, L9 30-34, L19 36-40, L20 42-44.
// clang-format off
constexpr std::string_view kCylinderRowsBody12[] = {
    " 40 0.25 20  86  6    0 3 12  31.8  50    22",
    " 50 0.25 20 102  8   24 3 12  38.1  65    28",
    " 63 0.25 20 106  9.5 11 4 14  45    75    36",
    " 80 0.25 20 104 12.5  7 4 14  54    95    45",
    "100 0.25 20 117 14   11 5 14  65   116    56",
    "125 0.25 20 140 16   14 5 14  82.6 145    70",
    "140 0.25 20 246 20   14 6 18  89.1 165    80",
    "160 0.25 20 269 22.5 17 6 18 101.6 190    90",
    "180 0.25 20 298 25   20 6 18 114.3 216.3 100",
    "200 0.25 20 326 25   23 7 24 139.8 242   110",
};
// clang-format on

// Type 1: bore label 1-3, L12 5-6, L13 8-10, L18 12-14.
// clang-format off
constexpr std::string_view kType1[] = {
    " 40 12 110  50",
    " 50 16 125  55",
    " 63 19 145  65",
    " 80 25 180  82",
    "100 28 208 102",
    "125 32 240 127",
    "140 40 266 144",
    "160 45 305 166",
    "180 50 330 186",
    "200 50 340 206",
};
// clang-format on

// Type 2: bore label 1-3, a field at 5-6 the loader does not keep, L18 8-10.
// clang-format off
constexpr std::string_view kType2[] = {
    " 40  0  42",
    " 50  0  55",
    " 63  0  65",
    " 80  0  82",
    "100  0 102",
    "125  0 127",
    "140  0 144",
    "160  0 166",
    "180  0 186",
    "200  0 206",
};
// clang-format on

// Body of types 3 and 4: bore 1-3, a 5-8, b 10-11, L4 13-17, L6 19-20, L7 22,
// L8 24-25, L9 27-31, L19 33-37, L20 39-41.
// clang-format off
constexpr std::string_view kCylinderRowsBody34[] = {
    " 40 0.25 20  88    9 2 15  48.6  60.5  40",
    " 50 0.25 20 102    9 2 15  60.5  76    50",
    " 63 0.25 20 126   12 3 18  76.3  95    63",
    " 80 0.25 20 149.5 12 3 18  89.1 110    80",
    "100 0.25 20 184   16 4 21 114.3 139.8 100",
    "125 0.25 20 221   19 4 21 139.8 177.8 125",
    "150 0.25 20 295   40 5 25 165.2 216.3 150",
    "180 0.25 20 343   45 6 25 216.3 244.5 180",
    "200 0.25 20 381   50 6 25 216.3 273.1 200",
    "224 0.25 20 419   55 7 25 267.5 298.5 224",
    "250 0.25 20 480   67 8 30 267.5 339.7 250",
};
// clang-format on

// Type 3: bore label 1-3, L5 5-8, L12 10-11, L13 13-15, L18 17-21.
// clang-format off
constexpr std::string_view kType3[] = {
    " 40  6   12 120  54",
    " 50  8   16 145  68",
    " 63  9.5 19 160  87",
    " 80 12.5 25 204  98",
    "100 14   28 242 123",
    "125 16   32 293 157",
    "150 20   40 321 216.3",
    "180 25   50 361 244.5",
    "200 25   50 387 273.1",
    "224 30   60 440 298.5",
    "250 30   60 450 339.7",
};
// clang-format on

// Type 4: bore label 1-3, L11 5-8, L18 10-14.
// clang-format off
constexpr std::string_view kType4[] = {
    " 40  6    50.5",
    " 50  6    66",
    " 63  6    81",
    " 80  5.5  96",
    "100 11   120",
    "125 10   152",
    "150  5   180",
    "180  6   210",
    "200 11   235",
    "224  7   260",
    "250  8   290",
};
// clang-format on

// Body of types 5 and 6: bore 1-3, a 5-9, b 11-12, L4 14-16, L5 18-20, L6 22-23,
// L7 25-26, L12 28-32, L13 34-38, L17 40-44, L19 46-48, L20 50-54.
// clang-format off
constexpr std::string_view kCylinderRowsBody56[] = {
    " 30 0.286 15 171  38 12 19  16    25    16    55  18",
    " 40 0.286 15 171  38 12 17  16    25    16    65  22.4",
    " 50 0.286 15 185  45 14 17  20    31.5  20    75  28",
    " 63 0.25  20 198  63 17 19  31.5  40    31.5  90  35.5",
    " 80 0.25  20 219  72 20 15  31.5  40    31.5 110  45",
    "100 0.25  15 232  84 23 16  40    50    40   135  56",
    "125 0.2   20 265 100 27 19  50    63    50   165  71",
    "150 0.2   15 290 122 32 19  63    80    63   196  85",
    "180 0.2   10 330 150 35 21  80   100    80   235 100",
    "200 0.2   10 356 170 37 17  90   125    90   262 112",
    "224 0.167 20 365 185 41 15 100   125   100   292 125",
    "250 0.167 15 411 185 45 15 100   125   100   325 140",
};
// clang-format on

// Type 5 (rod eye with a plain bearing): bore label 1-3, L10 5-7, L11 9-13,
// L14 15-17, L15 19-21.
// clang-format off
constexpr std::string_view kType5[] = {
    " 30  50  16    16  25",
    " 40  60  20    20  30",
    " 50  69  25    25  36",
    " 63  89  32.5  30  46",
    " 80 108  37.5  40  60",
    "100 132  45    50  75",
    "125 165  55    60  95",
    "150 196  65    70 110",
    "180 240  82.5  90 135",
    "200 255  90   100 145",
    "224 305 105   110 170",
    "250 330 115   120 185",
};
// clang-format on

// Type 6 (rod eye with a spherical roller bearing): bore label 1-3, L10 5-7,
// L11 9-11, L14 13-15, L15 17-19. The catalog gives no rod eye for bore 30.
// clang-format off
constexpr std::string_view kType6[] = {
    " 30   0   0   0   0",
    " 40  59  36  25  32",
    " 50  69  41  30  38",
    " 63  84  48  35  48",
    " 80 108  57  40  62",
    "100 133  71  50  77",
    "125 168  90  65 102",
    "150 200 104  75 122",
    "180 240 127  90 152",
    "200 263 140 100 160",
    "224 305 152 110 192",
    "250 340 180 130 208",
};
// clang-format on

}  // namespace

const CylinderRowSet kBodyRows12{kCylinderRowsBody12};
const CylinderRowSet kOwnRows1{kType1};
const CylinderRowSet kOwnRows2{kType2};
const CylinderRowSet kBodyRows34{kCylinderRowsBody34};
const CylinderRowSet kOwnRows3{kType3};
const CylinderRowSet kOwnRows4{kType4};
const CylinderRowSet kBodyRows56{kCylinderRowsBody56};
const CylinderRowSet kOwnRows5{kType5};
const CylinderRowSet kOwnRows6{kType6};

}  // namespace cylinders
