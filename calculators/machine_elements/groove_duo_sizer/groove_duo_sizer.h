#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// groove_duo_sizer: two deep-groove ball bearings for a shaft carrying a
// list of radial loads (kgf, at positions from the outer face of the left
// bearing) and one axial load, chosen from the catalog until the shorter
// life reaches the required one: one series for both (60, 62 and 63 side by
// side, or 68 and 69), a series for each bearing, or every series in order
// of outside diameter, the last two step by step with a display time
// (gravitational units).
namespace groove_duo_sizer {

// The main window.
extern pm::Page Form1;

// Most loads the list holds.
inline constexpr int kMaxLoads = 50;
// Loads the printed list shows at a time: the rows that fit between its top
// and the result table; a longer list is paged with the scroll bar vscFuka.
inline constexpr int kLoadsShown = 8;

// Window state.
extern int16_t Typ_Keiretu;   // 1 "同じ", 2 "指定する", 3 "おまかせ"; -1 none chosen
extern int16_t Shokku;        // shock class 1..3; -2 none chosen
extern float Ef;              // load factor; -2 none chosen
extern float Efo;             // least static safety; -2 none chosen
extern int16_t Menu_No;       // the menu entry chosen last
extern int nFuka;             // loads in E_ rows 1..nFuka (1 load kgf, 2 position mm)
extern float Fuka_X, Fuka_Y;  // top left of the printed load list
extern int Fuka_Page;         // page of the load list shown, from 1

// The resultant of the load list: total F and its position xF. False when
// the loads sum to 0 (no position) or are not finite numbers.
struct Resultant {
    float F = 0, xF = 0;
};
bool resultantOf(Resultant& out);

// The window's routines.
void Re_Input();
void Chk_Next();
void Calc();
void Sousa(const std::string& key);
void Midasi_BeaBa();
void Print_Fuka_Fr();
void Fuka_Add();
void Cls_Cut();
void Sample();
void menu(int n);
// "系列 68,69": the series 68 and 69 from now on, calculated at once.
void nextSeries();
// The search's state back to its start (the reset).
void resetSearchState();
// Refuses a full load list with its message; true when refused.
bool loadListFull();

// Input rows: the text of row i set as accepted, and the value of the
// text last accepted (the row shows it again when it shows another).
void setRowText(int i, const std::string& text);
float acceptedRow(int i);

// Input handlers.
void inputRowEnter(int i);
void loadBoxEnter(int i);
void loadBoxGotFocus(int i);
void loadBoxLostFocus(int i);
void cutLoad(int i);
void vscFuka_Change();
void optTyp_Click(int i);
void optShokku_Click(int i);
void optEf_Click(int cls, int i);
void optEfo_Click(int i);
void optWait_Click(int i);

}  // namespace groove_duo_sizer
