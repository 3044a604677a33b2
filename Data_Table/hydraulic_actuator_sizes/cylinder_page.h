#pragma once

// One page of the viewer: a cylinder type's table in two halves and, below
// them, the type's bore-80 cylinder with every catalog column named on it.
namespace hydraulic_actuator_sizes {

// Table origin of every page, mm.
inline constexpr float kX0 = 20, kY0 = 13;

// Clears the page and draws type Kc (1..6) with the drawing settings the
// viewer has set (Dc, Sc, pressure, knuckle spans, scale).
void drawTypePage(int Kc);

}  // namespace hydraulic_actuator_sizes
