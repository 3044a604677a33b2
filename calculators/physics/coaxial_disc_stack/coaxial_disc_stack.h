#pragma once
#include <string>

#include "pm/page.h"

// coaxial_disc_stack: a rotating body built of coaxial cylinders, discs and
// tubes. Each part is given by the axial position X of its left end, its
// outer and inner diameters D and d and its length L (negative: it reaches
// to the left of X), with the specific gravity of the material chosen for
// it; the window tabulates mass, J and GD^2 of every part and of the whole,
// the part of the largest J in red, and draws the body to scale.
//
// The part list is E_, rows 1..Parts: 1 X, 2 D, 3 d, 4 L (mm), 5 specific
// gravity, then the results 6 mass (kg) and 7 J (kg*m^2).
namespace coaxial_disc_stack {

extern pm::Page Form1;

// Parts in the list, and the specific gravity in use (-2 until a material
// is chosen).
extern int Parts;
extern float Gravity;

void Inp_Clear();
void Result_Clear();
void Draw_Legend();
void Inp_Next();
void Sousa(const std::string& key);
void Calc();
// The parts table: the rows of the page shown, the totals on the last page.
void Print_Table();
// optPrint(option): the first or the next page of the parts table.
void turnPartsPage(int option);
// The body to scale: f times the scale that fits it, X = 0 at q mm.
void Draw_Body(float f, float q);
void Read_Me_Text();
void menu(int n);

// Loads the fixed-column rows of an example (X 1/4, D 6/4, d 11/4, L 16/5,
// specific gravity 22/4; blank fields 0, blank rows skipped) after the part
// list.
void loadRows(const char* const* rows, int count);

// Value row i's text: one too long for its box written smaller until it
// shows whole; clearRows empties rows 1..4 back to the boxes' size.
void setRowText(int i, const std::string& text);
void clearRows();

void materialClick(int k);
void gravityEnter();
void rowGotFocus(int i);
void rowEnter(int i);
void cutPart(int k);

}  // namespace coaxial_disc_stack
