#pragma once
#include <string>
#include <string_view>

#include "pm/page.h"

// axle_multiload_sizer: the smallest standard solid shaft on two supports
// with overhangs for point and distributed loads at any angle round it, a
// torque and, mounted horizontally, its own weight (SI units). Form1 holds
// the inputs, the load list and the selection's tables; Form3 draws the
// two load planes of the adopted shaft.
namespace axle_multiload_sizer {

extern pm::Page Form1;
extern pm::Page Form3;

// Load kind being entered: 1 point, 2 distributed, 0 none since the restart.
extern int Load_Kind;

void Restart_Input();
void readInputs();
void Inp_Chk_Next();
void Load_Edit_Open();
void Calc();
void Print_Fuka();
void Shaft_Sketch();
void Sousa(const std::string& key);
void Read_Me_Page();
void menu(int n);
// Shows or hides Form1's control NAME (element INDEX of an array); a
// control the page lacks is skipped.
void show(std::string_view name, bool visible);
void show(std::string_view name, int index, bool visible);

// Enter in txtInp(i) and txtInp_E(j); the kind options optTyp(k).
void inputRowEnter(int i);
void loadBoxEnter(int j);
void chooseKind(int k);
void loadBoxGotFocus(int j);
void loadBoxLostFocus(int j);
// cmdAdd: the editor opened for one more load; optCut(i): load i deleted.
void addLoad();
void cutLoad(int i);
// optPrint(option): the first or the next page of the load list (with the
// results when they were calculated).
void turnLoadPage(int option);

}  // namespace axle_multiload_sizer
