#pragma once
#include <string>

#include "fw/text_lines.h"
#include "pm/page.h"

// turntable_mass_layout: the parts mounted on a turntable (plates, bars,
// pipes, suction pads) with their mass, moment of inertia about their own
// axis and about the swivel axis, and GD^2, with the totals for the whole,
// a plan of the parts round the swivel centre on the second window, an
// example and a read-me page.
//
// The part list is E_ / E_Txt rows 1..Parts in the layout of the swivel
// inertia table (swivel_inertia.h), E_Txt(i, 0) the section's name.
namespace turntable_mass_layout {

extern pm::Page Form1;

// The steps of the entry: what is chosen (0: nothing yet) and how many
// parts the list holds.
struct Choice {
    int material = 0;  // 1..15
    int section = 0;   // 1..4
    int axis = 0;      // 1..3
    std::string axisLetter;
    int dimensions = 0;
    float gravity = 0;
};
extern Choice Chosen;
extern int Parts;
// The window's running text line (Moji_Down_M4).
extern fw::TextCursor Moji;

// The section names as the table lists them.
std::string sectionName(int section);

void Inp_Clear();
void Inp_Box_Clear();
void Step_Next();
void Sousa(const std::string& key);
void Calc();
// The parts table: rows of the page shown, the totals on the last page.
void Print_E();
// J about the swivel axis of the whole list (kg*m^2), whatever page of the
// table is shown.
float swivelInertiaTotal();
// optPrint(option): the first or the next page of the parts table.
void turnPartsPage(int option);
// The plan of the parts round the swivel centre on Form2.
void Draw_Plan();
// The outlines of the listed parts on PubObj at the kit's placement.
void Draw_Parts();
void Read_Me_Text();
void Moji_Down_M4(float Cz, float gap, double size, const std::string& text);
void menu(int n);

// The example list (the pads of `padMass` kg each), loaded after the list
// from its fixed-column rows.
void loadExample(float padMass);

void materialClick(int k);
void gravityEnter();
void pieceMassEnter();
void sectionClick(int s);
void axisClick(int a);
void rowGotFocus(int i);
void rowLostFocus(int i);
void rowEnter(int i);
void cutPart(int k);

// The section pictures: all at their design places, or the chosen one
// alone at the place of the chosen picture.
void showAllPictures();
void showChosenPicture(int s);
void showPictureLines(bool visible);

}  // namespace turntable_mass_layout
