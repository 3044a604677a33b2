#include <cmath>

#include "coil_spring_chart.h"
#include "fw/pen.h"
#include "fw/text.h"
#include "fw/root_finders.h"

namespace coil_spring_chart {
namespace {

struct Text {
    float x, y;
    const char* text;
};
struct Bar {
    float x1, x2, y;
};

// The formula sheet of helical springs: texts and fraction bars, page mm.
// clang-format off
constexpr Text kTexts[] = {
    {16, 11, "d = 線径           (mm)"},
    {16, 16, "D = コイル 平均直径 (mm)"},
    {16, 21, "N = 有効 　巻き数"},
    {16, 26, "P = 負荷 (kgf)"},
    {16, 31, "G = 横弾性係数 (kgf/mm^2)"},
    {16, 39, "C = ばね指数 = D / d"},
    {61, 47, "G * d^4"},
    {16, 48.9f, "K = ばね定数 (kgf/mm) = "},
    {60, 51, "8 * N * D ^ 3"},
    {51, 59, "4 * C - 1    0.615"},
    {16, 60.9f, "kT = 応力修正係数 =           + "},
    {51, 63, "4 * C - 4     C"},
    {58, 68, "8 * Kt * P * D"},
    {58, 72, "π * d^3"},
    {15, 70, "σ = 応力 (kgf/mm^2) = "},
    {51, 78, "8 * P * D^3 * N"},
    {51, 82, "G * d^4"},
    {15, 80, "δ = たわみ (mm) = "},
    {51, 88, "G * d^4 * δ"},
    {51, 92, " 8 * P * D^3"},
    {16, 90, "N = 有効 巻き数  = "},
};
constexpr Bar kBars[] = {
    {55, 81, 45}, {46, 64, 57}, {69, 81, 57}, {53, 81, 66}, {46, 75, 76}, {46, 71, 86},
};
// clang-format on

}  // namespace

void Read_Me_Formula() {
    for (const Text& t : kTexts) fw::Moji_XY(0, t.x, t.y, 10, t.text);
    for (const Bar& b : kBars) fw::LineX(0, b.x1, b.y, b.x2);
}

double SAGURI_Func(double x) { return std::exp(x) - 3 * x; }

double Saguri_Check(double x1, double x2, double tol) { return fw::SAGURI(SAGURI_Func, x1, x2, tol); }

}  // namespace coil_spring_chart
