/*
 * Works out the geometry of a label on its leader and the extents of its words without drawing, so
 * that LabelPlacer can test many places first.
 */
#include "label_shape.h"

#include <cmath>

#include "pm/text_metrics.h"

namespace graphs::detail {

// Degrees to radians with pi taken as 3.1416.
constexpr double kRadiansPerDegree = 0.017453333;

// Straight up at 90 goes right; straight down goes left, as -90 or as 270.
bool shoulderRight(float a) { return a < -270 || (a > -90 && a <= 90) || a > 270; }

LabelShape labelShape(const pm::Page& page, pm::Point2 point, float L, float angle, const std::string& text) {
    const double a = angle * kRadiansPerDegree;
    LabelShape s;
    s.point = point;
    // Page y grows downwards, so the sine is subtracted: at 90 degrees the leader ends L above the
    // point.
    s.end = {point.x + L * std::cos(a), point.y - L * std::sin(a)};
    s.width = page.textWidth(text + " ");
    s.height = page.textHeight();
    s.right = shoulderRight(angle);
    s.ruleEnd = s.right ? s.end.x + s.width : s.end.x - s.width;
    return s;
}

// Offsets count from the start of the printed text: with cells 2 wide, " ab c" gives 2..6 and
// 8..10.
std::vector<WordSpan> wordSpans(const pm::Page& page, const std::string& printed) {
    std::vector<WordSpan> out;
    const double cell = page.textWidth(" ");
    double at = 0;
    bool inWord = false;
    for (const char32_t c : pm::codePoints(printed)) {
        const bool blank = c == U' ' || c == U'\u3000' || c == U'\t';
        if (!blank && !inWord) out.push_back({at, at});
        inWord = !blank;
        at += pm::isHalfWidth(c) ? cell : 2 * cell;
        if (inWord) out.back().to = at;
    }
    return out;
}

}  // namespace graphs::detail
