/*
 * Finds the scale and origin that put a figure on an area of the page. Points gather into a
 * ModelExtent, fitFigure keeps the preferred placement if the figure lies inside the area at a
 * readable size and otherwise scales and centres it, and applyPlacement stores a placement in the
 * kit's globals.
 */
#include "drawing/figure_fit.h"

#include <algorithm>
#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/page_mapping.h"
#include "drawing/scale.h"

namespace drawing {

namespace {

// Below this share of the area's width and of its height a figure counts
// as a speck: its labels would stand on each other.
constexpr double kLeastShare = 0.25;

bool finite(const ModelExtent& e) {
    return std::isfinite(e.left()) && std::isfinite(e.right()) && std::isfinite(e.bottom()) && std::isfinite(e.top());
}

// The page rectangle of the extent under a placement.
PageArea onPage(const ModelExtent& e, const KitPlacement& p) {
    // A Ko of 0 counts as 1, which avoids dividing by zero.
    const double ko = p.Ko == 0 ? 1 : p.Ko;
    return {.left = (p.Xoo + e.left()) / ko,
            .top = kBaseLine - (p.Yoo + e.top()) / ko,
            .right = (p.Xoo + e.right()) / ko,
            .bottom = kBaseLine - (p.Yoo + e.bottom()) / ko};
}

bool inside(const PageArea& figure, const PageArea& area) {
    return figure.left >= area.left && figure.right <= area.right && figure.top >= area.top &&
           figure.bottom <= area.bottom;
}

}  // namespace

void ModelExtent::add(double x, double y) { add(x, y, 0); }

void ModelExtent::add(double x, double y, double margin) {
    margin = std::fabs(margin);
    // The first point sets all four sides. A NaN in it stays, since later comparisons with it are
    // false, and fitFigure then turns the extent down.
    if (empty_) {
        left_ = x - margin, right_ = x + margin, bottom_ = y - margin, top_ = y + margin;
        empty_ = false;
        return;
    }
    left_ = std::min(left_, x - margin);
    right_ = std::max(right_, x + margin);
    bottom_ = std::min(bottom_, y - margin);
    top_ = std::max(top_, y + margin);
}

KitPlacement fitFigure(const ModelExtent& extent, const PageArea& area, KitPlacement preferred) {
    const double areaW = area.right - area.left, areaH = area.bottom - area.top;
    if (extent.empty() || !finite(extent) || !(areaW > 0) || !(areaH > 0)) return preferred;
    const PageArea drawn = onPage(extent, preferred);
    // One dimension is enough: on an area 160 wide, a figure drawn 40 wide is readable however
    // flat it is.
    const bool readable =
        drawn.right - drawn.left >= kLeastShare * areaW || drawn.bottom - drawn.top >= kLeastShare * areaH;
    if (inside(drawn, area) && readable) return preferred;
    const double w = extent.right() - extent.left(), h = extent.top() - extent.bottom();
    const double ko = fillScale({.width = w, .height = h, .roomWidth = areaW, .roomHeight = areaH});
    if (!(ko > 0) || !std::isfinite(ko)) return preferred;
    KitPlacement p;
    p.Ko = static_cast<float>(ko);
    // Centre of the extent onto the centre of the area.
    const double cx = (extent.left() + extent.right()) / 2, cy = (extent.bottom() + extent.top()) / 2;
    const double pageCx = (area.left + area.right) / 2, pageCy = (area.top + area.bottom) / 2;
    // Solves (Xoo + cx) / Ko = pageCx for Xoo: pageCx 100, ko 2 and cx 30 give 170, and (170 + 30)
    // / 2 is 100 again.
    p.Xoo = static_cast<float>(pageCx * ko - cx);
    p.Yoo = static_cast<float>((kBaseLine - pageCy) * ko - cy);
    return p;
}

void applyPlacement(const KitPlacement& p) {
    Ko = p.Ko;
    Xoo = p.Xoo;
    Yoo = p.Yoo;
    // onPage works without Aoo, so a value left from an earlier figure must not stay.
    Aoo = 0;
}

}  // namespace drawing
