#pragma once
#include <string>

// Axes with both X and Y logarithmic on the current page.
namespace graphs {

// As Grid_0 with both axes logarithmic: sets Gx0, Gx1, Gy0, Gy1 (the plot
// edges, Gx0 and Gy0 the low ends of the axes), GkLx, GLx0, GkLy, GLy0 and
// the frame globals. Each range is checked as Grid_DL checks its Y range,
// X first. A maximum above `highest` (10^7 unless the caller's data needs
// more decades) is lowered to it with a message.
inline constexpr float kLogAxisHighest = 10000000;
void Grid_LL(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax, float Ymin, float Ymax,
             const std::string& xTitle, const std::string& yTitle, float highest = kLogAxisHighest);

// The least frame (mm) in which Grid_LL draws data from Xmin..Xmax and
// Ymin..Ymax (positive, as its range check leaves them) with every decade
// label clear of the next: the room round the plot for labels and titles,
// and a decade wide enough to keep the glyphs of neighbouring X labels
// 0.3 mm apart and as high as one and a half labels.
struct FrameSize {
    float width, height;
};
FrameSize Grid_LL_LeastFrame(float Xmin, float Xmax, float Ymin, float Ymax);

// The `highest` a preview of data up to xMax and yMax needs: 10^7, or the
// larger maximum (3 digits) when the data go beyond it, so that the axes
// reach every point and the lowering is never announced.
float logAxisCeiling(float xMax, float yMax);

// Grid_LL on the full page with its frame drawn.
void Grid_LL_1(float Xmin, float Xmax, float Ymin, float Ymax, const std::string& xTitle, const std::string& yTitle);

}  // namespace graphs
