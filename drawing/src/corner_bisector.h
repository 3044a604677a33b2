#pragma once

// The corner between an incoming side leaving the corner in direction b1
// and an outgoing side in direction b2 (degrees): its turn (+1
// counter-clockwise round the corner's arc, -1 clockwise), the half angle
// between the sides and the direction of the bisector on the arc's side.
namespace drawing {

struct CornerBisector {
    int turn = 1;
    double half = 0;
    double direction = 0;
};

inline CornerBisector cornerBisector(double b1, double b2) {
    const double m = (b1 + b2) / 2;
    CornerBisector c;
    if (b2 > b1 && b2 < b1 + 180) {
        c.turn = -1, c.half = (b2 - b1) / 2, c.direction = m;
    } else if (b2 > b1) {
        c.direction = m + 180, c.turn = 1, c.half = c.direction - b2;
    } else if (b2 < b1 - 180) {
        c.direction = m - 180, c.turn = -1, c.half = b2 - c.direction;
    } else {
        c.turn = 1, c.half = (b1 - b2) / 2, c.direction = m;
    }
    return c;
}

}  // namespace drawing
