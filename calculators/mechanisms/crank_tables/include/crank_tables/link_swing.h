#pragma once
#include "fw/table.h"

// The crank-rocker drive: an arm carrying a load of known moment of inertia
// swings to and fro through a given angle, driven by a crank and connecting
// rod, one crank turn per back-and-forth cycle. Followed through one turn in
// steps of 5 degrees. SI units: mm, s, N, N*m, kW.
namespace crank_tables {

// Rows 0..73, columns 0..10. (0, 0) the angle rows, 73. Row k is crank angle
// 5 (k - 1): 1 angle, 2 arm angle travelled from its start (0 at 0 and 360
// degrees), 3 arm speed deg/s, 4 arm acceleration deg/s^2 (unrounded), then
// to 3 significant digits 5 torque accelerating the load, 6 rod force,
// 7 crank-pin force Fa, 8 crank-pin force Fb, 9 crank torque, 10 power.
extern fw::Table2<float> Swing_;
// The rows the result pages list: 73 after a calculation, 0 after a reset
// (the table keeps its values).
extern int Swing_N;

// Column numbers of Swing_.
namespace swing {
inline constexpr int kRows = 73;
inline constexpr int kAngle = 1, kArmAngle = 2, kArmSpeed = 3, kArmAcc = 4, kLoadTorque = 5, kRodForce = 6,
                     kPinRadial = 7, kPinThrust = 8, kCrankTorque = 9, kPower = 10;
}  // namespace swing

// The mechanism laid out from swing angle As (deg), arm radius Ra (mm) and
// rod ratio LR: crank radius R = Ra SinD(As / 2), rod L = LR R, crank
// centre (R, 0), arm pivot (R + L, -Ra CosD(As / 2)); at 0 and 180 degrees
// of crank the rod lies on y = 0.
struct SwingLayout {
    double Ra = 0, R = 0, L = 0;
    double cx = 0, cy = 0;  // crank centre
    double px = 0, py = 0;  // arm pivot
};
SwingLayout swingLayout(float As, float Ra, float LR);

// The mechanism at crank angle t (deg): the crank pin K, the arm direction
// psi (deg) and the rod joint Q on the arm.
struct SwingPose {
    double kx = 0, ky = 0;
    double psi = 0;
    double qx = 0, qy = 0;
};
SwingPose swingPose(const SwingLayout& m, double t);

// Fills Swing_ and Swing_N for load inertia J (kg*m^2), swing angle As
// (deg), arm radius Ra (mm), cycle time Tc (s) and rod ratio LR; the largest
// rod force (the rod's compression) goes to V_(0, 1) and the smallest (minus
// its tension) to V_(0, 2), unrounded. Inputs that give no mechanism (one
// not a positive number, As of 180 or more, LR below 1) or results beyond
// single precision: false, Swing_N = 0 and V_ row 0 untouched, so nothing
// earlier is listed as this result.
bool Link_Swing(float J, float As, float Ra, float Tc, float LR);

}  // namespace crank_tables
