#pragma once

// The speed bar vscN of the window: its small step and the speed range the
// calculation gives it.
namespace sprocket_rating_curve {

// The small step of vscN from the set optVsc(0..3): 1, 5, 10 or 50 rpm.
void setSpeedStep();

// vscN gets nMax at its top and nMin at its bottom; a speed outside moves
// inside. Its Change handler runs meanwhile with speedRangeMoving() true.
void setSpeedRange(float nMin, float nMax);
bool speedRangeMoving();

}  // namespace sprocket_rating_curve
