#!/usr/bin/env python3
"""Writes the compiled-in text rows of the steel-section catalog.

Run by hand from the catalogs/steel folder:

    python3 tools/steel_section_rows.py > src/steel_rows.cpp

Sizes, their order and prices are the catalog's own. The section properties
of the rolled shapes (angles, channels, H-sections) are computed here from
their JIS G 3192 dimensions, as the national standard tables compute them:
the exact outline with its root fillets r1 (r) and toe roundings r2, each
arc tangent to both faces it joins, integrated over the outline
(Green's theorem, Gauss-Legendre on every segment: exact to rounding).

  angles     legs of constant thickness T; root fillet r1, toe roundings r2.
  channels   web t1; flanges taper on their inner face at 5 degrees
             (slope tan 5 deg), t2 being the thickness at the middle of the
             flange's free length (B - t1) / 2; root fillets r1, toe
             roundings r2.
  H-sections parallel flanges; four root fillets r. The light welded
             sizes have r = 0.

Rounding of the stored fields (decimal, halves up): area 4 significant
digits; C, Cy and kmin 2 decimals; second moments 3 significant digits but
at most 2 decimals (as the standard tables print them). kmin of an angle is
the radius of gyration about its minor principal axis v-v, sqrt(Iv / A).

Rows quoted in the catalog's own description are emitted verbatim; where
the computed fields differ, the difference is reported on stderr.
"""

import math
import sys
from decimal import Decimal, ROUND_HALF_UP

# ---------------------------------------------------------------- geometry

def _gauss_legendre(n):
    nodes, weights = [], []
    for i in range(1, n + 1):
        x = math.cos(math.pi * (i - 0.25) / (n + 0.5))
        for _ in range(100):
            p0, p1 = 1.0, x
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
            dp = n * (x * p1 - p0) / (x * x - 1)
            dx = p1 / dp
            x -= dx
            if abs(dx) < 1e-16:
                break
        nodes.append(x)
        weights.append(2 / ((1 - x * x) * dp * dp))
    return nodes, weights


GL_NODES, GL_WEIGHTS = _gauss_legendre(24)


def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return dx / length, dy / length


def outline(corners, radii):
    """Segments of a closed counterclockwise outline whose corners are
    rounded by the given radii (0: sharp). A segment is ('line', p, q) or
    ('arc', centre, r, a0, a1)."""
    n = len(corners)
    ends = []  # per corner: (point where the rounding starts, arc or None, point where it ends)
    for i in range(n):
        p = corners[i]
        d1 = _unit(corners[i - 1], p)
        d2 = _unit(p, corners[(i + 1) % n])
        r = radii[i]
        if r == 0:
            ends.append((p, None, p))
            continue
        turn = math.atan2(d1[0] * d2[1] - d1[1] * d2[0], d1[0] * d2[0] + d1[1] * d2[1])
        back = r / math.tan((math.pi - abs(turn)) / 2)
        t1 = (p[0] - d1[0] * back, p[1] - d1[1] * back)
        t2 = (p[0] + d2[0] * back, p[1] + d2[1] * back)
        side = 1 if turn > 0 else -1
        c = (t1[0] - side * d1[1] * r, t1[1] + side * d1[0] * r)
        a0 = math.atan2(t1[1] - c[1], t1[0] - c[0])
        ends.append((t1, ('arc', c, r, a0, a0 + turn), t2))
    segments = []
    for i in range(n):
        _, arc, leave = ends[i]
        if arc:
            segments.append(arc)
        segments.append(('line', leave, ends[(i + 1) % n][0]))
    return segments


def section(segments):
    """Area, centroid and centroidal second moments (Ixx about the x axis,
    Iyy about the y axis, Ixy) of the region inside the outline."""
    sums = [0.0] * 6  # A, Sy (int x), Sx (int y), int x^2, int y^2, int xy
    for seg in segments:
        for t, w in zip(GL_NODES, GL_WEIGHTS):
            s = (t + 1) / 2
            if seg[0] == 'line':
                (x0, y0), (x1, y1) = seg[1], seg[2]
                x, y = x0 + (x1 - x0) * s, y0 + (y1 - y0) * s
                dx, dy = x1 - x0, y1 - y0
            else:
                _, (cx, cy), r, a0, a1 = seg
                a = a0 + (a1 - a0) * s
                x, y = cx + r * math.cos(a), cy + r * math.sin(a)
                dx, dy = -r * math.sin(a) * (a1 - a0), r * math.cos(a) * (a1 - a0)
            w /= 2
            sums[0] += w * x * dy
            sums[1] += w * x * x / 2 * dy
            sums[2] += -w * y * y / 2 * dx
            sums[3] += w * x ** 3 / 3 * dy
            sums[4] += -w * y ** 3 / 3 * dx
            sums[5] += w * x * x * y / 2 * dy
    a, sy, sx, ixx0, iyy0, ixy0 = sums
    xc, yc = sy / a, sx / a
    return {'A': a, 'xc': xc, 'yc': yc, 'Ixx': iyy0 - a * yc * yc, 'Iyy': ixx0 - a * xc * xc,
            'Ixy': ixy0 - a * xc * yc}


def angle_section(h, t, r1, r2):
    corners = [(0, 0), (h, 0), (h, t), (t, t), (t, h), (0, h)]
    s = section(outline(corners, [0, 0, r2, r1, r2, 0]))
    ix = s['Ixx']
    iv = (s['Ixx'] + s['Iyy']) / 2 - math.hypot((s['Ixx'] - s['Iyy']) / 2, s['Ixy'])
    return {'A': s['A'] / 100, 'C': s['yc'] / 10, 'Ix': ix / 1e4, 'Iv': iv / 1e4,
            'kmin': math.sqrt(iv / s['A']) / 10}


CHANNEL_FLANGE_SLOPE = math.tan(math.radians(5))


def channel_section(h, b, t1, t2, r1, r2):
    mid = t1 + (b - t1) / 2

    def inner(x):  # inner face of the upper flange
        return h / 2 - (t2 + CHANNEL_FLANGE_SLOPE * (mid - x))

    corners = [(0, -h / 2), (b, -h / 2), (b, -inner(b)), (t1, -inner(t1)), (t1, inner(t1)), (b, inner(b)),
               (b, h / 2), (0, h / 2)]
    s = section(outline(corners, [0, 0, r2, r1, r1, r2, 0, 0]))
    return {'A': s['A'] / 100, 'Cy': s['xc'] / 10, 'Ix': s['Ixx'] / 1e4, 'Iy': s['Iyy'] / 1e4}


def h_section(h, b, t1, t2, r):
    y, x = h / 2 - t2, t1 / 2
    corners = [(-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, -y), (x, -y), (x, y), (b / 2, y), (b / 2, h / 2),
               (-b / 2, h / 2), (-b / 2, y), (-x, y), (-x, -y), (-b / 2, -y)]
    s = section(outline(corners, [0, 0, 0, r, r, 0, 0, 0, 0, r, r, 0]))
    return {'A': s['A'] / 100, 'Ix': s['Ixx'] / 1e4, 'Iy': s['Iyy'] / 1e4}

# ---------------------------------------------------------------- number texts

def decimals(x, n):
    q = Decimal(x).quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)
    return format(q, 'f')


def significant(x, n, max_decimals=None):
    d = math.floor(math.log10(abs(x))) + 1
    dec = n - d
    if max_decimals is not None:
        dec = min(dec, max_decimals)
    if dec >= 0:
        return decimals(x, dec)
    step = Decimal(1).scaleb(-dec)
    return format(int((Decimal(x) / step).quantize(Decimal(1), rounding=ROUND_HALF_UP) * step), 'd')


def short(x):
    """Shortest text of a dimension: 6, 4.5."""
    return format(Decimal(repr(float(x))).normalize(), 'f')


def field(text, width, point):
    """The text placed in a field of the given width with its decimal point
    (or the point a whole number would have) at offset `point`, shifted left
    as far as a long number needs."""
    if len(text) > width:
        raise ValueError(f'{text!r} does not fit a field of {width}')
    whole = text.index('.') if '.' in text else len(text)
    start = min(max(0, point - whole), width - len(text))
    return (' ' * start + text).ljust(width)


def row(*fields):
    """Fields joined by one blank; trailing blanks are dropped."""
    return ' '.join(fields).rstrip()

# ---------------------------------------------------------------- catalog data

# Equal-leg angles: H T r1 r2 price (0: listed, not stocked).
ANGLES = """
20 3 4 2 95
25 3 4 2 50
30 3 4 2 48
40 3 4.5 2 45
40 5 4.5 3 43
50 4 6.5 3 41
50 6 6.5 4.5 40
65 6 8.5 4 40
65 8 8.5 6 40
75 6 8.5 4 40
75 9 8.5 6 40
75 12 8.5 6 50
90 7 10 5 50
90 10 10 7 50
90 13 10 7 51
100 7 10 5 50
100 10 10 7 50
100 13 10 7 51
130 9 12 6 56
130 12 12 8.5 56
150 12 14 7 56
150 15 14 10 0
200 15 17 12 0
200 20 17 12 0
"""

# Channels: H B t1 t2 r1 r2 price.
CHANNELS = """
75 40 5 7 8 4 41
100 50 5 7.5 8 4 41
125 65 6 8 8 4 41
150 75 6.5 10 10 5 41
150 75 9 12.5 15 7.5 48
180 75 7 10.5 11 5.5 48
200 80 7.5 11 12 6 48
200 90 8 13.5 14 7 48
250 90 9 13 14 7 49
250 90 11 14.5 17 8.5 67
300 90 9 13 14 7 51
300 90 10 15.5 19 9.5 67
300 90 12 16 19 9.5 67
380 100 10.5 16 18 9 67
380 100 13 16.5 18 9 67
380 100 13 20 24 12 0
"""

# H-sections: H B t1 t2 r price.
H_SECTIONS = """
100 50 5 7 8 73
100 100 6 8 8 51
125 60 6 8 8 71
125 125 6.5 9 8 48
148 100 6 9 8 48
150 75 3.2 4.5 0 95
150 75 5 7 8 50
150 100 2.3 4.5 0 95
150 150 7 10 8 48
175 90 3.2 4.5 0 95
175 90 5 8 8 48
175 175 7.5 11 13 48
194 150 6 9 8 48
198 99 4.5 7 8 48
200 100 3.2 4.5 0 95
200 100 3.2 6 0 95
200 100 5.5 8 8 48
200 150 3.2 4.5 0 95
200 150 3.2 6 0 95
200 200 8 12 13 48
224 175 7 11 13 48
248 124 5 8 8 48
250 125 3.2 4.5 0 95
250 125 4.5 6 0 95
250 125 6 9 8 48
250 150 3.2 4.5 0 95
250 250 9 14 13 49
294 200 8 12 13 48
298 149 5.5 8 13 50
300 150 3.2 4.5 0 95
300 150 4.5 6 0 95
300 150 6.5 9 13 48
300 300 10 15 13 51
340 250 9 14 13 53
346 174 6 9 13 50
350 175 7 11 13 49
350 350 12 19 13 0
390 300 10 16 13 0
396 199 7 11 13 51
400 200 8 13 13 51
400 400 13 21 22 0
440 300 11 18 13 0
446 199 8 12 13 54
450 200 9 14 13 54
488 300 11 18 13 0
500 200 10 16 13 54
588 300 12 20 13 0
600 200 11 17 13 0
700 300 13 24 18 0
800 300 14 26 18 0
900 300 16 28 18 0
"""

# Light-gauge channels: H B T price.
LIGHT_CHANNELS = """
19 12 1.6 0
38 15 1.6 0
40 20 1.6 0
40 20 2.3 76
40 40 3.2 0
44.5 23 4.5 0
46.5 25 4.5 0
51.5 28 4.5 0
60 30 1.6 68
60 30 2.3 68
60 32 6 0
75 40 3.2 0
80 40 2.3 68
85 40 6 0
90 30 2.3 0
90 30 3.2 0
90 30 4.5 0
99 55 9 0
100 50 2.3 68
100 50 3.2 68
109 55 9 0
120 40 3.2 0
150 50 3.2 68
150 50 4.5 68
150 75 4.5 0
200 50 3.2 68
200 50 4.5 68
250 50 4 68
250 50 4.5 68
300 50 4 0
"""

# Pipes: nominal size A, outside diameter Do, wall T, price.
SGP = """
6 10.5 2 229
8 13.8 2.3 149
10 17.3 2.3 91
15 21.7 2.8 58
20 27.2 2.8 58
25 34 3.2 58
32 42.7 3.5 53
40 48.6 3.5 53
50 60.5 3.8 53
65 76.3 4.2 53
80 89.1 4.2 53
90 101.6 4.2 53
100 114.3 4.5 53
125 139.8 4.5 54
150 165.2 5 76
175 190.7 5.3 88
200 216.3 5.8 95
250 267.4 6.6 95
300 318.5 6.9 95
350 355.6 7.9 110
400 406.4 7.9 0
450 457.2 7.9 0
500 508 7.9 0
"""

SCH80 = """
6 10.5 2.4 610
8 13.8 3 550
10 17.3 3.2 330
15 21.7 3.7 120
20 27.2 3.9 120
25 34 4.5 112
32 42.7 4.9 112
40 48.6 5.1 112
50 60.5 5.5 105
65 76.3 7 105
80 89.1 7.6 105
90 101.6 8.1 105
100 114.3 8.6 105
125 139.8 9.5 105
150 165.2 11 110
200 216.3 12.7 110
250 267.4 15.1 110
300 318.5 17.4 110
350 355.6 19 150
"""

SCH160 = """
15 21.7 4.7 305
20 27.2 5.5 285
25 34 6.4 267
32 42.7 6.4 231
50 60.5 8.7 222
65 76.3 9.5 212
80 89.1 11.1 204
90 101.6 12.7 204
100 114.3 13.5 194
125 139.8 15.9 210
150 165.2 18.2 210
200 216.3 23 210
250 267.4 28.6 221
300 318.5 33.3 229
350 355.6 35.7 250
"""

# Square pipes: H T price.
SQUARE_PIPES = """
21 1.6 0
28 1.6 0
32 1.6 0
38 1.6 0
40 1.6 0
40 2 82
40 2.3 0
50 1.6 63
50 2.3 58
50 3.2 60
60 1.6 61
60 2.3 64
60 3.2 60
75 2.3 58
75 3.2 58
75 4.5 0
80 2.3 0
80 3.2 0
90 2.3 0
90 3.2 0
100 2.3 58
100 3.2 58
100 4.5 62
100 6 63
100 9 0
100 12 0
125 3.2 61
125 4.5 62
125 6 62
125 9 0
150 4.5 64
150 6 62
150 9 0
175 4.5 0
175 6 64
200 4.5 0
200 6 67
200 8 0
200 9 67
200 12 67
250 6 0
250 9 66
250 12 0
300 6 0
300 9 0
300 12 0
350 9 0
350 12 0
"""

# Rectangular pipes: H B T price.
RECT_PIPES = """
40 20 1.6 82
50 20 1.6 0
50 20 2.3 0
50 30 1.6 0
50 30 2.3 0
60 30 1.6 82
60 30 2.3 58
60 30 3.2 60
70 30 1.6 115
75 20 1.6 0
75 20 2.3 0
75 45 2.3 58
75 45 3.2 60
75 45 4.2 148
75 45 5.2 165
80 40 1.6 0
80 40 2.3 0
80 40 3.2 0
90 30 1.6 0
90 45 2.3 0
90 45 3.2 0
100 20 1.6 0
100 20 2.3 0
100 40 3.2 0
100 50 2.3 58
100 50 3.2 58
100 50 4.5 135
100 50 5.5 165
100 50 6 168
100 50 7.6 193
120 60 6 198
125 75 2.3 58
125 75 3.2 61
125 75 4.5 0
125 75 6 105
125 75 9 155
150 75 3.2 62
150 75 6 198
150 75 6.6 188
150 80 4.5 0
150 80 6 62
150 100 3.2 62
150 100 4.5 62
150 100 6 66
150 100 9 0
200 75 9.3 193
200 100 4.5 64
200 100 6 0
200 100 9 129
200 150 4.5 0
200 150 6 0
200 150 9 0
250 100 10.3 188
250 150 6 0
250 150 9 0
250 150 12 0
300 100 9.5 193
300 150 9.3 198
300 200 6 0
300 200 9 0
300 200 12 0
350 150 9 0
350 150 12 0
400 200 9 135
400 200 12 0
500 300 9.5 203
"""

# Flat bars: price per width (yen/kg) by thickness; '-' not stocked.
FLAT_BARS = """
- 3 4.5 6 9 12 16 19 22 25
13 80 80 80 - - - - - -
16 71 75 78 81 - - - - -
19 69 67 67 76 - - - - -
22 74 73 69 76 - - - - -
25 67 54 51 51 51 55 64 - -
32 67 51 48 48 48 50 50 - -
38 67 51 48 48 48 50 50 - -
44 74 51 48 48 48 50 50 - -
50 67 51 46 46 47 47 47 54 54
65 71 58 46 46 46 47 47 54 54
75 73 58 46 46 46 47 47 54 54
90 - 58 46 46 46 49 49 54 54
100 73 58 46 46 46 49 49 54 54
125 - 69 48 48 48 49 50 54 54
150 73 71 49 48 48 49 50 54 54
200 - - 54 52 52 52 52 52 52
250 - - - 52 52 52 52 52 52
"""

FLAT_BARS_L = """
- 4.5 6 9 12 16 19 22 25 28 32 40 45 50 60 70 80
44 74 68 68 68 71 71 - - - - - - - - - -
50 72 65 65 65 69 71 73 73 - - - - - - - -
65 - 65 65 65 69 71 73 73 - - - - - - - -
75 - 65 65 65 69 71 73 73 - - - - - - - -
90 - 65 65 65 70 71 73 73 - - - - - - - -
100 - 65 65 65 70 71 73 73 75 75 - - - - - -
125 - 65 65 65 70 71 73 73 75 75 - - - - - -
150 - 70 70 72 72 72 128 73 185 185 185 - - - - -
175 - - - - 185 185 185 185 185 185 185 185 - - - -
200 - - - - - 128 128 128 185 185 185 185 185 - - -
250 - - - - - 128 128 128 185 185 185 185 185 - - -
300 - - - - - - - 185 185 185 185 185 185 185 - -
350 - - - - - - - - 185 185 185 185 185 185 185 -
400 - - - - - - - - 185 185 185 185 185 185 185 185
450 - - - - - - - - - - - 185 185 185 185 185
500 - - - - - - - - - - - - 185 185 185 185
"""

# Rows quoted in the catalog's description, kept verbatim. The 20 x 3 angle
# is quoted with kmin 0.68, which no radius of that section has (iv 0.38,
# ix 0.59, iu 0.74); it is kept with its own kmin, 0.38.
QUOTED = {
    ('angle', 20, 3): ' 20  3  4    2    1.127 0.6     0.39    0.16 0.38  95',
    ('angle', 75, 9): ' 75  9  8.5  6   12.69  2.17   64.4    26.7  1.45  40',
    ('channel', 150, 75, 9, 12.5): '150  75  9   12.5 15  7.5 30.59 2.31  1050   147    48  9 130  ',
    ('h', 100, 50, 5, 7): '100  50  5    7    8  11.85    187     14.8  73',
    ('light', 44.5, 23, 4.5): ' 44.5 23 4.5   0',
    ('pipe', 'Sgp', 6): '  6  10.5  2   229',
    ('square', 40, 2): ' 40  2    82',
    ('rect', 40, 20, 1.6): ' 40  20  1.6  82',
    ('flat', 100): '100  73  58  46  46  46  49  49  54  54',
    ('flatL', 44): ' 44   74  68  68  68  71  71   0   0   0   0   0   0   0   0   0   0',
}


def numbers(line):
    return [float(x) if '.' in x else int(x) for x in line.split()]


def table(text):
    return [numbers(line) for line in text.strip().splitlines()]


def fields_of(text, layout):
    return [float(text[s - 1:s - 1 + n].strip() or 0) for s, n in layout]


def choose(key, generated, layout):
    """The quoted row for the key if there is one (reporting any field that
    differs from the computed row), else the computed row."""
    quoted = QUOTED.get(key)
    if quoted is None:
        return generated
    g, q = fields_of(generated, layout), fields_of(quoted, layout)
    for i, (a, b) in enumerate(zip(g, q)):
        if a != b:
            print(f'{key}: field {i + 1} computed {a}, quoted {b}', file=sys.stderr)
    return quoted


ANGLE_LAYOUT = [(1, 3), (5, 2), (8, 4), (13, 4), (18, 6), (25, 5), (31, 7), (39, 6), (46, 4), (51, 3)]
CHANNEL_LAYOUT = [(1, 3), (5, 3), (9, 4), (14, 4), (19, 2), (22, 4), (27, 5), (33, 4), (38, 7), (46, 5), (52, 3),
                  (56, 2), (59, 5)]
H_LAYOUT = [(1, 3), (5, 3), (9, 4), (14, 4), (19, 2), (22, 6), (29, 6), (36, 8), (45, 3)]


def second_moment(x):
    return significant(x, 3, max_decimals=2)


def angle_rows():
    rows = []
    for h, t, r1, r2, price in table(ANGLES):
        s = angle_section(h, t, r1, r2)
        text = row(field(short(h), 3, 3), field(short(t), 2, 2), field(short(r1), 4, 2), field(short(r2), 4, 2),
                   field(significant(s['A'], 4), 6, 2), field(decimals(s['C'], 2), 5, 1),
                   field(second_moment(s['Ix']), 7, 3), field(second_moment(s['Iv']), 6, 3),
                   field(decimals(s['kmin'], 2), 4, 1), field(short(price), 3, 3))
        rows.append(choose(('angle', h, t), text, ANGLE_LAYOUT))
    return rows


CLOSING_PLATES = (6, 9, 12, 16)
# The 380 mm channels take the thickest plate whatever their web: with a
# 12 mm plate the 380 x 100 x 10.5 channel's clear depth would be 354.8,
# beyond the 354.4 the catalog gives as the deepest.
DEEP_CHANNEL_H, DEEP_CHANNEL_PLATE = 380, 16


def closing_plate(h, t1):
    """The thinnest stock plate, of at least the web's thickness, that
    closes the channel across its flange tips."""
    if h >= DEEP_CHANNEL_H:
        return DEEP_CHANNEL_PLATE
    return next(p for p in CLOSING_PLATES if p >= t1)


def clear_depth(h, b, t1, t2, tp):
    """Clear depth between the flanges at the closing plate's mid-plane,
    (B - t1 - tp) / 2 beyond the flange's middle, to 0.1 mm."""
    flange = t2 - CHANNEL_FLANGE_SLOPE * (b - t1 - tp) / 2
    return decimals(h - 2 * flange, 1)


def channel_rows():
    rows = []
    for h, b, t1, t2, r1, r2, price in table(CHANNELS):
        s = channel_section(h, b, t1, t2, r1, r2)
        plate = closing_plate(h, t1)
        text = row(field(short(h), 3, 3), field(short(b), 3, 3), field(short(t1), 4, 2), field(short(t2), 4, 2),
                   field(short(r1), 2, 2), field(short(r2), 4, 2), field(significant(s['A'], 4), 5, 2),
                   field(decimals(s['Cy'], 2), 4, 1), field(second_moment(s['Ix']), 7, 5),
                   field(second_moment(s['Iy']), 5, 3), field(short(price), 3, 3),
                   field(short(plate), 2, 2), field(short(clear_depth(h, b, t1, t2, plate)), 5, 3))
        rows.append(choose(('channel', h, b, t1, t2), text, CHANNEL_LAYOUT))
    return rows


def h_rows():
    rows = []
    for h, b, t1, t2, r, price in table(H_SECTIONS):
        s = h_section(h, b, t1, t2, r)
        text = row(field(short(h), 3, 3), field(short(b), 3, 3), field(short(t1), 4, 2), field(short(t2), 4, 2),
                   field(short(r), 2, 2), field(significant(s['A'], 4), 6, 3), field(second_moment(s['Ix']), 6, 6),
                   field(second_moment(s['Iy']), 8, 6), field(short(price), 3, 3))
        rows.append(choose(('h', h, b, t1, t2), text, H_LAYOUT))
    return rows


def light_channel_rows():
    return [QUOTED.get(('light', h, b, t)) or row(field(short(h), 5, 3), field(short(b), 2, 2),
                                                  field(short(t), 3, 1), field(short(p), 3, 3))
            for h, b, t, p in table(LIGHT_CHANNELS)]


def pipe_rows(name, text):
    return [QUOTED.get(('pipe', name, a)) or row(field(short(a), 3, 3), field(short(do), 5, 3),
                                                 field(short(t), 4, 2), field(short(p), 3, 3))
            for a, do, t, p in table(text)]


def square_pipe_rows():
    return [QUOTED.get(('square', h, t)) or row(field(short(h), 3, 3), field(short(t), 4, 2), field(short(p), 3, 3))
            for h, t, p in table(SQUARE_PIPES)]


def rect_pipe_rows():
    return [QUOTED.get(('rect', h, b, t)) or row(field(short(h), 3, 3), field(short(b), 3, 3), field(short(t), 4, 2),
                                                 field(short(p), 3, 3))
            for h, b, t, p in table(RECT_PIPES)]


def price_matrix_rows(text, key, gap):
    lines = text.strip().splitlines()[1:]
    rows = []
    for line in lines:
        cells = line.split()
        prices = ['0' if c == '-' else c for c in cells[1:]]
        generated = cells[0].rjust(3) + ' ' * gap + ' '.join(p.rjust(3) for p in prices)
        rows.append(QUOTED.get((key, int(cells[0]))) or generated)
    return rows


# ---------------------------------------------------------------- output

HEADER = '''\
// Compiled-in rows of the steel-section catalog. Written by
// tools/steel_section_rows.py (run by hand); edit the tool, not this file.
//
// Sizes, their order and the prices (yen/kg) are the catalog's own; a row
// with price 0 is listed but not stocked, and the loader skips it.
// Dimensions of the rolled shapes are those of JIS G 3192 (angles H x T
// with root radius r1 and toe radius r2; channels H x B x t1 x t2 with r1,
// r2; H-sections H x B x t1 x t2 with root radius r). The light H-sections
// with t2 of 4.5 or 6 are welded and have no fillet (r = 0).
//
// Area, centroid (C, Cy), Ix, Iy / Iv and kmin of angles, channels and
// H-sections are computed from those dimensions the way the JIS tables
// are: the exact outline, each fillet and toe rounding an arc tangent to
// both faces it joins, integrated exactly. Angles have legs of constant
// thickness; channels have flanges tapering at 5 degrees on their inner
// face, t2 being the thickness at the middle of the flange's free length;
// H-sections have parallel flanges. Rounded halves up: area to 4
// significant digits, C, Cy and kmin to 2 decimals, second moments to 3
// significant digits with at most 2 decimals. kmin of an angle is about
// its minor principal axis v-v, sqrt(Iv / A).
//
// Channel field 12 is the stock plate (6, 9, 12, 16 mm) that closes the
// channel across its flange tips: the thinnest not thinner than the web,
// 16 for the 380 mm channels. Field 13 is the clear depth between the
// flanges at that plate's mid-plane, to 0.1 mm: H - 2 x the flange
// thickness there, t2 - tan 5 deg x (B - t1 - tp) / 2, which gives the
// catalog's range of 63.5 (75 x 40) to 354.4 (380 x 100 x 10.5) and its
// 130 of the 150 x 75 x 9 channel.
//
// The rows quoted in the catalog's description are kept as quoted; the
// 75 x 9 angle's Iv is quoted as 26.7 (computed 26.6). The 20 x 3 angle
// carries its own kmin, 0.38: the 0.68 once quoted for it is no radius of
// that section.
//
// The other families' properties are computed by the loader from their
// dimensions; round bars have no rows at all. Check catalog values against
// the supplier's current catalog before ordering parts.
'''


def cpp_array(name, rows):
    body = ''.join(f'    "{r}",\n' for r in rows)
    return f'constexpr std::string_view {name}[] = {{\n{body}}};\n'


def main():
    families = [
        ('kFlatBars', price_matrix_rows(FLAT_BARS, 'flat', 1), 'flatBarRows'),
        ('kFlatBarsL', price_matrix_rows(FLAT_BARS_L, 'flatL', 2), 'flatBarLRows'),
        ('kAngles', angle_rows(), 'angleRows'),
        ('kChannels', channel_rows(), 'channelRows'),
        ('kLightChannels', light_channel_rows(), 'lightChannelRows'),
        ('kHSections', h_rows(), 'hSectionRows'),
        ('kSgp', pipe_rows('Sgp', SGP), 'sgpRows'),
        ('kSch80', pipe_rows('Sch80', SCH80), 'sch80Rows'),
        ('kSch160', pipe_rows('Sch160', SCH160), 'sch160Rows'),
        ('kSquarePipes', square_pipe_rows(), 'squarePipeRows'),
        ('kRectPipes', rect_pipe_rows(), 'rectPipeRows'),
    ]
    out = [HEADER, '#include "catalogs/steel_rows.h"\n\n', 'namespace catalogs {\n\nnamespace {\n\n']
    for name, rows, _ in families:
        out.append(cpp_array(name, rows))
        out.append('\n')
    out.append('}  // namespace\n\n')
    for name, _, span in families:
        out.append(f'const std::span<const std::string_view> {span}({name});\n')
    out.append('\n}  // namespace catalogs\n')
    sys.stdout.write(''.join(out))


if __name__ == '__main__':
    main()
