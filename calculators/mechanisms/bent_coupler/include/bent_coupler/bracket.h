#pragma once
#include <vector>

#include "bent_coupler/linkage.h"

// The outline of a flat bracket arm: a round end of radius R about the pin
// (X, Y), straight sides in direction A to a square end at distance L, the
// arm spanning -H .. W - H across its axis, a bend line at L - G and a hole
// of diameter D. Computed as drawing strokes in the model plane; the window
// hands them to the drawing kit.
namespace bent_coupler {

struct Stroke {
    enum Kind { kLine, kArc, kCircle };
    Kind kind = kLine;
    // Drawing code: 1 + h a plain stroke, 2 + h one joined by a straight line
    // to the end of the stroke before, -(1 + h) a circle with centre lines.
    float code = 1;
    Point a, b;    // line ends
    Point centre;  // arc and circle
    float radius = 0;
    float start = 0, sweep = 0;  // arc, degrees
};

// h is the signed fractional part of Typ, or 0.0001 when that is 0. Ko is
// the drawing scale (0 taken as 1) that sizes the axis overhangs. An arm
// whose round end does not fit inside its corners (R above the distance of
// the pin from a corner of the bend line) has no outline: empty.
std::vector<Stroke> gBraR(float Typ, float X, float Y, float A, float L, float W, float G, float H, float R, float D,
                          float Ko);

}  // namespace bent_coupler
