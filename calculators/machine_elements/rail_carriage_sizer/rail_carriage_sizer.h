#pragma once
#include <string>

#include "carriage_loads.h"
#include "pm/page.h"

// rail_carriage_sizer: the main window collects the travel, the block
// spacing and the moving masses of a four-block linear-guide table and
// shows the loads on each block with the arrangement figures; the selection
// window lists the catalog's guides that carry them (SI units).
namespace rail_carriage_sizer {

// The main window and the selection window.
extern pm::Page Form1;
extern pm::Page Form2_rail_carriage_sizer;

// The main window's state.
struct MainState {
    int typ = 0;       // travel: 0 not chosen, 1 horizontal, 2 vertical
    int inpLast = 19;  // last input row that must be filled
    int workChk = 0;   // 1 once a work box was clicked
    float lKey = 0;    // L and B as last accepted with Enter (offset checks)
    float bKey = 0;
    int lastMenu = -1;  // menu entry whose handling finished last
    LoadResult result;  // of the last calculation
    LoadInputs inputs;
};
extern MainState state;

// The samples by input row 1..19 ("-" rows of the vertical one as 0).
extern const float kVerticalSample[20];

// Main window routines.
void Calc_Guide_Load();
void Inp_Chk_Next();
void Re_Input();
void Sousa(const std::string& key);
void menu(int n);
void inputRowEnter(int row);
void optTyp_Click(int index);
void chkWork_Click(int index);
void openSelection();
// The inputs as the boxes hold them now.
LoadInputs readInputs();

// The load table page and the arrangement figures.
void Draw_Guide_Figs();
void Draw_Guide_H();
void Draw_Guide_V();
void Print_R();
// The sample check display of a result, drawn on Form1.
void drawCheckDisplay(const LoadInputs& in, const LoadResult& r);

// Selection window routines.
void Calc_Sentei();
void selectionMenu(int n);

}  // namespace rail_carriage_sizer
