// The segment clip the painter, the graphs and the label placers share:
// worked cases on the rectangle x 0..10, y 0..4.
#include "pm/clip.h"

#include <gtest/gtest.h>

#include <optional>

namespace clip_test {
namespace {

constexpr pm::ClipRect kBox{0, 0, 10, 4};

struct Case {
    const char* what;
    pm::Point2 from, to;
    pm::Edges edges;
    std::optional<pm::ClipSpan> span;
};

TEST(ClipSpan, WorkedCases) {
    using pm::Edges;
    const Case cases[] = {
        {"inside whole", {1, 1}, {9, 3}, Edges::Closed, pm::ClipSpan{0, 1}},
        // From x -10 to 30 at y 2: enters at x 0 (t 0.25), leaves at x 10 (t 0.5).
        {"across both sides", {-10, 2}, {30, 2}, Edges::Closed, pm::ClipSpan{.25, .5}},
        {"across, open edges", {-10, 2}, {30, 2}, Edges::Open, pm::ClipSpan{.25, .5}},
        // The diagonal from (-2, -2) to (6, 6) runs in at (0, 0), t 0.25, and
        // out at y 4, t 0.75.
        {"diagonal through a corner", {-2, -2}, {6, 6}, Edges::Closed, pm::ClipSpan{.25, .75}},
        {"wholly beside", {11, 1}, {20, 3}, Edges::Closed, std::nullopt},
        {"along the top edge, closed", {2, 0}, {8, 0}, Edges::Closed, pm::ClipSpan{0, 1}},
        {"along the top edge, open", {2, 0}, {8, 0}, Edges::Open, std::nullopt},
        // (12, 2) to (8, -2) touches only the corner (10, 0), at t 0.5.
        {"corner only, closed", {12, 2}, {8, -2}, Edges::Closed, pm::ClipSpan{.5, .5}},
        {"corner only, open", {12, 2}, {8, -2}, Edges::Open, std::nullopt},
        {"a point inside", {5, 2}, {5, 2}, Edges::Open, pm::ClipSpan{0, 1}},
        {"a point on the border, open", {10, 2}, {10, 2}, Edges::Open, std::nullopt},
        {"a point outside", {5, 7}, {5, 7}, Edges::Closed, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto s = pm::clipSpan(kBox, c.from, c.to, c.edges);
        ASSERT_EQ(s.has_value(), c.span.has_value()) << c.what;
        if (!s) continue;
        EXPECT_DOUBLE_EQ(s->enter, c.span->enter) << c.what;
        EXPECT_DOUBLE_EQ(s->leave, c.span->leave) << c.what;
    }
}

}  // namespace
}  // namespace clip_test
