#pragma once
#include <string>
#include <vector>

#include "pm/page.h"

// The controls the framework's routines work with on every page they lay
// out, guide or print: added once here so each page design lists only its
// own controls.
namespace fw {

// What a page's framework controls differ in.
struct FrameworkControls {
    // Design captions of lblSousa(0..9); the ones not given stay empty.
    std::vector<std::string> guideCaptions{};
    // False: the guide labels stay hidden until a guide shows them.
    bool guidesVisible = true;
    // Adds the focus-sink label lblSetFocus "txtEsc-->" (hidden).
    bool focusLabel = false;
    // lblAN, lblSetFocus and lblMOJIwidth without a back colour.
    bool transparentLabels = false;
};

// Adds, in this order: the guide labels lblSousa(0..9) (auto-size,
// transparent, at (15, 1) where Form_Ini puts most of them); the guidance
// mark lblAN "●" (hidden); lblSetFocus when asked for; the measuring label
// lblMOJIwidth of L_Moji (auto-size, 10 pt, hidden); the focus sink txtEsc
// (white text, borderless, 0.5 mm square at the right frame line); the
// frame lines Line0 and Line1 (laid out by Form_Ini).
void addFrameworkControls(pm::Page& page, const FrameworkControls& options = {});

}  // namespace fw
