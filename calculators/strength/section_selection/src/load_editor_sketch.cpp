#include <algorithm>
#include <cmath>

#include "drawing/arcs.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/tables.h"
#include "fw/typed_compare.h"
#include "section_selection/load_editor.h"

namespace section_selection {
namespace {

// The largest load of each kind is drawn this long (a moment: twice the radius).
constexpr float kLargest = 6;
// The head of a point load's arrow (gArrow_Bold code 1), page mm.
constexpr float kArrowHead = 1;

// The largest magnitude of each kind 1..3 over the listed loads.
struct Largest {
    float of[4] = {0, 0, 0, 0};
};

Largest largestByKind(const fw::Table2<float>& loads, int n) {
    Largest largest;
    for (int i = 1; i <= n; ++i) {
        const int kind = static_cast<int>(loads(i, 0));
        if (kind >= 1 && kind <= 3) largest.of[kind] = std::max(largest.of[kind], std::fabs(loads(i, 1)));
    }
    return largest;
}

// The magnitude of each kind drawn full size: the layout's, or the list's own.
Largest largestOf(const fw::Table2<float>& loads, int n, const SketchLoads& layout) {
    Largest largest = largestByKind(loads, n);
    for (int kind = 1; kind <= 3; ++kind)
        if (layout.largest[static_cast<std::size_t>(kind)] > 0)
            largest.of[kind] = layout.largest[static_cast<std::size_t>(kind)];
    return largest;
}

const fw::Table2<float>& loadsOf(const SketchLoads& layout) { return layout.loads ? *layout.loads : fw::E_; }

}  // namespace

float sketchLoadsDepth(float length, const SketchLoads& layout) {
    const fw::Table2<float>& loads = loadsOf(layout);
    const int n = std::min(layout.count, loads.lastRow());
    if (n <= 0 || !(length > 0)) return 0;
    const Largest largest = largestOf(loads, n, layout);
    float depth = 0;
    for (int i = 1; i <= n; ++i) {
        const int kind = static_cast<int>(loads(i, 0));
        if (kind < 1 || kind > 3 || largest.of[kind] == 0) continue;
        const float v = loads(i, 1);
        const float s = kLargest * std::fabs(v) / largest.of[kind];
        if (kind == 3)
            depth = std::max(depth, s / 2 + 2);  // the centre lines reach past the arc
        else if (kind == 1 && v <= 0)
            depth = std::max(depth, std::max(s, kArrowHead) + .5f);  // an arrow is at least its head
        else if (kind == 2 && v <= 0)
            depth = std::max(depth, s + .5f);
    }
    return depth;
}

void drawSketchLoads(float length, float rightEnd) { drawSketchLoads(length, rightEnd, {.count = fw::Ei_MAX}); }

void drawSketchLoads(float length, float rightEnd, const SketchLoads& layout) {
    const fw::Table2<float>& loads = loadsOf(layout);
    const int n = std::min(layout.count, loads.lastRow());
    if (n <= 0 || !(length > 0)) return;
    const float leftEnd = layout.leftEnd, drawnLength = layout.drawnLength, beamY = layout.beamY;
    const Largest largest = largestOf(loads, n, layout);
    for (int i = 1; i <= n; ++i) {
        const int kind = static_cast<int>(loads(i, 0));
        if (kind < 1 || kind > 3 || largest.of[kind] == 0) continue;
        const float position = loads(i, 2);
        const float x = leftEnd + drawnLength * position / length;
        const float v = loads(i, 1);
        const float s = kLargest * std::fabs(v) / largest.of[kind];
        float w = 0;
        switch (kind) {
            case 1:
                if (v > 0)
                    drawing::gArrow_Bold(1.0001f, x, beamY + .5f, 270, s);
                else
                    drawing::gArrow_Bold(1.0001f, x, beamY - .5f, 90, s);
                break;
            case 2:
                w = drawnLength * loads(i, 3) / length;
                if (v > 0)
                    drawing::Gs(1.9001f, x, beamY + .5f, 0, w, s, 0);
                else
                    drawing::Gs(1.9001f, x, beamY - .5f - s, 0, w, s, 0);
                break;
            default: {
                const float r = s / 2;
                drawing::gCenter(1, x, beamY, 0, r + 2);
                drawing::Gc(v > 0 ? 4.0091f : 3.0091f, x, beamY, r, 45, 270);
                break;
            }
        }
        // A load off the beam is tied to the nearer end by a thin line.
        if (position < 0)
            drawing::Gi(1.0001f, x, beamY, leftEnd, beamY);
        else if (position > length)
            drawing::Gi(1.0001f, rightEnd, beamY, x, beamY);
        if (kind == 2 && !fw::typedAtMost(static_cast<double>(position) + loads(i, 3), length))
            drawing::Gi(1.0001f, rightEnd, beamY, x + w, beamY);
    }
}

}  // namespace section_selection
