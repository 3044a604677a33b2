/*
 * Clears the page and draws the beam at the head of a check. gMidasi picks the sketch by beam
 * kind; the two-support sketch has a fixed schematic that names the lengths and a second beam
 * drawn to scale from the boxes. It also stores the lengths read in beam_si, so drawing updates
 * values the calculation shares.
 */
#include <cmath>

#include "beam_solvers/beam_si.h"
#include "drawing/dimensions.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "family_window_internal.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/text.h"
#include "pm/page.h"

namespace section_selection::family_window {
namespace {

constexpr float kLeft = 20, kDrawn = 80, kRight = kLeft + kDrawn;
constexpr float kSchematicY = 170, kBeamY = 150;

std::string lengthText(float length) { return fw::ShownNumberSigned(length, 0); }

// Besides wiping the drawing, this unchecks and hides the row options, so no choice from an
// earlier list carries over.
void clearPage() {
    form().cls();
    show(names::lblCut, -1, false);
    show(names::lblUse, -1, false);
    for (int i = 1; i <= kOptionRows; ++i) {
        for (std::string_view name : {names::optCut, names::optUse}) {
            if (pm::Control* o = form().find(name, i)) {
                o->setValue(0);
                o->setVisible(false);
            }
        }
    }
}

void twoSupportSketch() {
    drawing::Gi(1.0092f, kLeft, kSchematicY, kRight, kSchematicY);
    for (float x : {20.0f, 40.0f, 80.0f, 100.0f}) drawing::Gi(1.0001f, x, kSchematicY, x, 161);
    drawing::gArrow_Bold(2, 40, kSchematicY, 90, 0);
    drawing::gArrow_Bold(2, 80, kSchematicY, 90, 0);
    drawing::Gi(5, 20, 162, 40, 162);
    drawing::Gi(5, 40, 162, 80, 162);
    drawing::Gi(5, 80, 162, 100, 162);
    drawing::Gi(1.0092f, kLeft, kBeamY, kRight, kBeamY);
    const float u12 = boxValue(names::txtInp, 1), u24 = boxValue(names::txtInp, 2), u45 = boxValue(names::txtInp, 3);
    beam_si::U12 = u12;
    beam_si::U24 = u24;
    beam_si::U45 = u45;
    beam_si::U15 = u12 + u24 + u45;
    const float whole = beam_si::U15;
    // Without a span or a usable total there is no scale, and only the schematic remains. Writing
    // !(whole > 0) also stops a total that is not a number.
    if (u24 == 0 || !(whole > 0) || !std::isfinite(whole)) return;
    // Lengths 1000, 2000 and 1000 give s = 80 / 4000 = 0.02, so the supports stand at 40 and 80
    // and the beam ends at 100.
    const float s = kDrawn / whole;
    const float xA = kLeft + s * u12, xB = xA + s * u24, xR = xB + s * u45;
    drawing::gArrow_Bold(2.0001f, xA, 149.8f, 90, 0);
    drawing::gArrow_Bold(2.0001f, xB, 149.8f, 90, 0);
    auto dimension = [](float kind, float x1, float x2, float offset, float length) {
        drawing::gSunpo(kind, x1, kBeamY, x2, kBeamY, kBeamY, offset, lengthText(length), -1);
    };
    if (u12 > .5f) dimension(2, kLeft, xA, -2, u12);
    dimension(1, xA, xB, -2, u24);
    if (u45 > .5f) dimension(3, xB, xR, -2, u45);
    // Without overhangs the total equals the span, whose dimension is already drawn.
    if (u12 > .5f || u45 > .5f) dimension(1, kLeft, xR, -3, whole);
    drawSketchLoads(whole, xR);
}

}  // namespace

void gMidasi() {
    clearPage();
    if (design().rules.beam == BeamKind::TwoSupports)
        twoSupportSketch();
    else
        drawCantileverSketch();
}

}  // namespace section_selection::family_window
