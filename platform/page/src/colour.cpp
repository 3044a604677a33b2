/*
 * Packs red, green and blue into one Colour with red in the lowest byte, and splits it again, with
 * a fixed table for values whose top byte marks a system colour.
 */
#include "pm/colour.h"

#include <algorithm>

namespace pm {

Colour rgb(int r, int g, int b) {
    // Clamping keeps a part from spilling into its neighbour's byte: rgb(300, 128, -1) gives
    // 0x0080FF.
    auto c = [](int v) { return static_cast<Colour>(std::clamp(v, 0, 255)); };
    return c(r) | (c(g) << 8) | (c(b) << 16);
}

bool isSystemColour(Colour c) { return (c & 0xFF000000u) == 0x80000000u; }

Rgb resolve(Colour c) {
    if (isSystemColour(c)) {
        switch (c & 0xFF) {
            case 0x05: return {255, 255, 255};  // window background
            case 0x08: return {0, 0, 0};        // window text
            case 0x0F: return {240, 240, 240};  // button face
            case 0x12: return {0, 0, 0};        // button text
            case 0x0D: return {0, 120, 215};    // highlight
            case 0x0E: return {255, 255, 255};  // highlight text
            case 0x11: return {109, 109, 109};  // grey text
            case 0x10: return {160, 160, 160};  // button shadow
            // System indexes not listed above resolve to black.
            default: return {0, 0, 0};
        }
    }
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}

}  // namespace pm
