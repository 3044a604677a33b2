#pragma once
#include <string>

#include "multibar_linkage/linkage.h"
#include "pm/page.h"

// multibar_given_dims: a multi-bar linkage whose dimensions come from a
// drawing, its crank turned through one revolution in steps of a chosen
// angle, the whole linkage drawn at every step, and the range of the
// direction AoC5 that the ratio study takes as its driving range.
namespace multibar_given_dims {

extern pm::Page Form1;

inline constexpr int kRows = 22;

// Draw modes of optDraw: one step at a time (the page cleared before each)
// or every step drawn over the others.
inline constexpr int kOneStep = 0;
inline constexpr int kAllSteps = -1;
extern int Draw_Mode;
// Positions drawn by the last run.
extern int Positions_Drawn;

// The linkage as the rows give it, A at (1200, 200).
multibar::GivenLinkage linkageFromRows();

void Reset_Given();
void inputRowEnter(int i);
// The revolution; runs as a sequence a later command abandons at a wait.
void Multi_Given();
void optStep_Click(int k);
void optWait_Click(int k);
void optDraw_Click(int k);
void menu(int n);
void Sousa(const std::string& key);

}  // namespace multibar_given_dims
