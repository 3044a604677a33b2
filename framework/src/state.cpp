/*
 * Holds the framework's shared variables and the routine that brings them back to their starting
 * values. resetState clears the variables here and also, directly or through their own reset
 * routines, those of the rounding, table printing, geometry and other sources. It is handed to the
 * reset registry further down, while stateDump writes a few of the values as text lines.
 */
#include "fw/state.h"

#include "fw/geometry.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/preferred_numbers.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/time_text.h"
#include "fw/typed_numbers.h"
#include "fw/variant.h"
#include "pm/key_filter.h"
#include "pm/page.h"
#include "resets/registry.h"

namespace fw {

pm::Page* PubObj = nullptr;
pm::Page* MainForm = nullptr;

std::string Author_Lbl;
std::string Pro_Name;
std::string Pro_Date;
std::string FILE_NAME_Rem;

int16_t nInp = 0;
int16_t nInp_E = 0;
int16_t nInp_M = 0;

// Room for the largest input groups of the suite (28 rows, defaults kept
// at indexes up to 43).
Table1<float> Inp_Def("Inp_Def", 0, 100);
Table1<float> Inp_E_Def("Inp_E_Def", 0, 100);
Table1<float> Inp_Def_Flag("Inp_Def_Flag", 0, 100);

std::string Obj_Txm;
std::string Obj_Txt;

std::string Msg_Prompt;
int16_t Ans_OK = 0;
// -1 is on, 0 off; setGuidance changes it together with the label.
int16_t AN_Mode = 0;
int16_t Pause_On = 0;
int16_t Mnu_Index = 0;
int16_t nCALC = 0;
int16_t I_Use = 0;

float Tx_X = 0, Tx_Y = 0;
float Down_X = 0, Down_Y = 0;
float LastX1 = 0, LastY1 = 0;
float LastX = 0, LastY = 0;
Table1<float> Pl_X("Pl_X", 0, 1);
Table1<float> Pl_Y("Pl_Y", 0, 1);

int16_t gRed = 0, gGreen = 0, gBlue = 0;

Table1<std::string> Ref_Txt("Ref_Txt", 1, 10);

float OOF_Left = 0;
int16_t i_Pub = 0;
float Y_Pub = 0;
float Tbl_X0 = 0, Tbl_Y0 = 0;

// A variable added above needs its line here too, or its value carries over past a reset. The
// pages behind PubObj and MainForm are only let go, not unloaded.
void resetState() {
    PubObj = nullptr;
    MainForm = nullptr;
    Author_Lbl.clear();
    Pro_Name.clear();
    Pro_Date.clear();
    FILE_NAME_Rem.clear();
    nInp = nInp_E = nInp_M = 0;
    Inp_Def.clear();
    Inp_E_Def.clear();
    Inp_Def_Flag.clear();
    Obj_Txm.clear();
    Obj_Txt.clear();
    Msg_Prompt.clear();
    Ans_OK = AN_Mode = Pause_On = Mnu_Index = nCALC = I_Use = 0;
    Tx_X = Tx_Y = Down_X = Down_Y = 0;
    LastX1 = LastY1 = LastX = LastY = 0;
    Pl_X.clear();
    Pl_Y.clear();
    gRed = gGreen = gBlue = 0;
    Ref_Txt.clear();
    OOF_Left = 0;
    i_Pub = 0;
    Y_Pub = 0;
    Tbl_X0 = Tbl_Y0 = 0;
    Debug_On = 0;
    // Not emptied like the two hooks below: with an empty hook debugLine prints nothing, even when
    // Debug_On is set.
    debugPrintHook = printDeveloperLine;
    HMS_Tbl.clear();
    resetVariant();  // also empties the shared tables
    resetPrintTable();
    resetGeometry();
    resetPreferredNumbers();
    Sousa_Hook = nullptr;
    INP_Sort_Show_Hook = nullptr;
}

std::string stateDump() {
    std::string o;
    // PubObj is null after a reset, so its name is asked for only behind a test.
    o += "PubObj " + (PubObj ? PubObj->name() : std::string("(none)")) + "\n";
    o += "Pro_Name " + Pro_Name + "\n";
    o += "Pro_Date " + Pro_Date + "\n";
    o += "AN_Mode " + NumText(AN_Mode) + "\n";
    o += "Pause_On " + NumText(Pause_On) + "\n";
    o += "nCALC " + NumText(nCALC) + "\n";
    o += "LastX " + NumText(LastX) + " LastY " + NumText(LastY) + "\n";
    return o;
}

namespace {
// The rounding and table printer sources register this same function under the same name.
RESETS_ENTRY("framework", resets::Layer::Framework, &resetState);
// Every program links the framework's state: its boxes get the refusal of
// a typed number single precision cannot hold from here.
[[maybe_unused]] const bool kTypedNumbersChecked = (pm::setKeyFilter(&refuseUnfitEnter), true);
}  // namespace

}  // namespace fw
