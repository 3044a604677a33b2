#pragma once
#include <cstdint>
#include <string>

#include "gear_pair.h"
#include "pm/page.h"

// pinion_reducer_match: from a driven shaft's load torque, lowest speed
// and room for a gear, the shocks from driver and driven machine and the
// supply frequency, the stock helical gear pair and the flange-mounted
// brake-motor cycloidal reducer that drives its pinion (gravitational
// units), with the assembly drawn to scale.
namespace pinion_reducer_match {

// The main window.
extern pm::Page Form1;

// Window state: frequency (0 none, 50, 60), shock classes (0 none, 1..3),
// service factor, the sample flag, the adopted pinion row (0 none).
struct WindowState {
    float Hz = 0;
    int driver = 0, driven = 0;
    float kF = 0;
    bool sample = false;
    int adopted = 0;
};
extern WindowState win;
// The inputs and results of the last calculation that ran to the end.
extern GearPairInputs lastInputs;
extern GearPair lastPair;

// Service factor by driver class (rows) and driven class (columns), 1..3.
float serviceFactor(int driver, int driven);

// The window's routines.
void Re_Input();
void kF_Set();
void inputRowEnter(int i);
void Sousa(const std::string& key);
void Calc();
void optUse_Click(int r);
void menu(int n);
void Sakuzu();
void Fuka_Keisuu_Page();
void Read_Me_Page();
// Where the centre-distance dimension of the assembly drawing meets the
// reducer, from its flange face: the flange end (U610) when the flange is
// wider than the motor, else the motor's far end (U611).
float centreReferenceX(const gear_drives::ReducerChoice& r);
// The value of input row i (0 when empty or not a number).
float inputValue(int i);

}  // namespace pinion_reducer_match
