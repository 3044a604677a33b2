/*
 * Solves the linkage one position at a time, from the pivots outward. Each joint is placed by
 * taking the direction from a known pivot or joint to another known one and adding a triangle
 * angle, so every step needs the point found before it. Multi_Pos_A carries a crank angle through
 * the first loops to get the direction of C-(5), while Multi_Pos_C is given that direction; both
 * finish in solveLastLoop. A RunReference links the positions of one run and must be filled by a
 * first position before later ones use it.
 */
#include "multibar_linkage/linkage.h"

#include <cmath>

#include "fw/geometry.h"
#include "fw/trig.h"

namespace multibar {
namespace {

float dist(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

float direction(Point from, Point to) { return static_cast<float>(fw::Angle_2P(from.x, from.y, to.x, to.y)); }

Point along(Point from, float length, float angle) {
    return {from.x + length * static_cast<float>(fw::CosD(angle)),
            from.y + length * static_cast<float>(fw::SinD(angle))};
}

// The triangle angle opposite c; a side of 0 or less marks the position
// unsolved instead of ending the program.
float triangle(float a, float b, float c, Position& pos) {
    // Written as !(x > 0) so that NaN is caught too. Only the side lengths are tested: sides too
    // long or too short to meet leave `solved` as it was.
    if (!(a > 0) || !(b > 0) || !(c > 0)) {
        pos.solved = false;
        return 0;
    }
    return fw::FNV_S(a, b, c);
}

// The last loop for the direction Ac of C-(5); the pointer of length
// `pointer` starts in direction `startDir` at the first position.
void solveLastLoop(const LastLoop& loop, float Ac, float startDir, bool first, RunReference& ref, Position& pos) {
    pos.AoC5 = Ac;
    pos.p5 = along(loop.C, loop.cC5, Ac);
    pos.p8 = along(loop.C, loop.cC8, Ac);
    // Adding the triangle angle, not subtracting it, picks one of the two mirror-image ways the
    // links can close; the sign has to stay the same for all positions.
    pos.AoD7 = direction(loop.D, pos.p8) + triangle(loop.cD7, dist(loop.D, pos.p8), loop.c78, pos);
    pos.p7 = along(loop.D, loop.cD7, pos.AoD7);
    pos.Ao56 = direction(pos.p5, pos.p7) + triangle(loop.c56, dist(pos.p5, pos.p7), loop.c67, pos);
    pos.p6 = along(pos.p5, loop.c56, pos.Ao56);
    // Stores the fixed angle between (5)-(6) and the pointer. With startDir -4 and Ao56 100 it is
    // 104, so a later Ao56 of 110 gives AoP 6.
    if (first) ref.ao56 = pos.Ao56 - startDir;
    pos.AoP = pos.Ao56 - ref.ao56;
    pos.P = along(pos.p5, loop.cP5, pos.AoP);
}

}  // namespace

Point GivenLinkage::B() const { return {A.x + uAB, A.y + vAB}; }
Point GivenLinkage::C() const { return {B().x + uBC, B().y + vBC}; }
Point GivenLinkage::D() const { return {C().x + uCD, C().y + vCD}; }

float GivenLinkage::a4C5() const {
    Position scratch;
    return triangle(cC4, cC5, c45, scratch);
}

LastLoop GivenLinkage::lastLoop() const {
    return {.C = C(), .D = D(), .cC5 = cC5, .cC8 = cC8, .cD7 = cD7, .c56 = c56, .c67 = c67, .c78 = c78, .cP5 = cP5};
}

Position Multi_Pos_C(const LastLoop& loop, float Ac, bool firstPosition, RunReference& ref) {
    Position pos;
    solveLastLoop(loop, Ac, 0, firstPosition, ref, pos);
    return pos;
}

Position Multi_Pos_A(const GivenLinkage& g, float theta, bool firstPosition, RunReference& ref) {
    Position pos;
    const Point B = g.B(), C = g.C();
    pos.p1 = along(g.A, g.cA1, theta);
    pos.Ao12 = direction(pos.p1, B) + triangle(dist(pos.p1, B), g.c12, g.cB2, pos);
    pos.p2 = along(pos.p1, g.c12, pos.Ao12);
    const float AoB3 = direction(B, pos.p2) - g.a2B3;
    pos.p3 = along(B, g.cB3, AoB3);
    pos.AoC4 = direction(C, pos.p3) + triangle(dist(C, pos.p3), g.cC4, g.c34, pos);
    pos.p4 = along(C, g.cC4, pos.AoC4);
    float AoC5 = pos.AoC4 + g.a4C5();
    // Brings the sum back into one turn, 300 + 71.32 becoming 11.32, because revolve compares
    // these angles as plain numbers.
    if (AoC5 > 360) AoC5 -= 360;
    solveLastLoop(g.lastLoop(), AoC5, g.Ao5P_S, firstPosition, ref, pos);
    return pos;
}

}  // namespace multibar
