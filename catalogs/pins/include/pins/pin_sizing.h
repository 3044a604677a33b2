#pragma once
#include "fw/table.h"

// The smallest standard pin diameter that carries a load with a bush of
// limited width, checked for bending, bearing pressure and shear.
// Gravitational units: loads kgf, lengths mm, stresses kgf/mm^2.
//
// Diameters tried, in order: 10, 12, 15, 17, 20, 25, 30, 35, 40, 45, 50,
// 60, 75, 80, 90, 100. An argument of 0 takes its default: Sm_max 16,
// B_max 100, p_a 5, B/D 0.8, t/D 0.1, a/B 0.5, c/D 0.05. The allowable
// shear stress is 0.8 Sm_max. No other input is checked: the calling window
// rejects negative values.
namespace pins {

// Inputs of the last search after the defaults. Cantilever: 1 P, 2 Sm_max,
// 3 B_max, 4 p_a, 5 t/D, 6 B/D, 7 a/B, 8 c/D. Between plates: 1 P, 2 Sm_max,
// 3 B_max, 4 p_a, 5 B/D, 6 c/D (7 and 8 zero).
extern fw::Table1<float> Pin_Inp;
// The pin chosen by the last search that found one (a failed search leaves
// it): 1 D, 2 bush width, 3 flange thickness (plate thickness between
// plates), 4 lever arm (span between the plates' mid-planes), 5 bending
// moment kgf*m, 6 bending stress, 7 shear stress, 8 bearing pressure,
// 9 clearance.
extern fw::Table1<float> Pin_Res;

// Cantilever pin held in a flange, loaded at a/B of its bush width: the
// diameter, or 0 after the message "in c_Pin_1     D = 100 でも仕様を満足しない "
// when none passes. Sm_max above 20 shows "Sm_max = " and the value in a
// box titled "Function D_Pin_1" and ends the program.
float D_Pin_1(float P, float B_max, float Sm_max, float p_a, float B_D, float t_D, float a_B, float c_D);

// Pin between two side plates, loaded in the middle; the plate thickness is
// the first of 4.5, 6, 9, 12, 16, 19, 22, 25, 28, 32, 35, 40, 45, 50, 55, 60
// whose bearing pressure stays within 14 (else 1000). The diameter, or 0
// after "D = 100 でも仕様を満足しない ". Sm_max above 20 ends the program
// after "Sm_max = " value " です" titled "Function D_Pin_2".
float D_Pin_2(float P, float B_max, float Sm_max, float p_a, float B_D, float c_D);

// Both lists back to zero (tests).
void resetPins();

}  // namespace pins
