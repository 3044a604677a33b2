/*
 * Draws the beam twice: a schematic of fixed proportions behind the length boxes, and below it the
 * beam to scale with its supports, dimensions and loads. Beam_Sketch clears the drawing and
 * redraws both, reading the lengths from the input boxes rather than from its caller. It also
 * writes those lengths and their sum back to the shared beam_si values, so a call changes more
 * than the picture.
 */
#include <cmath>

#include "beam_solvers/beam_si.h"
#include "drawing/dimensions.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/text.h"
#include "section_selection/load_editor.h"
#include "span_member_picker.h"

namespace span_member_picker {
namespace {

// The scaled beam fills x 20 to 100 whatever its real length.
constexpr float kLeft = 20, kDrawn = 80, kRight = kLeft + kDrawn;
constexpr float kSchematicY = 170, kBeamY = 150;

// The schematic of fixed proportions that carries the three length boxes.
void drawSchematic() {
    drawing::Gi(1.0092f, kLeft, kSchematicY, kRight, kSchematicY);
    drawing::gArrow_Bold(2, 40, kSchematicY, 90, 0);
    drawing::gArrow_Bold(2, 80, kSchematicY, 90, 0);
    // The uprights mark the ends and the two supports; the length boxes stand between them.
    for (float x : {20.0f, 40.0f, 80.0f, 100.0f}) drawing::Gi(1.0001f, x, kSchematicY, x, 161);
    drawing::Gi(5, 20, 162, 40, 162);
    drawing::Gi(5, 40, 162, 80, 162);
    drawing::Gi(5, 80, 162, 100, 162);
}

std::string lengthText(float length) { return fw::ShownNumberSigned(length, 0); }

void dimension(float kind, float x1, float x2, float offset, float length) {
    drawing::gSunpo(kind, x1, kBeamY, x2, kBeamY, kBeamY, offset, lengthText(length), -1);
}

}  // namespace

void Beam_Sketch() {
    fw::Cls_Use_Cut();
    drawSchematic();
    drawing::Gi(1.0092f, kLeft, kBeamY, kRight, kBeamY);
    // A stored span of 0 means no beam has been entered yet. Clr_Input relies on this: it sets U24
    // to 0 and calls here to leave only the schematic and the bare beam line.
    if (beam_si::U24 == 0) return;
    const float u12 = section_selection::rowValue(Form1, 1), u24 = section_selection::rowValue(Form1, 2),
                u45 = section_selection::rowValue(Form1, 3);
    beam_si::U12 = u12;
    beam_si::U24 = u24;
    beam_si::U45 = u45;
    beam_si::U15 = u12 + u24 + u45;
    const float whole = beam_si::U15;
    // Only a beam of positive length has places to draw.
    if (!(whole > 0) || !std::isfinite(whole)) return;
    // With lengths 1000, 2000 and 500 the whole is 3500, which puts the supports at about 42.9 and
    // 88.6 and the right end at 100.
    const float x2 = kLeft + kDrawn * u12 / whole;
    const float x4 = x2 + kDrawn * u24 / whole;
    const float x5 = x4 + kDrawn * u45 / whole;
    drawing::gArrow_Bold(2.0001f, x2, 149.8f, 90, 0);
    drawing::gArrow_Bold(2.0001f, x4, 149.8f, 90, 0);
    // An overhang of .5 or less gets no dimension, as there is next to nothing to measure.
    if (u12 > .5f) dimension(2, kLeft, x2, -2, u12);
    dimension(1, x2, x4, -2, u24);
    if (u45 > .5f) dimension(3, x4, x5, -2, u45);
    // Without an overhang the whole equals the span, and this dimension would only repeat the
    // span's.
    if (u12 > .5f || u45 > .5f) dimension(1, kLeft, x5, -3, whole);
    section_selection::drawSketchLoads(whole, x5);
}

}  // namespace span_member_picker
