#pragma once
#include <functional>
#include <string>

// What the semi-logarithmic and log-log axes share: the range check of a
// logarithmic axis, its ends, and the grid pass that walks it from the low
// end to the high end.
namespace graphs::detail {

// Checks a logarithmic axis's range as the caller passed it (axis "X" or
// "Y", messages titled `title`): a low end below 0.00001 at 3 significant
// digits (zero and negative included) becomes 0.00001 after a message; a
// reversed range, or a high end not above that raised low end, ends the
// program after its message; a range of positive data whose ends agree to
// 3 significant digits is widened by 5 % each way; a high end above
// `highest` (10000000 unless a caller needs more decades) becomes
// `highest` after a message.
void checkLogRange(const std::string& axis, float& lo, float& hi, const std::string& title,
                   float highest = 10000000);

// Ends of a logarithmic axis for data from A to B (both positive): A
// rounded down and B rounded up to one significant digit.
struct LogEnds {
    float low, high;
};
LogEnds logEnds(float A, float B);

// The grid pass over one axis from `low` to `high`, D mm per decade. For
// each grid value it calls line(v, d1, d2, width): d1 and d2 the first two
// significant digits of v, width the pen width of its line (2 for a whole
// mantissa, 1.5 drawn as 2 for 1.5 and 2.5 times 10^k when D > 42, else
// 1). It stops after `limit` lines. `logLog` selects the finer last band
// of the log-log axes.
struct GridValue {
    float v;
    int d1, d2;
    int width;
};
void logGridPass(float low, float high, double D, long limit, bool logLog,
                 const std::function<void(const GridValue&)>& line);

// An X label as drawn under the plot: its text and the page x it starts
// at, for the line at page x. A decade value (d1 1) stands centred under
// its line, a digit just left of it.
struct XLabel {
    double left;
    std::string text;
};
XLabel xLabelAt(float v, int d1, double x);

// The powers of ten of the first and the last decade line of an X axis.
struct DecadeRange {
    int first = 0, last = 0;
};

// Whether an X value line gets a label, D mm a decade, texts measured by
// `width` (page mm of a text in the labels' font). Each label is taken with
// the blank it starts with, which keeps it apart from the label before it,
// and kept only with a clear gap (kXLabelGap) to every label more important
// than it. The decade labels of `decades` stand every decade where they
// have that room, else every second, third... decade from the first one,
// and then no digit is labelled; a digit needs that gap to the decade
// labels on both sides of its decade and to the digits before it in the
// order 2, 5, 3, 4, 7, 6, 8, 9.
// Whole mantissas only. A wide decade keeps every digit, a narrow one the
// decade labels alone.
inline constexpr double kXLabelGap = 0.3;
bool labelledX(const GridValue& g, double D, const std::function<double(const std::string&)>& width,
               const DecadeRange& decades = {});

// Whether a Y value line gets a label, the labels `height` mm high: whole
// mantissas, each kept only where it lies at least one and a half label
// heights from every label more important than it (the decade's 1 and the
// next one's, then 2, 5, 3, 4, 7, 6, 8, 9). With labels of font size 8 a
// decade of 43.7 to 63 mm leaves out 6, 8 and 9; a shorter one leaves out
// 4 too (below 29 mm 7, below 24 mm 3), a longer one keeps 6 from 63 mm, 8
// from 73 mm and 9 from 92.5 mm.
bool labelledY(const GridValue& g, double D, double height);

// Label of a Y grid line at page y, left of the grid lines starting at G.
void logYLabel(float v, double y, double G);

// The step from grid value v (exposed for tests).
double logStep(float v, double D, bool logLog);

}  // namespace graphs::detail
