// The bolt and nut catalog. Its rows are split at runs of blanks, not cut
// at fixed positions.
//
// Where the values come from (mm):
// - The catalog's own rows, kept exactly: hex bolts M3, M30, M80; small hex
//   bolt M8; hex socket head bolts M3, M48; nuts M3, M4, M80.
// - Pitches: JIS B 0205 coarse and JIS B 0207 fine threads as bolt
//   catalogs list them (no coarse pitch for M72 and M80, no fine one below
//   M8).
// - Hex bolts: JIS B 1180 (ISO 4014) in the series of the catalog's rows
//   (M30: H 19, B 46; M80: H 50, B 115): head height H and width across
//   flats B of JIS B 1180; small hex bolts: the reduced widths across flats
//   of JIS B 1180. Width across corners C = B / cos 30 deg to 0.1 (whole mm
//   from 100).
// - Hex socket head bolts: JIS B 1176 (ISO 4762) head diameter D, head
//   height H = d, socket width B; C = B / cos 30 deg to 0.1 (the catalog's
//   M48 row keeps its 41.8).
// - Thread lengths as ISO 4014 and the catalog's rows give them: S1 = 2 d +
//   6, S2 = 2 d + 12, S3 = 2 d + 25, each 0 where the bolt's length range
//   has no length in its band. Shortest and longest lengths at the level of
//   typical published catalogs, rising with the size.
// - Nuts: JIS B 1181 heights of the style 1 nut (H1 = 0.8 d) and the thin
//   style 3 nut (H2 = 0.6 d); B the nut's width across corners and, as the
//   catalog's M3 and M4 rows show, again C; spring washers of JIS B 1251
//   (general use): outside diameter D and thickness T, none from M42.
#include "catalogs/bolts_nuts.h"

#include <span>
#include <string_view>
#include <vector>

#include "fw/convert.h"
#include "fw/number_text.h"
#include "resets/registry.h"

namespace catalogs {

CatalogTable Bolt_("Bolt_", 19, 11);
CatalogTable Bolt_S_("Bolt_S_", 9, 11);
CatalogTable Bolt_SB_("Bolt_SB_", 15, 11);
CatalogTable Nut_("Nut_", 19, 7);
fw::Table1<float> L_Bolt_("L_Bolt_", 0, 42);

namespace {
// Empty until a program loads the catalog.
void clearBoltsNuts() {
    for (CatalogTable* t : {&Bolt_, &Bolt_S_, &Bolt_SB_, &Nut_}) t->clear();
    L_Bolt_.clear();
}
RESETS_ENTRY("bolt and nut catalog", resets::Layer::Catalogs, &clearBoltsNuts);
}  // namespace

namespace {

// d   Pc   Pf    H     B     C     S1  S2  S3 Lmin Lmax
// clang-format off
constexpr std::string_view kHexBoltRows[] = {
    " 3  0.5  0     2     5.5   6.4  12   0   0   5  32",
    " 4  0.7  0     2.8   7     8.1  14   0   0   6  40",
    " 5  0.8  0     3.5   8     9.2  16   0   0   8  50",
    " 6  1    0     4    10    11.5  18   0   0  10  60",
    " 8  1.25 1     5.5  13    15    22   0   0  12  80",
    "10  1.5  1.25  7    17    19.6  26   0   0  16 100",
    "12  1.75 1.25  8    19    21.9  30   0   0  20 120",
    "14  2    1.5   9    22    25.4  34  40   0  25 140",
    "16  2    1.5  10    24    27.7  38  44   0  25 160",
    "20  2.5  1.5  13    30    34.6  46  52   0  30 200",
    "24  3    2    15    36    41.6  54  60  73  35 220",
    "30  3.5  2    19    46    53.1  66  72  85  40 240",
    "36  4    3    23    55    63.5  78  84  97  50 300",
    "42  4.5  3    26    65    75.1  90  96 109  60 325",
    "48  5    3    30    75    86.6 102 108 121  70 350",
    "56  5.5  4    35    85    98.1 118 124 137  90 375",
    "64  6    4    40    95   110   134 140 153 100 400",
    "72  0    6    45   105   121   150 156 169 110 400",
    "80  0    6    50   115   133     0 172 185 130 400",
};
// clang-format on

// clang-format off
constexpr std::string_view kSmallHexBoltRows[] = {
    " 8  1.25 1     5.5  12    13.9  22   0   0  11 100",
    "10  1.5  1.25  7    14    16.2  26   0   0  14 100",
    "12  1.75 1.25  8    17    19.6  30   0   0  18 120",
    "14  2    1.5   9    19    21.9  34  40   0  20 140",
    "16  2    1.5  10    22    25.4  38  44   0  22 160",
    "20  2.5  1.5  13    27    31.2  46  52   0  28 200",
    "24  3    2    15    32    37    54  60  73  35 220",
    "30  3.5  2    19    41    47.3  66  72  85  45 240",
    "36  4    3    23    50    57.7  78  84  97  55 300",
};
// clang-format on

// d   Pc    D    H     B     C     S1  S2  S3 Lmin Lmax
// clang-format off
constexpr std::string_view kSocketHeadBoltRows[] = {
    " 3  0.5   5.5  3     2.5   2.9  12   0   0   4  20",
    " 4  0.7   7    4     3     3.5  14   0   0   6  40",
    " 5  0.8   8.5  5     4     4.6  16   0   0   8  50",
    " 6  1    10    6     5     5.8  18   0   0  10  60",
    " 8  1.25 13    8     6     6.9  22   0   0  12  80",
    "10  1.5  16   10     8     9.2  26   0   0  16 100",
    "12  1.75 18   12    10    11.5  30   0   0  20 120",
    "14  2    21   14    12    13.9  34  40   0  25 140",
    "16  2    24   16    14    16.2  38  44   0  25 160",
    "20  2.5  30   20    17    19.6  46  52   0  30 200",
    "24  3    36   24    19    21.9  54  60   0  40 200",
    "30  3.5  45   30    22    25.4  66  72   0  45 200",
    "36  4    54   36    27    31.2  78  84   0  55 200",
    "42  4.5  63   42    32    37    90  96 109  60 300",
    "48  5    72   48    36    41.8 102 108 121  90 300",
};
// clang-format on

// d   H1   H2    B     C     D     T
// clang-format off
constexpr std::string_view kNutRows[] = {
    " 3  2.4  1.8   6.4   6.4 5.9  0.7",
    " 4  3.2  2.4   8.1   8.1 7.6  1  ",
    " 5  4    3.2   9.2   9.2   9.2  1.3",
    " 6  5    3.6  11.5  11.5  12.2  1.5",
    " 8  6.5  5    15    15    15.4  2  ",
    "10  8    6    19.6  19.6  18.4  2.5",
    "12 10    7    21.9  21.9  21.5  3  ",
    "14 11    8    25.4  25.4  24.5  3.5",
    "16 13   10    27.7  27.7  28    4  ",
    "20 16   12    34.6  34.6  33.8  5.1",
    "24 19   14    41.6  41.6  40.3  5.9",
    "30 24   18    53.1  53.1  49.9  7.5",
    "36 29   21    63.5  63.5  58.2  9  ",
    "42 34   25    75.1   0     0    0  ",
    "48 38   29    86.6   0     0    0  ",
    "56 45   34    98.1   0     0    0  ",
    "64 51   38   110     0     0    0  ",
    "72 58   42   121     0     0    0  ",
    "80 64   48  133     0    0    0  ",
};
// clang-format on

// The numbers of a row, split at blanks: a field ends at every non-blank
// character followed by a blank, and at the end of the row; blanks after
// the last number make no field.
std::vector<float> fieldsOf(std::string_view row) {
    std::vector<float> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const bool ends = row[i] != ' ' && (i + 1 == row.size() || row[i + 1] == ' ');
        if (!ends) continue;
        fields.push_back(fw::CSng(fw::Val(row.substr(start, i + 1 - start))));
        start = i + 1;
    }
    return fields;
}

// The rows are collected first; the column count is the field count of the
// last row, and columns up to it are stored.
void fill(CatalogTable& table, std::span<const std::string_view> rows) {
    std::vector<std::vector<float>> work;
    for (const std::string_view row : rows) work.push_back(fieldsOf(row));
    const int n = static_cast<int>(work.size());
    const int columns = work.empty() ? 0 : static_cast<int>(work.back().size());
    table(0, 0) = static_cast<float>(n);
    table(0, 1) = static_cast<float>(columns);
    for (int r = 1; r <= n; ++r) {
        const std::vector<float>& fields = work[static_cast<std::size_t>(r - 1)];
        table(r, 0) = 0;
        for (int j = 1; j <= columns; ++j)
            table(r, j) = j <= static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(j - 1)] : 0;
    }
}

void fillLengths() {
    int i = 0;
    for (float l : {5, 6, 8, 10, 12, 14, 16}) L_Bolt_(++i) = l;
    for (int l = 20; l <= 90; l += 5) L_Bolt_(++i) = static_cast<float>(l);
    for (int l = 100; l <= 200; l += 10) L_Bolt_(++i) = static_cast<float>(l);
    for (float l : {220, 240, 260, 280, 300, 325, 350, 375, 400}) L_Bolt_(++i) = l;
    L_Bolt_(0) = static_cast<float>(i);
}

}  // namespace

void d_Bolt_Nut() {
    fill(Bolt_, kHexBoltRows);
    fill(Bolt_S_, kSmallHexBoltRows);
    fill(Bolt_SB_, kSocketHeadBoltRows);
    fill(Nut_, kNutRows);
    fillLengths();
}

}  // namespace catalogs
