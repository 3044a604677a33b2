#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pm/page.h"

// decade_grid_plotter: measured (X, Y) points on logarithmic X and Y axes in
// a region of the page whose edges the user sets in mm, so that data spanning
// little fill the graph instead of a corner of fixed 62 mm decades. The
// points are listed (E_ rows 1..Ei_MAX, X in column 1, Y in column 2, kept
// in ascending X), can be deleted or added, and are drawn as a polyline with
// circle markers in a chosen colour and width.
namespace decade_grid_plotter {

extern pm::Page Form1;

// Points the list holds (its delete marks).
inline constexpr int kMaxPoints = 50;
// The largest point value: the decade grid reaches it on both axes, and
// the entry refuses anything larger.
inline constexpr float kMostPoint = 100000000;
// The longest axis title, in half-width cells (a full-width character
// takes two): what the title boxes txtM(1..2) show whole, as long as the
// samples' "サンプル 1 の X". A longer one is refused on Enter.
inline constexpr int kTitleCells = 15;
// "半角 15 文字 (全角 7 文字) まで": the limit as the guide and the
// refusal word it.
std::string titleLimitText();
// Place of the printed list (mm).
inline constexpr float kListX = 25, kListY = 80;

// ---- the screen extents, txtInp(1..4): Xmin, Xmax, Ymin, Ymax ----

// What Enter on extent box i does with a value v, given the Xmin and Ymin
// last accepted: the value kept (clamped into its range), or the refusal's
// prompt.
struct ExtentResult {
    float value = 0;
    std::string refusal{};  // "Xmin <= Xmax" or "Ymin <= Ymax"; empty: accepted
};
ExtentResult applyExtent(int i, float v, float xminAccepted, float yminAccepted);

// Why the points or the extents give no graph, or nothing: fewer than two
// distinct X values, all Y equal, or a region under the axes' least size.
std::optional<std::string> graphRefusal(float xgMin, float xgMax, float ygMin, float ygMax);

// The pen code of the polyline from the colour and width options.
float penCode();

// The points of "Sample" (k = 1) and "Sample 2" (k = 2), drawn with the
// random generator as it stands.
struct Point {
    float x, y;
};
std::vector<Point> samplePoints(int k);

void Inp_Clear();
void Page_Clear();
// Opens the point entry; `relist` prints the list first.
void Inp_E_Start(bool relist = true);
void Inp_Next();
// The points list, in pages of 20 with the page controls under it.
void List_Inp_Table();
// optPrint(option): the first or the next page of the list.
void turnPointsPage(int option);
void Draw_Graph();
void Read_Me_Text();
void Sousa(const std::string& key);
void menu(int n);

// Handlers.
void captionEnter(int i);
void extentEnter(int i);
void pointEnter(int i);
void cutPoint(int i);
void addClick();

}  // namespace decade_grid_plotter
