/*
 * Maps model coordinates to page millimetres: turn by Aoo, shift by the offset, divide by Ko, then
 * flip y at kBaseLine. Text positions skip the turn.
 */
#include "drawing/page_mapping.h"

#include "drawing/kit_state.h"
#include "fw/trig.h"

namespace drawing {

void scaleOrOne() {
    // Ko is a divisor below, so 0 must not remain.
    if (Ko == 0) Ko = 1;
}

PagePoint toPage(double x, double y) {
    const double c = fw::CosD(Aoo), s = fw::SinD(Aoo);
    const double xt = x * c - y * s, yt = x * s + y * c;
    return {(Xoo + xt) / Ko, kBaseLine - (Yoo + yt) / Ko};
}

PagePoint textToPage(double x, double y) { return {(Xoo + x) / Ko, kBaseLine - (Yoo + y) / Ko}; }

double toPageLength(double v) { return v / Ko; }

double heightAboveBase(double pageY) { return kBaseLine - pageY; }

}  // namespace drawing
