#pragma once
#include <string>

// The guide line of the viewers that run a sequence of pages and then wait
// for the menu (the calculator template's Sousa, reduced to its end steps:
// a key table over fw::showGuide).
namespace catalog_viewer {

// Empties Ref_Txt(1..10) and the guide lines. A keyword that does not
// start with "txtInp" (in any case) puts the focus on txtEsc and sets line
// 1: "End_Inp" asks to click 計算, "End" to choose from the menu; any other
// keyword shows "<keyword> の 文字が ない" (critical, "Private Sub Sousa")
// and returns with the labels unchanged. Then lblSousa(0) is shown,
// lblSousa(1..6) take the lines and show where not blank, and Ref_Show.
void Sousa(const std::string& keyword);

}  // namespace catalog_viewer
