#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "drawing/scale.h"

namespace {

// A figure in a room: the first scale of the ladder it fits at.
TEST(FitScale, FirstScaleAtWhichBothAxesFit) {
    const struct {
        drawing::FitBox figure;
        float scale;
    } cases[] = {
        {{.width = 100, .height = 10, .roomWidth = 135, .roomHeight = 60}, 2},   // fits 1:1, 1:2 is the first
        {{.width = 270, .height = 10, .roomWidth = 135, .roomHeight = 60}, 2},   // exactly at 1:2
        {{.width = 271, .height = 10, .roomWidth = 135, .roomHeight = 60}, 2.5f},
        {{.width = 300, .height = 250, .roomWidth = 135, .roomHeight = 60}, 5},  // the height decides
        {{.width = 1350, .height = 0, .roomWidth = 135, .roomHeight = 60}, 10},
        {{.width = 1351, .height = 0, .roomWidth = 135, .roomHeight = 60}, 11},  // past the ladder: whole numbers
        {{.width = 1e8f, .height = 0, .roomWidth = 100, .roomHeight = 0}, 1e6f},
        {{.width = 500, .height = 400, .roomWidth = 0, .roomHeight = 100}, 4},   // width not limited
    };
    for (const auto& c : cases) {
        const float s = drawing::fitScale(c.figure);
        EXPECT_FLOAT_EQ(s, c.scale) << c.figure.width << " x " << c.figure.height;
        if (c.figure.roomWidth > 0) {
            EXPECT_LE(c.figure.width / s, c.figure.roomWidth);
        }
        if (c.figure.roomHeight > 0) {
            EXPECT_LE(c.figure.height / s, c.figure.roomHeight);
        }
    }
}

TEST(FitScale, DegenerateFiguresAndLadders) {
    EXPECT_EQ(drawing::fitScale({}), 2);  // nothing to fit: the first scale
    EXPECT_EQ(drawing::fitScale({.width = std::numeric_limits<float>::infinity(), .roomWidth = 100}), 10);
    EXPECT_EQ(drawing::fitScale({.width = 10, .roomWidth = 100}, {}), 1);
    const std::array<float, 3> fullSize{1, 2, 5};
    EXPECT_EQ(drawing::fitScale({.width = 150, .roomWidth = 100}, fullSize), 2);
    EXPECT_EQ(drawing::fitScale({.width = 50, .roomWidth = 100}, fullSize), 1);
}

}  // namespace
