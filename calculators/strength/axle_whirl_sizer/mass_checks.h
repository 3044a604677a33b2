#pragma once

// What a mass on the shaft must be for its critical speed: the single-mass
// formula takes the square root of span / mass and divides by
// L1 * (Ls - L1).
namespace axle_whirl_sizer {

// A mass above 0; otherwise its message (the focus back in its box).
bool massAccepted(float mass);
// A position strictly between the supports (0 < L1 < span); otherwise its
// message. With no span yet, any position above 0.
bool positionAccepted(float position, float span);
// Every listed mass and position as above, checked again when calculating
// (the span may have changed since): false after the first one's message.
bool massesAccepted(float span);

void readInputs();

}  // namespace axle_whirl_sizer
