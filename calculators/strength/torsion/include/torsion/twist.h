#pragma once
#include "torsion/edition.h"

// Shear stress and twist angle of a solid round bar (Maru), a round pipe
// (Pipe), a flat bar (Kukei: a solid rectangle) and a rectangular pipe
// (PipeC: closed thin wall, outer corner radius 2T, inner T), and the solid
// shaft diameter an allowable stress or twist requires. Tor in N*m (kgf*m),
// lengths mm; stresses N/mm^2 (kgf/mm^2); twist in rad/mm (...ARadMm) or
// deg/m (...ADegM). Every result is rounded to 3 significant digits.
//
// Side results go to row 0 of fw::V_, each function writing only its own
// cells: (0, 0) the rigidity Re = G J (N*mm^2/rad), (0, 1) K1 of the flat
// bar or Ae (mm^2) of the rectangular pipe, (0, 2) K2 or Se (mm), (0, 3) the
// steel weight in kg/m (density 7.85).
//
// A refused argument (zero, negative or not a number, a pipe whose bore is
// not inside it, a wall too thick) shows its message with an OK button and
// the result is 0.
namespace torsion {

float MaruSt(const Edition& e, float Tor, float D);
float MaruARadMm(const Edition& e, float Tor, float D);
float MaruADegM(const Edition& e, float Tor, float D);

float PipeSt(const Edition& e, float Tor, float Doo, float Di);
float PipeARadMm(const Edition& e, float Tor, float Doo, float Di);
float PipeADegM(const Edition& e, float Tor, float Doo, float Di);

// H and B the two sides, in either order.
float KukeiSt(const Edition& e, float Tor, float H, float B);
float KukeiARadMm(const Edition& e, float Tor, float H, float B);
float KukeiADegM(const Edition& e, float Tor, float H, float B);

// The stress needs H, B >= 4T; the twist H, B >= 2T.
float PipeCSt(const Edition& e, float Tor, float H, float B, float T);
float PipeCARadMm(const Edition& e, float Tor, float H, float B, float T);
float PipeCADegM(const Edition& e, float Tor, float H, float B, float T);

// Diameter (mm) at which the allowable shear stress is reached.
float DSt(const Edition& e, float Tor, float St_max);
// Diameter (mm) at which the allowable twist (deg/m) is reached.
float DADegM(const Edition& e, float Tor, float A_Deg_M);

// The flat bar's factors for the side ratio r = H / B >= 1, unrounded:
// stress 1000 K1 Tor / (H B^2), twist K2 1000 Tor / (G H B^3). Both are
// floored at 3, the thin strip's value.
double flatK1(double r);
double flatK2(double r);

// The rectangular pipe's wall mid-line with corner radius 1.5 T: its
// enclosed area Ae (mm^2) and its length Se (mm), unrounded.
double closedAe(double H, double B, double T);
double closedSe(double H, double B, double T);

}  // namespace torsion
