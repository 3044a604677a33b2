#pragma once
#include <string>
#include <vector>

#include "fw/program.h"
#include "platform_screw_window/screw_pass.h"
#include "pm/page.h"

// The screw lift actuator window (gravitational units): load, stroke,
// required reciprocations, the support layout and the largest sprocket in;
// the load factor chosen by speed class and the time of one stroke on a
// scroll bar; the ball screws that carry the duty with the motor rating.
// Adopting a screw lists the roller chains for its torque; a strand choice
// leads to the support bearings (軸受) and the drawing of the actuator
// (作図). One window design serves both programs; what differs is a
// PlatformParams.
namespace platform_screw_window {

// A text written at a column of the screw table: the column's left rule
// plus dx, `above` mm over the table's top.
struct ColumnCaption {
    const char* text;
    int column;
    float dx = 0;
};

struct PageText {
    float x, y;
};

// What the two builds differ in.
struct PlatformParams {
    fw::Program program;
    // Design texts of input rows 1..3 (the defaults the samples use).
    const char* loadDefault = "5000";
    const char* strokeDefault = "188";
    const char* reciprocationsDefault = "50000";
    // Heading of the designation column.
    const char* designationHeading = "  呼び";
    // The flange's caption starts at its group's rule: 1 mm right of it.
    std::vector<ColumnCaption> groupCaptions{{"ﾎﾞｰﾙねじ", 2}, {"寿命", 9}, {"ﾅｯﾄ", 13}, {"ﾌﾗﾝｼﾞ", 14, 1}};
    // How far above the table "Do で Sort" and the efficiency stand.
    float notesAbove = 8;
    // The page mark "1/3" written with the screw list already.
    bool markWithList = false;
    // Where adopting writes "ﾁｪｰﾝ と ｽﾌﾟﾛｹｯﾄ" and the load factor line.
    PageText chainTitle{15, 131};
    PageText chainFactor{15, 136};
    // The strand buttons, their frame ("" none) and their guide key.
    const char* strandButtons = "optRetu";
    const char* strandFrame = "";
    const char* strandKey = "optRetu";
};

// The design of a program's Form1 on these parameters, with its handlers.
// The parameters must live as long as the program.
void design(pm::Page& form, const PlatformParams& params);

// ---- the window's routines, on the window last designed ----
void Re_Input();
void Calc();
void menu(int n);

// One chain of the chain list: strands, chain No., pitch, teeth, pitch
// circle diameter, allowable tension (kgf) and torque (kgf m), safety,
// envelope diameter and strand factor; `enough` false for the stand-in of
// a torque no chain carries.
struct ChainRow {
    int strands = 0, No = 0, teeth = 0;
    float pitch = 0, Dp = 0, tension = 0, torque = 0, safety = 0, Doo = 0, factor = 0;
    bool enough = true;
};

// One support bearing found: designation and its pair-table rows 1..6
// (registration No., d, D, T, B, C) and its life.
struct SupportBearing {
    std::string designation;
    float No = 0, d = 0, D = 0, T = 0, B = 0, C = 0, Lh = 0;
};

// The stages a window has reached, and their data (tests).
struct Stages {
    LiftDuty duty;                 // of the listed screws
    ScrewPass screws;              // the screw table
    int adopted = 0;               // adopted screw row, 0 none
    float hubLength = 0;           // sprocket hub length, 0.8 Do
    std::vector<ChainRow> chains;  // the chain table of the adopted screw
    int strandChoice = 0;          // chosen chain row, 0 none
    bool bearingsFound = false;
    SupportBearing bearing1, bearing2;
};
const Stages& stages();

// Input row values of the support stage (U12, Fr, Xf, nut tightening) and
// the largest envelope diameter, as the window last read them.
struct Layout {
    float U12 = 0, Fr = 0, Xf = 0, preload = 0, Doo = 0;
};

}  // namespace platform_screw_window
