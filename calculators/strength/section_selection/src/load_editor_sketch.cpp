#include <algorithm>
#include <cmath>

#include "drawing/arcs.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/tables.h"
#include "section_selection/load_editor.h"

namespace section_selection {
namespace {

constexpr float kLeftEnd = 20, kDrawnLength = 80, kBeamY = 150;
// The largest load of each kind is drawn this long (a moment: twice the radius).
constexpr float kLargest = 6;

// The largest magnitude of each kind 1..3 over the listed loads.
struct Largest {
    float of[4] = {0, 0, 0, 0};
};

Largest largestByKind(int n) {
    Largest largest;
    for (int i = 1; i <= n; ++i) {
        const int kind = static_cast<int>(fw::E_(i, 0));
        if (kind >= 1 && kind <= 3) largest.of[kind] = std::max(largest.of[kind], std::fabs(fw::E_(i, 1)));
    }
    return largest;
}

}  // namespace

void drawSketchLoads(float length, float rightEnd) {
    const int n = fw::Ei_MAX;
    if (n <= 0 || !(length > 0)) return;
    const Largest largest = largestByKind(n);
    for (int i = 1; i <= n; ++i) {
        const int kind = static_cast<int>(fw::E_(i, 0));
        if (kind < 1 || kind > 3 || largest.of[kind] == 0) continue;
        const float position = fw::E_(i, 2);
        const float x = kLeftEnd + kDrawnLength * position / length;
        const float v = fw::E_(i, 1);
        const float s = kLargest * std::fabs(v) / largest.of[kind];
        float w = 0;
        switch (kind) {
            case 1:
                if (v > 0)
                    drawing::gArrow_Bold(1.0001f, x, kBeamY + .5f, 270, s);
                else
                    drawing::gArrow_Bold(1.0001f, x, kBeamY - .5f, 90, s);
                break;
            case 2:
                w = kDrawnLength * fw::E_(i, 3) / length;
                if (v > 0)
                    drawing::Gs(1.9001f, x, kBeamY + .5f, 0, w, s, 0);
                else
                    drawing::Gs(1.9001f, x, kBeamY - .5f - s, 0, w, s, 0);
                break;
            default: {
                const float r = s / 2;
                drawing::gCenter(1, x, kBeamY, 0, r + 2);
                drawing::Gc(v > 0 ? 4.0091f : 3.0091f, x, kBeamY, r, 45, 270);
                break;
            }
        }
        // A load off the beam is tied to the nearer end by a thin line.
        if (position < 0)
            drawing::Gi(1.0001f, x, kBeamY, kLeftEnd, kBeamY);
        else if (position > length)
            drawing::Gi(1.0001f, rightEnd, kBeamY, x, kBeamY);
        if (kind == 2 && position + fw::E_(i, 3) > length) drawing::Gi(1.0001f, rightEnd, kBeamY, x + w, kBeamY);
    }
}

}  // namespace section_selection
