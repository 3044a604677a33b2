#pragma once
#include <string>

#include "pm/page.h"

// twin_arm_trial (gravitational units, a test program): arm 1 turns about a
// fixed base point at constant speed from 0 to 180 degrees, arm 2 hangs from
// its end and its far end runs along the base line. Every 10 degrees the far
// end's speed and acceleration, the load force and the torque at arm 1 are
// tabulated and graphed; the arms are sketched and animated on Form2.
namespace twin_arm_trial {

// The main window: five value rows, the figure, the table, two graphs, the
// animation button and the animation's wait bar.
extern pm::Page Form1;

inline constexpr int kRows = 5;
// Top left of the result table (mm).
inline constexpr float kTableX = 10, kTableY = 70;

// The arms: base point B, arm length Lr, arm 1 at angle a (degrees).
struct Arms {
    double x0 = 0, y0 = 0, Lr = 0;
};
// Joint J and far end E of the arms at angle a.
struct ArmPoints {
    double jx, jy, ex, ey;
};
ArmPoints armPoints(const Arms& arms, double a);
// Arm_XY: the points at a, written into E_ row `row` (columns 1 a, 2 -a,
// 3-4 J, 5-6 E, 7-8 centre of arm 1, 9-10 centre of arm 2).
ArmPoints Arm_XY(const Arms& arms, double a, int row);

// The results of one calculation into R_ (rows 1..19: angle, speed m/s,
// acceleration g, load force kgf, torque kgf*m, 3 significant digits),
// Ri_MAX and R_(0, 0) the row count. Returns the angular speed (deg/s).
float armTable(float W, float St, float T);

// The animation's wait, seconds (the bar's value / 10).
extern float T_Wait;
// Frames drawn by the last animation (tests).
int animationFrames();
// The row adopted last (0: none).
int adoptedRow();

void Form_Reset();
void Cls_Page();
void inputRowEnter(int i);
void Inp_Chk_Next();
void Calc();
// The result table at (kTableX, kTableY), with adopt buttons beside the
// rows when showAdopt is not 0. Nothing to list: its message, false.
bool Print_R(int showAdopt);
// Adopt button k: row k underlined and red, the table listed again with
// the buttons.
void optUse_Click(int k);
// The arms animated on Form2, then seven positions.
void cmdDraw_Click();
// The figure of seven arm positions with the stroke dimension.
void drawFigure(float St);

void Sousa(const std::string& key);
void menu(int n);
void Read_Me();
void Read_Me_2();

}  // namespace twin_arm_trial
