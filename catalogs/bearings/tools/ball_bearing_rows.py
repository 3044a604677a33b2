#!/usr/bin/env python3
"""Writes the compiled-in text rows of the deep-groove ball-bearing catalog.

Run by hand from the catalogs/bearings folder:

    python3 tools/ball_bearing_rows.py > src/ball_bearings_data.cpp
    python3 tools/ball_bearing_rows.py --check   # the checks below only

Row layout (1-based character positions, 67 characters): designation 1-4,
d 6-8, D 10-12, B 14-15, r 17-19, Cr (kN) 21-26, Cor (kN) 28-33, mass (kg)
35-40, outer-ring factor I*N/(Y*R) 42-47, bearing price 49-54, UCP unit price
56-61, UCPS unit price 63-67 (yen). Numbers stand with their units digit at
a fixed position (d 8, D 12, B 15, r 17, Cr 23, Cor 30, mass 36, factor 44,
prices 53, 60, 67), as in the catalog's own rows.

Where the values come from:

  d, D, B    ISO 15 / JIS B 1512 boundary dimensions of each designation.
  r          the ISO 15 chamfer rs min written as the catalog writes it, the
             largest shaft and housing fillet radius ras max of JIS B 1566
             (0.1..1 unchanged, 1.1 -> 1, 1.5 -> 1.5, 2 and 2.1 -> 2,
             3 -> 2.5, 4 -> 3, 5 -> 4); every quoted row follows this.
  Cr, Cor    typical published catalog values of the designation, at the
             level of the quoted rows, kept non-decreasing within a series
             and with Cor / Cr inside the range of the quoted rows
             (0.42 .. 1.11). Values pinned by the
             worked examples of the calculators are kept: 6203 Cor 4.6 kN,
             6208 29.1 / 17.8 kN, 6305 and the whole 6300-6320 sheet.
  mass       typical published catalog values, non-decreasing in a series,
             at most three decimals as the field allows.
  factor     6300-6320: the maker's data sheet. 6200-6220: a power law in
             the outside diameter through the two quoted rows 6200 (3.11,
             D 30) and 6204 (6.19, D 47), two decimals.
  prices     interpolated from the quoted rows, log-log over the bearing
             mass (extrapolated with the slope of the nearest segment):
             bearing price through 6000, 6204 and 6320, whole yen;
             UCP and UCPS unit prices through 6204, 6320 and 6328, whole yen.
             Present only where the catalog lists them: price for 6000-6020,
             6200-6224, 6300-6324; unit prices for 6204-6218 and 6305-6328.

The seven rows quoted in the catalog's description are emitted verbatim;
the script checks that its own data agree with them, and reruns the worked
examples of the ball-bearing calculators on the table the loader makes
(the two-bearing selection of each series, the lives of 6305, 6308 and
6208).
"""

import math
import sys
from decimal import Decimal, ROUND_HALF_UP

# Designation, d, D, B, rs min (ISO 15), Cr kN, Cor kN, mass kg.
SERIES = {
    60: """
6000 10 26 8 0.3 4.55 1.96 0.019
6001 12 28 8 0.3 5.1 2.39 0.022
6002 15 32 9 0.3 5.6 2.84 0.030
6003 17 35 10 0.3 6.8 3.35 0.039
6004 20 42 12 0.6 9.4 5.05 0.069
6005 25 47 12 0.6 10.1 5.85 0.080
6006 30 55 13 1 13.2 8.3 0.116
6007 35 62 14 1 16 10.3 0.155
6008 40 68 15 1 16.8 11.5 0.192
6009 45 75 16 1 21 15.1 0.245
6010 50 80 16 1 21.8 16.6 0.261
6011 55 90 18 1.1 28.3 21.2 0.362
6012 60 95 18 1.1 29.5 23.2 0.385
6013 65 100 18 1.1 30.5 25.2 0.410
6014 70 110 20 1.1 38 31 0.575
6015 75 115 20 1.1 39.5 33.5 0.603
6016 80 125 22 1.1 47.5 40 0.821
6017 85 130 22 1.1 49.5 43 0.848
6018 90 140 24 1.5 58 49.5 1.10
6019 95 145 24 1.5 59.5 53 1.15
6020 100 150 24 1.5 60.5 54 1.20
6021 105 160 26 2 72.5 65.5 1.54
6022 110 170 28 2 82 73 1.92
6024 120 180 28 2 85 79.5 2.05
6026 130 200 33 2 106 101 3.08
6028 140 210 33 2 110 109 3.30
6030 150 225 35 2.1 126 126 3.96
6032 160 240 38 2.1 143 144 4.83
6034 170 260 42 2.1 168 172 6.50
6036 180 280 46 2.1 189 199 8.51
6038 190 290 46 2.1 197 215 8.86
6040 200 310 51 2.1 218 240 11.7
""",
    62: """
6200 10 30 9 0.6 5.1 2.39 0.032
6201 12 32 10 0.6 6.8 3.05 0.037
6202 15 35 11 0.6 7.65 3.75 0.045
6203 17 40 12 0.6 9.55 4.6 0.065
6204 20 47 14 1 12.8 6.65 0.106
6205 25 52 15 1 14 7.85 0.128
6206 30 62 16 1 19.5 11.3 0.199
6207 35 72 17 1.1 25.7 15.3 0.288
6208 40 80 18 1.1 29.1 17.8 0.366
6209 45 85 19 1.1 31.5 20.4 0.398
6210 50 90 20 1.1 35 23.2 0.454
6211 55 100 21 1.5 43.5 29.3 0.601
6212 60 110 22 1.5 52.5 36 0.783
6213 65 120 23 1.5 57.5 40 0.990
6214 70 125 24 1.5 62 44 1.07
6215 75 130 25 1.5 66 49.5 1.18
6216 80 140 26 2 72.5 53 1.40
6217 85 150 28 2 84 62 1.79
6218 90 160 30 2 96 71.5 2.15
6219 95 170 32 2.1 109 82 2.62
6220 100 180 34 2.1 122 93 3.14
6221 105 190 36 2.1 133 105 3.70
6222 110 200 38 2.1 144 117 4.36
6224 120 215 40 2.1 155 131 5.15
6226 130 230 40 3 167 146 5.82
6228 140 250 42 3 179 163 7.45
6230 150 270 45 3 194 183 9.41
6232 160 290 48 3 212 207 11.7
6234 170 310 52 4 227 236 14.8
6236 180 320 52 4 236 250 15.5
6238 190 340 55 4 255 280 18.6
6240 200 360 58 4 269 296 22.0
""",
    63: """
6300 10 35 11 0.6 8.2 3.5 0.053
6301 12 37 12 1 9.7 4.2 0.060
6302 15 42 13 1 11.4 5.45 0.082
6303 17 47 14 1 13.5 6.55 0.115
6304 20 52 15 1.1 15.9 7.9 0.144
6305 25 62 17 1.1 21.2 10.9 0.232
6306 30 72 19 1.1 26.7 15 0.346
6307 35 80 21 1.5 33.5 19.1 0.457
6308 40 90 23 1.5 40.5 24 0.633
6309 45 100 25 1.5 53 32 0.833
6310 50 110 27 2 62 38.5 1.06
6311 55 120 29 2 71.5 45 1.37
6312 60 130 31 2.1 82 52 1.70
6313 65 140 33 2.1 92.5 60 2.10
6314 70 150 35 2.1 104 68 2.55
6315 75 160 37 2.1 113 77 3.04
6316 80 170 39 2.1 123 86.5 3.61
6317 85 180 41 3 133 97 4.22
6318 90 190 43 3 143 107 4.91
6319 95 200 45 3 153 119 5.70
6320 100 215 47 3 173 141 7
6321 105 225 49 3 184 153 7.81
6322 110 240 50 3 205 179 9.51
6324 120 260 55 3 207 185 12.1
6326 130 280 58 4 229 214 14.8
6328 140 300 62 4 253 246 18.5
6330 150 320 65 4 274 284 22.4
6332 160 340 68 4 291 310 26.6
6334 170 360 72 4 315 345 31.5
6336 180 380 75 4 335 370 37.0
6338 190 400 78 5 355 390 43.0
6340 200 420 80 5 380 415 49.3
""",
    67: """
6700 10 15 3 0.1 1.01 0.56 0.002
6701 12 18 4 0.2 1.08 0.63 0.003
6702 15 21 4 0.2 1.13 0.72 0.004
6703 17 23 4 0.2 1.17 0.79 0.004
6704 20 27 4 0.2 1.22 0.88 0.005
6705 25 32 4 0.2 1.29 1 0.006
6706 30 37 4 0.2 1.34 1.12 0.007
""",
    68: """
6800 10 19 5 0.3 1.72 0.84 0.005
6801 12 21 5 0.3 1.92 1.04 0.006
6802 15 24 5 0.3 2.08 1.26 0.007
6803 17 26 5 0.3 2.23 1.46 0.008
6804 20 32 7 0.3 4 2.47 0.019
6805 25 37 7 0.3 4.3 2.95 0.022
6806 30 42 7 0.3 4.7 3.65 0.026
6807 35 47 7 0.3 4.9 4.05 0.029
6808 40 52 7 0.3 5.1 4.4 0.031
6809 45 58 7 0.3 6.4 5.6 0.040
6810 50 65 7 0.3 6.6 6.1 0.052
6811 55 72 9 0.3 8.8 8.1 0.083
6812 60 78 10 0.3 11.5 10.6 0.106
6813 65 85 10 0.6 11.9 11.5 0.128
6814 70 90 10 0.6 12.1 11.9 0.137
6815 75 95 10 0.6 12.5 12.9 0.145
6816 80 100 10 0.6 12.7 13.3 0.154
6817 85 110 13 1 18.7 19 0.261
6818 90 115 13 1 19 19.7 0.275
6819 95 120 13 1 19.3 20.5 0.289
6820 100 125 13 1 19.6 21.2 0.302
6821 105 130 13 1 19.9 21.9 0.316
6822 110 140 16 1 28.1 30 0.507
6824 120 150 16 1 28.9 31.8 0.550
6826 130 165 18 1.1 37.9 41.5 0.765
6828 140 175 18 1.1 39 42.9 0.818
6830 150 190 20 1.1 47.6 52 1.12
6832 160 200 20 1.1 48.5 53.3 1.18
6834 170 215 22 1.1 60 65.5 1.55
6836 180 225 22 1.1 61.5 67.5 1.62
6838 190 240 24 1.5 73 80 2.10
6840 200 250 24 1.5 74.5 82 2.19
""",
    69: """
6900 10 22 6 0.3 2.7 1.27 0.009
6901 12 24 6 0.3 2.89 1.46 0.011
6902 15 28 7 0.3 4.35 2.26 0.016
6903 17 30 7 0.3 4.6 2.56 0.018
6904 20 37 9 0.3 6.4 3.7 0.036
6905 25 42 9 0.3 7.05 4.55 0.042
6906 30 47 9 0.3 7.25 5 0.048
6907 35 55 10 0.6 9.75 6.2 0.074
6908 40 62 12 0.6 12.2 8.9 0.110
6909 45 68 12 0.6 13.1 10.4 0.128
6910 50 72 12 0.6 13.4 10.6 0.132
6911 55 80 13 1 16 13.3 0.180
6912 60 85 13 1 16.9 14.3 0.193
6913 65 90 13 1 17.4 15.3 0.201
6914 70 100 16 1 23.7 19.8 0.339
6915 75 105 16 1 24.4 21.2 0.350
6916 80 110 16 1 24.9 22.3 0.366
6917 85 120 18 1.1 32 28.6 0.511
6918 90 125 18 1.1 33 30 0.535
6919 95 130 18 1.1 33.5 31 0.558
6920 100 140 20 1.1 42.5 37.5 0.744
6921 105 145 20 1.1 43.5 39.5 0.778
6922 110 150 20 1.1 44.5 41.5 0.812
6924 120 165 22 1.1 53 50.5 1.08
6926 130 180 24 1.5 65 61.5 1.44
6928 140 190 24 1.5 66.5 65 1.52
6930 150 210 28 2 85 89 2.37
6932 160 220 28 2 87 96 2.61
6934 170 230 28 2 86 95.5 2.74
6936 180 250 33 2 118 126 4.12
6938 190 260 33 2 120 131 4.30
6940 200 280 38 2.1 145 158 5.98
""",
}

# The outer-ring factor I*N/(Y*R) of the maker's 6300-series data sheet.
FACTOR_63 = {
    6300: 4.73, 6301: 5.01, 6302: 5.22, 6303: 9.58, 6304: 9.33, 6305: 12.24, 6306: 17.23,
    6307: 20.56, 6308: 24.88, 6309: 21.06, 6310: 22.42, 6311: 27.79, 6312: 38.53, 6313: 45.95,
    6314: 52.74, 6315: 59.76, 6316: 67.4, 6317: 71.65, 6318: 79.81, 6319: 89.64, 6320: 102.3,
}
# Quoted factors of the 6200 series, D 30 and D 47.
FACTOR_6200, FACTOR_6204 = 3.11, 6.19

# Quoted price points: (mass kg, yen).
PRICE = [(0.019, 141), (0.106, 182), (7.0, 9152)]
UCP = [(0.106, 805), (7.0, 17780), (18.5, 52465)]
UCPS = [(0.106, 686), (7.0, 20755), (18.5, 61040)]

QUOTED = [
    "6000  10  26  8 0.3   4.55   1.96  0.019   0      141      0      0",
    "6204  20  47 14 1    12.8    6.65  0.106   6.19   182    805    686",
    "6320 100 215 47 2.5 173    141     7     102.3   9152  17780  20755",
    "6328 140 300 62 3   253    246    18.5     0        0  52465  61040",
    "6700  10  15  3 0.1   1.01   0.56  0.002   0        0      0      0",
    "6932 160 220 28 2    87     96     2.61    0        0      0      0",
    "6934 170 230 28 2    86     95.5   2.74    0        0      0      0",
]

# ISO 15 rs min -> the catalog's r (JIS B 1566 ras max).
FILLET = {0.1: 0.1, 0.2: 0.2, 0.3: 0.3, 0.6: 0.6, 1: 1, 1.1: 1, 1.5: 1.5, 2: 2, 2.1: 2, 3: 2.5, 4: 3, 5: 4}

# Units-digit position of each numeric field after the designation.
UNITS_AT = [8, 12, 15, 17, 23, 30, 36, 44, 53, 60, 67]
WIDTH = 67


def half_up(x, places):
    q = Decimal(1).scaleb(-places)
    return float(Decimal(repr(x)).quantize(q, rounding=ROUND_HALF_UP))


def short(x):
    """Shortest text of a number: 6, 0.3, 12.8."""
    t = repr(float(x))
    if t.endswith(".0"):
        t = t[:-2]
    return t


def loglog(points, x):
    """Log-log interpolation through sorted points, the end segments extended."""
    pts = sorted(points)
    for k in range(len(pts) - 1):
        if x <= pts[k + 1][0] or k == len(pts) - 2:
            (x0, y0), (x1, y1) = pts[k], pts[k + 1]
            s = math.log(y1 / y0) / math.log(x1 / x0)
            return y0 * math.exp(s * math.log(x / x0))
    raise ValueError


def factor_62(D):
    s = math.log(FACTOR_6204 / FACTOR_6200) / math.log(47 / 30)
    return half_up(FACTOR_6200 * (D / 30) ** s, 2)


def in_range(no, ranges):
    return any(a <= no <= b for a, b in ranges)


def columns(series, line):
    no, d, D, B, rs, cr, cor, w = line.split()
    no = int(no)
    D = float(D)
    mass = float(w)
    factor = 0.0
    if no in FACTOR_63:
        factor = FACTOR_63[no]
    elif 6200 <= no <= 6220:
        factor = factor_62(D)
    price = round(loglog(PRICE, mass)) if in_range(no, [(6000, 6020), (6200, 6224), (6300, 6324)]) else 0
    unit = in_range(no, [(6204, 6218), (6305, 6328)])
    ucp = round(loglog(UCP, mass)) if unit else 0
    ucps = round(loglog(UCPS, mass)) if unit else 0
    return [no, float(d), D, float(B), FILLET[float(rs)], float(cr), float(cor), mass, factor, price, ucp, ucps]


def row_text(values):
    chars = [" "] * WIDTH
    chars[0:4] = str(values[0])
    for value, units in zip(values[1:], UNITS_AT):
        text = short(value)
        whole = len(text.split(".")[0])
        start = units - whole  # 0-based index of the first character
        for k, c in enumerate(text):
            assert chars[start + k] == " ", (values, text)
            chars[start + k] = c
    return "".join(chars)


def numbers(text):
    """The twelve fields of a row as the loader cuts them."""
    cuts = [(1, 4), (6, 3), (10, 3), (14, 2), (17, 3), (21, 6), (28, 6), (35, 6), (42, 6), (49, 6), (56, 6), (63, 5)]
    return [float(text[s - 1:s - 1 + n].strip() or 0) for s, n in cuts]


def rows_of(series):
    quoted = {int(q[:4]): q for q in QUOTED}
    out = []
    for line in SERIES[series].strip().splitlines():
        values = columns(series, line)
        text = row_text(values)
        assert len(text) == WIDTH
        if values[0] in quoted:
            if numbers(quoted[values[0]]) != numbers(text):
                print(f"{values[0]}: data {numbers(text)} differ from the quoted row", file=sys.stderr)
            text = quoted[values[0]]
        out.append(text)
    return out


# ------------------------------------------------------------------ checks

def significant(x, n):
    if x == 0:
        return 0.0
    e = math.floor(math.log10(abs(x))) - n + 1
    v = float(Decimal(repr(abs(x))).quantize(Decimal(1).scaleb(e), rounding=ROUND_HALF_UP))
    return v if x > 0 else -v


def loaded(series):
    """Rows as the loader stores them: designation, d, D, B, r, Cr, Cor (kgf)."""
    out = []
    for text in rows_of(series):
        v = numbers(text)
        out.append(v[:5] + [significant(v[5] * 1000 / 9.8, 3), significant(v[6] * 1000 / 9.8, 3)])
    return out


def pair_lives(Fr1, Fr2, Fa, n, left, right):
    fn = (33.3 / n) ** (1 / 3)
    lives = []
    for row, Fr, Fai in ((left, Fr1, Fa), (right, Fr2, 0)):
        Cr, Cor = row[5], row[6]
        e = significant(0.5038 * (Fai / Cor) ** 0.2308, 3) if Fai > 0 else 0
        X, Y = (1, 0) if e >= Fai / Fr else (0.56, significant(0.8579 * (Fai / Cor) ** -0.2329, 3))
        lives.append(500 * (fn * Cr / (X * Fr + Y * Fai)) ** 3)
    return lives


def same_series_pair(series, L=500, F=1200, xF=162.5, Fa=100, n=60, Lreq=5000, d1=25, d2=20, limit=20):
    t = loaded(series)
    n1 = next(i for i, r in enumerate(t, 1) if r[1] >= d1)
    n2 = next(i for i, r in enumerate(t, 1) if r[1] >= d2)
    while True:
        M = L - xF - t[n2 - 1][3] / 2
        Fr1 = significant(F * M / ((xF - t[n1 - 1][3] / 2) + M), 3)
        Fr2 = significant(F - Fr1, 3)
        L1, L2 = pair_lives(Fr1, Fr2, Fa, n, t[n1 - 1], t[n2 - 1])
        if Lreq <= min(L1, L2):
            return int(t[n1 - 1][0]), int(t[n2 - 1][0]), Fr1, Fr2
        if n1 >= limit or n2 >= limit:
            return "none", n1, n2
        if L1 > L2:
            n2 += 1
        else:
            n1 += 1


def check():
    assert same_series_pair(63) == (6305, 6304, 818, 382)
    assert same_series_pair(62) == (6207, 6204, 819, 381)
    assert same_series_pair(60) == (6010, 6005, 819, 381)
    assert same_series_pair(69)[:2] == (6914, 6908)
    assert same_series_pair(68) == ("none", 20, 13)
    t63, t62 = loaded(63), loaded(62)
    assert significant(pair_lives(818, 1, 100, 60, t63[5], t63[5])[0], 3) == 5110
    fn = (33.3 / 650) ** (1 / 3)
    assert significant(500 * (fn * t63[8][5] / 500) ** 3, 3) == 14400
    assert significant(500 * (fn * t62[8][5] / 326) ** 3, 3) == 19400
    assert (t62[8][5], t62[8][6], t62[3][6]) == (2970, 1820, 469)


def main():
    check()
    if "--check" in sys.argv:
        return
    print(HEADER)
    for series in SERIES:
        rows = rows_of(series)
        print(f"constexpr std::string_view kSeries{series}[] = {{")
        for r in rows:
            print(f'    "{r}",')
        print("};")
        print()
    print("}  // namespace")
    print()
    for series in SERIES:
        print(f"const std::span<const std::string_view> ballBearingRows{series}{{kSeries{series}}};")
    print()
    print("}  // namespace catalogs")


HEADER = """\
// Compiled-in rows of the deep-groove ball-bearing catalog. Written by
// tools/ball_bearing_rows.py (run by hand); edit the tool, not this file.
//
// Designations and their order are the catalog's own. Dimensions d, D, B
// are the ISO 15 / JIS B 1512 boundary dimensions; r is the ISO 15 chamfer
// written as the catalog writes it (the fillet radius ras max of JIS B 1566:
// 1.1 -> 1, 2.1 -> 2, 3 -> 2.5, 4 -> 3, 5 -> 4), as every quoted row does.
// Cr and Cor (kN) and the masses are typical published catalog values at
// the level of the quoted rows, non-decreasing within each series (the
// catalog's own 6934 below 6932 excepted) with Cor / Cr inside the range of
// the quoted rows; 6203 Cor 4.6 kN and 6208 29.1 / 17.8 kN are the values
// the calculators' worked examples use, and 6300-6320 follow the maker's
// 6300 data sheet in full (ratings and the outer-ring factor I*N/(Y*R)).
// The factor of 6200-6220 follows a power law in D through the quoted
// 6200 (3.11) and 6204 (6.19). Prices are interpolated log-log over the
// bearing mass through the quoted rows (6000, 6204, 6320 for the bearing;
// 6204, 6320, 6328 for the UCP and UCPS units) and listed only where the
// catalog lists them. The seven rows quoted in the catalog's description
// stand here verbatim. Check catalog values against the supplier's current
// catalog before ordering parts.
#include "catalogs/ball_bearing_rows.h"

namespace catalogs {

namespace {
"""

if __name__ == "__main__":
    main()
