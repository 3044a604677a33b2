#pragma once
#include <string>

// Text helpers shared by the kit's labels.
namespace drawing {

// The kit's width estimate: 1.85 mm per character at size 10, in
// proportion to the size.
double kitTextWidth(const std::string& text, double size);
// Black, width 1, bold and underline off: how every label leaves the page.
void endTextStyle();
bool pageFontBold();

}  // namespace drawing
