#pragma once
#include <string>

#include "pm/page.h"

// rocker_swing_sizer: a load of known moment of inertia on an arm that
// swings horizontally through a given angle, driven by a crank and a
// connecting rod. The window tabulates and graphs the arm's motion, the rod
// force and the crank's loads over one crank turn (SI units).
namespace rocker_swing_sizer {

// The main window: five input rows, the legend sketch, the result table,
// the rod loads and the graph choice.
extern pm::Page Form1;

// Whether the opening animation has been shown (once per run).
extern bool Anime_Done;

// Page reset: rows emptied, results gone, the opening animation the first
// time and the legend sketch afterwards.
void Form_Reset();
// The opening animation, run as a sequence: a command chosen during one of
// its waits cuts it short; the legend is then drawn and the command runs.
void Intro_Anime();
// The legend sketch on PubObj at the page's upper left, on the page
// cleared first unless clear is false (the read-me page keeps its texts).
void gSwing_Legend(bool clear = true);
// The legend mechanism at crank angle t on PubObj.
void gSwing(float t, bool clear = true);

// Enter in row i: its check, then the next row or the calculation.
void inputRowEnter(int i);
void Inp_Chk_Next();
void Calc();
// The result table of Swing_ on Form1 (nothing to list: its message).
void Print_R();
// Graph page i: 1 the arm, 2 the rod and crank.
void optGraph_Click(int i);

void Sousa(const std::string& key);
void menu(int n);
void Read_Me();

}  // namespace rocker_swing_sizer
