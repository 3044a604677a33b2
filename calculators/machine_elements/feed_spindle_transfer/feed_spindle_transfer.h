#pragma once
#include <string>
#include <vector>

#include "pm/page.h"
#include "transfer_screw.h"

// feed_spindle_transfer: the main window takes the transfer direction, the
// shaft support, the operating condition with its load factor and 17 duty
// values, and lists the duty and up to three ball screws; the details
// window lists the phase torques and inertias of the same screws (SI units).
namespace feed_spindle_transfer {

// The main window; the details window is the framework's second window.
extern pm::Page Form1;

// The main window's state.
struct MainState {
    int typ = 0;   // transfer: 0 not chosen, 1 horizontal, 2 vertical
    int siji = 0;  // support: 0 not chosen, 1..3
    int ef = 0;    // operating condition: 0 not chosen, 1..3
    float Kf = 0;  // load factor, 0 until chosen
    // The last calculation that listed screws: what the details window shows.
    bool calculated = false;
    Duty duty;
    DutyValues values;
    std::vector<Candidate> candidates;
};
extern MainState state;

// Main window routines.
void Re_Input();
void Inp_Chk_Next();
void Sousa(const std::string& key);
void inputRowEnter(int row);
void optTyp_Click(int index);
void optSiji_Click(int index);
void optEf_Click(int index);
void menu(int n);
// Boxes, options and the factor as the duty they describe.
Duty readDuty();

// The selection: reads the window, lists the duty and the screws.
void Calc();
// The tables of the main window.
void printDutySummary(const DutyValues& v);
void printCandidates(const std::vector<Candidate>& found);

// The details window with the last calculation's values.
void showDetails();

}  // namespace feed_spindle_transfer
