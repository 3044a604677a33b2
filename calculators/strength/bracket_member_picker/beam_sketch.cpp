#include "beam_solvers/beam_si.h"
#include "bracket_member_picker.h"
#include "drawing/dimensions.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/text.h"
#include "section_selection/load_editor.h"

namespace bracket_member_picker {
namespace {

constexpr float kLeft = 20, kFreeEnd = 100;
constexpr float kSchematicY = 170, kBeamY = 150;
constexpr float kWall = 52.4941f;
// The schematic's wall, shorter than the beam's: taller, it would reach up
// under the third guide line.
constexpr float kSchematicWall = 10, kBeamWall = 14;

void wallAndBeam(float y, float wall) {
    drawing::Gs(kWall, kLeft, y, 180, 3, wall, 0);
    drawing::Gi(1.0092f, 18, y, kFreeEnd, y);
}

}  // namespace

void Beam_Sketch() {
    fw::Cls_Use_Cut();
    // The schematic carries the length row.
    wallAndBeam(kSchematicY, kSchematicWall);
    drawing::gSunpo(1, 20.5f, 163, kFreeEnd, kSchematicY, 167, -1, "", -1);
    if (pm::Control* caption = Form1.find(section_selection::names::txmInp, 1)) caption->move(38, 18);
    if (pm::Control* box = Form1.find(section_selection::names::txtInp, 1)) box->move(59, 17);
    wallAndBeam(kBeamY, kBeamWall);
    const float length = beam_si::U45;
    if (length == 0) return;
    drawing::gSunpo(1, kLeft, 143, kFreeEnd, kBeamY, 147, -2, fw::ShownNumberSigned(length, 0), -1);
    section_selection::drawSketchLoads(length, kFreeEnd);
}

}  // namespace bracket_member_picker
