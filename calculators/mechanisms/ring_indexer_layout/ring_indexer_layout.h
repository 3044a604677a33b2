#pragma once
#include <string>

#include "pm/page.h"

// ring_indexer_layout (gravitational units): the layout of an index table
// with eight die stations every 45 degrees on a fixed pitch circle, the
// work rings in the dies and a transfer position a chosen stroke outside
// the left-hand station: a plan view and a side view through the two
// stations on the horizontal centre line. Drawn at 1/3 on the main window
// and at 1/2.5 on the second window (coarser when the layout would not fit
// its page at 1/2.5); nothing is checked beyond the inputs.
namespace ring_indexer_layout {

// The main window: seven value rows, the stroke options, 作図 and 計算.
extern pm::Page Form1;

inline constexpr int kRows = 7;

// The work ring and its die (mm).
struct Work {
    float ringDo = 15, ringDi = 12, ringH = 20;
    float dieDo = 50, dieDi = 16, dieH = 30, pocket = 5;
};

// Where the layout goes: scale, plan centre (Xc, Yc), side view centre line
// Xs and base Ys (the table plate's top), and the kit's offsets of each view.
struct Frame {
    float Ko = 3;
    float Xc = 435, Yc = 350, Xs = 435, Ys = 50;
    float planXoo = 0, planYoo = 0, sideXoo = 0, sideYoo = 0;
};
// The main window's frame, and the second window's, whose offsets bring
// both views of this work and stroke onto its page.
Frame mainFrame(const Work& w, float St);
Frame secondFrame(const Work& w, float St);

// The fixed pitch circle diameter, 2 sqrt(2) 100 mm.
float pitchCircle();
// Table diameter: pitch circle + die outer diameter + 10.
float tableDiameter(const Work& w);
// Station k = 1..9 (45 (k - 1) degrees; 9 repeats 1) about (Xc, Yc).
struct Point {
    float x, y;
};
Point station(const Frame& f, int k);
// The transfer position, the stroke to the left of station 5.
Point transferPoint(const Frame& f, float St);

// The layout on PubObj.
void Draw_Index(const Work& w, float St, const Frame& f);
// One work ring in section standing on (x, y).
void Draw_Ring_Sec(const Work& w, float x, float y, float Ko);

// Layouts drawn since the last reset.
int layoutsDrawn();
// The work and stroke the boxes and options hold.
Work workFromRows();
float selectedStroke();

void Inp_Reset();
void Cls_Hide();
void inputRowEnter(int i);
void Inp_Chk_Next();
void Calc_Layout();
void Draw_Form2();
// The bearing-template result table the window carries (nothing shows its
// adopt buttons).
bool Print_R(int showAdopt);
void Sousa(const std::string& key);
void menu(int n);

}  // namespace ring_indexer_layout
