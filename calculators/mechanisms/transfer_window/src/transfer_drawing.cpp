#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "drawing/arcs.h"
#include "drawing/clear_leader.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
#include "fw/fitted_text.h"
#include "fw/form2.h"
#include "fw/geometry.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/range_refusal.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "lever_drawings/lever_drawings.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "transfer_state.h"

namespace transfer_window {

namespace {

TransferState g_state;

void resetState() { g_state = TransferState{}; }
RESETS_ENTRY("transfer_window", resets::Layer::Modules, &resetState);

float direction(Point a, Point b) { return static_cast<float>(fw::Angle_2P(a.x, a.y, b.x, b.y)); }
float distance(Point a, Point b) { return fw::Dist_2P(a.x, a.y, b.x, b.y); }
Point along(Point from, float length, double dir) {
    return {static_cast<float>(from.x + length * fw::CosD(dir)), static_cast<float>(from.y + length * fw::SinD(dir))};
}

}  // namespace

TransferState& state() { return g_state; }

bool XY(float A) {
    TransferState& s = g_state;
    loading_linkage::Linkage& k = s.link;
    k.P3 = along(k.P1, k.R1, A);
    k.c23 = distance(k.P2, k.P3);
    // The boxes are checked before drawing; a crank pin on the rocker pivot
    // would still leave no triangle to solve.
    if (k.R2 < 0 || s.drive.Lc < 0 || !(k.c23 > 0)) {
        fw::Msg_3("R2", k.R2, "Lc", s.drive.Lc, "c23", k.c23, kXYTitle);
        s.stopped = true;
        return false;
    }
    loading_linkage::solveCoupler(k, A);
    const float c24 = distance(k.P2, k.P4);
    if (k.R2 - k.L1 > c24 || c24 > k.R2 + k.L1) {
        if (!s.linkAngleTold) svc::services().msgBox(kLinkAngle, svc::kOkOnly, kXYTitle);
        s.linkAngleTold = true;
        return true;  // the points from P5 on keep their previous places
    }
    k.refFlag = A == k.A1_S ? -1 : 0;
    loading_linkage::solveWork(k, A);
    return true;
}

void Draw_Mech(float A) {
    using namespace drawing;
    TransferState& s = g_state;
    loading_linkage::Linkage& k = s.link;
    if (!XY(A)) return;
    const float h = k.h();
    const float h2 = h / 2;
    for (int hook : {loading_linkage::kHookP7, loading_linkage::kHookP6})
        Gc(1.0001f, k.holderAt[hook].x, k.holderAt[hook].y, h, k.ph + 1, -178);
    const Point plate = k.holderAt[loading_linkage::kPlate];
    Gs(3.0001f, plate.x, plate.y, k.ph, k.Lw - 5 * h, h, 0);
    if (s.mode == kAllSteps) {
        lever_drawings::gLever10(-0.0001f, k.P1.x, k.P1.y, h, k.P3.x, k.P3.y, h2);
    } else {
        const Drive& d = s.drive;
        lever_drawings::gLever20(-0.0001f, k.P1.x, k.P1.y, h, d.Q.x, d.Q.y, h2, k.P3.x, k.P3.y, h2);
        lever_drawings::gLever10(-0.0001f, d.M.x, d.M.y, h, d.P.x, d.P.y, h2);
    }
    lever_drawings::gLever10(-0.0001f, k.P2.x, k.P2.y, h2, k.P4.x, k.P4.y, h2);
    const Point e7 = k.holderAt[loading_linkage::kEyeP7], e6 = k.holderAt[loading_linkage::kEyeP6];
    lever_drawings::gLever30(-0.0091f, k.P3.x, k.P3.y, h, k.P4.x, k.P4.y, h2, e7.x, e7.y, h2, e6.x, e6.y, h2);
}

namespace {

// All steps: both end positions, 21 positions of the work with the paths of
// its ends, the travel arcs, dimensions and labels.
void drawAllSteps() {
    using namespace drawing;
    TransferState& s = g_state;
    loading_linkage::Linkage& k = s.link;
    fw::PubObj->cls();
    Draw_Mech(k.A1_S);
    Draw_Mech(k.A1_E);
    if (s.stopped) return;
    s.linkAngleMin = 180;
    float rockerMin = 360, rockerMax = 0;
    // From the start forward, or from the end back when the work ends at
    // 90 degrees or less; always 21 positions, whatever the float steps give.
    const bool forward = k.ph > 90;
    const float step = (k.A1_E - k.A1_S) / (kAllStepsPositions - 1);
    for (Point pivot : {k.P1, k.P2}) gCenter(0.0001f, pivot.x, pivot.y, 0, 3 * Ko);
    fw::D_(0, 0) = 0;
    for (int i = 0; i < kAllStepsPositions; ++i) {
        const float A = forward ? k.A1_S + step * i : k.A1_E - step * i;
        if (!XY(A)) return;
        s.linkAngleMin = std::min(s.linkAngleMin, fw::FNV_S(k.R2, k.L1, k.c23));
        s.linkAngleMin = std::min(s.linkAngleMin, direction(k.P4, k.P3) - direction(k.P2, k.P4));
        if (pm::Control* box = Form2.find("txtA_Link_min")) box->setText(fw::ShownNumber(s.linkAngleMin, 1));
        const float rocker = direction(k.P2, k.P4);
        rockerMin = std::min(rockerMin, rocker);
        rockerMax = std::max(rockerMax, rocker);
        const int n = i + 1;
        fw::D_(0, 0) = static_cast<float>(n);
        fw::D_(n, 1) = k.P6.x;
        fw::D_(n, 2) = k.P6.y;
        fw::D_(n, 3) = k.P7.x;
        fw::D_(n, 4) = k.P7.y;
        Gi(1.9001f, k.P6.x, k.P6.y, k.P7.x, k.P7.y);
    }
    Gc(1.0091f, k.P1.x, k.P1.y, k.R1, k.A1_S, k.A1_E - k.A1_S);
    Gc(1.0091f, k.P2.x, k.P2.y, k.R2, rockerMax, rockerMin - rockerMax);
    const int n = static_cast<int>(fw::D_(0, 0));
    for (int col : {1, 3})
        for (int i = 1; i < n; ++i)
            Gi(1.0901f, fw::D_(i, col), fw::D_(i, col + 1), fw::D_(i + 1, col), fw::D_(i + 1, col + 1));
    const loading_linkage::Position& S = k.start;
    const loading_linkage::Position& E = k.end;
    gSunpo(1.0001f, S.P7.x, S.P7.y, S.P6.x, S.P6.y, S.P7.y, -1, "Lw = ", 1);
    gSunpo(1.0001f, E.P6.x, E.P6.y, S.P7.x, S.P7.y, S.P7.y, -1, "", 1);
    gSunpo(6.0001f, S.P7.x, S.P7.y, E.P6.x, E.P6.y, E.P6.x, -1, "", 1);
    struct Label {
        float code;
        Point at;
        float length;
        const char* text;
    };
    // With no length between them (L56 = 0) the points 5 and 6 are one:
    // (6) then points up and (5) down, or one would be written on the other.
    const bool oneJoint = std::hypot(S.P6.x - S.P5.x, S.P6.y - S.P5.y) < 4 * Ko;
    const Label labels[] = {
        {3, k.P1, 7, "(1)"}, {4, k.P2, 6, "(2)"}, {1, S.P3, 7, "(3)"}, {2, S.P4, 4, "(4)"},
        {4, S.P5, 4, "(5)"}, {oneJoint ? 1.0f : 4.0f, S.P6, 4, "(6)"}, {2, S.P7, 4, "(7)"},
    };
    // Each label keeps off the lines of every step and the labels before it.
    for (const Label& l : labels) gLeaderClear(l.code, l.at.x, l.at.y, l.length * Ko, l.text);
}

// Shows the pause button while the animation runs, hides it however the
// animation ends (a command at a wait abandons it).
class PauseShown {
public:
    PauseShown() { show(true); }
    ~PauseShown() { show(false); }

private:
    static void show(bool v) {
        // A window already unloaded (back to the main window) is not touched:
        // touching it would load it again.
        if (!Form2.loaded()) return;
        for (const char* name : {"cmdPause", "lblPause"})
            if (pm::Control* c = Form2.find(name)) c->setVisible(v);
    }
};

// The animation: a motor crank drives the crank through a rod; 145 frames
// over one motor turn, 3 s held at 180 degrees.
void animate() {
    using namespace drawing;
    TransferState& s = g_state;
    loading_linkage::Linkage& k = s.link;
    Drive& d = s.drive;
    PauseShown pause;
    const float half = (k.A1_E - k.A1_S) / 2;
    d.rd = 0.55f * k.R1;
    d.rm = static_cast<float>(d.rd * fw::SinD(half));
    d.Lc = k.Lw;
    d.M = {k.P1.x + k.Lw, static_cast<float>(k.P1.y + d.rd * fw::CosD(half))};
    d.P = {d.M.x + d.rm, d.M.y};
    const float a0 = direction(k.P1, d.P) + fw::FNV_S(d.rd, distance(k.P1, d.P), d.Lc);
    d.k = a0 - k.A1_S;
    for (int frame = 0; frame < kAnimationFrames; ++frame) {
        const float t = 2.5f * frame;
        d.P = along(d.M, d.rm, t);
        const float a = direction(k.P1, d.P) + fw::FNV_S(distance(k.P1, d.P), d.rd, d.Lc);
        d.Q = along(k.P1, d.rd, a);
        const float A = a - d.k;
        if (!XY(A)) return;
        fw::PubObj->cls();
        Gc(-1.9901f, d.M.x, d.M.y, d.rm, 0, 360);
        lever_drawings::gLever10(-0.0901f, d.Q.x, d.Q.y, Ko, d.P.x, d.P.y, Ko);
        Gi(1.9001f, k.P6.x, k.P6.y, k.P7.x, k.P7.y);
        Draw_Mech(A);
        if (s.stopped) return;
        for (Point pivot : {k.P1, k.P2, d.M}) Gc(-101.9f, pivot.x, pivot.y, 0.5f * Ko, 0, 360);
        fw::Wait_Sec(fw::Wait_Time);
        if (std::lround(t) == 180) {
            fw::Moji_XY_M4(1.0001f, 80, 40, 11, kStopText);
            fw::Wait_Sec(3);
        }
    }
}

}  // namespace

namespace {

// A box that must hold a length above 0: false, after telling the user, when it does not.
bool positive(const char* name, float value) {
    if (value > 0 && std::isfinite(value)) return true;
    const std::string prompt =
        value == 0 ? std::string(name) + " = 0 です" : std::string(name) + " =  " + fw::NumText(value) + "  です";
    svc::services().msgBox(prompt + "\r\r適正値を入力して下さい", svc::kOkOnly | svc::kExclamation, kCalcTitle);
    return false;
}

bool finite(const char* name, float value) {
    if (std::isfinite(value)) return true;
    svc::services().msgBox(std::string(name) + " = " + fw::NumText(value) + "\r\r適正値を入力して下さい",
                           svc::kOkOnly | svc::kExclamation, kCalcTitle);
    return false;
}

// A number single precision cannot hold is refused in its box and ends
// the drawing there.
float box(const char* name) { return fw::boxValue(Form2.find(name)); }

}  // namespace

bool Calc() {
    TransferState& s = g_state;
    loading_linkage::Linkage& k = s.link;
    s.stopped = false;
    s.linkAngleTold = false;
    guide("Calc");
    fw::Wait_Time = kFrameWait;
    if (pm::Control* label = Form2.find("lblPause")) label->setText(fw::NumText(kFrameWait) + "(sec) で変化");
    k.Lw = box("txtLw");
    k.U12 = box("txtU12");
    k.V12 = box("txtV12");
    k.R1 = box("txtR1");
    k.R2 = box("txtR2");
    k.L1 = box("txtL1");
    k.L2 = box("txtL2");
    k.A1_S = box("txtA1_STA");
    k.A1_E = box("txtA1_END");
    k.L56 = box("txtL56");
    s.g_Width = box("txtg_Width");
    s.g_Height = box("txtg_Height");
    s.g_X1 = box("txtg_X1");
    s.g_Y1 = box("txtg_Y1");
    const double L57 = static_cast<double>(k.Lw) - k.L56;
    if (std::fabs(L57) > FLT_MAX) {
        // The rest of the work beyond single precision: L56 may lie as far
        // from Lw as single precision reaches.
        const double Lw = k.Lw, most = FLT_MAX;
        if (pm::Control* l56 = Form2.find("txtL56"))
            fw::refuseOutOfRange(*l56, "L56", static_cast<float>(std::max(-most, Lw - most)),
                                 static_cast<float>(std::min(most, Lw + most)));
        return false;
    }
    k.L57 = static_cast<float>(L57);
    if (pm::Control* l57 = Form2.find("txtL57")) fw::setFittedText(*l57, fw::NumText(k.L57));
    if (k.L57 == 0) {
        svc::services().msgBox(kNoData, svc::kOkOnly, kCalcTitle);
        return false;
    }
    // Lengths the solve divides by, and values that are no numbers, are
    // refused before anything is drawn.
    if (!positive("Lw", k.Lw) || !positive("R1", k.R1) || !positive("R2", k.R2) || !positive("L1", k.L1)) return false;
    const std::pair<const char*, float> others[] = {
        {"U12", k.U12},           {"V12", k.V12},       {"L2", k.L2},       {"L56", k.L56},
        {"L57", k.L57},           {"A1_Start", k.A1_S}, {"A1_End", k.A1_E}, {"g_Width", s.g_Width},
        {"g_Height", s.g_Height}, {"g_X1", s.g_X1},     {"g_Y1", s.g_Y1}};
    for (const auto& [name, value] : others)
        if (!finite(name, value)) return false;
    s.drive = Drive{};
    k.placeP2();
    if (!XY(k.A1_S)) return false;
    loading_linkage::setHolders(k);
    if (!XY(k.A1_E)) return false;
    drawing::Ko = drawing::gScale(0, s.g_Width, 9, s.g_Height, 5);
    k.P1 = {s.g_X1 + 30 * drawing::Ko, s.g_Y1 + 25 * drawing::Ko};
    k.placeP2();
    if (s.mode == kAllSteps)
        drawAllSteps();
    else
        animate();
    if (s.stopped) return false;
    guide("End");
    return true;
}

}  // namespace transfer_window
