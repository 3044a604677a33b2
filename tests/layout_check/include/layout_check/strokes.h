#pragma once
#include <string>
#include <vector>

#include "layout_check/page_dump.h"
#include "layout_check/text_boxes.h"

// What a page draws with a pen, as paths of straight pieces: a curve the
// program draws as a run of short lines (each starting where the one
// before ended, with the same pen) is one path with two ends, not many
// lines with many ends; boxes, circles and the outlines of filled shapes
// are closed. The line controls stand over the drawing and count too.
namespace layout {

struct Segment {
    pm::Point2 a, b;
    double length() const;
};

struct Stroke {
    enum class Kind { Lines, Box, Arc, Circle, FillOutline, LineControl };
    Kind kind = Kind::Lines;
    std::vector<Segment> segments;
    bool open = false;  // has two ends: a run of lines, an arc short of a circle, a line control
    Box reach;
    int first = 0, last = 0;  // dump lines of its first and last primitive (a control's line)
    bool visible = true;      // a pen or fill the page shows (a white fill's outline shows only over what it hides)
    bool fill = false;        // the outline of a filled shape
    double radius = 0;        // circles and arcs
    int control = -1;         // a line control's index in the page's controls
    std::string what;         // as a violation names it

    pm::Point2 start() const { return segments.front().a; }
    pm::Point2 end() const { return segments.back().b; }
    double length() const;
    // A level or upright single line: a rule, an axis, a grid line.
    bool rule() const;
};

std::vector<Stroke> strokesOf(const PageDump& page);

// The stretch of a segment inside a box (Liang-Barsky): parameters t0 < t1.
bool clip(const Segment& s, const Box& b, double& t0, double& t1);

// Inside a filled box, polygon or sector (its outline included).
bool insideFill(const pm::Primitive& fill, const pm::Point2& q);

}  // namespace layout
