#pragma once

// The lock nut and washer of a bearing seat in axial section, on a shaft
// drawing of the drawing kit.
namespace linear_motion {

// Draws, at model point (x, y) on the shaft axis and turned by angle
// (degrees), the lock washer and the nut of Nut_Bea_ for thread M (the
// first nut whose thread is at least M), with the threaded shaft end
// beyond the nut. Uses rows 1..11 of the point table V_. An empty table
// is a build fault: a message, then the program ends. A thread above
// every nut: a message titled "Sub gNut_Bea" and nothing is drawn.
void gNut_Bea(float x, float y, float angle, float M);

}  // namespace linear_motion
