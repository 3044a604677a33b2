// Rod ends of one maker, types NHS T (female thread) and NOS T (male
// thread), every size as the maker's catalog lists it. The values are the
// catalog's own, also where a figure breaks the pattern of its neighbours
// (L of NOS 12 is 60). Check against the supplier's current catalog before
// ordering parts.
#include "linear_motion/rod_end_rows.h"

namespace linear_motion {

namespace {

// size (1-2), L (4-6), D (8-9), B1 (11-12), W (14-15), D1 (17-20),
// D2 (22-24), B (26-30), L1 (31-33), L2 (35-36), I (38-41), ball (43-48),
// d1 (50-53), C (55-57), a1 (59-60), a2 (62-63), a3 (65-66), Cs N (68-72),
// mass g (74-76).
// clang-format off
constexpr std::string_view kFemale[] = {
    " 3  27 12  6  7  6.5 8    4.5  21 10  3    9.525  7.4 0.3  8 10 42  1570   7",
    " 4  31 14  7  8  9   9.5  5.3  24 12  4   10.318  7.6 0.3  9 11 35  2250  10",
    " 5  35 16  8  9  9   11   6    27 14  4   11.112  7.7 0.3 15 13 90  3920  17",
    " 6  39 18  9 11  10  13   6.75 30 14  5    12.7   9   0.3  8 13 30  5000  25",
    " 8  47 22 12 14 12.5 16   9    36 17  5   15.875 10.4 0.5  8 14 25  7450  43",
    "10  56 26 14 17  15  18   10.5 43 21  6.5  19.05 12.9 0.5  8 14 25  9410  72",
    "12  65 30 16 19 17.5 22   12   50 24  6.5 22.225 15.4 0.5  8 13 25 11000 107",
    "14  74 34 19 22  20  25   13.5 57 27  8    25.4  16.9 0.7 10 18 24 15200 160",
    "16  92 42 21 22  22  27   15   64 33  8   28.575 19.4 0.7  9 15 24 20200 210",
    "20 100 48 25 30 27.5 34   18   77 40  10  34.925 24.4 0.7  9 15 24 27800 380",
};
// clang-format on

// size (1-2), L (4-6), D (8-9), B1 (11-12), B (14-18), L1 (19-21),
// Lo (23-24), ball (26-31), d1 (33-36), C (38-40), a1 (42-43), a2 (45-46),
// a3 (48-49), Cs N (51-55), mass g (57-59).
// clang-format off
constexpr std::string_view kMale[] = {
    " 3  33 12  6  4.5  27 15  9.525  7.4 0.3  8 10 42  1570   5",
    " 4  37 14  7  5.3  30 17 10.318  7.6 0.3  9 11 35  2250   7",
    " 5  41 16  8  6    33 20 11.112  7.7 0.3 15 13 90  3430  13",
    " 6  45 18  9  6.75 36 22  12.7   9   0.3  8 13 30  4900  19",
    " 8  53 22 12  9    42 25 15.875 10.4 0.5  8 14 25  6860  32",
    "10  61 26 14  10.5 48 29  19.05 12.9 0.5  8 14 25  9410  54",
    "12  60 30 16  12   54 33 22.225 15.4 0.5  8 13 25 11000  85",
    "14  77 34 19  13.5 60 36  25.4  16.9 0.7 10 18 24 15200 126",
    "16  85 38 21  15   66 40 28.575 19.4 0.7  9 15 24 20200 185",
    "20 101 45 25  18   78 47 34.925 25.8 0.7  9 15 24 27800 340",
};
// clang-format on

}  // namespace

const std::span<const std::string_view> femaleRodEndRows{kFemale};
const std::span<const std::string_view> maleRodEndRows{kMale};

}  // namespace linear_motion
