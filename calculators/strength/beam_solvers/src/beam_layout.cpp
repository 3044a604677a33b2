/*
 * Splits each load into parts lying wholly in one region of the beam and superposes their effects.
 * The geometry must be set by a factory before add, which uses it to cut the load and to store
 * each part's reactions and support slopes. total then finds the region of x and sums at over the
 * parts, while breakpoints lists the places where the results can change form.
 */
#include "beam_layout.h"

#include <algorithm>

namespace beam_core {

Beam Beam::twoSupports(double x2, double L, double x5, double EI12, double EI24, double EI45) {
    Beam b;
    b.shape_ = Shape::TwoSupports;
    b.x2_ = x2;
    b.L_ = L;
    b.x4_ = x2 + L;
    b.x5_ = x5;
    b.EI12_ = EI12;
    b.EI24_ = EI24;
    b.EI45_ = EI45;
    return b;
}

Beam Beam::cantilever(double length, double EI) {
    Beam b;
    b.shape_ = Shape::Cantilever;
    b.x5_ = length;
    b.EI45_ = EI;
    return b;
}

void Beam::add(const Load& load) {
    Part p;
    p.row = load.row;
    p.kind = load.kind;
    p.value = load.value;
    if (load.kind != Kind::Stretch) {
        p.a = load.pos;
        if (shape_ == Shape::Cantilever) {
            // Behind the clamp the wall takes the load.
            if (p.a < 0) return;
            p.region = Region::Right;
        } else {
            // A load exactly on a support belongs to the span.
            p.region = p.a < x2_ ? Region::Left : p.a <= x4_ ? Region::Span : Region::Right;
        }
        addPart(p);
        return;
    }
    const double p0 = load.pos, q0 = load.pos + load.range;
    auto stretch = [&](Region region, double from, double to) {
        // Drops empty pieces, and through the negated test also those with a NaN end.
        if (!(to > from)) return;
        p.region = region;
        p.a = from;
        p.c = to - from;
        addPart(p);
    };
    if (shape_ == Shape::Cantilever) {
        stretch(Region::Right, std::max(p0, 0.0), q0);
        return;
    }
    // With supports at 500 and 1500, a load from 300 to 1700 becomes pieces of 200, 1000 and 200.
    if (p0 < x2_) stretch(Region::Left, p0, std::min(q0, x2_));
    if (p0 < x4_ && q0 > x2_) stretch(Region::Span, std::max(p0, x2_), std::min(q0, x4_));
    if (q0 > x4_) stretch(Region::Right, std::max(p0, x4_), q0);
}

void Beam::addPart(Part p) {
    if (count_ >= kMaxParts) return;  // three parts a row: never reached
    switch (p.region) {
        case Region::Left: {
            // s runs outward from the support: a stretch's near end is its right end.
            const double nearEnd = p.kind == Kind::Stretch ? p.a + p.c : p.a;
            // An overhang is treated as a cantilever clamped at its support. Measuring outward to
            // the left mirrors the axis, so a couple changes sign while a force keeps its own.
            p.own = {p.kind, p.kind == Kind::Couple ? -p.value : p.value, x2_ - nearEnd, p.c};
            const double W = clampForce(p.own);
            p.M2 = clampMoment(p.own);
            // The overhang's moment is balanced by a pair of opposite forces M2 / L at the
            // supports, so the two reactions still add up to W.
            p.R4 = p.M2 / L_;
            p.R2 = W - p.R4;
            const SupportSlopes th = endMomentSlopes(p.M2, 0, L_, EI24_);
            p.th2 = th.left;
            p.th4 = th.right;
            break;
        }
        case Region::Right: {
            p.own = {p.kind, p.value, p.a - x4_, p.c};
            const double W = clampForce(p.own);
            p.M4 = clampMoment(p.own);
            if (shape_ == Shape::Cantilever) {
                // The clamp takes the whole force; with no second support there is no span to
                // share the moment or turn the end.
                p.R4 = W;
                break;
            }
            p.R2 = p.M4 / L_;
            p.R4 = W - p.R2;
            const SupportSlopes th = endMomentSlopes(0, p.M4, L_, EI24_);
            p.th2 = th.left;
            p.th4 = th.right;
            break;
        }
        case Region::Span: {
            p.span = {p.kind, p.value, p.a - x2_, p.c};
            const Reactions r = spanReactions(p.span, L_);
            p.R2 = r.left;
            p.R4 = r.right;
            const SupportSlopes th = spanSlopes(p.span, L_, EI24_);
            p.th2 = th.left;
            p.th4 = th.right;
            break;
        }
    }
    parts_[static_cast<std::size_t>(count_++)] = p;
}

Effect Beam::at(const Part& part, double x, Region region, Side side) const {
    Effect e;
    switch (region) {
        case Region::Left: {
            const double s = x2_ - x;
            if (part.region == Region::Left) {
                const Effect own = ownBending(part.own, s, EI12_, side == Side::Right);
                // Undoes the mirroring: shear and slope change sign with the direction of the
                // axis, moment and deflection do not.
                e = {-own.V, own.M, own.y, -own.th};
            }
            // Every part, wherever it lies, turns the support, and the overhang follows as a
            // straight line; s grows as x falls, hence the minus.
            e.y -= part.th2 * s;
            e.th += part.th2;
            break;
        }
        case Region::Right: {
            const double s = x - x4_;
            if (part.region == Region::Right) e = ownBending(part.own, s, EI45_, side == Side::Left);
            e.y += part.th4 * s;
            e.th += part.th4;
            break;
        }
        case Region::Span: {
            const double xs = x - x2_;
            if (part.region == Region::Span) return spanBending(part.span, xs, L_, EI24_, side == Side::Left);
            // A load on an overhang reaches the span only through its moment at the support.
            return endMomentBending(part.M2, part.M4, xs, L_, EI24_);
        }
    }
    return e;
}

Region Beam::regionOf(double x, Side side) const {
    if (shape_ == Shape::Cantilever) return Region::Right;
    // At a support the side decides: the left side of x2 is still the overhang, the right side
    // already the span.
    if (x < x2_ || (x == x2_ && side == Side::Left)) return Region::Left;
    if (x > x4_ || (x == x4_ && side == Side::Right)) return Region::Right;
    return Region::Span;
}

Effect Beam::total(double x, Side side) const {
    const Region region = regionOf(x, side);
    Effect sum;
    for (const Part& p : *this) sum += at(p, x, region, side);
    return sum;
}

std::vector<double> Beam::breakpoints() const {
    std::vector<double> xs{0, x5_};
    if (shape_ == Shape::TwoSupports) xs.insert(xs.end(), {x2_, x2_ + L_ / 2, x4_});
    for (const Part& p : *this) {
        xs.push_back(p.a);
        if (p.kind == Kind::Stretch) xs.push_back(p.a + p.c);
    }
    // The negated test removes NaN as well as points off the beam; a NaN would break the ordering
    // that sort relies on.
    std::erase_if(xs, [&](double x) { return !(x >= 0 && x <= x5_); });
    std::sort(xs.begin(), xs.end());
    // Merges only exactly equal values, which the sort has put side by side.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

}  // namespace beam_core
