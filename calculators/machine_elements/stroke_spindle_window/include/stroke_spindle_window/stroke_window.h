#pragma once
#include <string>

#include "fw/program.h"
#include "pm/page.h"

// The stroke-screw sizer window (gravitational units): the support of the
// screw shaft, the axial load, the stroke and the required number of
// reciprocations, the time of one stroke on a scroll bar; the catalog's
// rolled ball screws that carry the load for that many reciprocations
// (ball_screws::c_Bsc_Mkr) with speed, torque, lives and the buckling-
// limited shaft length, and the motor rating the first screw needs. One
// window design serves both programs; what differs is a StrokeParams.
namespace stroke_spindle_window {

// Where the load factor comes from.
enum class LoadFactor {
    FromSpeed,  // 1 + V / 2 to 2 digits, at most 3.5
    Chosen,     // option buttons by speed class; the class shown follows V
};

// What the two builds differ in.
struct StrokeParams {
    fw::Program program;
    std::string title;  // end of the caption
    LoadFactor loadFactor = LoadFactor::FromSpeed;
    int presetSupport = 2;  // support option set at design time (0: none)
    const char* menu4 = "　     負荷係数";
    // Result page: the table's top (the texts round it keep their offsets),
    // the bands behind columns 1..13, and where the speed and motor lines go.
    float tableY = 80;
    float bands[14] = {0, .997f, .989f, .989f, .989f, .989f, .989f, 0, 0, .899f, .899f, .899f, .899f, .899f};
    float speedX = 125, speedY = 20;
    bool speedLineShowsKf = true;
};

// The design of a program's Form1 on these parameters, with its handlers.
// The parameters must live as long as the program.
void design(pm::Page& form, const StrokeParams& params);

// The window's routines, on the window last loaded.
void Re_Input();
void Calc_BSc();
void menu(int n);

// The state a calculation leaves (tests).
struct Results {
    int Typ = 0;               // support method, 0 until chosen
    float V = 0;               // mean speed, m/s
    float Kf = 0;              // load factor in force
    float P = 0;               // motor output the first screw needs, kW
    float Pm = 0;              // the standard motor for it
    int shownSpeedClass = -1;  // frame fraKf shown (Chosen), -1 none
    int slenderRows = 0;       // rows marked beyond slenderness 250
    int pages = 0;             // pages the listing was shown on
};
const Results& results();

}  // namespace stroke_spindle_window
