#pragma once
#include <string>

#include "pm/page.h"

// slider_drive_sizer: a work mass moved to and fro along a horizontal or
// vertical guide by a crank and connecting rod (SI units). The main window
// takes the direction and six values, tabulates the motion and loads over a
// crank turn (crank_tables::Crank), sketches the drive, sizes the motor and
// offers two graph pages.
namespace slider_drive_sizer {

extern pm::Page Form1;

// Direction of the guide: -1 none chosen yet, 0 horizontal, 90 vertical.
extern float Houkou;
// The accepted values of rows 1..6: mass kg, stroke mm, one-way time s,
// rod to crank ratio, friction coefficient, drive efficiency.
struct Inputs {
    float mass = 0, stroke = 0, time = 0, ratio = 0, friction = 0, efficiency = 0;
};
extern Inputs Accepted;
// Angle rows of the result shown (0 after a reset or a refused input).
extern float Row_Count;

// The page back to its start: no direction, empty rows, only the small
// sketches.
void Form_Reset();
// The two small sketches under the direction options and, once a direction
// is chosen, its large sketch with the crank angle marked.
void Sketch_Show();
void gSlider_H(float x0, float y0);
void gSlider_V(float x0, float y0);

void optHoukou_Click(int i);
void Inp_Chk_Next();
void inputRowEnter(int i);
void Calc();
// The result table of the shown result.
void Print_R();
// Graph page i: 1 the work, 2 the rod and crank.
void optGraph_Click(int i);

void Sousa(const std::string& key);
void menu(int n);
void Read_Me();

}  // namespace slider_drive_sizer
