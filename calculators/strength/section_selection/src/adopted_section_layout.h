#pragma once
#include <vector>

#include "section_selection/adopted_section_page.h"

// The pieces of the adopted-section page's drawing, in drawing-kit model
// coordinates (mm, y up, page y = 184 - y).
namespace section_selection::adopted {

// Where the beam, the stress curve and the deflection curve stand.
struct BeamLayout {
    bool cantilever = false;
    float L = 0;           // beam length, mm (U15, or U45 on a cantilever)
    float x0 = 0;          // left (fixed) end
    float Lp = 130;        // drawn length
    float yb = 0;          // beam line
    float ys = 0;          // stress base line
    float yd = 0;          // deflection base line
    float xa = 0, xb = 0;  // supports (two supports)
    float xc = 0;          // right (free) end

    // Drawn x of a position along the beam (the left end for a beam of no length).
    float at(double position) const;
};

// Reads the beam model (beam_si) for a variant; two supports also set U15.
BeamLayout beamLayout(const AdoptedSectionVariant& variant);

// Base lines (and the wall blocks of a cantilever), dimensions and supports.
void drawBeam(const BeamLayout& beam);
// Every load row of E_ 0..Ei_MAX on the beam line, scaled per load type.
void drawLoads(const BeamLayout& beam);

// Stress (N/mm^2) and deflection (mm) along the beam.
struct Curves {
    std::vector<float> points;  // positions, mm, ascending
    std::vector<float> stress, deflection;
    float stressMax = 0, stressMin = 0;  // extremes, true peaks included
    float deflectionMax = 0, deflectionMin = 0;
};

// Fills V_ with the evaluation points, solves the beam at each of them and
// at its true extreme places, and sets Stress_max and Defl_max. False (and
// nothing solved but the one refused call that tells the user why) when the
// solver refuses the beam.
bool solveCurves(const BeamLayout& beam, Curves& curves);
// The curves on their base lines, each only where its scale is above 0.
void drawCurves(const BeamLayout& beam, const Curves& curves);

}  // namespace section_selection::adopted
