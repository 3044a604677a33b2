#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// pinion_capacity_fit: the maker's stock helical gears (fully carburised,
// tooth-surface strength, kgf m) as tables, and those tables turned into
// empirical formulas: the torque ratio against speed for one tooth number,
// or the torque at 100 rpm against the tooth number, for one module or all
// five; the ratio of the 3000 rpm to the 100 rpm torque on the second window.
namespace pinion_capacity_fit {

// The main window.
extern pm::Page Form1;

// The window's choices: X axis (1 speed, 2 tooth number, 0 none), catalog
// row of the tooth number (3..23, 0 none), display (1 one module's formula,
// 2 all modules' graph, 3 ratio page), module index (1..5) and formula type
// (1..4 polynomial order, 7..10 log types 1..4; 0 none).
extern int16_t Xjiku;
extern int16_t Hasuu;
extern int16_t Hyouji;
extern int16_t Module;
extern int16_t Typ;
// "歯数 = Z の 時" of the last tooth number chosen (kept across axis changes).
extern std::string Hasuu_Txt;
// Last filled row of the point table E_: 8 (speed axis) or 28 (teeth axis).
extern int16_t Row_Count;

// First and last E_ row of module K on the chosen axis.
int firstRow(int K);
int lastRow(int K);

// Everything back to the start: tables, choices, page; guidance "X軸".
void Start_Reset();
// The catalog table(s) of the chosen axis into E_ and onto Form1.
void Table_Build();
// The upper title of a fit: the prefix (module label, or empty for all
// modules), then the tooth text and the subject of the axis.
std::string upperTitle(const std::string& prefix);
inline constexpr const char* kXTitle = "ﾒｰｶｰ ヘルカル ギヤ 回転速度 (rpm)";

// The speed factor that is 1 at 100 rpm for Y = a N^b: 100^(-b) to 3
// significant digits.
float speedFactor(float b);
// One module's fit of type t on Form_Grid (the engine draws the page).
void Fit_Module(int K, int t);
// Every module's fit of type t, drawn together on Form_Grid.
void Graph_All(int t);

// The 3000 rpm ratio adopted for module K and its line through
// (100 rpm, 1): ratio = a N + b.
struct RatioLine {
    float Y2 = 0, a = 0, b = 0;
};
RatioLine ratioLine(int K);
// The torque ratio 3000 rpm / 100 rpm against the tooth number: the table
// on Form1, the graph on Form2.
void Ratio_Page();

// Where a graph note lies on the page, in the scale of the last axes.
enum class Scale { Linear, SemiLog, LogLog };
// A note set at data point (X, Y) without leader; a point outside the
// frame is moved inside it, below the notes moved before (Notes_Reset).
void Graph_Note(Scale scale, float X, float Y, const std::string& text);
void Notes_Reset();

// The axes the fitting engine draws the result page of formula type t on.
Scale resultPageScale(int t);
// The caption that names the torque ratio, after every fit, on a page with
// the given axes.
void Graph_Caption(int t, Scale axes);

void Read_Me();
void Sousa(const std::string& key);
void menu(int n);

}  // namespace pinion_capacity_fit
