#include <array>
#include <cmath>
#include <string>

#include "brace_rotation_stiffness.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
#include "drawing/texts.h"
#include "fw/pens.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "window.h"

namespace brace_rotation_stiffness {
namespace {

using fw::pens::kBlue;  // round and box sections: blue, with centre lines
using fw::pens::kBlack;
using fw::pens::kRed;
// The sketches are 1:10, or at the first smaller scale at which every
// member fits a row and the rows stay above the window's foot.
constexpr std::array<float, 7> kScales{10, 20, 25, 40, 50, 100, 200};
constexpr float kGap = 5, kFirstX = 28, kRightEdge = 200, kRowDrop = 30, kFoot = 186;

void unscaled() {
    drawing::Ko = 1;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
}

// The channel closed by its plate, its web on the left: outline b x h with
// flanges t thick at the tips and 1.5 t at the web, the plate in red.
void channelSketch(float x, float y, float b, float h, float t) {
    const float yb = y - h / 2;
    const float pts[][2] = {{0, 0}, {b, 0}, {b, t}, {t, 1.5f * t}, {t, h - 1.5f * t}, {b, h - t}, {b, h}, {0, h}};
    constexpr int n = std::size(pts);
    for (int i = 0; i < n; ++i) {
        const auto& p = pts[i];
        const auto& q = pts[(i + 1) % n];
        drawing::Gi(kBlack, x + p[0], yb + p[1], x + q[0], yb + q[1]);
    }
    drawing::Gs(kRed, x + b - t, yb + t, 0, t, h - 2 * t, 0);
    drawing::Gi(kBlack, x - 1.5f, y, x + b + 1.5f, y);
}

// One member's section at 1:scale, its left edge at x and its middle at y;
// gives its width. (Gs anchor 2: the middle of the left side.)
float memberSketch(int i, float x, float y, float scale) {
    const auto v = [i, scale](int j) { return fw::E_(i, j) / scale; };
    switch (static_cast<int>(fw::E_(i, kKind))) {
        case kRoundBar: drawing::Gc(-kBlue, x + v(kDiameter) / 2, y, v(kDiameter) / 2, 0, 360); return v(kDiameter);
        case kSgp:
        case kSch80:
        case kSch160: {
            const float r = v(kDiameter) / 2;
            drawing::Gc(-kBlue, x + r, y, r, 0, 360);
            drawing::Gc(kBlue, x + r, y, r - v(kDim2), 0, 360);
            return 2 * r;
        }
        case kSquarePipe:
        case kRectPipe:
        case kGivenRectPipe: {
            const float H = v(kDim1), B = v(kDim2), T = v(kWall);
            drawing::Gs(-(1 + kBlue), x, y, 0, B, H, 2 * T);
            drawing::Gs(1 + kBlue, x + T, y, 0, B - 2 * T, H - 2 * T, T);
            return B;
        }
        case kFlatBar: drawing::Gs(-(1 + kBlue), x, y, 0, v(kDim2), v(kDim1), 0); return v(kDim2);
        case kChannel: channelSketch(x, y, v(kDim2), v(kDim1), v(kWall)); return v(kDim2);
        default: return 0;
    }
}

// A member's width and height in model mm.
float widthOf(int i) { return fw::E_(i, kKind) <= kSch160 ? fw::E_(i, kDiameter) : fw::E_(i, kDim2); }
float heightOf(int i) { return fw::E_(i, kKind) <= kSch160 ? fw::E_(i, kDiameter) : fw::E_(i, kDim1); }

// Rows the sketches take at this scale, wrapped as memberSketches wraps them.
int rowsAt(float scale, int first, int last) {
    int rows = 1;
    float x = kFirstX;
    for (int i = first; i <= last; ++i) {
        const float width = widthOf(i) / scale;
        if (x > kFirstX && x + width > kRightEdge) {
            x = kFirstX;
            ++rows;
        }
        x += width + kGap;
    }
    return rows;
}

// The scale of the sketches whose first row's middle lies at page y `top`:
// the widest member fits a row, the tallest the row's drop, and the last
// row ends above the foot (when it can: the rows need at least their drops).
float sketchScale(float top, int first, int last) {
    float widest = 0, tallest = 0;
    for (int i = first; i <= last; ++i) {
        widest = std::fmax(widest, widthOf(i));
        tallest = std::fmax(tallest, heightOf(i));
    }
    float scale = drawing::fitScale(
        {.width = widest, .height = tallest, .roomWidth = kRightEdge - kFirstX, .roomHeight = kRowDrop - kGap},
        kScales);
    const auto overflows = [&](float s) {
        return top + (rowsAt(s, first, last) - 1) * kRowDrop + tallest / s / 2 > kFoot;
    };
    for (float s : kScales)
        if (s >= scale && !overflows(s)) return s;
    return scale;
}

}  // namespace

void memberSketches(float y, int first, int last) {
    unscaled();
    const float scale = sketchScale(static_cast<float>(drawing::kBaseLine) - y, first, last);
    float x = kFirstX;
    for (int i = first; i <= last; ++i) {
        const float width = widthOf(i) / scale;
        // A row full: the next sketches go below.
        if (x > kFirstX && x + width > kRightEdge) {
            x = kFirstX;
            y -= kRowDrop;
        }
        x += memberSketch(i, x, y, scale) + kGap;
    }
    drawing::gPen_Reset();
}

void Brace_Sketch() {
    unscaled();
    constexpr float xo = 170, yo = 160;
    drawing::Gi(kBlack, 146, yo, 172, yo);
    drawArms(xo, yo);
    drawing::Gc(4.0001f, xo, yo, 22, 180, 10);  // the twist, arrow at its end
    drawing::gSunpo(1, xo - 17, yo, xo, yo, yo + 7, 0, "ｱ-ﾑ L", -1);
    drawing::gMoji(0, 146, yo - 11, "ねじれ材 長さ");
    drawing::gMoji(0.9f, 152, yo - 7.5f, "F");
    drawing::gMoji(0, 138, yo + 1, "ねじれ角");
    drawing::gPen_Reset();
}

}  // namespace brace_rotation_stiffness
