#include "pm/clip.h"

#include <algorithm>

namespace pm {

std::optional<ClipSpan> clipSpan(const ClipRect& r, Point2 from, Point2 to, Edges edges) {
    const bool open = edges == Edges::Open;
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Each edge cuts t where the segment enters (p < 0) or leaves (p > 0)
    // the edge's inner side; q is how far `from` lies inside that side.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {from.x - r.left, r.right - from.x, from.y - r.top, r.bottom - from.y};
    ClipSpan s;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {  // parallel to the edge: on its inner side or nowhere
            if (open ? q[i] <= 0 : q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            s.enter = std::max(s.enter, t);
        else
            s.leave = std::min(s.leave, t);
    }
    if (open ? s.enter >= s.leave : s.enter > s.leave) return std::nullopt;
    return s;
}

}  // namespace pm
