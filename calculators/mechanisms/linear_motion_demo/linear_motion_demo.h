#pragma once
#include <string>

#include "extended_coupler/ranked_pages.h"
#include "pm/page.h"
#include "slider_line_study/slider_line_study.h"

// linear_motion_demo: for a crank radius R1 the window steps L1/R1 and
// Retio_L2 over the user's ranges and draws, figure after figure, the
// slider-guided linkage at 21 crank positions over half a turn with its
// tracer path, stroke St and the height H of the path, showing H / St.
namespace linear_motion_demo {

// The main window: seven input boxes, the four result boxes, the display
// time, the calculate and pause buttons.
extern pm::Page Form1;

// Figures drawn by the last study; above 0 a confirmed last input runs the
// study again at once.
extern int Figure_Count;
// Seconds each figure stays, from the chosen display-time option.
extern float Wait_Time;

inline constexpr int kRows = 7;

// Back to the start: counters 0, page and result boxes cleared, the boxes
// emptied, the focus in box 1.
void Inp_Reset();
// Enter in box i: its default when empty, the text normalised, then the
// next empty box or the study.
void inputRowEnter(int i);
void Inp_Chk_Next();
// The study, drawn on Form1 figure by figure with the display time between.
void Calc_Slider();
// The text a value takes in box i (Str_Keta8 from character 4 for box 1,
// from character 6 for the others).
std::string boxText(int i, float v);

void Sousa(const std::string& key);
void menu(int n);
// The print of menu entry "印刷": the six result boxes left off the page.
void printPage();
// The read-me page with its three sample linkages.
void Read_Me();

// One position of a linkage on PubObj: crank, and coupler from the slider
// pin to the tracer point.
void Slider_Draw(const slider_line_study::Linkage& link, float angle);
// One study figure on the cleared Form1.
void drawFigure(const slider_line_study::Figure& f);

// The ranked sweep's result pages, carried without a command that reaches
// them: the store of sorted D_ rows, the page builder, the current page and
// the adopt handler (true when the row exists).
extended_coupler::RankedPages& resultPages();
void Page_Set(int p, int n);
bool Print_R();
bool optUse_Click(int i);

}  // namespace linear_motion_demo
