#pragma once
#include <string>
#include <vector>

#include "layout_check/page_dump.h"

// The layout rules every saved page keeps: nothing drawn or placed outside
// the window, no drawing of the page area across the frame line, no text
// on another text, no caption cut by its control.
namespace layout {

enum class Fault {
    OutsideWindow,        // a drawn primitive past the window's edge
    CrossesFrameLine,     // a drawn primitive on both sides of the frame line
    TextOverlap,          // two texts whose boxes overlap
    TextWiderThanControl, // a caption cut at its control's side
    ControlOutsideWindow, // a control (partly) outside the window
    ControlOutsideFrame,  // a control (partly) outside the frame holding it
};

inline constexpr Fault kAllFaults[] = {Fault::OutsideWindow,        Fault::CrossesFrameLine,
                                       Fault::TextOverlap,          Fault::TextWiderThanControl,
                                       Fault::ControlOutsideWindow, Fault::ControlOutsideFrame};

const char* faultName(Fault f);

// How far a thing may pass a limit before it counts (mm). Text boxes are
// the model's character cells, which hold the glyphs with some room: boxes
// that touch, or whose cells overlap by a sliver, show no collision.
struct Tolerances {
    double edge = 0.5;           // past the window, the frame line, a frame
    double overlapAcross = 0.5;  // text on text, across
    double overlapDown = 0.9;    // text on text, down
    double touching = 0.5;       // glyphs of two texts closer than this run together
    double cut = 0.3;            // caption past its control's side
};

struct Violation {
    Fault fault;
    int line = 0;          // of the first element in the dump
    std::string elements;  // the elements and their places, as a reader finds them
};

std::vector<Violation> checkPage(const PageDump& page, const Tolerances& tol = {});

// The frame line's x, when the page has one: the vertical line control
// Line1 (the area left of it is what prints).
bool frameLineX(const PageDump& page, double& x);

}  // namespace layout
