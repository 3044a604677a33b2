#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// rated_torque_review: the allowable tooth-surface torque of the maker's
// fully carburised stock helical gears (modules 1.0 to 3.0, gravitational
// units): per module the catalog torque, the torque of the catalog's
// interpolation over speed and the transmissible power; across the modules
// the torque at 100 rpm, the tangential force on the pitch circle and the
// load factors; graphs and a speed-factor sheet on the second window.
namespace rated_torque_review {

extern pm::Page Form1;

// The choices: display type (1..5), module index (1..5, 0 none), table
// kind (1 catalog torque, 2 formula torque, 3 power; 0 none).
extern int16_t Typ;
extern int16_t Module;
extern int16_t Calc;
// Smallest and largest tangential force of the last load page (kgf).
extern float Fmin, Fmax;

// Module of index K, mm.
inline float moduleOf(int K) { return 0.5f * static_cast<float>(K) + 0.5f; }
// Tangential force (kgf) on the pitch circle of a Z-tooth gear of module m
// carrying T kgf m: 1000 T / (m Z / 2), to 3 significant digits.
float tangentialForce(float T, float m, float Z);

void Start_Reset();
void Next_Step();
void Calc_Again();
void Calc_Cat();
void Calc_Formula();
void Calc_Power();
void Table_Show();
void Print_Tor_Table();
void Fuka_Table();
// The main window's drawing wiped and its adopt column hidden.
void Cls_Use();

void Graph_All_Tor();
void Graph_Tor_Ns(int kind);
void Force_Graph();
void Speed_Factor_Sheet();

void Read_Me_Text();
void Sousa(const std::string& key);
void menu(int n);

}  // namespace rated_torque_review
