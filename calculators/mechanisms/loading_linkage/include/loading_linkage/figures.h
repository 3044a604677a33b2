#pragma once
#include "loading_linkage/linkage.h"

// The loading linkage drawn on PubObj through the drawing kit (Ko, Xoo,
// Yoo as they stand).
namespace loading_linkage {

// The configuration at crank angle A (solved first): hooks, work plate,
// crank, rocker and the three-arm coupler with its holder eyes.
void drawPosition(Linkage& k, float A);

// The sample configuration that explains the names: Lw 1000, U12 979.423,
// V12 253.113, R1 300, R2 900, L1 450, L2 600, L56 200, A1_S -4.5,
// A1_E 172.2.
Linkage sampleLinkage();

// The explanatory figure of a main window after its reset: the sample at
// its start with the work laid flat, scale Ko = 1.5 times the exact scale
// of a 1900 x 1300 figure, point and link names and the L56 and Lw
// dimensions. Returns the linkage as drawn.
Linkage drawExplanation();

}  // namespace loading_linkage
