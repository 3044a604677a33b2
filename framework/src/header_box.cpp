#include "fw/header_box.h"

#include "fw/pen.h"
#include "fw/table_printer.h"

namespace fw {

namespace {
constexpr float kBoxHeight = 5;
}

void drawHeaderBox(float y0, int from, int to, std::span<const int> dividers, float pen) {
    const float top = y0 - kBoxHeight;
    LineX(pen, Col_X(from), top, Col_X(to));
    for (int c : dividers) LineY(pen, Col_X(c), y0, top);
}

}  // namespace fw
