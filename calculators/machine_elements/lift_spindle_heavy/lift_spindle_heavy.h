#pragma once
#include <string>
#include <vector>

#include "pm/page.h"

// lift_spindle_heavy: rolled ball screws of the maker's catalog for a high
// load over a short stroke (an electric cylinder lifting a scissor table),
// SI units. Every screw that carries the load statically and reaches the
// required number of reciprocations is listed by life, with the motor
// rating; for an adopted screw a pair of tapered roller support bearings is
// selected and the shaft end drawn with its bearings, lock nut, nut and
// flange.
namespace lift_spindle_heavy {

// The main window.
extern pm::Page Form1;

// ---- the candidate screws (no window involved) ----

// The duty: load F (kN), stroke S (mm), time of one stroke T (s), load
// factor Kf and required reciprocations N.
struct LiftDuty {
    float F = 0, S = 0, T = 0, Kf = 0, N = 0;
};

// One screw that passes, as listed: catalog row and designation, shaft
// diameter d, lead Ph (mm), Ca, C0a (kN), speed n (rpm), life L
// (revolutions) and Lh (h), travel Ls (km), reciprocations Nr, torque Tq
// (N m), nut D and L, flange D1, B and T (mm). n to flange B are rounded to
// 3 significant digits.
struct ScrewCandidate {
    int row = 0;
    std::string designation;
    float d = 0, Ph = 0, Ca = 0, C0a = 0;
    float n = 0, L = 0, Lh = 0, Ls = 0, Nr = 0, Tq = 0;
    float nutD = 0, nutL = 0, flangeD1 = 0, flangeB = 0, flangeT = 0;
};

struct CandidateList {
    // By life, shortest first; rows of equal life in catalog order.
    std::vector<ScrewCandidate> rows;
    // The motor rating the duty needs, kW (the same for every row; 0 when
    // none passes).
    float P = 0;
};

// Every catalog screw whose C0a carries F and whose life at Kf F gives at
// least N reciprocations. Needs the screw catalog loaded and a duty of
// finite positive values (else an empty list).
CandidateList liftCandidates(const LiftDuty& duty);

// The largest C0a of the catalog (kN).
float largestC0a();
// The most reciprocations any screw carrying F statically reaches at Kf F.
float mostReciprocations(const LiftDuty& duty);

// ---- the support bearings of an adopted screw ----

// The axial load the bearing pair takes from the screw: the load F (kN) in
// whole kgf, 1000 F / 9.8.
float supportAxialLoad(float F);

// One bearing of the pair found: registration number, designation, bore,
// outside diameter, width (mm) and life (h).
struct SupportBearing {
    int No = 0;
    std::string designation;
    float d = 0, D = 0, T = 0, Lh = 0;
};
struct SupportPair {
    bool found = false;
    float Fa = 0;  // the axial load searched for, kgf
    // Bearing 1 of the search (the inner seat) and bearing 2 (at the nut).
    SupportBearing bearing1, bearing2;
};

// Bearing layout of the screw end: spacing 60 mm, a radial load of 100 kgf
// at 90 mm, preload 20 kgf, least bores 20 and 0 mm.
inline constexpr float kBearingSpan = 60;

// The tapered pair search for the screw's axial load Fa (kgf) at speed n
// (rpm) and required life Lh (h), two designations that may differ, back to
// back. Not found: the search's own message was the answer.
SupportPair selectSupportBearings(float Fa, float n, float Lh);

// ---- the window's routines ----

// The page reset's hook: the drawing origin of the shaft-end figure.
void Cls_Set();
void Re_Input();
void Inp_Chk_Next();
void inputRowEnter(int i);
void optKf_Click(int i);
void vscT1_Change();
void Calc();
void Print_R(bool adoptButtons);
void optUse_Click(int i);
void cmdBea_Click();
void cmdDraw_Click();
void Sousa(const std::string& key);
void menu(int n);

// The drawing of the adopted screw's shaft end with its support bearings.
void drawShaftEnd();
// Its scale (model mm per page mm): the first of 1:2, 1:2.5, 1:3, 1:4, 1:5,
// ... at which the screw's far end stays inside the page area.
float shaftEndScale(const ScrewCandidate& screw);
// The bearing pair of the adopted screw in three lines from (x, y): each
// bearing with its size and life, then the load, speed and life searched for.
void writeBearingLines(float x, float y);

// The window's state.
struct WindowState {
    float Kf = 0;           // 0 until a load factor is chosen
    float T = 0;            // time of one stroke, the scroll bar
    int adopted = 0;        // adopted row of the whole list, 0: none
    int page = 0;           // page of the list shown (25 rows each), 0: none
    LiftDuty duty;          // the duty the table was calculated for
    CandidateList list;     // the window's own candidate table
    SupportPair bearings;   // of the adopted row, after 軸受
    float tableBottom = 0;  // page y below the last row listed
};
extern WindowState state;

// The adopted row of the candidate table; null when none is adopted.
const ScrewCandidate* adoptedScrew();

}  // namespace lift_spindle_heavy
