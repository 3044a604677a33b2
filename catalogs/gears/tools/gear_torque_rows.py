#!/usr/bin/env python3
"""Prints the 126 tooth-surface torque rows of the helical gear catalog
(src/helical_gear_rows.cpp) in their fixed-column form.

The twelve maker's rows below are kept exactly. The other rows are filled at
the level of the maker's published values by interpolating the kept rows:
  - torque at 50 rpm: ln T = a + b ln Z + c (ln Z)^2 per module, through the
    kept rows of that module (three rows: exact; two rows: c = the mean of
    the curvatures of modules 1.0 and 3.0);
  - three significant digits;
  - speed loss: T(N) = T50 (1 - k (N - 50) / 2950) from the rounded T50, k
    the loss at 3000 rpm, linear in ln Z between the kept rows of the
    module; three significant digits.
"""
import math
from decimal import Decimal, ROUND_HALF_UP

MODULES = [1.0, 1.5, 2.0, 2.5, 3.0]
TEETH = [15, 16, 18, 20, 22, 24, 25, 28, 30, 32, 36, 40, 44, 45, 48, 50, 54,
         60, 64, 66, 72, 75, 80, 88, 96, 100, 112, 120]
FIRST_ROW = [3, 1, 1, 1, 1]
LAST_ROW = [28, 28, 26, 23, 23]
SPEEDS = [50, 100, 300, 600, 900, 1200, 1800, 3000]

KEPT = {
    (1.0, 18): [1.24, 1.24, 1.24, 1.23, 1.23, 1.23, 1.22, 1.21],
    (1.0, 30): [2.28, 2.28, 2.27, 2.26, 2.26, 2.26, 2.23, 2.2],
    (1.0, 120): [9.77, 9.77, 9.74, 9.7, 9.67, 9.63, 9.55, 9.41],
    (1.5, 15): [3.29, 3.29, 3.28, 3.27, 3.26, 3.25, 3.23, 3.2],
    (1.5, 120): [32.7, 32.7, 32.6, 32.4, 32.3, 32.2, 31.9, 31.4],
    (2.0, 15): [7.8, 7.79, 7.77, 7.74, 7.71, 7.68, 7.62, 7.51],
    (2.0, 100): [64, 63.9, 63.7, 63.4, 63, 62.7, 62, 60.7],
    (2.5, 15): [15.2, 15.2, 15.2, 15.1, 15, 14.9, 14.8, 14.5],
    (2.5, 80): [99.3, 99.2, 98.8, 98.1, 97.5, 96.8, 95.5, 93.1],
    (3.0, 15): [26.3, 26.3, 26.2, 26, 25.9, 25.7, 25.4, 24.9],
    (3.0, 30): [60.9, 60.8, 60.5, 60.1, 59.6, 59.2, 58.4, 56.7],
    (3.0, 80): [172, 171, 170, 169, 168, 166, 164, 159],
}


def kept_points(m):
    return sorted((z, t) for (mm, z), t in KEPT.items() if mm == m)


def quadratic_through(points):
    (x1, y1), (x2, y2), (x3, y3) = points
    s12 = (y2 - y1) / (x2 - x1)
    s23 = (y3 - y2) / (x3 - x2)
    c = (s23 - s12) / (x3 - x1)
    b = s12 - c * (x1 + x2)
    return y1 - b * x1 - c * x1 * x1, b, c


def curvature(m):
    return quadratic_through([(math.log(z), math.log(t[0])) for z, t in kept_points(m)])[2]


MEAN_CURVATURE = (curvature(1.0) + curvature(3.0)) / 2


def log_torque_50(m):
    pts = [(math.log(z), math.log(t[0])) for z, t in kept_points(m)]
    if len(pts) == 3:
        return quadratic_through(pts)
    (x1, y1), (x2, y2) = pts
    c = MEAN_CURVATURE
    b = (y2 - y1 - c * (x2 * x2 - x1 * x1)) / (x2 - x1)
    return y1 - b * x1 - c * x1 * x1, b, c


def loss_3000(m, z):
    pts = [(math.log(zz), 1 - t[7] / t[0]) for zz, t in kept_points(m)]
    x = math.log(z)
    for (x1, k1), (x2, k2) in zip(pts, pts[1:]):
        if x1 <= x <= x2:
            return k1 + (k2 - k1) * (x - x1) / (x2 - x1)
    raise ValueError((m, z))


def sig3(v):
    """Three significant digits, halves away from zero."""
    q = Decimal(1).scaleb(math.floor(math.log10(abs(v))) - 2)
    return float(Decimal(repr(v)).quantize(q, rounding=ROUND_HALF_UP))


def text(v):
    s = ('%.4f' % v).rstrip('0').rstrip('.')
    return s


def rows():
    for k, m in enumerate(MODULES):
        a, b, c = log_torque_50(m)
        for i in range(FIRST_ROW[k], LAST_ROW[k] + 1):
            z = TEETH[i - 1]
            if (m, z) in KEPT:
                t = KEPT[(m, z)]
            else:
                x = math.log(z)
                t50 = sig3(math.exp(a + b * x + c * x * x))
                loss = loss_3000(m, z)
                t = [sig3(t50 * (1 - loss * (n - 50) / 2950)) for n in SPEEDS]
            yield m, z, t


if __name__ == '__main__':
    current = None
    for m, z, t in rows():
        if m != current:
            print('    // m %.1f' % m)
            current = m
        line = '%3d' % z + ''.join(' %6s' % text(v) for v in t)
        print('    "%s",' % line)
