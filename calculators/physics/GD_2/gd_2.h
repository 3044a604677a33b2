#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// GD_2: a reference sheet of the weight W and the flywheel effect GD^2
// about the axes X, Y and Z of twelve solid shapes (gravitational units).
// No inputs: a slideshow draws one shape per page, full size with its
// letters and half size below, and waits the chosen display time.
namespace gd_2 {

// The main window: the display-time options, the pause button and the menu.
extern pm::Page Form1;

// Number of shapes, and so of pages of the slideshow.
inline constexpr int kShapes = 12;

// The shows finished since the last reset.
int16_t showsFinished();

// Pages 1..kShapes, each followed by a wait of the display time; a command
// chosen during a wait ends the show there. The last page stays.
void Slide_Show();
// The drawing of the pages alone, without waits (the benchmark).
void drawPage(int16_t No);
void Inp_Clear();
void Sousa(const std::string& key);
void Read_Me_Text();
void Read_Me_Text_2();
void menu(int n);

// One page of the sheet for shape No (1..12): side view centred at (x0, y0)
// (kit mm; 0 takes 25 and 150), end view to its right, axes, at scale 1/F
// (0 taken as 1) with the dimension letters only at F = 1; then the header
// and the formula lines at their fixed page places. Another No draws the
// header only.
void gGD2_Shape(int16_t No, float x0, float y0, float F);

// Ellipse (or an arc of it) Lx wide and Ly high along its own axes, centred
// at (x, y) and turned A0 degrees, from polar angle As to Ae in its own
// axes (negative angles get 360 added; As = Ae the whole outline), drawn in
// straight pieces with the pen of Typ's decimals. The outline points are
// kept in V_ (row 0: point count, half axes; rows 1..: x, y, turned x and
// y, polar angle). A zero width or height says so and draws nothing, as
// does an ellipse of more points than V_ is given for it.
void gDaenn(float Typ, float x, float y, float A0, float Lx, float Ly, float As, float Ae);

// Most outline points gDaenn keeps (an ellipse up to 124 mm wide).
inline constexpr int kEllipsePoints = 500;

}  // namespace gd_2
