#include <algorithm>
#include <cmath>

#include "coil_springs/search.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "springs/spring_wire_table.h"

namespace coil_springs {
namespace {

constexpr float kRatioFirst = 1.2f, kRatioEnd = 3.001f;
constexpr float kRatioStep = static_cast<float>((3 - 1.2) / 4);
constexpr float kStepsFirst = 10, kStepsFactor = 1.5f, kWiden = 1.5f;
constexpr std::size_t kFewestRows = 20, kMostRows = 30;

// The pass loop both designers share. pick(Ds, k, row) fills the row of the
// thinnest passing wire for an outer diameter and the nominal rate.
template <class Pick>
ScanResult scan(float P1, float St, float Dmax, Pick pick) {
    ScanResult result;
    result.Dmax = Dmax;
    if (!(P1 > 0) || !(St > 0) || !(Dmax > 0) || !std::isfinite(P1) || !std::isfinite(St) || !std::isfinite(Dmax))
        return result;
    const float Dstart = Dmax / 10;
    float n = kStepsFirst;
    for (;;) {
        result.rows.clear();
        const float step = (Dmax - Dstart) / n;
        if (step > 0) {
            // A running single-precision sum, as the diameters were always taken.
            for (float Ds = Dstart; Ds <= Dmax; Ds += step) {
                for (float r = kRatioFirst; r <= kRatioEnd; r += kRatioStep) {
                    const float P2 = r * P1;
                    const float k = (P2 - P1) / St;
                    SpringRow row{};
                    if (pick(Ds, k, row)) result.rows.push_back(row);
                }
                if (Ds + step == Ds) break;  // a step too small to move on
            }
        }
        ++result.passes;
        result.rowsPerPass.push_back(static_cast<int>(result.rows.size()));
        result.Dmax = Dmax;
        if (result.passes >= kMaxPasses) break;
        if (result.rows.size() < kFewestRows) {
            Dmax = kWiden * Dmax;
        } else if (result.rows.size() <= kMostRows) {
            break;
        } else {
            n = n / kStepsFactor;
        }
    }
    return result;
}

// The coil of a wire on an outer diameter: inner diameter in whole mm.
struct Coil {
    float Di, Dc, Do, C;
};
Coil coilOn(float Ds, float d) {
    Coil c{};
    c.Di = std::floor(Ds - 2 * d);
    c.Dc = c.Di + d;
    c.Do = c.Dc + d;
    c.C = c.Dc / d;
    return c;
}

double fourth(float d) { return static_cast<double>(d) * d * d * d; }
double cube(float x) { return static_cast<double>(x) * x * x; }

// Calls fits(wire, coil, kT) for the made wires that can be coiled on Ds
// (index C at least 3), thinnest first, until one fits.
template <class Fits>
bool thinnestWire(const std::vector<Wire>& wires, float Ds, Fits fits) {
    for (const Wire& w : wires) {
        if (w.Sa == 0) continue;
        const Coil c = coilOn(Ds, w.d);
        if (!(c.C >= 3)) continue;
        if (fits(w, c, wahlFactor(c.C))) return true;
    }
    return false;
}

// The largest load of a row: P2N, the load the spring with its own turn
// count gives at the stroke (the nominal P2 of the scan misses it by up to
// several per cent), listed to three significant digits, and the stress
// that load causes. The stress and its check belong to the load itself,
// not to its rounded listing: a spring 0.04 kgf above its allowable load
// must not pass because its P2 rounds down.
struct ListedLoad {
    float P2, T;
};
ListedLoad listedLoad(double P2N, float kT, const Coil& c, float d) {
    const float P2 = static_cast<float>(P2N);
    return {fw::Pround_Sig(P2, 3), shearStress(kT, c.Dc, P2, d)};
}

}  // namespace

float shearModulus(int grade) { return grade >= 3 ? 7000.0f : 8000.0f; }

std::vector<Wire> wireList(int grade) {
    std::vector<Wire> wires;
    if (grade < 1 || grade > 4) return wires;
    if (springs::SWP_(0, 0) == 0) springs::d_SWP();
    const int rows = static_cast<int>(springs::SWP_(0, 0));
    for (int i = 1; i <= rows; ++i)
        wires.push_back({springs::SWP_(i, 1), static_cast<float>(kAllowableFactor * springs::SWP_(i, 2 * grade))});
    return wires;
}

float wahlFactor(float C) { return static_cast<float>((4.0 * C - 1) / (4.0 * C - 4) + 0.615 / C); }

float springRate(float G, float d, float Dc, float N) { return static_cast<float>(G * fourth(d) / (8 * N * cube(Dc))); }

float shearStress(float kT, float Dc, float P, float d) {
    return static_cast<float>(kT * 8.0 * Dc * P / (kPi * cube(d)));
}

float loadAtStress(float kT, float Dc, float T, float d) {
    return static_cast<float>(T * static_cast<double>(kPi) * cube(d) / (8.0 * kT * Dc));
}

InitialStress initialStress(int grade, float C) {
    InitialStress s;
    s.min = static_cast<float>(17.42 * std::pow(2.718281828, -0.1229 * C));
    s.max = static_cast<float>(29.08 * std::pow(2.718281828, -0.1004 * C));
    const double mean = (static_cast<double>(s.min) + s.max) / 2;
    s.Ts = static_cast<float>(grade >= 3 ? 0.85 * mean : mean);
    return s;
}

ScanResult searchCompression(const CompressionInput& in) {
    const std::vector<Wire> wires = wireList(in.grade);
    const float G = shearModulus(in.grade);
    const float slenderMost = in.ends == 2 ? 2.7f : 5.3f;
    return scan(in.P1, in.St, in.Dmax, [&](float Ds, float k, SpringRow& row) {
        return thinnestWire(wires, Ds, [&](const Wire& w, const Coil& c, float kT) {
            const float d = w.d;
            const float N = fw::Pround_5(G * fourth(d) / (8 * k * cube(c.Dc)), 1);
            if (!(N >= 3)) return false;
            const float kN = springRate(G, d, c.Dc, N);
            const ListedLoad load = listedLoad(G * fourth(d) * in.St / (8 * N * cube(c.Dc)) + in.P1, kT, c, d);
            if (!(load.T <= w.Sa)) return false;
            const float Hs = (N + 1.5f) * d;
            const float H2 = std::floor(Hs + 0.1f * Hs + 1);
            if (!(H2 <= in.H2max)) return false;
            const float H1 = H2 + in.St;
            const float Hf = H1 + in.P1 / kN;
            const float slender = Hf / c.Dc;
            if (!(slender >= 0.8f) || !(slender <= slenderMost)) return false;
            row = {0,
                   load.P2,
                   fw::Pround_Sig(kN, 3),
                   d,
                   c.Di,
                   c.Dc,
                   c.Do,
                   fw::Pround_Sig(c.C, 3),
                   N,
                   fw::Pround_Sig(kT, 3),
                   fw::Pround(w.Sa, 1),
                   fw::Pround(load.T, 1),
                   fw::Pround(Hs, 1),
                   fw::Pround(H2, 1),
                   fw::Pround(H1, 1),
                   fw::Pround(Hf, 1)};
            return true;
        });
    });
}

ScanResult searchExtension(const ExtensionInput& in) {
    const std::vector<Wire> wires = wireList(in.grade);
    const float G = shearModulus(in.grade);
    const float turnsAdded = in.hooks == 2 ? 0.5f : 1.0f;
    return scan(in.P1, in.St, in.Dmax, [&](float Ds, float k, SpringRow& row) {
        return thinnestWire(wires, Ds, [&](const Wire& w, const Coil& c, float kT) {
            const float d = w.d;
            const double turns = G * fourth(d) / (8 * k * cube(c.Dc));
            if (!std::isfinite(turns)) return false;
            const float N = static_cast<float>(std::floor(turns) + turnsAdded);
            if (!(N >= 2)) return false;
            const float kN = springRate(G, d, c.Dc, N);
            const ListedLoad load = listedLoad(G * fourth(d) * in.St / (8 * N * cube(c.Dc)) + in.P1, kT, c, d);
            if (!(load.T <= w.Sa)) return false;
            const float Lf = static_cast<float>(d * (N + 1.0) + 2 * 1.1 * c.Di);
            if (!(Lf <= in.Lmax)) return false;
            const InitialStress ts = initialStress(in.grade, c.C);
            const float Ps = static_cast<float>(kPi * cube(d) * ts.Ts / (8.0 * c.Dc));
            const float L1 = (in.P1 - Ps) / kN + Lf;
            row = {0,
                   load.P2,
                   fw::Pround_Sig(kN, 3),
                   d,
                   c.Di,
                   c.Dc,
                   c.Do,
                   fw::Pround_Sig(c.C, 3),
                   fw::Pround(ts.Ts, 2),
                   fw::Pround(Ps, 2),
                   N,
                   fw::Pround_Sig(kT, 3),
                   fw::Pround(w.Sa, 1),
                   fw::Pround(load.T, 1),
                   fw::Pround(Lf, 1),
                   fw::Pround(L1, 1)};
            return true;
        });
    });
}

void storeRows(const std::vector<SpringRow>& rows) {
    const int n = std::min(static_cast<int>(rows.size()), fw::R_.lastRow());
    const int lastCol = std::min(15, fw::R_.lastCol());
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= lastCol; ++j)
            fw::R_(i, j) = rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j)];
    fw::Ri_MAX = static_cast<int16_t>(n);
}

}  // namespace coil_springs
