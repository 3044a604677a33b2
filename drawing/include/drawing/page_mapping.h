#pragma once

// Model to page: the mapping every kit routine draws through.
namespace drawing {

struct PagePoint {
    double x = 0, y = 0;
};

// The base line: model y = 0 lies this far down the page (mm).
inline constexpr double kBaseLine = 184;

// A zero Ko is read as 1, and the 1 stays.
void scaleOrOne();
// A model point on the page, turned by Aoo.
PagePoint toPage(double x, double y);
// A text's model point on the page: offset and scale, no turn.
PagePoint textToPage(double x, double y);
// A model length in page mm.
double toPageLength(double v);
// Height above the base line of a page y (what the kit leaves in LastY).
double heightAboveBase(double pageY);

}  // namespace drawing
