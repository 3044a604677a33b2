#pragma once
#include <functional>
#include <string>

namespace pm {
class Control;
class Page;
}  // namespace pm

// The common behaviour of the input rows (caption box txmInp(i), value box
// txtInp(i), unit box txdInp(i)) and of the second input group txtInp_E:
// focus colours, the default-value hint in lblSousa(3), the confirmation of
// an unusual value and the rejection of an unacceptable one.
//
// A calculator's Enter handler on txtInp(i) (beginRowEntry up to the
// default): Obj_Txm/Obj_Txt := the row group; Sousa_Hide_5; back colour
// white; an empty box takes Inp_Def(i) when AN_Mode is on or
// Inp_Def_Flag(i) = -1; the box := Str_Keta8 of its
// value; Inp_NG for an unacceptable value (stop), Inp_Chk_OK for an unusual
// one (go on only when Ans_OK = 1); then its guidance moves on.
namespace fw {

// Focus handlers of txtInp(i) and txtInp_E(i) on PubObj. Missing controls
// are skipped.
void Inp_GotFocus(int i);
void Inp_LostFocus(int i);
void Inp_E_GotFocus(int i);
void Inp_E_LostFocus(int i);

// What a window gives the shared wiring of its input rows txtInp(i).
struct InputRowEvents {
    // The window's guidance (its Sousa), run with "txtInp" & i when row i
    // takes the focus, before Inp_GotFocus.
    std::function<void(const std::string& key)> sousa;
    // Enter in row i, the key itself dropped. Empty: the window wires the
    // keys of its rows itself.
    std::function<void(int row)> enter{};
    // Enter runs as one of the window's commands (runOnWindow).
    bool enterAsCommand = false;
    // Leaving a row also hides the window's reference box fraRef.
    bool leaveHidesReference = false;
    // Any key in row 1 hides the guide's lower lines (Sousa_Hide_5): the
    // start-up hints go once the user types.
    bool firstRowKeyHidesGuide = false;
};

// nInp := rows, every one of them with a default Enter takes
// (Inp_Def_Flag(1..rows) = -1): the start-up setting of most windows.
void rowsWithDefaults(int rows);

// Wires GotFocus, LostFocus (Inp_LostFocus) and Enter of txtInp on window.
void wireInputRows(pm::Page& window, InputRowEvents events);

// How a default is written into its box.
enum class BoxText { Keta8, Plain };

// Writes Inp_Def(i) into txtInp(i) of window, i = 1..rows (the Sample
// entry of a menu). Rows without a default or a box are skipped.
void writeDefaults(pm::Page& window, int rows, BoxText form = BoxText::Keta8);

// Which box reads as empty on Enter: only one without any text, or also one
// holding nothing but spaces.
enum class EmptyBox { NoText, Blank };

// The first steps of Enter in input row i of box: Obj_Txm/Obj_Txt := the
// input rows; the guide's lower lines hidden (Sousa_Hide_5); the box white
// again; an empty box takes NumText(Inp_Def(i)) when AN_Mode is on or the
// row has a default (Inp_Def_Flag(i) = -1).
void beginRowEntry(pm::Control& box, int i, EmptyBox empty = EmptyBox::NoText);

// Puts the focus into the first empty box of txtInp(1..rows) of window;
// returns whether there was one.
bool focusFirstEmptyRow(pm::Page& window, int rows, EmptyBox empty = EmptyBox::NoText);
// Puts the focus into the first box of txtInp(1..rows) of window whose text
// does not read as a positive number single precision holds: an empty box,
// or one left holding a refused value (0, 1e-50, 1e50). For windows whose
// every row needs a positive value: what it finds, their calculation
// cannot take. Returns whether there was one.
bool focusFirstRowWithoutPositiveValue(pm::Page& window, int rows);

// Asks OK/Cancel for an unusual value v of row i of Obj_Txm/Obj_Txt;
// Ans_OK := the answer; on Cancel the focus goes back to the value box.
void Inp_Chk_OK(int i, float v);
// Inp_Chk_OK, then whether the user took the value (Ans_OK = 1).
bool confirmUnusual(int i, float v);

// Rejects value v of row i and puts the focus back into the value box. The
// message names the row and what was typed for zero and negative values;
// a positive value is refused with the caller's own words, left in
// Msg_Prompt before the call (typedValuePrompt where a window has none).
void Inp_NG(int i, float v);
// Inp_NG with typedValuePrompt as the words for a positive value.
void refuseAsTyped(int i, float v);
// "caption =  typed text  です" of row i: the prompt for a refused value
// that has no words of its own.
std::string typedValuePrompt(int i);

// The value of txtInp(i) of window (boxValue: a number single precision
// cannot hold is refused and ends the event reading it); 0 where the
// window has no such box.
float rowValue(pm::Page& window, int i);

// The default-value hint for a default, as lblSousa(3) shows it.
std::string defaultHint(float def);

// ---- the curve-fitting calculators' second input group (on Form1) ----

// The calculator's own guidance routine and the re-sort of its X/Y list,
// set by the calculator; empty hooks are skipped.
extern std::function<void(const std::string& step)> Sousa_Hook;
extern std::function<void()> INP_Sort_Show_Hook;

// GotFocus and LostFocus of txtInp_E(i) of a main window: the guidance
// step "Inp_E" + i, the caption of row i bold, the box in the focus colour.
void txtInp_E_GotFocus(pm::Page& form1, int i);
void txtInp_E_LostFocus(pm::Page& form1, int i);
// Wires both handlers on the calculator's Form1.
void Wire_txtInp_E(pm::Page& form1);

// Re-input of the X and Y values on the main window (MainForm): the
// re-sorted list, lblUse hidden, fraInp_E shown, txtInp_E(1..nInp_E)
// emptied, the focus in txtInp_E(1).
void Inp_E_Reset();

// The framework half of INP_Sort_Show: with count > 0, clears the main
// window, reads txtINPx(k)/txtINPy(k), k = 1..count, into E_(k, 1..2),
// sorts them by X with Sort_E and writes both back in full as Str_Keta8.
void INP_Sort_Show(int count);

}  // namespace fw
