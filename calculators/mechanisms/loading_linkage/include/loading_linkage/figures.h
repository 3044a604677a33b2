#pragma once
#include "loading_linkage/linkage.h"

// Figures of the loading linkage on PubObj through the drawing kit, at the
// kit's current scale Ko (model mm per page mm) unless a routine sets it.
namespace loading_linkage {

// One position at crank angle A: the work's hooks and plate, the crank, the
// rocker and the three-arm coupler carrying the holder. The holder points
// must have been built. False (nothing drawn) when the position cannot be
// solved.
bool drawPosition(Linkage& k, float A);

// Scale of the explanatory figure: 1.5 times the exact scale for a figure
// 1900 wide and 1300 high (margins 5 and 10), 21.6.
float explanatoryScale();

// The sample linkage at its start with the work laid horizontal, its
// point names "(1)".."(7)", link names, pivots, joints and the dimensions
// "L56" and "Lw", with the crank pivot at (R1 + px Ko, R1 + py Ko). Sets Ko
// to explanatoryScale() and the kit's offsets and turn to 0; leaves the
// linkage solved at the start in k.
void drawExplanatory(Linkage& k, float px, float py);

}  // namespace loading_linkage
