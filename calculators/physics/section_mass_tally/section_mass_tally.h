#pragma once
#include <string>

#include "pm/page.h"

// section_mass_tally: a weight list of stock items, each a commercial steel
// section of the catalog or a plain shape of a chosen material given by its
// section dimensions, with a length and a number of pieces. The list lives
// in R_ / R_Txt rows 1..Ri_MAX: column 0 the item code, text 1 the item,
// 2 the specific gravity, 3 the unit weight kgw/m (3 significant digits),
// 4 the length mm, 5 the number, 6 the weight kgw (3 significant digits).
namespace section_mass_tally {

extern pm::Page Form1;

// Most items the list holds: with its headers and total row it stays on
// the page where the window shows it.
inline constexpr int kMaxItems = 28;
// Most pieces of one item (the number is a 16-bit count).
inline constexpr int kMaxPieces = 32767;
// Where the window lists the items, and where the printout does.
inline constexpr float kListX = 72, kListY = 60;
inline constexpr float kPrintX = 25, kPrintY = 30;

void Inp_Clear();
void Choice_Clear();
void Inp_E_Show();
// One new item from the choices and the length and number boxes.
void Calc();
// The list with its total at (x, y).
void Print_R(float x, float y);
void Sousa(const std::string& key);
void menu(int n);

// Handlers.
void kindClick(int k);
void familyClick(int k);
void thicknessClick(int t);
void widthClick(int b);
void sizeClick(int i);
void materialClick(int k);
void gravityEnter();
void shapeClick(int s);
void dimensionEnter(int i);
void lengthCountEnter(int i);

}  // namespace section_mass_tally
