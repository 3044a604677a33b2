/*
 * Computes the power a roller chain can transmit from a constant table of fitted coefficients, one
 * entry per chain No. FN_Chain_PM looks up the fit and the strand factor, refuses bad input with a
 * message and 0, then evaluates the formula in double and rounds the result. Nothing has to be
 * loaded first.
 */
#include "chains/chain_capacity.h"

#include <cmath>
#include <string>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "svc/services.h"

namespace chains {

namespace {

constexpr const char* kTitle = "Function FN_Chain_PM";

// clang-format off
constexpr CapacityFit kFits[] = {
    { 25, 0.00005707f, 0.8693f, 1.016f,  0.009351f,  50, 3500},
    { 35, 0.0002486f,  0.9048f, 1.091f, -0.001496f,  50, 2100},
    { 40, 0.0005524f,  0.9058f, 1.091f, -0.001798f,  10, 1400},
    { 50, 0.001154f,   0.904f,  1.086f, -0.001112f,  10, 1000},
    { 60, 0.002065f,   0.9014f, 1.084f, -0.0005289f, 10, 1000},
    { 80, 0.004666f,   0.9003f, 1.081f, -0.0001279f, 10,  900},
    {100, 0.007729f,   0.9013f, 1.083f, -0.0005137f, 10,  900},
    {120, 0.01429f,    0.8995f, 1.079f,  0.0001402f, 10,  800},
    {140, 0.02232f,    0.9002f, 1.08f,  -0.00006f,   10,  450},
    {160, 0.03422f,    0.8953f, 1.075f,  0.001376f,  10,  450},
    {180, 0.04361f,    0.8993f, 1.079f,  0.0001345f, 10,  450},
    {200, 0.05197f,    0.8999f, 1.08f,  -0.000047f,  10,  350},
    {240, 0.08927f,    0.9007f, 1.081f, -0.0001129f,  5,  350},
};
// clang-format on

constexpr float kStrandFactors[] = {1, 1.7f, 2.5f, 3.3f, 3.9f, 4.6f};

void refuse(const std::string& prompt, const char* title) { svc::services().msgBox(prompt, svc::kOkOnly, title); }

}  // namespace

std::span<const CapacityFit> capacityFits() { return kFits; }

// Matches the number exactly, with no nearest size. The pointer refers to the static table, so
// callers may keep it and must not free it.
const CapacityFit* capacityFit(int No) {
    for (const CapacityFit& fit : kFits)
        if (fit.No == No) return &fit;
    return nullptr;
}

float strandFactor(int Retu) {
    // Must come before the lookup, as Retu - 1 is used directly as the array index.
    if (Retu < 1 || Retu > 6) return 0;
    return kStrandFactors[Retu - 1];
}

float FN_Chain_PM(int No, int Retu, int Z, float N) {
    const CapacityFit* fit = capacityFit(No);
    if (!fit) {
        refuse("ﾁｪｰﾝ番号のｲﾝﾌﾟｯﾄ　ﾐｽ (#11,#15 は ﾃﾞｰﾀがありません)", kTitle);
        return 0;
    }
    const float Kr = strandFactor(Retu);
    // Comparing with 0 exactly is sound: the factors in the table start at 1, so 0 only comes from
    // a refused strand count.
    if (Kr == 0) {
        refuse("ﾁｪｰﾝ 列数 は 1～6    now " + fw::NumTextSigned(Retu), "");
        return 0;
    }
    // A negative tooth count would raise a negative base to a fractional
    // power, and a speed that is no number would pass both range checks.
    if (Z < 1) {
        refuse("小ｽﾌﾟﾛｹｯﾄ 歯数 は 1 以上    now " + fw::NumTextSigned(Z), kTitle);
        return 0;
    }
    if (std::isnan(N)) {
        refuse("小ｽﾌﾟﾛｹｯﾄ 回転速度 が 数値ではありません", kTitle);
        return 0;
    }
    double n = N;
    // Zero and negative speeds are raised here too, so the powers below get a positive base.
    if (n < fit->Nmin) n = fit->Nmin;
    if (n > fit->Nmax) n = fit->Nmax;
    // For chain 40 with one strand, Z = 1 and N = 5, n becomes 10 and the tooth term is 1, leaving
    // 0.0005524 * 10^0.9058 = 0.004447, returned as 0.00445.
    const double PM = static_cast<double>(Kr) * fit->A * std::pow(n, static_cast<double>(fit->B)) *
                      std::pow(static_cast<double>(Z), fit->C * std::pow(n, static_cast<double>(fit->D)));
    return fw::Pround_Sig(PM, 3);
}

}  // namespace chains
