#include <cmath>

#include "beam_solvers/beam_si.h"
#include "drawing/dimensions.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/pens.h"
#include "fw/shown_number.h"
#include "section_selection/load_editor.h"

namespace section_selection {
namespace {

constexpr float kLeft = 20, kRight = kLeft + 80;
constexpr float kSchematicY = 170, kBeamY = 150;
// The wall behind the fixed end: a grey block, black along its beam side.
constexpr float kWallPen = fw::pens::code(52, 4, 9, 4);
constexpr float kBeamPen = fw::pens::code(1, 0, 0, 9, 2);
// The schematic's wall, shorter than the beam's: taller, it would reach up
// under the third guide line.
constexpr float kSchematicWall = 10, kBeamWall = 14;

void wallAndBeam(float y, float wall) {
    drawing::Gs(kWallPen, kLeft, y, 180, 3, wall, 0);
    drawing::Gi(kBeamPen, 18, y, kRight, y);
}

}  // namespace

void drawCantileverSketch(float schematicDimensionStart) {
    wallAndBeam(kSchematicY, kSchematicWall);
    drawing::gSunpo(1, schematicDimensionStart, 163, kRight, kSchematicY, 167, -1, "", -1);
    wallAndBeam(kBeamY, kBeamWall);
    const float length = beam_si::U45;
    if (!(length > 0) || !std::isfinite(length)) return;
    drawing::gSunpo(1, kLeft, 143, kRight, kBeamY, 147, -2, fw::ShownNumberSigned(length, 0), -1);
    drawSketchLoads(length, kRight);
}

}  // namespace section_selection
