#pragma once
#include "loading_linkage/linkage.h"
#include "transfer_window/transfer_window.h"
#include "transfer_window/window_frame.h"

// The window's state between calls: the linkage read from the boxes, the
// drawing mode, the motor drive of the animation and the figure's extent.
namespace transfer_window {

using loading_linkage::Point;

struct Drive {
    float rd = 0;  // drive-arm radius on the crank
    float rm = 0;  // motor crank radius
    float Lc = 0;  // rod length
    float k = 0;   // drive-arm direction less crank angle
    Point M, Q, P;
};

struct TransferState {
    loading_linkage::Linkage link;
    int mode = kAllSteps;
    Drive drive;
    float g_Width = 0, g_Height = 0, g_X1 = 0, g_Y1 = 0;
    float linkAngleMin = 180;
    // "リンク角 Min <= 0" is told once per drawing.
    bool linkAngleTold = false;
    // The drawing stopped at a position the window cannot solve.
    bool stopped = false;
};

TransferState& state();

// Every point at crank angle A, with the window's checks. False when the
// position cannot be solved at all (the drawing stops).
bool XY(float A);
// The linkage at crank angle A.
void Draw_Mech(float A);
// Reads the boxes and draws in the chosen mode; false when it drew nothing
// or stopped.
bool Calc();

}  // namespace transfer_window
