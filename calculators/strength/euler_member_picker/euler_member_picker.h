#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// euler_member_picker: for a column of a support type, length and buckling
// load, the least second moment Euler's formula asks for and the smallest
// steel sections of every family that reach it and carry the load at the
// allowable compression, in material or price order.
namespace euler_member_picker {

// The main window: three input rows, the support-type picture, the list.
extern pm::Page Form1;

// Young's modulus (N/mm^2) and pi squared of the Euler formulas.
inline constexpr double kYoung = 206000;
inline constexpr double kPiSquared = 9.86960440108936;

// The Euler coefficient n of support type 1..5; 0 for any other type.
float eulerCoefficient(int type);
// Imin (cm^4) = Pk L^2 / (n pi^2 E), Pk in N, L in mm.
float requiredIy(float Pk, float L, float n);
// The load (N) a section of weak-axis moment Iy (cm^4) carries over L.
float allowableLoad(float Iy, float L, float n);

// The unit weight (kg/m) of a bar that carries Pk (N) at 140 N/mm^2.
float requiredUnitWeight(float Pk);

// Mod_c_Katakou_Iy: the smallest fitting sections of each family into
// R_/R_Txt rows 1..Ri_MAX (see the source for the columns). A length, load
// or moment that is not positive is a misuse: its message, then the
// program ends.
void c_katakou_Iy(float L, float Pk, float Imin);

// Window operations.
void Calc();                         // Imin, the search and the list
void Print_R();                      // the list in the display order
void Sousa(const std::string& key);  // the guidance lines of a step
void Inp_Clear();                    // back to entry: empty rows, no list
void Inp_Chk_Next();                 // the next empty row, or the calculation
void Sample();                       // the default values, calculated
void Draw_Type();                    // the support-type picture
void Read_Me_Text();                 // the read-me page
void inputRowEnter(int i);           // Enter in input row i (1..3)
void adopt(int i);                   // optUse(i) Click
void chooseOrder(int k);             // cmdPrint(k) Click
void menu(int n);                    // mnu_Form1(n) Click

// 1 material order (after every reset), 2 price order.
extern int16_t Display_Order;

}  // namespace euler_member_picker
