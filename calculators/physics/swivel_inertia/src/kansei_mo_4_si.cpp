/*
 * Computes the mass of each part in the list and its moments of inertia about its own axis and the
 * swivel axis, writing them back into the row they came from. Each row is copied into a Part,
 * checked by refusal, and only then passed to volume and fourJc, which rely on those checks for a
 * known section, a non-empty axis and a volume above zero. Work is in millimetres and kilograms,
 * so inertias are divided by 1e6 to reach kg*m^2. The shared state is the global table D_ with its
 * texts D_Txt.
 */
#include <cmath>
#include <string>

#include "fw/rounding.h"
#include "fw/tables.h"
#include "svc/services.h"
#include "swivel_inertia/swivel_inertia.h"

namespace swivel_inertia {
namespace {

constexpr double kPi = 3.14159265358979;
const std::string kTitle = "Sub Kansei_Mo_4_SI";

// Strips plain spaces at both ends; a blank text becomes empty, which refusal then rejects as an
// axis.
std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// One row as read from D_, in double.
struct Part {
    int section = 0;
    double count = 0, gravity = 0, x = 0, y = 0, d1 = 0, d2 = 0, d3 = 0, length = 0, pieceMass = 0;
    std::string axis;
};

Part readRow(int i) {
    Part p;
    p.section = static_cast<int>(fw::D_(i, 0));
    p.count = fw::D_(i, 1);
    p.gravity = fw::D_(i, 2);
    p.axis = trimmed(fw::D_Txt(i, 3));
    p.x = fw::D_(i, 4);
    p.y = fw::D_(i, 5);
    p.d1 = fw::D_(i, 7);
    p.d2 = fw::D_(i, 8);
    p.d3 = fw::D_(i, 9);
    p.length = fw::D_(i, 10);
    p.pieceMass = fw::D_(i, 11);
    return p;
}

// The row's refusal, in the order the checks are made; empty when it passes.
// Every number must be finite: a NaN passes no comparison below.
std::string refusal(const Part& p) {
    if (!(p.section >= kRoundBar && p.section <= kRectanglePipe)) return "断面形状が 指定されていない";
    if (!(p.count > 0)) return "個数　が ｲﾝﾌﾟｯﾄされていない";
    if (!(p.gravity > 0) && !(p.pieceMass > 0)) return "比重も単重も ｲﾝﾌﾟｯﾄされていない";
    // Only the part's own three axes can stand parallel to the swivel axis.
    if (p.axis != "X" && p.axis != "Y" && p.axis != "Z") return "図形軸　が ｲﾝﾌﾟｯﾄされていない";
    const int dims = dimensionCount(p.section);
    // Only the dimensions the section uses are tested, so a round bar passes with its second and
    // third at 0.
    if (!(p.d1 > 0) || (dims >= 2 && !(p.d2 > 0)) || (dims >= 3 && !(p.d3 > 0))) return "断面寸法が ｲﾝﾌﾟｯﾄされていない";
    if (!(p.length > 0)) return "長さが ｲﾝﾌﾟｯﾄされていない";
    // A wall that leaves no hollow would make the volume 0 or negative.
    if (std::string wall =
            wallRefusal(p.section, static_cast<float>(p.d1), static_cast<float>(p.d2), static_cast<float>(p.d3));
        !wall.empty())
        return wall;
    // Offsets may be zero or negative, so only finiteness is asked of them.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "重心位置が 正しくない";
    return {};
}

double volume(const Part& p) {
    switch (p.section) {
        case kRoundBar: return kPi / 4 * p.d1 * p.d1 * p.length;
        case kRoundPipe: {
            const double d = p.d1 - 2 * p.d2;
            return kPi / 4 * (p.d1 * p.d1 - d * d) * p.length;
        }
        case kRectangle: return p.d1 * p.d2 * p.length;
        // Only the rectangular pipe gets here, since refusal has turned away unknown codes.
        default: {
            const double h = p.d1 - 2 * p.d3, b = p.d2 - 2 * p.d3;
            return (p.d1 * p.d2 - h * b) * p.length;
        }
    }
}

// Four times the centroidal moment of inertia, kg*mm^2.
double fourJc(const Part& p, double rho, double m) {
    const double L2 = p.length * p.length;
    const char axis = p.axis[0];
    // The usual formulas times four: a round bar's m D^2 / 8 about its length becomes m D^2 / 2,
    // and a divisor of 12 becomes 3.
    switch (p.section) {
        case kRoundBar: {
            const double D2 = p.d1 * p.d1;
            return axis == 'Z' ? m * D2 / 2 : m * (D2 / 4 + L2 / 3);
        }
        case kRoundPipe: {
            const double d = p.d1 - 2 * p.d2;
            const double sum = p.d1 * p.d1 + d * d;
            return axis == 'Z' ? m * sum / 2 : m * (sum / 4 + L2 / 3);
        }
        case kRectangle: {
            const double H2 = p.d1 * p.d1, B2 = p.d2 * p.d2;
            // The dimension along the chosen axis drops out: H about X, B about Y, the length
            // about Z.
            if (axis == 'X') return m * (B2 + L2) / 3;
            if (axis == 'Y') return m * (H2 + L2) / 3;
            return m * (H2 + B2) / 3;
        }
        default: {
            // The solid outer block less the hollow.
            const double h = p.d1 - 2 * p.d3, b = p.d2 - 2 * p.d3;
            // Both masses cover all pieces, as m does, so Mo - Mi equals m.
            const double Mo = p.count * rho * p.d1 * p.d2 * p.length;
            const double Mi = p.count * rho * h * b * p.length;
            const double H2 = p.d1 * p.d1, B2 = p.d2 * p.d2, h2 = h * h, b2 = b * b;
            if (axis == 'X') return (Mo * (B2 + L2) - Mi * (b2 + L2)) / 3;
            if (axis == 'Y') return (Mo * (H2 + L2) - Mi * (h2 + L2)) / 3;
            return (Mo * (H2 + B2) - Mi * (h2 + b2)) / 3;
        }
    }
}

}  // namespace

int dimensionCount(int section) {
    switch (section) {
        case kRoundBar: return 1;
        case kRoundPipe:
        case kRectangle: return 2;
        case kRectanglePipe: return 3;
        default: return 0;
    }
}

// The tests are negated so that a NaN is refused too. For a 100 x 40 pipe a wall of 19.9 passes
// (39.8 < 40) and 20 is refused.
std::string wallRefusal(int section, float dim1, float dim2, float dim3) {
    if (section == kRoundPipe && !(2 * dim2 < dim1)) return "板厚 が 外径 の 1/2 以上 です";
    if (section == kRectanglePipe && !(2 * dim3 < dim1 && 2 * dim3 < dim2))
        return "板厚 が Ｈ 又は Ｂ の 1/2 以上 です";
    return {};
}

void Kansei_Mo_4_SI(int16_t /*flag*/) {
    const double rows = fw::D_(0, 0);
    // A count that is zero, negative, NaN or beyond the table gives no rows, and the call does
    // nothing.
    const int n = rows > 0 && rows <= fw::D_.lastRow() ? static_cast<int>(rows) : 0;
    for (int i = 1; i <= n; ++i) {
        const Part p = readRow(i);
        if (const std::string why = refusal(p); !why.empty()) {
            svc::services().msgBox(why, svc::kOkOnly | svc::kExclamation, kTitle);
            return;
        }
        const double v = volume(p);
        // 1 g/cm^3 is 1e-6 kg/mm^3. Without a specific gravity the density comes from the piece
        // mass: 2.5 kg in a bar of diameter 120 and length 50 (about 565487 mm^3) gives 4.42 once
        // rounded.
        const double rho = p.gravity > 0 ? p.gravity / 1e6 : p.pieceMass / v;
        const double m = p.count * rho * v;
        const double G = fourJc(p, rho, m) / 1e6;
        const double r2 = p.x * p.x + p.y * p.y;
        fw::D_(i, 2) = fw::Pround_Sig(1e6 * rho, 3);
        // The piece mass is overwritten by the mass of the whole row. A repeated call does not
        // mistake it for one piece, because column 2 now holds a positive specific gravity, which
        // takes precedence.
        fw::D_(i, 11) = fw::Pround_Sig(m, 3);
        fw::D_(i, 12) = fw::Pround_Sig(G / 4, 3);
        // Parallel-axis theorem, from unrounded values. For that 2.5 kg bar at offsets 250 and
        // 300, r2 is 152500, so 0.0045 + 0.38125 gives 0.386.
        fw::D_(i, 13) = fw::Pround_Sig((G + 4 * m * r2 / 1e6) / 4, 3);
    }
}

}  // namespace swivel_inertia
