#pragma once
#include <string>
#include <vector>

#include "pm/colour.h"
#include "pm/font.h"

namespace pm {

struct Point2 {
    double x = 0, y = 0;
    bool operator==(const Point2&) const = default;
};

// Line styles of the drawing surface.
enum class LineStyle : int {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6
};

// One thing drawn on a page. Coordinates are page millimetres, origin top
// left, y downward. Pen width is in pixels at 96 per inch.
struct Primitive {
    enum class Kind { Line, Point, Box, FilledBox, Arc, Circle, FilledPolygon, FilledSector, Text };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, box corners, centre (x1, y1), text top left
    double radius = 0;
    double startAngle = 0, endAngle = 0;  // arcs and sectors: radians, counter-clockwise on the page
    std::vector<Point2> points;           // polygons
    Colour colour = kBlack;               // pen colour, text colour, fill colour of filled shapes
    int width = 1;
    LineStyle style = LineStyle::Solid;
    std::string text;
    FontSpec font;  // texts; a vertical font name turns full-width glyphs in the same cells
};

}  // namespace pm
