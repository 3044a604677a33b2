#pragma once

// A four-bar linkage whose coupler runs on past the crank pin to a tracer
// point: crank (1)-(3) of radius R1, rocker (2)-(4) of length R2, coupler
// (4)-(3) of length L1 carried on by L2 to the tracer (5). Model mm, y up,
// angles in degrees counter-clockwise from +x; single precision throughout.
namespace extended_coupler {

struct Point {
    float x = 0, y = 0;
};

struct Linkage {
    float R1 = 0, R2 = 0, L1 = 0, L2 = 0;
    Point pivot1;  // crank pivot (1)
    Point pivot2;  // rocker pivot (2)
};

struct Position {
    Point crankPin;      // (3)
    Point rockerPin;     // (4)
    Point tracer;        // (5)
    float coupler = 0;   // direction from (4) to (3)
    float angleAt2 = 0;  // angle at (2) between the lines to (3) and (4)
};

// The position at one crank angle. The rocker pin is taken clockwise of
// the line (2)-(3); a crank pin out of the rocker's reach puts the rocker on
// that line (angle 0 or 180) instead of failing.
Position Link_XY(const Linkage& k, float angle);

// Link_XY, then the crank (black), rocker (yellow) and coupler with its
// extension (blue) drawn on the current page; nothing cleared.
Position Link_Draw(const Linkage& k, float angle);

// The crank pivot of a candidate drawn at scale Ko: its tracer 30 page mm
// above the base line when the rocker pin stands above the crank pin at 90.
Point crankPivot(float R1, float L2, float Ko);

}  // namespace extended_coupler
