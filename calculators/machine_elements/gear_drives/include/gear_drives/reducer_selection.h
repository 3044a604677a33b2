#pragma once
#include <cstdint>
#include <string>

// The flange-mounted brake-motor cycloidal reducer that drives a pinion:
// the slowest catalog output speed that reaches the pinion's speed, at that
// speed the smallest motor whose torque reaches the pinion's torque, and a
// dimension row for its power and ratio. Torque kgf m, speed rpm, mm.
namespace gear_drives {

// One chosen reducer: its rating row and dimension row and what the
// drawings and tables read from them.
struct ReducerChoice {
    int16_t RedM_i = 0;     // row of gears::RedM_ (after the sort by speed)
    int16_t RedMB_V_i = 0;  // row of gears::RedMB_V_
    std::string RED_Name;   // designation, 15 characters with trailing blanks
    float RED_PM = 0;       // motor power kW
    float RED_Retio = 0;    // reduction ratio
    float RED_Ns = 0;       // output speed at the supply frequency, rpm
    float RED_Tor = 0;      // output torque at the supply frequency, kgf m
    float Red_Ds = 0;       // output shaft diameter
    float Red_D = 0;        // reducer outside dimension at the flange
    float Red_Motor_D = 0;  // motor outside diameter
    float U16 = 0;          // shaft end to flange face
    float U26 = 0;          // end of the shaft's plain length to the flange face
    float U610 = 0;         // flange face to the motor
    float U611 = 0;         // flange face to the motor's far end
};

// The last reducer found; a failed selection leaves it as it was.
extern ReducerChoice RedSel;

// Sorts gears::RedM_ by the 50 Hz output speed (equal speeds keep their
// order), then picks the reducer for supply frequency Hz (50 or 60) that
// gives at least Tor at its output at a speed of at least Ns. Returns
// whether one was found; then RedSel holds it. Another frequency, or no
// catalog row that serves, shows its message and returns false.
bool c_RedMB_V(float Hz, float Tor, float Ns);

}  // namespace gear_drives
