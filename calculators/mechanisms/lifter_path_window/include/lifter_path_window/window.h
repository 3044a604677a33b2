#pragma once
#include <string>

#include "extended_coupler/sweeps.h"
#include "fw/program.h"
#include "pm/page.h"

// The main window of the extended-coupler sweeps. The plain program draws
// and records every candidate; the ranked one keeps those its acceptance
// rule passes and lists them on sortable pages with adopt buttons.
namespace lifter_path_window {

struct Variant {
    fw::Program program;
    bool ranked = false;
};

// Set by the program's main before the window loads.
void configure(const Variant& v);
const Variant& variant();

extern pm::Page Form1;

// Window state (tests).
float displayTime();
int calculations();
int rowCount();
bool replayStopped();
int replayedFigures();

// Routines of the window.
void Sousa(const std::string& key);
void Inp_Reset();
void inputRowEnter(int i);
void Inp_Chk_Next();
void Calc();           // the sweep of the variant, inputs checked first
void cmdDraw_Click();  // replay of the recorded rows
void optNarabi_Click(int i);
void optPrint_Click(int i);
void optUse_Click(int i);
void menu(int n);
void Read_Me();

// The sample linkage of the read-me page, its rocker pivot from the ranked
// construction.
extended_coupler::Linkage sampleLinkage(float Ko, extended_coupler::Point crankPivot);

// The root-finder pair the window carries on a target returning its argument.
double SAGURI_Func(double x);

}  // namespace lifter_path_window
