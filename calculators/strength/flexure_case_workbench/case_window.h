#pragma once
#include <string>

#include "beam_cases.h"

// The state and routines of the textbook case window Form2 that its
// calculation, printed list and diagrams share.
namespace flexure_case_workbench {

// The window's values: the modulus chosen (0 until a material is chosen),
// the case inputs in the units of the formulas, and the results of the
// last calculation, rounded as shown (Mmax in kgf*m).
struct CaseWindowState {
    float E = 0;
    CaseInput in{};
    CaseMaxima exact{};
    float R1 = 0, R2 = 0, Fa = 0, Fb = 0;
    float Fmax = 0, Mmax = 0, dmax = 0, imax = 0, smax = 0;
};
extern CaseWindowState caseState;

// Reads the rows, computes the case TYP, fills the table R_ (rows 1..21),
// prints the list and draws the diagrams. Returns false, after its message,
// when nothing was computed.
bool Calc();
// The slope of the case TYP at x from its own deflection formula, on the
// last calculated inputs; a case without one shows "この TYP の Yの式 がない"
// and gives 0.
double Ax(double x);
// The printed list: the maxima and the table of values along the beam.
void Print_R(int adopt, int total);
// The heading picture and the four diagrams of the last calculation.
void Draw_Result();
// The green markers of position X across the four diagrams.
void markPosition(float X);
// Clears the page, hides the value-at-X boxes, forgets the beam length,
// draws the heading picture and forgets the adopted section.
void Page_Clr();

// The window's guide lines for a step ("EY", "txtInp" & row, "Result", ...).
void Sousa(const std::string& key);

// Model y of the diagram baselines and the axis length.
inline constexpr float kDeflectionBase = 88, kShearBase = 58, kMomentBase = 38, kSlopeBase = 18;
inline constexpr float kAxisLength = 80, kDiagramLeft = 115;

}  // namespace flexure_case_workbench
