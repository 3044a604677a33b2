#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// spherical_eye_rating: for a rod end turning or swinging n times a minute
// and a safety factor f, every size of the catalog, female (NHS T) and male
// (NOS T) side by side: the static capacity Cs, the allowable static load
// Pmax = Cs / f and the allowable dynamic load Cd = Cs / n^(1/3), in N and
// kgf. An adopted size is drawn to scale in two views (SI units).
namespace spherical_eye_rating {

// The main window.
extern pm::Page Form1;

// The loads of one rod end, each to 3 significant digits as listed; the
// kgf values from the unrounded N values.
struct Rating {
    float Cs = 0;
    float Pmax = 0, PmaxKgf = 0;  // Cs / f
    float Cd = 0, CdKgf = 0;      // Cs / n^(1/3)
};
// f > 0 and n > 0.
Rating rate(float Cs, float f, float n);

// The table of both types, one row per catalog size, into R_ / R_Txt
// (Ri_MAX 10): 1 designation (text), 2 size, 3 Cs, 4 Pmax, 5 Pmax kgf,
// 6 Cd, 7 Cd kgf for the female type; 8..14 the same for the male.
void fillRatings(float f, float n);

// The display time the window's controls set; nothing waits on it.
extern float Disp_Time;
// The adopted row (0: none).
extern int16_t Use_No;

// The window's routines.
void Calc_Rod_End();
void Print_R(int mode);
void Draw_Rod_End(float size);
void Re_Input();
void Inp_Chk_Next();
void inputRowEnter(int i);
void Sousa(const std::string& key);
void menu(int n);
void optUse_Click(int i);
void optTyp_Click();
void vsc0_Change();
// The safety factor the scroll bar holds, and the speed in the input box.
float safetyFactor();
float speed();

}  // namespace spherical_eye_rating
