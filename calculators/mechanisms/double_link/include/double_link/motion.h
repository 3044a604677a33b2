#pragma once
#include <vector>

#include "double_link/duble_kink.h"

// Positions of a double link through its drive swing, placed with the
// follower pivot (2) at (X, Y) and the drive pivot (1) in direction Dir.
namespace double_link {

struct Point {
    float x = 0, y = 0;
};

// One position for a drive swing s: drive tip Pd, follower tip T, the point
// Q 0.4 Lc beyond T on the rod's line, and the angles the result table lists.
struct Position {
    float s = 0;
    Point Pd, T, Q;
    float A178 = 0;  // at the drive tip, drive arm to rod
    float A289 = 0;  // at the follower tip, arm to the rod's extension
    float A287 = 0;  // link angle at the follower tip
};

// The pivots of a placed design and the start directions of its arms.
struct Placement {
    Point p1, p2;
    float u = 0;  // drive arm direction at the start of the swing
    float h = 0;  // lever size, 0.04 R2
};

Placement place(const Record& d, float X, float Y, float Dir);

// The position at drive swing s.
Position positionAt(const Record& d, const Placement& at, float s);

// The motion study: s = 0, A1/19, ..., A1, twenty positions.
inline constexpr int kStudyPositions = 20;
std::vector<Position> motionStudy(const Record& d, const Placement& at);

}  // namespace double_link
