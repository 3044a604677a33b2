#include <algorithm>
#include <cmath>
#include <string>

#include "fw/state.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
#include "graphs/markers.h"
#include "pinion_capacity_fit.h"

namespace pinion_capacity_fit {
namespace {

// Notes moved inside the frame so far on the page being drawn.
int movedNotes = 0;

constexpr float kNotePitch = 4.5f;

float pageX(Scale s, float X) {
    using namespace graphs;
    if (s == Scale::LogLog) return X > 0 ? Gx0 + GkLx * static_cast<float>(std::log10(X) - GLx0) : -1e6f;
    return Gx0 + Gkx * X;
}
float pageY(Scale s, float Y) {
    using namespace graphs;
    if (s == Scale::Linear) return Gy0 + Gky * Y;
    return Y > 0 ? Gy0 + GkLy * static_cast<float>(std::log10(Y) - GLy0) : 1e6f;
}
float dataX(Scale s, float x) {
    using namespace graphs;
    if (s == Scale::LogLog) return static_cast<float>(std::pow(10.0, (x - Gx0) / GkLx + GLx0));
    return (x - Gx0) / Gkx;
}
float dataY(Scale s, float y) {
    using namespace graphs;
    if (s == Scale::Linear) return (y - Gy0) / Gky;
    return static_cast<float>(std::pow(10.0, (y - Gy0) / GkLy + GLy0));
}

}  // namespace

void Notes_Reset() { movedNotes = 0; }

void Graph_Note(Scale scale, float X, float Y, const std::string& text) {
    using namespace graphs;
    const float width = fw::PubObj ? static_cast<float>(fw::PubObj->textWidth(text)) : 0.0f;
    const float left = Waku_X1 + 14, right = Waku_X2 - 3 - width;
    const float top = Waku_Y2 + 10, bottom = Waku_Y1 - 12;
    const float x = pageX(scale, X), y = pageY(scale, Y);
    const bool inside = x >= left && x <= right && y >= top && y <= bottom;
    if (!inside) {
        // Stacked from the upper left of the frame, where the falling and
        // rising curves of these graphs leave room.
        X = dataX(scale, left + 4);
        Y = dataY(scale, top + 2 + kNotePitch * static_cast<float>(movedNotes++));
    }
    const bool logY = scale != Scale::Linear, logX = scale == Scale::LogLog;
    if (!std::isfinite(X) || !std::isfinite(Y) || (logY && !(Y > 0)) || (logX && !(X > 0))) {
        // No axes to place it by (or a place the log axes cannot show):
        // the note at the upper left of the plot, clear of the Y labels.
        fw::Moji_XY(1, 40, 20 + kNotePitch * static_cast<float>(movedNotes++), 10, text);
        return;
    }
    switch (scale) {
        case Scale::Linear: Grid_D_M(X, Y, 0, 0, text); break;
        case Scale::SemiLog: Grid_DL_M(X, Y, 0, 0, text); break;
        case Scale::LogLog: Grid_LL_M(X, Y, 0, 0, text); break;
    }
}

}  // namespace pinion_capacity_fit
