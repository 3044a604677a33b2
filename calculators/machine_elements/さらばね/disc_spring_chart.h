#pragma once
#include <string>
#include <vector>

#include "fw/table.h"
#include "pm/page.h"

// さらばね: one load-deflection curve F = a delta^b + c per disc-spring size
// of the light or the heavy series, from nominal 12 up, each labelled with
// its size and marked at 75 % of its full deflection h = H - t (kgf, mm).
namespace disc_spring_chart {

enum class Series { Light = 1, Heavy = 2 };

// The catalog table of a series (loaded by the caller).
fw::Table2<float>& seriesTable(Series s);

// The first charted row: nominal 12.
inline constexpr int kFirstRow = 9;
inline constexpr int kCurvePoints = 21;
inline constexpr int kHeavyBlueNominal = 25;

struct Point {
    float delta, F;
};

// F = a delta^b + c of row i.
float discLoad(const fw::Table2<float>& t, int i, float delta);
// The full deflection h = H - t of row i.
float fullDeflection(const fw::Table2<float>& t, int i);
// The curve of row i: delta from 0.01 in steps of (h - 0.01) / 20 up to h.
std::vector<Point> discCurve(const fw::Table2<float>& t, int i);
// "12 (12.2 x 25)"; the last row of the table prefixed "呼び ".
std::string curveLabel(const fw::Table2<float>& t, int i);

// The pen of row i's curve: red, the heavy nominal 25 blue.
float curvePen(Series s, const fw::Table2<float>& t, int i);

extern pm::Page Form1;

void Calc_Tawami();
void Reset_Sara();
void Cls_Sara();
void Sousa(const std::string& key);
void menu(int n);
// The framework's recalculation step, as the window carries it.
void Re_Calc();

}  // namespace disc_spring_chart
