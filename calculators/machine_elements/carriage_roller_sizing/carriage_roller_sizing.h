#pragma once
#include <string>

#include "pm/page.h"

// carriage_roller_sizing: the main window takes the wheel load and the
// stroke, then seven option groups in a fixed order, and prints the wheel
// check of the four arrangements beside their section figures
// (gravitational units).
namespace carriage_roller_sizing {

extern pm::Page Form1;

// The window's values; every one is kNotGiven after a reset.
inline constexpr float kNotGiven = -2;
struct WindowValues {
    float Fw = kNotGiven;         // wheel load, kgf
    float Stw = kNotGiven;        // stroke, mm
    float condition = kNotGiven;  // 1 smooth, 2 normal, 3 shock or vibration
    float Ef = kNotGiven;         // load factor
    float Hr = kNotGiven;         // rail hardness, HRC
    float Bwe = kNotGiven;        // effective contact width; 1: not given
    float Dwi = kNotGiven;        // wheel diameter; 1: not given
    float Typ_Pin = kNotGiven;    // 1 cantilever pin, 2 both ends
    float Life_min = kNotGiven;   // required reciprocating life, 10^6
    float Hw = 50;                // tyre hardness, HRC
};
extern WindowValues values;

// Window routines.
void Re_Inp();
void Inp_Chk_Next();
void Calc_Wheel();
void Sousa(const std::string& key);
void menu(int n);

// The reference pages on the read-me page.
void Read_Me_Page();
void Data_6300();

}  // namespace carriage_roller_sizing
