#include <cmath>

#include "coil_spring_chart.h"
#include "fw/root_finders.h"
#include "fw/state.h"
#include "fw/text.h"

namespace coil_spring_chart {
namespace {

struct Text {
    float x, y;
    const char* text;
};
struct Fraction {
    float x, bar;
    const char* prefix;
    const char* num;
    const char* den;
    // A second term "+ num / den" (kT's), when given.
    const char* plusNum = nullptr;
    const char* plusDen = nullptr;
};

// The formula sheet of helical springs, page mm: the symbols, then each
// formula as its name with a fraction whose bar stands between numerator
// and denominator, as wide as the wider of them.
// clang-format off
constexpr Text kTexts[] = {
    {16, 11, "d = 線径           (mm)"},
    {16, 16, "D = コイル 平均直径 (mm)"},
    {16, 21, "N = 有効 　巻き数"},
    {16, 26, "P = 負荷 (kgf)"},
    {16, 31, "G = 横弾性係数 (kgf/mm^2)"},
    {16, 39, "C = ばね指数 = D / d"},
};
constexpr Fraction kFractions[] = {
    {16, 48, "K = ばね定数 (kgf/mm) =", "G * d^4", "8 * N * D ^ 3"},
    {16, 60, "kT = 応力修正係数 =", "4 * C - 1", "4 * C - 4", "0.615", "C"},
    {15, 69.1f, "σ = 応力 (kgf/mm^2) =", "8 * Kt * P * D", "π * d^3"},
    {15, 79.1f, "δ = たわみ (mm) =", "8 * P * D^3 * N", "G * d^4"},
    {16, 89.1f, "N = 有効 巻き数  =", "G * d^4 * δ", "8 * P * D^3"},
};
// clang-format on

}  // namespace

void Read_Me_Formula() {
    for (const Text& t : kTexts) fw::Moji_XY(0, t.x, t.y, 10, t.text);
    for (const Fraction& f : kFractions) {
        fw::Bunsuu_S(0, f.x, f.bar, 10, f.prefix, f.num, f.den);
        if (f.plusNum) fw::Bunsuu_S(0, fw::LastX, f.bar, 10, "+", f.plusNum, f.plusDen);
    }
}

double SAGURI_Func(double x) { return std::exp(x) - 3 * x; }

double Saguri_Check(double x1, double x2, double tol) { return fw::SAGURI(SAGURI_Func, x1, x2, tol); }

}  // namespace coil_spring_chart
