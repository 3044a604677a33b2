#pragma once
#include <cstdint>
#include <string>

#include "fw/rounding.h"  // Debug_On lives with the digit counters it switches
#include "fw/table.h"

namespace pm {
class Page;
}

// Program-wide state of the framework, alive for the whole run. Singles are
// float, 16-bit integers int16_t, as the calculators declare them.
namespace fw {

// The current page: every framework drawing, text and control routine works
// on it. Null until a main window loads; routines then do nothing.
extern pm::Page* PubObj;
// The main window (Form1) of the running program, set at start-up; pages
// that close hand PubObj back to it.
extern pm::Page* MainForm;

extern std::string Author_Lbl;     // "R.Kasumi"
extern std::string Pro_Name;       // program name, as its executable is named
extern std::string Pro_Date;       // yy/mm/dd of the program file (yyyy/mm/dd in some programs)
extern std::string FILE_NAME_Rem;  // file name printed when Form_Rem is printed

extern int16_t nInp;    // input rows txtInp(1..nInp)
extern int16_t nInp_E;  // input boxes txtInp_E(1..nInp_E)
extern int16_t nInp_M;  // a third count of input cells (table printer)

// Defaults of the input boxes and the default-hint flags (-1: hint shown).
extern Table1<float> Inp_Def;
extern Table1<float> Inp_E_Def;
extern Table1<float> Inp_Def_Flag;

// Names of the caption-box and value-box arrays of the rows being checked,
// e.g. "txmInp" and "txtInp".
extern std::string Obj_Txm;
extern std::string Obj_Txt;

extern std::string Msg_Prompt;  // last prompt of an input check
extern int16_t Ans_OK;          // last confirmation: 1 OK, 2 Cancel
extern int16_t AN_Mode;         // guidance mode: -1 on, 0 off
extern int16_t Pause_On;        // 1 while a calculation is paused
extern int16_t Mnu_Index;       // last main-menu entry chosen
extern int16_t nCALC;           // calculation counter
extern int16_t I_Use;           // adopted row of the shown result list, 0: none

extern float Tx_X, Tx_Y;      // running text column (Moji_Next)
extern float Down_X, Down_Y;  // shared text cursor (Moji_Down_Pub4)
extern float LastX1, LastY1;  // start of the last line
extern float LastX, LastY;    // end of the last line or text
extern Table1<float> Pl_X;    // (0) start, (1) closing point of Line_P figures
extern Table1<float> Pl_Y;

extern int16_t gRed, gGreen, gBlue;  // colour of the current pen, 0..255

extern Table1<std::string> Ref_Txt;  // lines 1..10 of the reference box

extern float OOF_Left;  // left of the read-me page's developer grid; 0 means 206
extern int16_t i_Pub;   // loop counter shared with the read-me page
extern float Y_Pub;     // shared scratch y

// Table origin in page mm that a program sets at start and the module
// printers of its results read (the pin table, the wheel check).
extern float Tbl_X0, Tbl_Y0;

// Back to the state of a program that has not started: every global above,
// Debug_On, the standard framework variant and empty shared tables (tests).
void resetState();

// Program lines of a page dump: the current page and the state a reviewer
// checks ("PubObj Form1", "AN_Mode 0", ...), one per line.
std::string stateDump();

}  // namespace fw
