#pragma once
#include <cstdint>

#include "pm/colour.h"

namespace pm {
class Page;
}

// The skeleton every main window shares: the layout of its guide labels,
// frame lines and developer grid, clearing the page, the reference box,
// and the palette.
namespace fw {

// The right frame line Line1: the page left of it is what prints.
inline constexpr double kFrameLineX = 204.259;
// The guide labels lblSousa(0..9).
inline constexpr int kGuideLabels = 10;

// Lays out PubObj as a framework page: moves the design-time defaults of
// txtInp(1..nInp) into Inp_Def and empties the boxes, then fonts, guide
// labels, frame lines and the developer label grid. Missing controls are
// skipped.
void Form_Ini();
// Clears PubObj and resets its pause button, guide captions, calculate
// button and adopt/delete options (a PageReset, fw/page_reset.h).
void Cls_All();
// Shows fraRef with the lines of Ref_Txt(1..10) in lblRef; nothing happens
// when all lines are empty.
void Ref_Show();
// Hide lblSousa(0..9), (5..9) or (7..9); stop at the first missing label.
void Sousa_Hide();
void Sousa_Hide_5();
void Sousa_Hide_7();
// Hides all guide labels and shows lblSousa(1) "計算中 (所定時間 ﾎﾟｳｽﾞ)".
void Sousa_Calc();
// Colour of a palette index (any index outside the table: black).
pm::Colour Color_N(int16_t index);
// Does nothing.
void Pub_Dummy(double a, double b, double c);

// Unsets and hides optUse(1..50) and optCut(1..50) and hides lblUse and
// lblCut of a page (Cls_All, Cls_Use_Cut).
void hideUseCut(pm::Page* page);

}  // namespace fw
