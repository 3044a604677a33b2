#include "fw/rounding.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "pm/text_metrics.h"
#include "resets/registry.h"

namespace fw {

int16_t Debug_On = 0;
std::function<void(double col, const std::string&)> debugPrintHook;

namespace {

// Int(x * m + 0.5) / m, the rounding of Pround and Pround_5. A step too
// small for the value leaves it as it is; a step too large for the range
// of doubles rounds everything to 0.
float roundToStep(double x, double m) {
    if (m == 0) return 0;
    double scaled = x * m;
    if (!std::isfinite(scaled) || !std::isfinite(m)) return CSng(x);
    return CSng(std::floor(scaled + 0.5) / m);
}

// One developer line: texts at print columns, laid out from the first one.
void debugLine(std::initializer_list<std::pair<int, std::string>> items) {
    if (!debugPrintHook || items.size() == 0) return;
    const int first = items.begin()->first;
    std::string line;
    for (const auto& [col, text] : items) {
        int at = col - first;
        int width = pm::cellCount(line);
        if (width < at) line.append(static_cast<std::size_t>(at - width), ' ');
        line += text;
    }
    debugPrintHook(first, line);
}

// A number as the developer print shows it: sign blank before, one blank after.
template <class T>
std::string printed(T v) {
    return NumTextSigned(v) + " ";
}

// Characters after the first point of a number text (0 without a point).
int16_t decimalsIn(const std::string& s) {
    const std::size_t point = s.find('.');
    return point == std::string::npos ? 0 : static_cast<int16_t>(s.size() - point - 1);
}

}  // namespace

float Pround(double x, int n) { return roundToStep(x, std::pow(10.0, n)); }

float Pround_5(double x, int n) { return roundToStep(x, 2 * std::pow(10.0, static_cast<double>(n) - 1)); }

float Pround_Sig(double x, int n) {
    if (x == 0 || n <= 0) return 0;
    if (!std::isfinite(x)) return CSng(x);
    const double a = std::fabs(x);
    // log10 as ln / ln 10, not std::log10: the division rounds below the exact
    // power, so Int(log10(1000)) is 2, which the digit counts rely on.
    const double p = std::pow(10.0, std::floor(std::log(a) / std::log(10.0)) + 1 - n);
    if (p == 0 || !std::isfinite(p)) return CSng(x);
    const double r = std::floor((a + p / 2) / p) * p;
    return CSng(x < 0 ? -r : r);
}

float Frac_Part(double x) {
    const double v = std::fabs(x);
    if (v == 0 || std::isinf(v)) return 0;
    const double f = std::trunc((v - std::trunc(v) + 0.000004999) * 100000) / 100000;
    return CSng(x < 0 ? -f : f);
}

int16_t Keta_N(double xIn, int n) {
    float x = CSng(xIn);
    if (n == 0 || !std::isfinite(x)) return 0;
    const bool exact = variant().ketaNExact;
    if (exact) x = std::fabs(x);
    if (n > 0) {
        const float a = std::fabs(x);
        const bool noFraction = exact ? a - std::trunc(a) == 0 : Frac_Part(a) == 0;
        if (noFraction) return 0;
        const std::string s = NumText(x);
        const std::size_t point = s.find('.');
        // Positions count from 1 as in the text functions; no point is position 0.
        const std::size_t p = point == std::string::npos ? 0 : point + 1;
        const std::size_t at = p + static_cast<std::size_t>(n);
        if (at > s.size()) return 0;
        const char c = s[at - 1];
        return c >= '0' && c <= '9' ? static_cast<int16_t>(c - '0') : 0;
    }
    const std::string s = NumTextSigned(std::floor(std::fabs(x)));
    const long digits = static_cast<long>(s.size()) - 1;
    const long back = -static_cast<long>(n);
    if (digits < back) return 0;
    const char c = s[static_cast<std::size_t>(digits - back + 1)];
    return c >= '0' && c <= '9' ? static_cast<int16_t>(c - '0') : 0;
}

int16_t nKETA(double x) {
    const int16_t n = decimalsIn(NumText(CSng(x)));
    if (Debug_On != 0) debugLine({{50, "桁 =" + printed(n)}});
    return n;
}

int16_t nKETA_s_E(int ista, int iend, int j) {
    int16_t largest = 0;
    for (int i = ista; i <= iend; ++i) {
        const float v = E_(i, j);
        const std::string s = NumText(v);
        const int16_t n = decimalsIn(s);
        largest = std::max(largest, n);
        if (Debug_On != 0) {
            const std::size_t point = s.find('.');
            const long ic = point == std::string::npos ? 0 : static_cast<long>(point) + 1;
            debugLine({{50, "小数点以下桁max"},
                       {65, printed(v)},
                       {75, "Ic =" + printed(ic)},
                       {83, "桁 =" + printed(n)},
                       {93, "nKETA_s_E =" + printed(largest)}});
        }
    }
    return largest;
}

namespace {
// Part of the framework state that resetState brings back.
RESETS_ENTRY("framework", resets::Layer::Framework, &resetState);
}  // namespace

}  // namespace fw
