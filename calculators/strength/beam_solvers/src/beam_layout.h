#pragma once
#include <array>
#include <vector>

#include "closed_forms.h"

// A beam ready to be evaluated: its geometry, its stiffnesses and its load
// rows split into parts at the supports, each part with its statics and
// the support slopes it causes. The solvers, the true extremes and every
// other reader evaluate the beam through Beam::at and Beam::total.
namespace beam_core {

enum class Shape { TwoSupports, Cantilever };
// Stretch of the beam: left overhang, span, right overhang (the cantilever
// is all right overhang, clamped at x = 0).
enum class Region { Left, Span, Right };
// At a discontinuity, the limit from the left or from the right.
enum class Side { Left, Right };

// One load row in N, N/mm or N*mm (kgf alike) and mm.
struct Load {
    int row;
    Kind kind;
    double value;  // force, intensity per mm, anticlockwise moment
    double pos;    // mm from the left end (cantilever: from the clamp)
    double range;  // length of a stretch
};

struct Part {
    int row = 0;
    Region region = Region::Span;
    Kind kind = Kind::Point;
    double value = 0;         // as Load::value
    double a = 0;             // position, or start of the stretch (x)
    double c = 0;             // length of the stretch
    OwnLoad own{};            // an overhang part as its overhang sees it
    SpanLoad span{};          // a span part in span coordinates
    double R2 = 0, R4 = 0;    // reactions (cantilever: R4 the clamp's force)
    double M2 = 0, M4 = 0;    // moment an overhang part puts at its support
    double th2 = 0, th4 = 0;  // support slopes
};

class Beam {
public:
    static constexpr int kMaxRows = 31;  // result rows 0..30
    static constexpr int kMaxParts = 3 * kMaxRows;

    // Two supports at x2 and x2 + L, length x5; EI of the three stretches.
    static Beam twoSupports(double x2, double L, double x5, double EI12, double EI24, double EI45);
    // Clamped at 0, free at length.
    static Beam cantilever(double length, double EI);

    // Adds a load row: split at the supports (stretches of no length
    // dropped); on the cantilever what lies behind the clamp is dropped.
    void add(const Load& load);

    Shape shape() const { return shape_; }
    double x2() const { return x2_; }
    double x4() const { return x4_; }
    double length() const { return x5_; }
    double span() const { return L_; }
    const Part* begin() const { return parts_.data(); }
    const Part* end() const { return parts_.data() + count_; }

    // One part at x, evaluated as lying in `region`.
    Effect at(const Part& part, double x, Region region, Side side) const;
    // All parts at x (the region taken from x and side).
    Effect total(double x, Side side) const;
    Region regionOf(double x, Side side) const;

    // The ends, the supports, mid-span, every load position and both ends
    // of every stretch that lie on the beam, ascending, each once.
    std::vector<double> breakpoints() const;

private:
    void addPart(Part p);

    Shape shape_ = Shape::TwoSupports;
    double x2_ = 0, x4_ = 0, x5_ = 0, L_ = 0;
    double EI12_ = 0, EI24_ = 0, EI45_ = 0;
    std::array<Part, kMaxParts> parts_{};
    int count_ = 0;
};

}  // namespace beam_core
