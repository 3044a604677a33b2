#pragma once
#include "fw/table.h"

// The slider-crank drive: a work mass moved to and fro along a straight
// guide by a crank and connecting rod, followed through one crank turn in
// steps of 1 degree. SI units: mm, s, N, N*m, kW.
namespace crank_tables {

// Rows 0..361, columns 0..14. Row 0: (0, 0) the angle rows 361, (0, 2) the
// rod length L, (0, 5) the gravity force of the outward mass (3 digits),
// (0, 11) the largest drive power (4 digits). Row k is crank angle k - 1:
// 1 angle, 2 displacement x from the 0-degree position (unrounded), then to
// 3 significant digits 3 speed m/s, 4 acceleration m/s^2, 5 accelerating
// force Fi, 6 force on the work F, 7 rod force Fc, 8 crank-pin force across
// the crank Ft, 9 along it Fr, 10..12 crank torques of friction, gravity
// and acceleration, 13 their total, 14 drive power.
extern fw::Table2<float> Slide_;

// Column numbers of Slide_.
namespace slide {
inline constexpr int kRows = 361;
inline constexpr int kAngle = 1, kStroke = 2, kSpeed = 3, kAcc = 4, kInertiaForce = 5, kWorkForce = 6, kRodForce = 7,
                     kAcross = 8, kAlong = 9, kFrictionTorque = 10, kGravityTorque = 11, kAccTorque = 12, kTorque = 13,
                     kPower = 14;
// Summary cells of row 0.
inline constexpr int kRodLength = 2, kGravityForce = 5, kPowerMax = 11;
}  // namespace slide

// Fills Slide_ for guide inclination a (0 horizontal, 90 vertical), masses
// m1 out and m2 back (kg), stroke St (mm), one-way time t1 (s), rod to crank
// ratio LR, guide friction mu and drive efficiency eta. Refused inputs
// (both masses below 1 kg, St outside 10..5000, cycle 2 t1 outside
// 0.1..60 s, LR outside 1.5..20, eta outside 0.4..1, or any of them not a
// number) get a box titled "Sub Crank" naming the value; Slide_ is left as
// it was and the result is false.
bool Crank(float a, float m1, float m2, float St, float t1, float LR, float mu, float eta);

}  // namespace crank_tables
