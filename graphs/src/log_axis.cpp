#include "log_axis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axes_page.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "svc/services.h"

namespace graphs::detail {
namespace {

constexpr float kLowest = 0.00001f;
// How far apart two Y labels stand at the least, in label heights: one and
// a half lines.
constexpr double kLabelSpacing = 1.5;

// One band of decade lengths: the step factor by mantissa segment, the
// decades the segments cover, and the fixed steps below and above them.
struct LogAxisSegment {
    double from;
    double factor;
};
struct Band {
    std::vector<LogAxisSegment> segments;
    int lowestDecade;
    double below;
    double fromTop;  // from 10^8 upward
};

const Band& bandFor(double D, bool logLog) {
    static const Band wide{{{1, 0.1}}, -3, 0.00001, 1e7};
    static const Band large{{{1, 0.1}, {3, 0.2}}, -4, 0.00001, 1e7};
    static const Band medium{{{1, 0.1}, {3, 0.2}, {8, 0.5}}, -4, 0.00001, 1e7};
    static const Band small{{{1, 0.1}, {3, 0.2}, {6, 0.5}}, -4, 0.00001, 1e7};
    static const Band narrowSemiLog{{{1, 0.2}, {2, 0.5}, {5, 1}}, -4, 0.00002, 1e8};
    static const Band narrowLogLog{{{1, 0.2}, {2, 0.5}, {5, 1}}, -5, 0.000002, 1e8};
    if (D > 200) return wide;
    if (D >= 100) return large;
    if (D >= 63) return medium;
    if (D >= 42) return small;
    return logLog ? narrowLogLog : narrowSemiLog;
}

void tell(const std::string& prompt, const std::string& title) { svc::services().msgBox(prompt, svc::kOkOnly, title); }

}  // namespace

void checkLogRange(const std::string& axis, float& lo, float& hi, const std::string& title, float highest) {
    const bool reversed = hi < lo;
    const std::string low = axis + "min", high = axis + "max";
    const bool raised = fw::Pround_Sig(lo, 3) < kLowest;
    if (raised) {
        tell(low + " を 0.00001 にします ", title);
        lo = kLowest;
    }
    if (lo >= fw::Pround_Sig(hi, 3)) {
        // A high end at or below the raised low end has nothing to show on
        // a logarithmic axis.
        if (reversed || raised)
            fw::endAfterMessage(
                low + " >= " + high + "    " + low + " = " + fw::NumText(lo) + "   " + high + " = " + fw::NumText(hi),
                svc::kOkOnly, title);
        // Constant data: an axis around it rather than none.
        hi = fw::CSng(1.05 * lo);
        lo = std::max(fw::CSng(0.95 * lo), kLowest);
    }
    if (fw::Pround_Sig(hi, 3) > highest) {
        tell(high + " を " + fw::NumText(static_cast<long long>(highest)) + " にします ", title);
        hi = highest;
    }
}

LogEnds logEnds(float A, float B) {
    // A decade bound held as a single lies a little off its power of ten
    // (0.00001 as 9.99999975E-06): the small allowances keep it in its
    // own decade and digit.
    const double p = std::pow(10.0, std::floor(fw::Lgt(A) + 1e-7));
    const double q = std::pow(10.0, std::floor(fw::Lgt(B) + 1e-7));
    double high = q * std::floor(B / q);
    if (fw::Frac_Part(B / q) > 0) high += q;
    return {fw::CSng(p * std::floor(A / p + 1e-6)), fw::CSng(high)};
}

double logStep(float v, double D, bool logLog) {
    const Band& band = bandFor(D, logLog);
    const double O = fw::Pround_Sig(v, 2);
    if (!(O > 0)) return band.below;
    int k = static_cast<int>(std::floor(std::log10(O)));
    // O has two digits: its mantissa to one decimal is exact.
    double m = std::round(O / std::pow(10.0, k) * 10) / 10;
    if (m >= 10) {
        m /= 10;
        ++k;
    } else if (m < 1) {
        m *= 10;
        --k;
    }
    if (k >= 8) return band.fromTop;
    if (k < band.lowestDecade) return band.below;
    double factor = band.segments.front().factor;
    for (const LogAxisSegment& s : band.segments)
        if (m >= s.from) factor = s.factor;
    return factor * std::pow(10.0, k);
}

void logGridPass(float low, float high, double D, long limit, bool logLog,
                 const std::function<void(const GridValue&)>& line) {
    float v = low;
    long count = 0;
    while (v <= high) {
        if (++count > limit) return;
        // 10000001 v lifts a mantissa stored a little below a whole digit.
        // From 10^8 up (a ceiling raised for large data) the mantissa is
        // read from v brought below 10^8, where the text has no exponent.
        const double shift = v >= 1e8f ? std::pow(10.0, std::floor(std::log10(static_cast<double>(v))) - 7) : 1;
        const std::string digits = fw::NumTextD(10000001.0 * (v / shift));
        auto digitAt = [&](std::size_t i) {
            return i < digits.size() && digits[i] >= '0' && digits[i] <= '9' ? digits[i] - '0' : 0;
        };
        GridValue g{v, digitAt(0), digitAt(1), 1};
        if (g.d2 == 0)
            g.width = 2;
        else if (g.d2 == 5 && (g.d1 == 1 || g.d1 == 2) && D > 42)
            g.width = 2;  // 1.5 on a page with whole pixel widths
        line(g);
        const float next = fw::Pround_Sig(v + logStep(v, D, logLog), 2);
        if (!(next > v)) return;
        v = next;
    }
}

XLabel xLabelAt(float v, int d1, double x) {
    if (d1 == 1) {
        std::string label = fw::NumTextSigned(v);
        const double left = x - static_cast<double>(trimBlanks(label).size()) / 2 - 2;
        return {left, std::move(label)};
    }
    return {x - 2.4, fw::NumTextSigned(d1)};
}

namespace {

// Where a label stands along the axis, the blanks it starts with
// included: the blank before a digit is the space that keeps it apart
// from the label before it.
struct Span {
    double from, to;
};

Span spanOf(const XLabel& l, const std::function<double(const std::string&)>& width) {
    return {l.left, l.left + width(l.text)};
}

bool apart(const Span& a, const Span& b) { return a.from >= b.to + kXLabelGap || b.from >= a.to + kXLabelGap; }

// Every how many decades the decade labels stand: the least step that keeps
// each pair of labels it puts side by side apart (the lowest decade always
// labelled).
int decadeStep(double D, const DecadeRange& r, const std::function<double(const std::string&)>& width) {
    auto label = [&](int e, double x) { return spanOf(xLabelAt(fw::CSng(std::pow(10.0, e)), 1, x), width); };
    for (int n = 1; n < r.last - r.first; ++n) {
        bool fits = true;
        for (int e = r.first; e + n <= r.last && fits; e += n) fits = apart(label(e, 0), label(e + n, n * D));
        if (fits) return n;
    }
    return std::max(1, r.last - r.first);
}

}  // namespace

bool labelledX(const GridValue& g, double D, const std::function<double(const std::string&)>& width,
               const DecadeRange& decades) {
    if (g.d2 != 0) return false;
    const int k = static_cast<int>(std::lround(std::log10(static_cast<double>(g.v) / g.d1)));
    const int step = decades.last > decades.first ? decadeStep(D, decades, width) : 1;
    if (g.d1 == 1) return (k - decades.first) % step == 0;
    // A digit between decades some of which go unlabelled would not say
    // which decade it counts in.
    if (step > 1) return false;
    auto decade = [&](int e) { return spanOf(xLabelAt(fw::CSng(std::pow(10.0, e)), 1, e == k ? 0 : D), width); };
    auto digit = [&](int m) { return spanOf(xLabelAt(0, m, D * std::log10(static_cast<double>(m))), width); };
    // The mantissas by importance, after the decade labels on both sides.
    constexpr int kOrder[] = {2, 5, 3, 4, 7, 6, 8, 9};
    std::vector<Span> kept{decade(k), decade(k + 1)};
    for (int m : kOrder) {
        const Span at = digit(m);
        const bool clear = std::ranges::all_of(kept, [&](const Span& o) { return apart(at, o); });
        if (m == g.d1) return clear;
        if (clear) kept.push_back(at);
    }
    return false;
}

bool labelledY(const GridValue& g, double D, double height) {
    if (g.d2 != 0) return false;
    // The mantissas by importance; 1 stands for the decade's own label and
    // the next decade's.
    constexpr int kOrder[] = {2, 5, 3, 4, 7, 6, 8, 9};
    const double least = kLabelSpacing * height;
    std::vector<int> kept{1, 10};
    for (int m : kOrder) {
        const bool clear = std::ranges::all_of(
            kept, [&](int k) { return D * std::fabs(std::log10(static_cast<double>(m) / k)) >= least; });
        if (clear) kept.push_back(m);
    }
    return std::ranges::find(kept, g.d1) != kept.end();
}

void logYLabel(float v, double y, double G) {
    const std::string label = fw::NumTextSigned(v);
    const double c = static_cast<double>(trimBlanks(label).size());
    text(G - c - (v < 1 ? 6.5 : 4.5), y - 1.5, label);
}

}  // namespace graphs::detail
