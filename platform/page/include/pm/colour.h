#pragma once
#include <cstdint>

namespace pm {

// A colour as the window system numbers it: &HBBGGRR (red in the low byte), or a
// system colour 0x800000nn that is resolved only when painting.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kBlue = 0xFF0000;
inline constexpr Colour kWindowText = 0x80000008;        // default text colour
inline constexpr Colour kWindowBackground = 0x80000005;  // page background
inline constexpr Colour kButtonFace = 0x8000000F;
inline constexpr Colour kButtonText = 0x80000012;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Builds a colour number from components; a component of 256 is taken as 255,
// anything outside 0..255 is clamped.
Colour rgb(int r, int g, int b);

// Red, green and blue of a colour number; system colours get their usual values.
Rgb resolve(Colour c);

bool isSystemColour(Colour c);

}  // namespace pm
