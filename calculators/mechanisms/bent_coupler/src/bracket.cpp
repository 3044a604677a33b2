/*
 * Builds the bracket outline as a list of strokes, working in arm coordinates that are turned and
 * shifted into the model plane. The order of the list matters: a stroke coded 2 + h is joined to
 * the end of the one before it, which supplies sides that are not listed themselves. Unusable
 * sizes give an empty list.
 */
#include "bent_coupler/bracket.h"

#include <cmath>

#include "fw/rounding.h"
#include "fw/trig.h"

namespace bent_coupler {

std::vector<Stroke> gBraR(float Typ, float X, float Y, float A, float L, float W, float G, float H, float R, float D,
                          float Ko) {
    if (Ko == 0) Ko = 1;
    float h = fw::Frac_Part(Typ);
    if (h == 0) h = 0.0001f;
    const float c = static_cast<float>(fw::CosD(A)), s = static_cast<float>(fw::SinD(A));
    auto at = [&](float u, float v) { return Point{X + u * c - v * s, Y + u * s + v * c}; };
    auto line = [&](float code, Point a, Point b) {
        Stroke st;
        st.code = code;
        st.a = a;
        st.b = b;
        return st;
    };

    const float dUpper = std::hypot(L - G, W - H), dLower = std::hypot(L - G, H);
    // Each distance must reach R, or the arc cosines below would get a ratio above 1; the negated
    // tests also refuse NaN.
    if (!(R > 0) || !(dUpper >= R) || !(dLower >= R) || dUpper == 0 || dLower == 0) return {};

    std::vector<Stroke> out;
    out.push_back(line(1 + h, at(0, 0), at(L + Ko, 0)));
    out.push_back(line(1 + h, at(0, 0), at(-(R + Ko), 0)));
    out.push_back(line(1 + h, at(L - G, -H), at(L, -H)));
    out.push_back(line(2 + h, at(L, W - H), at(L - G, W - H)));

    // A tangent from a corner at distance d touches the circle acos(R / d) away from the corner's
    // direction: R = 10 and d = 20 give 60 degrees. Q and S are the upper and lower touching
    // points.
    const float DA = fw::AtnD(L - G, W - H);
    const float B = static_cast<float>(fw::AcsD(R / dUpper));
    const float E = fw::AtnD(L - G, H);
    const float F = static_cast<float>(fw::AcsD(R / dLower));
    const float Q = DA + B + A, S = 360 - E - F + A;
    Stroke arc;
    arc.kind = Stroke::kArc;
    // Code 2 + h draws the upper side, from the bend line's upper corner to the arc's start, so
    // this must follow the stroke ending at that corner.
    arc.code = 2 + h;
    arc.centre = {X, Y};
    arc.radius = R;
    arc.start = Q;
    arc.sweep = S - Q;
    out.push_back(arc);

    const Point arcEnd{static_cast<float>(X + R * fw::CosD(S)), static_cast<float>(Y + R * fw::SinD(S))};
    out.push_back(line(1 + h, arcEnd, at(L - G, -H)));
    out.push_back(line(1 + h, at(L - G, -H), at(L - G, W - H)));

    Stroke hole;
    hole.kind = Stroke::kCircle;
    hole.code = -(1 + h);
    hole.centre = {X, Y};
    hole.radius = D / 2;
    out.push_back(hole);
    return out;
}

}  // namespace bent_coupler
