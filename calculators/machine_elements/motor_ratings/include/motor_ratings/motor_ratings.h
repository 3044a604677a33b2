#pragma once
#include "fw/table.h"

// The sizes a calculated drive can be bought in: standard motor outputs
// (kW) and standard reducer ratios. The value on the line through two
// points that goes with them is fw::Siki_Line2P (fw/geometry.h).
namespace motor_ratings {

// Element 0 the count, the entries from element 1 ascending; all 0 until
// filled by their table routine.
extern fw::Table1<float> Pm_List;         // 0..20, kW
extern fw::Table1<float> Retio_RED_List;  // 0..18, input speed / output speed

// Fill the lists (20 motor outputs, 18 ratios).
void Pm_Table();
void Retio_RED_Table();

// The smallest standard motor output not below Pme (kW). Below 0.001 kW
// nothing is needed: 0. Below 0.0005 (0 and negative included), above
// 110 or not a number: the box "Pme = value" titled "Function FNPm", and 0.
float FNPm(float Pme);

// The standard reducer ratio for a required ratio: the smallest listed
// ratio not below 0.99 * ratio (up to about 1 % above a listed ratio still
// takes it), at least 5. Above 2000 / 0.99 a box names the ratio asked for
// and gives 0; a ratio not above 0 or not a number gets the box
// "減速比 = value" and 0.
float FNRetio_RED_T(float ratio);

}  // namespace motor_ratings
