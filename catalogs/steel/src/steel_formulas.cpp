#include "catalogs/steel_formulas.h"

#include <algorithm>
#include <cmath>

#include "fw/rounding.h"

namespace catalogs {

namespace {

constexpr double kPi = 3.141592;

float PS(double x) { return fw::Pround_Sig(x, 3); }

// Two cold-formed bends of outer radius Ro = 2T and inner radius Ri = T,
// taken together (mm): area, own second moment about an axis parallel to
// a face through their centroid, and the centroid's distance from the
// outer faces.
struct BendPair {
    double Ac, Ic, e;
};

BendPair bendPair(double T) {
    const double Ro = 2 * T, Ri = T;
    BendPair b{};
    b.Ac = kPi * (Ro * Ro - Ri * Ri) / 2;
    b.Ic = 0.1098 * (std::pow(Ro, 4) - std::pow(Ri, 4)) - 0.283 * Ro * Ro * Ri * Ri * T / (Ro + Ri);
    b.e = Ro - 4 * (Ro * Ro + Ro * Ri + Ri * Ri) / (9.424776 * (Ro + Ri));
    return b;
}

// Second moment (mm^4) of a closed cold-formed box about the axis across
// its height H; B the width, wall T.
double boxSecondMoment(double H, double B, double T, const BendPair& bends) {
    const double Ro = 2 * T;
    return (B - 2 * Ro) * (std::pow(H, 3) - std::pow(H - 2 * T, 3)) / 12 +
           2 * (bends.Ic + bends.Ac * std::pow(H / 2 - bends.e, 2)) + T * std::pow(H - 2 * Ro, 3) / 6;
}

}  // namespace

FlatBarValues flatBarValues(double H, double T) {
    const float A = PS(H * T / 100);
    FlatBarValues v{};
    v.Ix = PS(T * std::pow(H, 3) / 12 / 10000);
    v.Iy = PS(H * std::pow(T, 3) / 12 / 10000);
    v.Ww = PS(0.785 * A);
    v.kmin = PS(std::sqrt(v.Iy / static_cast<double>(A)));
    v.Zx = PS(2 * v.Ix / (H / 10));
    v.Zy = PS(2 * v.Iy / (T / 10));
    return v;
}

AngleValues angleValues(double H, double T, double r2, double A, double C, double Ix, double Imin) {
    const double root2 = std::sqrt(2.0);
    // Centroid to the rounded tip of a leg, along the axis of symmetry (cm).
    const double e = std::fabs((H + T - r2 * (root2 - 1)) / root2 - root2 * 10 * C) / 10;
    AngleValues v{};
    v.Ww = PS(0.785 * A);
    v.Zx = PS(Ix / (H / 10 - C));
    v.Zmin = PS(Imin / e);
    return v;
}

ChannelValues channelValues(double H, double B, double A, double Cy, double Ix, double Iy) {
    ChannelValues v{};
    v.Ww = PS(0.785 * A);
    v.kmin = PS(std::sqrt(Iy / A));
    v.Zx = PS(Ix / (H / 2 / 10));
    v.Zy = PS(Iy / (B / 10 - Cy));
    return v;
}

LightChannelValues lightChannelValues(double H, double B, double T) {
    const double Ro = 2 * T;
    const BendPair b = bendPair(T);
    const double web = H - 2 * Ro;  // straight part of the web
    const double leg = B - Ro;      // straight part of a flange
    const double A = b.Ac + T * (2 * leg + web);
    const double Cy = (T * web * T / 2 + b.Ac * b.e + T * leg * (B + Ro)) / A;
    const double Ix = (leg * (std::pow(H, 3) - std::pow(H - 2 * T, 3)) + T * std::pow(web, 3)) / 12 +
                      2 * (b.Ic / 2 + (b.Ac / 2) * std::pow(H / 2 - b.e, 2));
    const double Iy = web * std::pow(T, 3) / 12 + T * web * std::pow(T / 2 - Cy, 2) + 2 * T * std::pow(leg, 3) / 12 +
                      2 * T * leg * std::pow((B + Ro) / 2 - Cy, 2) + b.Ic + b.Ac * std::pow(b.e - Cy, 2);
    LightChannelValues v{};
    v.Cy = PS(Cy / 10);
    v.kmin = PS(std::sqrt(Iy / A) / 10);
    v.Ww = PS(0.785 * A / 100);
    v.Ix = PS(Ix / 10000);
    v.Zx = PS(2 * Ix / H / 1000);
    v.Iy = PS(Iy / 10000);
    v.Zy = PS(Iy / (B - Cy) / 1000);
    return v;
}

HSectionValues hSectionValues(double H, double B, double A, double Ix, double Iy) {
    HSectionValues v{};
    v.Ww = PS(0.785 * A);
    v.kmin = PS(std::sqrt(Iy / A));
    v.Zx = PS(2 * Ix / (H / 10));
    v.Zy = PS(2 * Iy / (B / 10));
    return v;
}

RoundBarValues roundBarValues(double D) {
    RoundBarValues v{};
    v.Aa = PS(0.7853975 * D * D / 100);
    v.Ww = PS(0.785 * v.Aa);
    v.Ix = PS(3.14159 * std::pow(D, 4) / 64 / 10000);
    v.Zx = PS(2 * v.Ix / (D / 10));
    v.kmin = fw::Pround(D / 40, 2);
    return v;
}

PipeValues pipeValues(double Do, double T) {
    PipeValues v{};
    v.Di = fw::Pround(Do - 2 * T, 1);
    const double Di = v.Di;
    const float area = PS(0.785398 * (Do * Do - Di * Di) / 100);
    v.Ww = PS(0.785 * area);
    v.Ix = PS(kPi * (std::pow(Do, 4) - std::pow(Di, 4)) / 64 / 10000);
    v.Zx = PS(2 * v.Ix / (Do / 10));
    v.kmin = PS(std::sqrt(v.Ix / static_cast<double>(area)));
    return v;
}

BoxPipeValues boxPipeValues(double H, double B, double T) {
    const BendPair b = bendPair(T);
    const double area = (2 * b.Ac + 2 * T * (H + B - 8 * T)) / 100;  // 4 Ro = 8 T
    BoxPipeValues v{};
    v.Ww = PS(0.785 * area);
    v.Ix = PS(boxSecondMoment(H, B, T, b) / 10000);
    v.Iy = PS(boxSecondMoment(B, H, T, b) / 10000);
    v.Zx = PS(2 * v.Ix / (H / 10));
    v.Zy = PS(2 * v.Iy / (B / 10));
    v.kmin = PS(std::sqrt(std::min(v.Ix, v.Iy) / area));
    return v;
}

}  // namespace catalogs
