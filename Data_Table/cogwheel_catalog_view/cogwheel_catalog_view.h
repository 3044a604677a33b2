#pragma once
#include <string>

#include "catalog_viewer/viewer_guidance.h"
#include "pm/page.h"

// cogwheel_catalog_view: the maker's stock helical gears of modules 1.0 to
// 3.0 in gravitational units, twenty pages in four series of five (one
// page per module): dimensions, tooth-surface power, tooth-surface torque,
// and the centre distances of the stock pairs as a table and a graph. Each
// page is held for the display time the user picks; the last stays.
namespace cogwheel_catalog_view {

inline constexpr int kModules = 5;
inline constexpr float x0 = 20, y0 = 20;

// The viewer window.
extern pm::Page Form1;

// The whole sequence from a clean page, the end button hidden.
void Restart_Pages();
// Clears the page, releases the pause and hides the guide labels.
using catalog_viewer::Cls_Sousa_Hide;
// The twenty pages, then the end guide and the end button. A run abandoned
// at a wait (Read Me chosen there) ends on a cleared page with the same
// end guide and end button.
void Print_Gear_Pages();
// The read-me page with the program's one line.
void Read_Me_Show();

// Module of index K (1..5): 1.0, 1.5, 2.0, 2.5, 3.0.
float moduleOf(int K);
// The module written with one decimal after a blank: " 1.5".
std::string moduleText(int K);
// Designation of a stock gear: "BH020 1.5NF".
std::string designation(int K, float teeth);

// One page of each series.
void printDimensionPage(int K);
void printPowerPage(int K);
void printTorquePage(int K);
// The pair page of module K: table and graph of the centre distances.
void printPairPage(int K);

}  // namespace cogwheel_catalog_view
