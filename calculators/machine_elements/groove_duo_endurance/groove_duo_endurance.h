#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// groove_duo_endurance: the lives and static safeties of a chosen pair of
// deep-groove ball bearings (a series and a registration number each) under
// the radial load of each bearing, an axial load and a speed, with the
// pair's 20-row result table and a heading sketch (gravitational units:
// kgf, rpm, h).
namespace groove_duo_endurance {

extern pm::Page Form1;

// The registration numbers as last entered in rows 5 and 6.
extern int16_t No_1, No_2;

// The largest registration number of series 67.
inline constexpr int kLast67 = 7;

void Re_Input();
void Chk_Next();
void Calc_Pair();
void Sousa(const std::string& key);
void Midasi_BeaBa();
void menu(int n);
void inputRowEnter(int i);
// Series option i (0..5: 60, 62, 63, 67, 68, 69) of the left (side 1) or
// the right bearing (side 2) clicked.
void optKeiretu_Click(int side, int i);

}  // namespace groove_duo_endurance
