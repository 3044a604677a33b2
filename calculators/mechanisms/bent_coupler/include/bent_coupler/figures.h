#pragma once
#include <vector>

#include "bent_coupler/bracket.h"
#include "bent_coupler/linkage.h"

// The bent-coupler linkage drawn on PubObj through the drawing kit (Ko,
// Xoo, Yoo as they stand). Nothing here clears the page or waits: the
// window does both around these calls.
namespace bent_coupler {

// Solve at `angle` and draw that position over what the page holds: crank,
// rocker, coupler, bent extension, the pins and the tracer. At the start
// angle exactly the unbent extension is drawn too. The position state is
// left at `angle`.
void Link_Draw_Bend(Linkage& k, float angle);

// A kept candidate from its start to its end angle: 21 positions, the crank
// and rocker arcs and the two pivots.
void drawKept(Linkage& k);

// The reference pose of a candidate with its point labels (1), (2), (3),
// (4), (8), (9) and the rocker's reach about (2).
void drawReference(const Linkage& k);

// Strokes of gBraR handed to the kit.
void drawStrokes(const std::vector<Stroke>& strokes);

}  // namespace bent_coupler
