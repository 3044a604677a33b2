#pragma once
#include <string>

#include "pm/page.h"

// profile_catalog_finder: the steel sections of the catalog that meet a
// required second moment of area, section modulus and slenderness over a
// beam length, listed with mass, price and the self-weight deflections, in
// the order the user chooses.
namespace profile_catalog_finder {

// The main window: three input rows, the slenderness and order options,
// the list and its notes.
extern pm::Page Form1;

// The section search (O_/O_Txt rows 1..O_(0, 0), eleven columns, with their
// header, digits and widths). Sr_max 0 stands for 1000 and is written back.
void c_katakou_X(float L, float IX_min, float Zx_min, float& Sr_max);

// Window operations.
void Calc();                         // search, sort and print the list
void Sousa(const std::string& key);  // the guidance lines of a step
void Clr_Input();                    // back to entry: empty rows, no list
void Next_Input();                   // the next empty row, or the search
void Sample();                       // the default values, searched
void inputRowEnter(int i);           // Enter in input row i (1..3)
void menu(int n);                    // mnu_Form1(n) Click

// The order of the list: 1 by family, 2 by mass, 3 by price, 4 by the Y
// deflection; and the slenderness limit chosen (200, 300 or 500).
int sortOrder();
float slendernessLimit();

}  // namespace profile_catalog_finder
