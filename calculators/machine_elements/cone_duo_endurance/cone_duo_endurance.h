#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// cone_duo_endurance: the lives of a chosen pair of tapered roller
// bearings on a shaft with one radial load, an axial load and a preload,
// with the 23-row comparison table and both bearings drawn; the two
// registration numbers move with scroll bars and every move recalculates
// (gravitational units: kgf, mm, rpm, h).
namespace cone_duo_endurance {

extern pm::Page Form1;

// The arrangement chosen (0 none yet, 1 back to back, 2 face to face) and
// the registration numbers of the left and the right bearing.
extern int16_t Haiti, No_1, No_2;

// Registration numbers the scroll bars offer (not the whole catalog).
inline constexpr int kLastNo = 127;

// The reset, the next step after an input, the calculation, a scroll bar
// moved, the guidance and the menu.
void Re_Input();
void Chk_Next();
void Calc();
void vscNo_Change(int k);
void Sousa(const std::string& key);
void menu(int n);
void inputRowEnter(int i);
void optHaiti_Click(int i);

// The radial loads of the left and the right bearing by the lever rule
// over the spacing, to 3 significant digits.
struct RadialLoads {
    float Fr1 = 0, Fr2 = 0;
};
RadialLoads radialLoads(float Fr, float xFr, float U12);

}  // namespace cone_duo_endurance
