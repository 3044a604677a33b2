#include "axle_multiload_sizer.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "shaft_drawing.h"
#include "shaft_selection.h"

namespace axle_multiload_sizer {
namespace {

constexpr float kFigureY = 170, kShaftY = 90;

// What the first three rows are: the overhangs and the span over a shaft.
void inputLayout() {
    drawing::Gi(1, 20, kFigureY, 96, kFigureY);
    for (const float x : {20.0f, 40.0f, 75.0f, 96.0f}) drawing::Gi(1, x, kFigureY, x, kFigureY - 9);
    for (const float x : {40.0f, 75.0f}) drawing::gArrow_Bold(2.0001f, x, kFigureY - .5f, 90, 0);
    drawing::Gi(5, 20, kFigureY - 8, 40, kFigureY - 8);
    drawing::Gi(5, 40, kFigureY - 8, 75, kFigureY - 8);
    drawing::Gi(5, 75, kFigureY - 8, 96, kFigureY - 8);
}

// The directions the load angle counts from, seen along the shaft.
void angleRose() {
    constexpr float x = 97, y = kShaftY;
    drawing::gCenter(1, x, y, 0, 4);
    const auto page = [](float my) { return static_cast<float>(drawing::kBaseLine) - my; };
    fw::Moji_XY(0, x - 6, page(y + 8.5f), 8, "負荷角度");
    fw::Moji_XY(0, x - .8f, page(y - 7.5f), 8, "0");
    fw::Moji_XY(0, x + 5, page(y - 1), 8, "90");
    fw::Moji_XY(0, x - 2.3f, page(y + 5), 8, "180");
    fw::Moji_XY(0, x - 10, page(y - 1), 8, "270");
}

}  // namespace

void Shaft_Sketch() {
    fw::Cls_Use_Cut();
    inputLayout();
    if (!(U15 > 0)) return;
    drawShaft(20, kShaftY, fw::E_, fw::Ei_MAX);
    angleRose();
}

}  // namespace axle_multiload_sizer
