/*
 * Draws the top line of a box above the table header and its dividers; side edges appear only if
 * listed among the dividers.
 */
#include "catalog_viewer/header_box.h"

#include "fw/pen.h"
#include "fw/table_printer.h"

namespace catalog_viewer {

namespace {
constexpr float kBoxHeight = 5;
}

void drawHeaderBox(float y0, int from, int to, std::span<const int> dividers, float pen) {
    const float top = y0 - kBoxHeight;
    fw::LineX(pen, fw::Col_X(from), top, fw::Col_X(to));
    for (int c : dividers) fw::LineY(pen, fw::Col_X(c), y0, top);
}

}  // namespace catalog_viewer
