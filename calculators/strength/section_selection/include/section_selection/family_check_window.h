#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fw/program.h"
#include "section_selection/adopted_section_page.h"
#include "section_selection/family_check.h"

namespace pm {
class Page;
}

// The beam-check window: the beam's lengths, the load editor, the material
// frame fraZAI "材料" (eleven catalog families, four specified sections),
// every size of the chosen family checked at once (or the specified section
// after its last box), the kept sizes listed with adopt options, and the
// draw button that opens the adopted-section page. The window on two
// supports and the cantilever window share this design; what they differ in
// is the FamilyCheckDesign they give.
namespace section_selection {

// An input row of the beam's lengths.
struct LengthRow {
    const char* caption;
    const char* design;  // the default (Inp_Def)
    double captionLeft, captionTop, boxLeft, boxTop;
    const char* unit;  // a unit box txdInp beside the value box; null: none
    double unitLeft;
};

// One load row of a sample: kind, magnitude, position, range.
using SampleLoad = std::array<float, 4>;

struct FamilyCheckDesign {
    fw::Program program;
    CheckRules rules;
    pm::Page* drawingPage;  // Form2 or Form3
    const AdoptedSectionVariant* drawingVariant;
    std::vector<LengthRow> lengthRows;
    double editorTop;                              // fraTyp and fraInp_E
    float specifiedTableDrop;                      // the specified section's table lower by this (and 30 more)
    double useLabelDrop;                           // lblUse below the result table's origin
    std::array<int16_t, 3> resultWidths;           // stress, deflection, slenderness columns
    std::array<int16_t, 3> resultDecimals;         // of the same columns
    const char* redNote;                           // over a table with red rows
    std::array<const char*, 8> specifiedDefaults;  // T, H, D, Do, pipe T, Ix, Zx, unit mass
    std::string_view roundBarTitle;                // page title before a round bar's diameter
    std::vector<SampleLoad> sampleLoads;
    const char* sampleNote;         // written after the sample; null: none
    bool sampleHidesAdd;            // the sample leaves cmdAdd hidden
    bool firstCheckWaitsForChoice;  // a new input checks again only after a first check
    bool resetForgetsChoices;       // the reset also forgets the material and load kind and asks the next input
    bool thickOnlyToHeight;         // rectangle T always moves on to H
    std::array<const char*, 8> menu;
    // The result table's left edge (its adopt options and their label to
    // the left of it), page mm.
    float resultLeft = 80;
};

// Gives `page` the window: its controls, handlers and start-up. The design
// must outlive the page.
void buildFamilyCheckWindow(pm::Page& page, const FamilyCheckDesign& design);

// The window's state and operations (one window per program).
namespace family_window {

extern int16_t I_Zai;     // material option chosen (0 or -2: none yet)
extern float Lmax;        // reference length of the last check, mm
extern int16_t Last_Mnu;  // last menu entry chosen

// The window's operations, for its tests.
void Clr_Input();
void Next_Input();
void Calc();
void Print_R();
void chooseMaterial(int option);
void adoptRow(int row);
void menuCommand(int entry);

}  // namespace family_window

}  // namespace section_selection
