#pragma once

// The closed forms of one load on an elastic beam, in N (or kgf), mm and
// N*mm: the shear force V = dM/dx, the bending moment M (sagging positive),
// the deflection y (upward positive) and the slope. Both unit systems and
// every solver use these, and nothing else computes a beam.
namespace beam_core {

struct Effect {
    double V = 0;   // shear force
    double M = 0;   // bending moment, sagging positive
    double y = 0;   // deflection, upward positive
    double th = 0;  // slope
    Effect& operator+=(const Effect& o) {
        V += o.V;
        M += o.M;
        y += o.y;
        th += o.th;
        return *this;
    }
};

enum class Kind { Point, Stretch, Couple };

// A load on a member clamped at s = 0 and free outward (an overhang beyond
// its support, or the cantilever). Point: force `value` at s = b. Stretch:
// intensity `value` per mm from s = b over the length c (> 0). Couple:
// moment `value` at s = b, as the bending moment it puts between the clamp
// and itself. b and b + c may lie beyond the free end.
struct OwnLoad {
    Kind kind;
    double value;
    double b;
    double c;
};

// The member's own bending at s >= 0: y and th are dy/ds (as if the clamp
// were rigid), V the shear towards the clamp as a positive force (the right
// overhang's sign). At s exactly at a point load or couple, `clampSide`
// takes the value between the clamp and the load.
Effect ownBending(const OwnLoad& load, double s, double EI, bool clampSide);

// The bending moment the load puts at the clamp, and the force the clamp
// takes.
double clampMoment(const OwnLoad& load);
double clampForce(const OwnLoad& load);

// A load inside a simply supported span of length L, in span coordinates
// (0 at the left support). Point and Couple at a; Stretch from a to a + c.
struct SpanLoad {
    Kind kind;
    double value;
    double a;
    double c;
};

// Support slopes the load causes.
struct SupportSlopes {
    double left = 0, right = 0;
};
SupportSlopes spanSlopes(const SpanLoad& load, double L, double EI);
// Support reactions (upward positive).
struct Reactions {
    double left = 0, right = 0;
};
Reactions spanReactions(const SpanLoad& load, double L);
// The span at x (0..L). At x exactly at a point load or couple, `leftSide`
// takes the value left of it, otherwise the value right of it.
Effect spanBending(const SpanLoad& load, double x, double L, double EI, bool leftSide);

// A span bent only by end moments: ML at the left support (an overhang's
// load hanging beyond it), MR at the right one.
SupportSlopes endMomentSlopes(double ML, double MR, double L, double EI);
Effect endMomentBending(double ML, double MR, double x, double L, double EI);

}  // namespace beam_core
