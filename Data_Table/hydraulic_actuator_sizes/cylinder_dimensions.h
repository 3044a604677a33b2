#pragma once

// The named dimensions of a type's figure: which catalog column (or which
// sum of them) each length of the drawn cylinder is.
namespace hydraulic_actuator_sizes {

// Dimensions and pin leaders of the cylinder gCyl has just drawn with its
// head pin at model (kHeadPinX, y), read from its outline stations in V_.
void drawDimensions(int Kc, float y);

inline constexpr float kHeadPinX = 150;

}  // namespace hydraulic_actuator_sizes
