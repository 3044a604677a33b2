/*
 * Draws and animates one adopted candidate in real millimetres. Opening the window only fills the
 * boxes; choosing a drawing mode runs Calc_Anime, which reads the boxes back, checks them, sets
 * the shared drawing scale and builds a linkage that is passed by reference through the drawing
 * functions. XY_Bend moves that linkage to an angle and stores the work position at the exact
 * start and end angles, which the stations and dimensions rely on. The positions drawn last stay
 * in file-level vectors.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "angle_steps/angle_steps.h"
#include "bent_coupler/animation.h"
#include "bent_coupler/bracket.h"
#include "bent_coupler/figures.h"
#include "bent_coupler/linkage.h"
#include "bent_search_window/animation_window.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/fitted_text.h"
#include "fw/number_text.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "lever_drawings/lever_drawings.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "transfer_window/transfer_window.h"
#include "transfer_window/window_frame.h"

namespace bent_search_window {

namespace {

using namespace bent_coupler;
using pm::ControlKind;

using pm::kRed, pm::kBlue;
// Boxes 15.5 mm wide hold a length of four digits and three decimals; the
// row of twelve ends left of the frame line.
constexpr double kCaptionTop = 13.8, kBoxWidth = 15.5, kBoxHeight = 5.3, kFirstLeft = 16.1;

// The index is the box number: 0 is the stroke and 1 to 16 are the columns of the adopted row.
// readBoxes uses the same numbers, so an entry cannot move on its own.
constexpr std::array<const char*, 17> kCaptions{"ｽﾄﾛ-ｸ",    "R1",     "R2/R1",   "L1/R1", "L2/L1", "aBend",
                                                "U89/R1",   "V89/R1", "X2-X1",   "Y2-Y1", "Start", "End",
                                                "高さの差", "gWidth", "gHeight", " gX1",  " gY1"};
// Boxes shown only in guidance mode.
constexpr int kDeveloperBoxes[] = {6, 7, 13, 14, 15, 16};

// The positions the last drawing stored: P in all steps; the work's two
// ends and the crank pin in the animation.
struct Trail {
    Point left, right, pin;
};
// Lets one loop draw all three tracks by picking the member to read from each row.
constexpr Point Trail::*kTrails[] = {&Trail::left, &Trail::right, &Trail::pin};
std::vector<Point> pathOfP;
std::vector<Trail> trails;

// The vectors outlive a drawing, so they are emptied through the reset registry as well as at the
// start of each run.
void resetTrails() {
    pathOfP.clear();
    trails.clear();
}
RESETS_ENTRY("bent_search_window animation", resets::Layer::Programs, &resetTrails);

// Box i's place: the boxes read for drawing in one row after Lw, the
// developer boxes in a second row below it.
struct Place {
    double left, top;
};
// Slot 0 of the first row belongs to Lw, so box 8, at k = 6, lands in slot 7 with its left edge at
// 16.1 + 15.5 x 7 = 124.6. The developer row starts at slot 4, below the fifth box of the first
// row.
Place boxPlace(int i) {
    static constexpr int kFirstRow[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12};
    for (int k = 0; k < 11; ++k)
        if (kFirstRow[k] == i) return {kFirstLeft + kBoxWidth * (k + 1), kCaptionTop};
    // This scan has no end test. It relies on each index from 0 to 16 being in one of the two
    // lists, so a new box must be added to one of them.
    int k = 0;
    while (kDeveloperBoxes[k] != i) ++k;
    return {kFirstLeft + kBoxWidth * (k + 4), kCaptionTop + 2 * kBoxHeight + 3};
}

// Puts a caption directly above its text box under the same index. A negative index marks a single
// control outside the arrays and gives it a red caption instead of a blue one.
void addPair(pm::Page& p, const char* caption, const char* box, int index, const char* text, Place at) {
    const double left = at.left;
    auto& c = p.add(ControlKind::Label, caption, index);
    c.setText(text);
    c.setAlign(pm::TextAlign::Center);
    c.move(left, at.top, kBoxWidth, kBoxHeight);
    c.setForeColor(index < 0 ? kRed : kBlue);
    auto& b = p.add(ControlKind::TextBox, box, index);
    b.setAlign(pm::TextAlign::Right);
    b.move(left, at.top + kBoxHeight, kBoxWidth, kBoxHeight);
}

void label(pm::Page& p, const char* name, const char* text, double left, double top) {
    auto& l = p.add(ControlKind::Label, name);
    l.setText(text);
    l.setAutoSize(true);
    l.move(left, top);
}

void designAnimation(pm::Page& p) {
    p.setBackColor(pm::kWhite);
    p.setSize(268.8, 188.9);
    addPair(p, "txmLw", "txtLw", -1, " ﾜ-ｸ 長さ", {kFirstLeft, kCaptionTop});
    if (pm::Control* lw = p.find("txtLw")) lw->setText("1000");
    for (int i = 0; i <= 16; ++i)
        addPair(p, "txmRes", "txtRes", i, kCaptions[static_cast<std::size_t>(i)], boxPlace(i));
    // The hidden boxes are still filled when the window opens, and readBoxes takes the drawing
    // extents from boxes 13 to 16 whether or not they are visible.
    for (int i : kDeveloperBoxes)
        for (const char* name : {"txmRes", "txtRes"}) p.find(name, i)->setVisible(false);
    label(p, "lblAngle", "主ｱ-ﾑ 角度(deg)", boxPlace(10).left, 9.0);
    label(p, "lblSet", "ﾜ-ｸ ｾｯﾄ", boxPlace(12).left + 2, 9.0);
    transfer_window::addDrawingControls(p);
    auto& end = p.add(ControlKind::CommandButton, "cmdEnd");
    end.setText("終了");
    end.move(42.3, 27.5, 14, 7);
    end.setVisible(false);
    end.setTabIndex(0);
}

float box(int i) {
    pm::Control* c = AnimationForm.find("txtRes", i);
    return fw::boxValue(c);
}

// A drawing uses what the boxes hold at that moment, not the row that was adopted. Boxes 0, 6, 7
// and 12 are not read: the pivot distances in 8 and 9 already include the offsets, and the stroke
// follows from the solved end positions.
AnimationInput readBoxes() {
    AnimationInput in;
    pm::Control* lw = AnimationForm.find("txtLw");
    in.Lw = fw::boxValue(lw);
    in.R1 = box(1);
    in.R2R1 = box(2);
    in.L1R1 = box(3);
    in.L2L1 = box(4);
    in.aBend = box(5);
    in.X21 = box(8);
    in.Y21 = box(9);
    in.start = box(10);
    in.end = box(11);
    in.gWidth = box(13);
    in.gHeight = box(14);
    in.gX1 = box(15);
    in.gY1 = box(16);
    return in;
}

void showAnimationWindow(const char* name, bool visible) {
    if (pm::Control* c = AnimationForm.find(name)) c->setVisible(visible);
}

// Passes the current scale on, so that the overrun of the centre lines keeps its size on paper. A
// round end that does not fit its arm gives an empty stroke list and nothing is drawn.
void drawStrokes(float Typ, Point at, float A, float L, float W, float G, float H, float R, float D) {
    bent_coupler::drawStrokes(gBraR(Typ, at.x, at.y, A, L, W, G, H, R, D, drawing::Ko));
}

// The two stations under the stroke ends, the crank and rocker brackets
// and the frame plate.
void drawFrame(const Linkage& k, const CarrierSizes& c, float Lw, int stations) {
    // The count is the number of passes, not of stations: each pass draws both, so 2 draws the
    // same pair twice. Both work ends must have been stored by XY_Bend before this point.
    for (int s = 0; s < stations; ++s) {
        drawing::Gs(52.896f, k.workStart.x, k.workStart.y - c.dW, 270, 50, 1.2f * Lw, 0);
        drawing::Gs(52.896f, k.workEnd.x, k.workEnd.y - c.dW, 270, 50, 1.2f * Lw, 0);
    }
    // Bracket sizes grow with the lever width a. The crank's base line lies 1.2 x 3a = 3.6a below
    // its pivot, and the rocker's lies 1.2 x 1.5a = 1.8a to the right.
    const float I = 3 * c.a, G = 1.5f * c.a;
    drawStrokes(0.0001f, k.P1, -90, 1.2f * I, 2.4f * I, 10, 1.2f * I, I, 0);
    drawing::Gs(52.896f, k.P1.x, k.P1.y - 1.2f * I, 270, 50, 4 * I, 0);
    drawStrokes(0.0001f, k.P2, 0, 1.2f * G, 2.4f * G, 10, 1.2f * G, G, 0);
    drawStrokes(0.0001f, {k.P2.x, k.P2.y + c.e}, 0, 1.2f * G, 2.4f * G, 10, 1.2f * G, G, c.a);
    drawing::Gs(52.896f, k.P2.x + 1.2f * G, k.P2.y + c.e / 2, 0, 50, c.e + 100, 0);
}

void Draw_Carrier(const Linkage& k, const CarrierSizes& c, float Lw) {
    const Point P = k.P;
    const float Lh = c.a, Ko = drawing::Ko;
    drawing::Gs(3.0001f, P.x, P.y - Lh - c.U / 2, 0, 2 * c.w + c.S, c.U, 0);
    drawStrokes(0.0001f, P, -90, Lh, 2 * c.a, 0, c.a, c.a, c.a);
    // The second hanger sits e to the left, where the parallel coupler link drawn by
    // Draw_Mech_Bend ends.
    drawStrokes(0.0001f, {P.x - c.e, P.y}, -90, Lh, 2 * c.a, 0, c.a, c.a, c.a);
    // The work hangs dW below the tracer; the grippers at both sides are placed from this level.
    const float yw = P.y - c.dW;
    drawing::Gi(1.9002f, P.x - Lw / 2, yw, P.x + Lw / 2, yw);
    for (float xg : {P.x - c.w, P.x + c.w}) {
        drawing::Gi(1.0001f, xg, yw - 1.5f * Ko, xg, yw + c.S + 1.5f * Ko);
        drawing::Gi(11.0001f, xg - c.S, yw, xg - c.S / 2, yw + c.t);
        drawing::Gi(22.0001f, xg + c.S / 2, yw + c.t, xg + c.S, yw);
        drawing::Gi(11.0001f, xg - Ko / 2, yw + c.t, xg - Ko / 2, yw + c.S);
        drawing::Gi(22.0001f, xg + Ko / 2, yw + c.S, xg + Ko / 2, yw + c.t);
    }
}

// Solves the angle first, since every lever below is drawn from the pins in k, and leaves k at
// that angle.
void Draw_Mech_Bend(Linkage& k, const CarrierSizes& c, float Lw, float angle) {
    XY_Bend(k, angle);
    const float a = c.a, e = c.e;
    lever_drawings::gLever10(-0.001f, k.P1.x, k.P1.y, 2 * a, k.P3.x, k.P3.y, a);
    lever_drawings::gLever10(-0.009f, k.P2.x, k.P2.y, a / 2, k.P4.x, k.P4.y, a / 2);
    lever_drawings::gLever20(-0.009f, k.P3.x, k.P3.y, 2 * a, k.P4.x, k.P4.y, a, k.P.x, k.P.y, a);
    // The angle piece at (4) keeps its arms at 180 and 90 degrees whatever the crank angle. With
    // the two links below, offset by e to the left and upward, it forms two parallelograms with
    // the coupler and the rocker, and so the carrier stays level.
    lever_drawings::gLever20_A(-0.0901f, k.P4.x, k.P4.y, 1.1f * a, 180, e, a / 2, 90, e, a / 2);
    lever_drawings::gLever10(-0.0901f, k.P4.x - e, k.P4.y, a / 2, k.P.x - e, k.P.y, a / 2);
    lever_drawings::gLever10(-0.0901f, k.P4.x, k.P4.y + e, a / 2, k.P2.x, k.P2.y + e, a / 2);
    Draw_Carrier(k, c, Lw);
}

void allSteps(Linkage& k) {
    AnimationForm.cls();
    pathOfP.clear();
    drawKept(k);
    // The positions are solved a second time because drawKept does not hand back the points it
    // drew.
    for (float a : stepAngles(k.startAngle, k.endAngle, 20)) {
        XY_Bend(k, a);
        pathOfP.push_back(k.P);
    }
    const float Ko = drawing::Ko;
    // Written as r + 1 < size because size - 1 would wrap round for an empty path. The first piece
    // has its own line code.
    for (std::size_t r = 0; r + 1 < pathOfP.size(); ++r)
        drawing::Gi(r == 0 ? 1.9001f : 2.9001f, pathOfP[r].x, pathOfP[r].y, pathOfP[r + 1].x, pathOfP[r + 1].y);
    for (const Point& p : pathOfP) drawing::Gc(1.9001f, p.x, p.y, 0.5f * Ko, 0, 360);
}

void annotate(Linkage& k, const CarrierSizes& c, float Lw) {
    XY_Bend(k, k.startAngle);
    const float Ko = drawing::Ko;
    auto mid = [](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    drawing::gLeader(2.0001f, k.P1.x, k.P1.y, 4 * Ko, "(1)");
    drawing::gLeader(3.0001f, k.P2.x, k.P2.y, 7 * Ko, "(2)");
    const Point r1 = mid(k.P1, k.P3), r2 = mid(k.P2, k.P4), l1 = mid(k.P3, k.P4), l2 = mid(k.P3, k.P);
    drawing::gLeader(3.0001f, r1.x, r1.y, 11 * Ko, "R1");
    drawing::gLeader(4.0001f, r2.x, r2.y, 4 * Ko, "R2");
    drawing::gLeader(1.0001f, l1.x, l1.y, 6 * Ko, "L1");
    drawing::gLeader(3.0001f, l2.x, l2.y, 3 * Ko, "L2");
    const Point s = k.workStart, e = k.workEnd;
    drawing::gSunpo(1.0001f, e.x + Lw / 2, e.y - c.dW, s.x + Lw / 2, s.y - c.dW, std::min(s.y, e.y) - c.dW, -3,
                    "Stroke ", 1);
    // Each station is 1.2 Lw wide, so moving in by 0.6 Lw from both ends gives the clear gap
    // between them. A stroke of 1500 with a work length of 1000 leaves 300.
    const float outerLeft = e.x + 0.6f * Lw, outerRight = s.x - 0.6f * Lw;
    drawing::gSunpo(7.0001f, outerLeft, e.y - c.dW, outerRight, s.y - c.dW, (outerLeft + outerRight) / 2, 0, "", 1);
    // Draws the coupler line extended past (3) by L2, as the line from which the bend can be seen.
    if (k.aBend != 0) drawing::Gi_Angle(1.4991f, k.P3.x, k.P3.y, k.psi, k.L2);
}

void animation(Linkage& k, const CarrierSizes& c, float Lw) {
    // XY_Bend stores the work end only at the exact end angle. Solving it here gives drawFrame its
    // end station from the first frame on, whatever value the last step has.
    XY_Bend(k, k.endAngle);
    const std::vector<float> forward = stepAngles(k.startAngle, k.endAngle, 50);
    trails.clear();
    // The whole track is recorded before the first frame, because the return pass reads it from
    // the last row down.
    for (float a : forward) {
        XY_Bend(k, a);
        trails.push_back({{k.P.x - Lw / 2, k.P.y - c.dW}, {k.P.x + Lw / 2, k.P.y - c.dW}, k.P3});
    }
    const int n = static_cast<int>(trails.size());
    auto at = [](int row) { return trails[static_cast<std::size_t>(row - 1)]; };  // rows 1..n
    int count = 0;
    for (float a : forward) {
        AnimationForm.cls();
        drawFrame(k, c, Lw, 2);
        Draw_Mech_Bend(k, c, Lw, a);
        for (Point Trail::*which : kTrails)
            for (int r = 1; r <= count && r + 1 <= n; ++r)
                drawing::Gi(r == 1 ? 1.8451f : 2.8451f, (at(r).*which).x, (at(r).*which).y, (at(r + 1).*which).x,
                            (at(r + 1).*which).y);
        ++count;
    }
    fw::Moji_XY_M4(1.0001f, 80, 50, -11, "3秒 停止後 帰ります。");
    fw::Wait_Sec(3);
    // The count is lowered before use, so the first return frame works with n.
    count = n + 1;
    // The return pass: as many frames as the forward one, from the end down.
    const std::vector<float> back =
        forward.empty() ? std::vector<float>{} : angle_steps::evenAngles(k.endAngle, k.startAngle, 50);
    for (float a : back) {
        AnimationForm.cls();
        XY_Bend(k, k.endAngle);
        drawFrame(k, c, Lw, 1);
        Draw_Mech_Bend(k, c, Lw, a);
        // Each return frame takes in one more row, and the trail grows backward from the end of
        // the stroke.
        --count;
        for (Point Trail::*which : kTrails) {
            // The crank pin's pieces run one row later than the work's.
            const int shift = which == &Trail::pin ? 1 : 0;
            for (int r = n; r >= count && r >= 1; --r) {
                // Rows n and n - 1 give only a dot at the end point. For the pin, row n - 1 would
                // need row n + 1, which does not exist; the first real pieces come at row n - 2,
                // from n - 2 to n - 1 for the work and from n - 1 to n for the pin.
                if (r >= n - 1) {
                    const Point p = at(n).*which;
                    drawing::Gi(1.8451f, p.x, p.y, p.x, p.y);
                    continue;
                }
                const Point a = at(r + shift).*which, b = at(r + 1 + shift).*which;
                drawing::Gi(2.8451f, a.x, a.y, b.x, b.y);
            }
        }
    }
    // Added without clearing the page, so the labels go over the last return frame. annotate
    // solves the start angle again to place them on the pins.
    annotate(k, c, Lw);
}

void Calc_Anime(int mode) {
    // Drawing goes to the page in PubObj, so this has to be set before anything is drawn.
    fw::PubObj = &AnimationForm;
    transfer_window::guide("Calc");
    showAnimationWindow("cmdEnd", false);
    const AnimationInput in = readBoxes();
    if (const std::string fault = animationInputFault(in); !fault.empty()) {
        svc::services().msgBox(fault, svc::kOkOnly | svc::kExclamation, "Private Sub Calc_Anime");
        return;
    }
    float Ko = animationScale(in);
    // Written as a negated test so that NaN is caught along with zero and negative scales;
    // infinity needs the second test. A scale of 1 is used instead.
    if (!(Ko > 0) || !std::isfinite(Ko)) Ko = 1;
    drawing::Ko = Ko;
    // Origin and rotation are shared by the whole drawing kit and could still hold values from
    // another drawing.
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    Linkage k = animationLinkage(in, Ko);
    const CarrierSizes c = carrierSizes(in.Lw);
    if (mode == transfer_window::kAllSteps)
        allSteps(k);
    else
        animation(k, c, in.Lw);
    showAnimationWindow("cmdEnd", true);
    transfer_window::guide("End");
}

void designWithHandlers(pm::Page& p) {
    designAnimation(p);
    transfer_window::wireDrawingFrame(p, {.draw = Calc_Anime,
                                          .guidanceBoxes =
                                              [](bool on) {
                                                  for (int i : kDeveloperBoxes)
                                                      for (const char* name : {"txmRes", "txtRes"})
                                                          if (pm::Control* b = AnimationForm.find(name, i))
                                                              b->setVisible(on);
                                              },
                                          .printing = [](bool printing) { showAnimationWindow("cmdEnd", !printing); }});
    // Ends the whole program, not just this window.
    p.on(pm::Event::Click, "cmdEnd", [](int) { fw::endProgram(); });
}

}  // namespace

pm::Page AnimationForm("Form2", designWithHandlers);

void openAnimationWindow(float stroke, const std::array<float, 17>& values) {
    fw::PubObj = &AnimationForm;
    if (!AnimationForm.loaded()) AnimationForm.load();
    AnimationForm.show();
    // Set again after load and show, so that it names this page when the call returns.
    fw::PubObj = &AnimationForm;
    // Element 0 of values is not used; the stroke takes its place, which keeps column j in box j.
    for (int j = 0; j <= 16; ++j)
        if (pm::Control* b = AnimationForm.find("txtRes", j))
            fw::setFittedText(*b, fw::NumText(j == 0 ? stroke : values[static_cast<std::size_t>(j)]));
}

void closeAnimationWindow() {
    if (AnimationForm.loaded()) fw::backToMainForm(AnimationForm);
}

// The reference is to the live vector, which the next all-steps drawing clears, so copy it to keep
// a path.
const std::vector<Point>& allStepsPath() { return pathOfP; }

}  // namespace bent_search_window
