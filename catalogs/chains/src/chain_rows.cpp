// RS roller chains of one maker, the chain Nos of JIS B 1801 (ANSI B29.1)
// from 11 to 240, every value as the maker's catalog lists it: the
// dimensions, the maximum allowable loads (kN, stored as kgf by the
// loader), masses, elongations, the sprocket and drawing figures and the
// transmission-capacity constants. Figures that break the pattern of their
// neighbours are the catalog's own (Bb of No. 40 is -1.001771). Check
// against the supplier's current catalog before ordering parts.
#include "chains/chain_rows.h"

namespace chains {

namespace {

// No. (1-3), P (5-11), roller D (13-18), inner width W (20-24), plate T
// (26-29), plate H (31-35), pin d (37-41), Lp1 (43-47), Lp2 (49-53),
// maximum allowable load kN (55-59).
// clang-format off
constexpr std::string_view kDimensions[] = {
    " 11  3.7465  2.285  1.83 0.38  3.5   1.57  2.28  3.17  0.05",
    " 15  4.762   2.48   2.38  0.6  4.3   1.62  3.05  3.85  0.31",
    " 25  6.35    3.3    3.18 0.75  5.84  2.31  3.8   4.8   0.64",
    " 35  9.525   5.08   4.78 1.25  7.8   3.59  5.85  6.85  2.16",
    " 40  12.7    7.94   7.95  1.5  12    3.97  8.25  9.95  3.63",
    " 50  15.875  10.16  9.53    2  15    5.09  10.3  12    6.37",
    " 60  19.05   11.91  12.7  2.4  18.1  5.96 12.85 14.75  8.83",
    " 80  25.4    15.88 15.88  3.2  24.1  7.94 13.25 19.25  14.7",
    "100  31.75   19.05 19.05    4  30.1  9.54 19.75 22.85  22.6",
    "120  38.1    22.23  25.4  4.8  36.2 11.11  24.9  28.9  30.4",
    "140  44.45   25.4   25.4  5.6  42.2 12.71  26.9  31.7  40.2",
    "160  50.8    28.58 31.75  6.4  48.2 14.29 31.85 36.85  53  ",
    "180  57.15   35.71 35.72 7.15  54.2 17.49 35.65 42.45  60.8",
    "200  63.5    39.69  38.1    8  60.3 19.85  39    44.8  71.6",
    "240  76.2    47.63 47.63  9.5  72.4 23.81  47.9  55.5  99  ",
};
// clang-format on

// No. (1-3), mass kg/m (5-10), elongation (13-18), transverse pitch C
// (20-23), tooth width 1 strand (25-28), 2 strands (30-33), chamfer depth
// (35-38), maximum roller load kgf (40-44), rail width (46-47). The 10 of
// No. 40's elongation stands wholly inside its field: one place further
// left it would load as 0.
// clang-format off
constexpr std::string_view kSprocket[] = {
    " 11  0.052  0         0  1.6  0    1.9  1.3   0  ",
    " 15  0.075  0         0  2    0    2.4  2.2   2  ",
    " 25  0.14   0       6.4  2.8  2.7  3.2  5.9   3  ",
    " 35  0.38   0      10.1  4.3  4.1  4.8  0     4  ",
    " 40  0.64   10     14.4  7.2  7    6.4  15    7  ",
    " 50  1.04   5.83   18.1  8.7  8.4  7.9  20    9  ",
    " 60  1.53   4.17   22.8 11.7 11.3  9.5  30   12  ",
    " 80  2.66   2.4    29.3 14.6 14.1 12.7  55   14  ",
    "100  3.99   1.45   35.8 17.6  17  15.9  80   17  ",
    "120  5.93   1.034  45.4 23.5 22.7  19   120  22  ",
    "140  7.49   0.779  48.9 23.5 22.7 22.2  135  22  ",
    "160  10.1   0.575  58.5 29.4 28.4 25.4  195  30  ",
    "180  13.45  0.48   65.8 33.1  32  28.6 241.6 32  ",
    "200  16.49  0.385  71.6 35.3 34.1 31.8 294.5 35  ",
    "240  24.5   0.281  87.8 44.1 42.7 38.1 415.1 45  ",
};
// clang-format on

// No. (1-3), Aa (5-14), Ab (16-21), Ba (23-27), Bb (29-38), Kpm (40-49).
// clang-format off
constexpr std::string_view kCapacity[] = {
    " 11                                    0.00000306",
    " 15                                     0.0000249",
    " 25 0.00005707 0.8693 1.016  0.009351  0.00004548",
    " 35   0.001997 0.9048 1.087  -0.001496  0.0001994",
    " 40   0.004776 0.8876 1.086  -1.001771  0.0004472",
    " 50   0.009941 0.8857 1.083  -0.001052  0.0009285",
    " 60   0.002065 0.9014 1.084 -0.0005289   0.001636",
    " 80   0.004666 0.9003 1.081 -0.0001279   0.003677",
    "100   0.007729 0.9013 1.083 -0.0005137   0.006144",
    "120    0.01429 0.8995 1.079  0.0001402    0.01123",
    "140    0.02232 0.9002  1.08  -0.00006     0.01764",
    "160    0.03422 0.8953 1.075  0.001376     0.02655",
    "180    0.04361 0.8993 1.079  0.0001345    0.03426",
    "200    0.05197 0.8999  1.08  -0.000047    0.04404",
    "240    0.08927 0.9007 1.081 -0.0001129    0.07089",
};
// clang-format on

}  // namespace

const std::span<const std::string_view> chainDimensionRows{kDimensions};
const std::span<const std::string_view> chainSprocketRows{kSprocket};
const std::span<const std::string_view> chainCapacityRows{kCapacity};

}  // namespace chains
