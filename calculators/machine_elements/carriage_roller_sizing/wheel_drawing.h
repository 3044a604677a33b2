#pragma once

// The section drawings of the four ways the carriage wheel can be built:
// a ball bearing run bare as the wheel or two bearings in a tyre, each on a
// cantilever pin or on a pin carried by two plates. Schematic: the figures
// show a fixed example bearing, never the one the check chose.
namespace carriage_roller_sizing {

// Kinds of wheel figure.
inline constexpr int kCantileverBare = 1;
inline constexpr int kCantileverTyre = 2;
inline constexpr int kBothEndsBare = 3;
inline constexpr int kBothEndsTyre = 4;

// Draws arrangement `kind` (its whole part; another kind draws nothing)
// with the wheel's axis point at page point (px, py), y counted upward,
// at the kit's scale Ko, for the catalog bearing No of series 60, 62 or
// 63. A number outside the three tables draws nothing. Overwrites rows 0
// to 11 of the point table V_.
void mWheel(float kind, float px, float py, int No);

// The figure groups of the main window (cleared first): 0 the four
// support methods with their headings, 1 the cantilever pins, 2 the pins
// carried at both ends; any other value draws nothing.
void Draw_Wheels(int which);

}  // namespace carriage_roller_sizing
