#pragma once

// The multi-bar linkage and its closed-form position solve, loop by loop:
// each new joint is placed by the triangle of two known lengths, always on
// the same side. Model millimetres, y upward, angles in degrees
// counterclockwise from +x. A name cXY is the length between X and Y, uXY
// and vXY the x and y offsets from X to Y, aXYZ the angle at Y from Y-X to
// Y-Z, AoXY the direction from X to Y.
namespace multibar {

struct Point {
    float x = 0, y = 0;
};

// The last loop: link C-(5) with (8) on it, rocker D-(7), coupler (7)-(8),
// and the two links (5)-(6)-(7). cP5 is the length of the output pointer.
struct LastLoop {
    Point C{}, D{};
    float cC5 = 0, cC8 = 0, cD7 = 0, c56 = 0, c67 = 0, c78 = 0;
    float cP5 = 0;
};

// The whole linkage as drawn: the fixed pivots by their offsets from A, the
// input crank A-(1), the bell crank B-(2)-(3), the ternary link C-(4)-(5)-(8),
// and the last loop; the pointer starts in direction Ao5P_S.
struct GivenLinkage {
    Point A{1200, 200};
    float uAB = -300, vAB = 197, uBC = 108, vBC = 685, uCD = 355, vCD = 641;
    float cA1 = 98, cB2 = 145, cB3 = 128, cC4 = 97, cC5 = 407, cC8 = 188, cD7 = 303;
    float c12 = 350, c34 = 600, c45 = 387, c56 = 325, c67 = 310, c78 = 439;
    float a2B3 = 147.4f, cP5 = 400, Ao5P_S = -4;

    Point B() const;
    Point C() const;
    Point D() const;
    // Angle at C between the arms C-(4) and C-(5), from the triangle
    // C-(4)-(5); 0 when a side is not above 0.
    float a4C5() const;
    LastLoop lastLoop() const;
};

// One position of the linkage. `solved` is false when a triangle met a side
// of 0 or less (a joint on the pivot it is measured from, or a zero
// length): the joints past it are then not meaningful.
struct Position {
    Point p1{}, p2{}, p3{}, p4{}, p5{}, p6{}, p7{}, p8{}, P{};
    float Ao12 = 0, AoC4 = 0, AoC5 = 0, AoD7 = 0, Ao56 = 0;
    // Direction of the pointer (5)-P: the turn of (5)-(6) since the first
    // position of the run plus the start direction; not brought into 0..360.
    float AoP = 0;
    bool solved = true;
};

// The direction of (5)-(6) at the first position of a run, which the
// output turn is measured from. Each run keeps its own.
struct RunReference {
    float ao56 = 0;
};

// The last loop with C-(5) in direction Ac. At the first position of a run
// the reference is taken, so the pointer starts along +x.
Position Multi_Pos_C(const LastLoop& loop, float Ac, bool firstPosition, RunReference& ref);

// All three loops for the crank angle theta. At the first position the
// reference is taken so that the pointer starts in direction Ao5P_S.
Position Multi_Pos_A(const GivenLinkage& g, float theta, bool firstPosition, RunReference& ref);

}  // namespace multibar
