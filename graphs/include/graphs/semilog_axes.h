#pragma once
#include <string>

// Axes with a linear X and a logarithmic Y on the current page.
namespace graphs {

// As Grid_0 with Y logarithmic: sets Gx0, Gkx (linear X), Gy0, GkLy,
// GLy0 (Gy0 the bottom, the page y of the axis's low end), Gx1, Gy1 and
// the frame globals. A Y range reaching below 0.00001 starts there after
// a message, one above 10000000 ends there; a reversed Y range ends the
// program; a frame under 20 mm ends it as in Grid_0.
void Grid_DL(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax, float Ymin, float Ymax,
             const std::string& xTitle, const std::string& yTitle);

// Grid_DL on the full page with its frame drawn.
void Grid_DL_1(float Xmin, float Xmax, float Ymin, float Ymax, const std::string& xTitle, const std::string& yTitle);

}  // namespace graphs
