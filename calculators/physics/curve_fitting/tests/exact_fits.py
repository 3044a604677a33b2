#!/usr/bin/env python3
"""Exact least-squares polynomials of the far-from-zero cases of
far_from_zero_test.cpp, in rational arithmetic: the rows of its table.

Every X and Y of the cases is an integer or a multiple of 1/4, held exactly
by a single, so the fits solved here are those of the points the engine
sees. The normal equations are solved exactly (fractions), no rounding
anywhere; each value is then printed to 17 significant digits, which the
test rounds to 4 digits as R_ keeps coefficients.

Run: python3 exact_fits.py
"""
from fractions import Fraction


def cases():
    # name, degree, points; the same formulas as the test's.
    def noise(i):
        return (i * i * i * 5 + 11 * i + 3) % 17 - 8
    far = [(99990000 + 1000 * i, 2000 + 30 * i - i * i + noise(i)) for i in range(11)]
    ninety = [(90000000 + 1000000 * i, 5000 + 400 * i - 35 * i * i + i * i * i + 3 * noise(i)) for i in range(11)]
    years = [(1990 + i, 1200 + 15 * i + (i * i) // 4 - (i * i * i) // 60 + noise(i)) for i in range(31)]
    rpm = [(1450 + 10 * i, Fraction(4 * (820 - 3 * i - i * i // 3) + noise(i), 4)) for i in range(11)]
    kelvin = [(Fraction(4 * 273 + 15 * 4 * i + 1, 4), Fraction(1792 - 90 * i + 2 * i * i + noise(i), 4)) for i in range(12)]
    near = [(Fraction(i, 2), 3 + 2 * i - Fraction(i * i, 8) + Fraction(noise(i), 8)) for i in range(1, 13)]
    return [
        ("far 2", 2, far),
        ("ninety 4", 4, ninety),
        ("ninety 5", 5, ninety),
        ("years 3", 3, years),
        ("rpm 2", 2, rpm),
        ("kelvin 4", 4, kelvin),
        ("near 3", 3, near),
    ]


def solve(A, b):
    n = len(b)
    M = [row[:] + [b[i]] for i, row in enumerate(A)]
    for k in range(n):
        p = next(r for r in range(k, n) if M[r][k] != 0)
        M[k], M[p] = M[p], M[k]
        for r in range(n):
            if r != k and M[r][k] != 0:
                f = M[r][k] / M[k][k]
                M[r] = [a - f * c for a, c in zip(M[r], M[k])]
    return [M[i][n] / M[i][i] for i in range(n)]


def fit(points, degree):
    X = [Fraction(x) for x, _ in points]
    Y = [Fraction(y) for _, y in points]
    n = degree + 1
    A = [[sum(x ** (i + j) for x in X) for j in range(n)] for i in range(n)]
    b = [sum(y * x ** i for x, y in zip(X, Y)) for i in range(n)]
    return solve(A, b)  # constant first


for name, degree, points in cases():
    c = fit(points, degree)
    high_first = [Fraction(0)] * (5 - degree) + c[::-1]
    value = lambda x: sum(ci * Fraction(x) ** i for i, ci in enumerate(c))
    ends = [points[0][0], points[len(points) // 2][0], points[-1][0]]
    worst = max(abs(value(x) - y) / abs(y) for x, y in points)
    print('{"%s", %d, {%s}, {%s}},  // worst error %.2f %%' % (
        name, degree,
        ", ".join("%.17g" % float(v) for v in high_first),
        ", ".join("%.17g" % float(value(x)) for x in ends),
        100 * float(worst)))
