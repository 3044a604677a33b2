#pragma once
#include <string>

#include "pm/page.h"

// groove_single_sizer: one deep-groove ball bearing for a radial and an
// axial load (kgf), a least bore, a speed and a required life: the first
// suitable bearing of each of the series 60, 62 and 63 side by side on the
// candidate sheet, with the shock class, its load factor and the least
// static safety factor chosen on option frames (gravitational units).
namespace groove_single_sizer {

// The main window.
extern pm::Page Form1;

// The choices: shock class 1..3, its load factor, the least static safety
// factor; -2 before a choice.
extern int Typ_Shock;
extern float Ef, Efo;
// The menu entry used last (-1 after 再入力).
extern int Menu_Last;

// The window's routines.
void Re_Input();
void Draw_Base();
void Inp_Chk_Next();
void Calc();
void inputRowEnter(int i);
void Sousa(const std::string& key);
void menu(int n);
void optTyp_Click(int i);
void optEf_Click(int frame, int i);
void optEfo_Click(int i);
// A frame asked for (blue caption) or answered (black).
void emphasise(const std::string& frame, int index, bool on);

}  // namespace groove_single_sizer
