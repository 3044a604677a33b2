#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// axle_whirl_sizer: a solid round shaft on two supports sized from a torque,
// an allowable shear stress and an allowable twist, its diameter rounded up
// to an adopted one, and the critical (whirling) speeds of the shaft alone,
// of each mass on it and of the whole by Dunkerley's rule, with the
// allowable speed 0.8 times the total (SI units).
namespace axle_whirl_sizer {

extern pm::Page Form1;

// The inputs: span mm, torque N*m, allowable shear stress N/mm^2,
// allowable twist deg/m.
extern float Ls, T, Tau_a, Theta_a;

// Most masses the list holds (its delete options).
inline constexpr int kMaxMasses = 50;
// Decimals the mass columns show (a mass box takes 0.0001 kg).
inline constexpr int16_t kMassDecimals = 4;

// The adopted diameter for a required one: the nearest multiple of 10
// (halves up), plus 5 when that is below the requirement (41 -> 45,
// 45 -> 50, 40 -> 40).
float adoptedDiameter(float required);

void Restart_Input();
void Inp_Chk_Next();
void Mass_Edit_Open();
void Mass_List();
void Calc_Nc();
void Print_R();
void Shaft_Sketch();
void Sousa(const std::string& key);
void Read_Me_Page();
void menu(int n);

void inputRowEnter(int i);
void massBoxEnter(int j);
void massBoxGotFocus(int j);
void massBoxLostFocus(int j);
void cutMass(int i);

}  // namespace axle_whirl_sizer
